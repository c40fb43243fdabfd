/*
 * Stores a UI rectangle's anchors, pivot, position and size, and finds the RectTransform of an
 * object through a shared index. The setters mark the layout dirty only when a value really
 * changes, whereas DriveAxis writes silently. Screen queries combine the canvas transform with
 * matrix_ and rect_, so their answers are as current as those two. Sibling order rests on integer
 * keys drawn from two shared counters, compared only between children of one parent.
 */
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

namespace {
// Object → its RectTransform, so the per-frame tree walk needs no component search.
struct RectIndex {
  // Holds borrowed pointers; the destructor removes the entry of each registered RectTransform.
  std::unordered_map<const GameObject*, RectTransform*> of;
  // One counter only rises and the other only falls from 0, so a new key lies beyond those handed
  // out before at its end.
  long lastKey = 0, firstKey = 0;  // sibling order keys handed out at the ends
  void Reset() { lastKey = firstKey = 0; }  // the objects leave the index themselves
};
RectIndex& R() { return EngineState::Of<RectIndex>(); }
std::unordered_map<const GameObject*, RectTransform*>& Index() { return R().of; }
}  // namespace

RectTransform::RectTransform() { handlers_.reserve(4); }

RectTransform::~RectTransform() {
  if (registered_) {
    auto it = Index().find(&gameObject());
    // Erases only its own entry, as another RectTransform may have registered for the same object
    // since.
    if (it != Index().end() && it->second == this) Index().erase(it);
  }
}

// Repeated calls return at once, so Awake, OnEnable, Of and Ensure can each call it whichever
// comes first.
void RectTransform::Register() {
  if (registered_) return;
  registered_ = true;
  Index()[&gameObject()] = this;
}

// Falls back to a component search and registers what it finds, so it works before Awake and the
// next lookup hits the index. An object without a RectTransform isn't remembered and is searched
// again on each call.
RectTransform* RectTransform::Of(const GameObject& go) {
  auto it = Index().find(&go);
  if (it != Index().end()) return it->second;
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (rt) rt->Register();
  return rt;
}

RectTransform& RectTransform::Ensure(GameObject& go) {
  if (RectTransform* rt = Of(go)) return *rt;
  RectTransform& rt = go.AddComponent<RectTransform>();
  rt.Register();
  return rt;
}

void RectTransform::Deserialize(const nlohmann::json& f) {
  ReadField(f, "anchorMin", anchorMin_);
  ReadField(f, "anchorMax", anchorMax_);
  ReadField(f, "pivot", pivot_);
  ReadField(f, "anchoredPosition", anchoredPosition_);
  ReadField(f, "sizeDelta", sizeDelta_);
}

void RectTransform::Awake() { Register(); }
void RectTransform::OnEnable() {
  Register();
  UISystem::MarkLayoutDirty();
}
void RectTransform::OnDisable() { UISystem::MarkLayoutDirty(); }
void RectTransform::OnDestroy() { UISystem::MarkLayoutDirty(); }

void RectTransform::SetAnchorMin(Vector2 v) {
  // Keeps callers that write the same value each frame, as InputField::Update does, from forcing a
  // new layout each time.
  if (v == anchorMin_) return;
  anchorMin_ = v;
  UISystem::MarkLayoutDirty();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  UISystem::MarkLayoutDirty();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  UISystem::MarkLayoutDirty();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  UISystem::MarkLayoutDirty();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  UISystem::MarkLayoutDirty();
}

// With the anchors on opposite corners of the parent, sizeDelta is the difference from the
// parent's size, so zero covers it exactly.
void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

// Both anchors get the same value, which makes sizeDelta the size itself. Nothing is marked dirty:
// layout groups call this while arranging, and a mark would ask for yet another layout.
void RectTransform::DriveAxis(int axis, float anchoredPos, float size, float anchor) {
  if (axis == 0) {
    anchorMin_.x = anchorMax_.x = anchor;
    anchoredPosition_.x = anchoredPos;
    sizeDelta_.x = size;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    anchoredPosition_.y = anchoredPos;
    sizeDelta_.y = size;
  }
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? Of(*p) : nullptr;
}

// A stamp from an older tree version counts as not shown, so nothing has to be cleared when an
// object drops out.
bool RectTransform::isShown() const { return shownFrame_ == UISystem::TreeVersion() && rootCanvas_; }

// Goes from the corner at the minimum x and y by way of maximum y, in the rectangle's own axes.
// Without a canvas the points stay in the space of matrix_.
void RectTransform::GetScreenCorners(Vector2 out[4]) const {
  const Affine2 m = rootCanvas_ ? rootCanvas_->toScreen() * matrix_ : matrix_;
  out[0] = m.Apply({rect_.x, rect_.y});
  out[1] = m.Apply({rect_.x, rect_.yMax()});
  out[2] = m.Apply({rect_.xMax(), rect_.yMax()});
  out[3] = m.Apply({rect_.xMax(), rect_.y});
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) const {
  if (!rootCanvas_) return false;
  Affine2 m = rootCanvas_->toScreen() * matrix_;
  // A scale of 0 on either axis makes the determinant 0 and leaves no inverse; local is then left
  // unwritten.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  return ScreenToLocal(screen, local) && rect_.Contains(local);
}

void RectTransform::SetAsLastSibling() {
  // Moves this one alone, without renumbering its siblings: from a fresh counter the first call
  // gives 1, the next 2.
  siblingKey_ = ++R().lastKey;
  UISystem::MarkLayoutDirty();
}

void RectTransform::SetAsFirstSibling() {
  siblingKey_ = --R().firstKey;
  UISystem::MarkLayoutDirty();
}

// Takes this one out of the order first, so index is its final place, clamped to the ends. With
// siblings A, B, C and lastKey 7, moving C to 0 gives C, A, B the keys 8, 9, 10. Without a parent
// nothing happens.
void RectTransform::SetSiblingIndex(int index) {
  GameObject* parent = gameObject().parent();
  if (!parent) return;
  // Number the siblings in their present order, with this one moved to `index`.
  std::vector<RectTransform*> order;
  for (const auto& ch : parent->children())
    if (RectTransform* rt = Of(*ch); rt && rt != this) order.push_back(rt);
  // Siblings with equal keys keep the order of the child list.
  std::stable_sort(order.begin(), order.end(),
                   [](RectTransform* a, RectTransform* b) { return a->siblingKey_ < b->siblingKey_; });
  index = std::clamp(index, 0, static_cast<int>(order.size()));
  order.insert(order.begin() + index, this);
  long base = R().lastKey + 1;
  for (size_t i = 0; i < order.size(); ++i) order[i]->siblingKey_ = base + static_cast<long>(i);
  R().lastKey = base + static_cast<long>(order.size());
  UISystem::MarkLayoutDirty();
}

}  // namespace zeve
