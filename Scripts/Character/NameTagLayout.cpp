#include "Scripts/Character/NameTagLayout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextRenderer.h"

namespace NameTagLayout {

namespace {

constexpr float kSlack = 1e-4f;  // world units: rounding never counts as touching

bool Touch(const Box& a, const Box& b, float gap) {
  return std::fabs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) * 0.5f + gap - kSlack &&
         std::fabs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) * 0.5f + gap - kSlack;
}

}  // namespace

void Lifts(const std::vector<Box>& boxes, float gap, std::vector<float>& lifts, std::vector<int>& order,
           std::vector<Box>& placed) {
  const int n = static_cast<int>(boxes.size());
  lifts.assign(boxes.size(), 0.0f);
  order.resize(boxes.size());
  for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
  // The lowest tag keeps its place; ties go left to right, then by index, so the layout does
  // not flicker between frames.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const Box &p = boxes[static_cast<size_t>(a)], &q = boxes[static_cast<size_t>(b)];
    if (p.centre.y != q.centre.y) return p.centre.y < q.centre.y;
    if (p.centre.x != q.centre.x) return p.centre.x < q.centre.x;
    return a < b;
  });
  placed.clear();
  for (int i : order) {
    Box box = boxes[static_cast<size_t>(i)];
    // Each rise clears one placed tag for good (it only goes up), so a pass per placed tag is
    // enough; the bound keeps a bad size from looping.
    for (size_t pass = 0, moved = 1; moved && pass <= placed.size(); ++pass) {
      moved = 0;
      for (const Box& below : placed)
        if (Touch(box, below, gap)) {
          const float clear = below.centre.y + (below.size.y + box.size.y) * 0.5f + gap;
          if (clear > box.centre.y) {
            box.centre.y = clear;
            moved = 1;
          }
        }
    }
    lifts[static_cast<size_t>(i)] = box.centre.y - boxes[static_cast<size_t>(i)].centre.y;
    placed.push_back(box);
  }
}

void Arrange() {
  static std::vector<zeve::TextRenderer*> tags;
  static std::vector<Box> boxes, placed;
  static std::vector<float> lifts;
  static std::vector<int> order;
  tags.clear();
  boxes.clear();
  for (zeve::Renderer* r : zeve::Renderer::All()) {
    auto* text = dynamic_cast<zeve::TextRenderer*>(r);
    if (!text || text->text.empty() || text->gameObject().name() != "NameTag") continue;
    zeve::Vector2 centre, size;
    if (!text->LastWorldBox(centre, size)) continue;
    const zeve::Vector3 at = text->transform().position();
    tags.push_back(text);
    boxes.push_back({{at.x + centre.x, at.y + centre.y}, size});
  }
  Lifts(boxes, kGap, lifts, order, placed);
  for (size_t i = 0; i < tags.size(); ++i) {
    const zeve::Vector2 offset{0, lifts[i]};
    if (!(tags[i]->drawOffset == offset)) tags[i]->drawOffset = offset;
  }
}

}  // namespace NameTagLayout
