#include "Engine/Render/ScreenDiff.h"

#include <algorithm>

namespace zeve {
namespace {

long long Area(const RectI& r) { return static_cast<long long>(r.w) * r.h; }

RectI Union(const RectI& a, const RectI& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long long Overlap(const RectI& a, const RectI& b) {
  const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? static_cast<long long>(w) * h : 0;
}

bool Touch(const RectI& a, const RectI& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Pixels a merge of a and b would draw that neither needs.
long long Waste(const RectI& a, const RectI& b) { return Area(Union(a, b)) - Area(a) - Area(b) + Overlap(a, b); }

}  // namespace

bool ScreenDiff::Compare(const std::vector<ScreenPiece>& before, const std::vector<ScreenPiece>& after, int sw, int sh,
                         size_t maxRects, double maxShare) {
  w_ = sw;
  h_ = sh;
  maxRects_ = std::max<size_t>(1, maxRects);
  rects_.clear();
  // Pair equal pieces, the k-th occurrence of a hash in one frame with the k-th in the other.
  auto keys = [](const std::vector<ScreenPiece>& pieces, std::vector<Key>& out) {
    out.resize(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) out[i] = {pieces[i].hash, static_cast<int>(i)};
    std::sort(out.begin(), out.end(),
              [](const Key& a, const Key& b) { return a.hash != b.hash ? a.hash < b.hash : a.index < b.index; });
  };
  keys(before, before_);
  keys(after, after_);
  match_.assign(after.size(), -1);
  for (size_t i = 0, j = 0; i < before_.size() && j < after_.size();) {
    if (before_[i].hash < after_[j].hash)
      ++i;
    else if (after_[j].hash < before_[i].hash)
      ++j;
    else
      match_[static_cast<size_t>(after_[j++].index)] = before_[i++].index;
  }
  // The longest run of pairs in the same order in both frames stands; a pair out of that order
  // (a swap of overlapping pieces) is drawn again where either stood.
  tails_.clear();
  tailAt_.clear();
  link_.assign(after.size(), -1);
  for (size_t j = 0; j < after.size(); ++j) {
    const int m = match_[j];
    if (m < 0) continue;
    auto it = std::lower_bound(tails_.begin(), tails_.end(), m);
    const size_t at = static_cast<size_t>(it - tails_.begin());
    if (at > 0) link_[j] = tailAt_[at - 1];
    if (it == tails_.end()) {
      tails_.push_back(m);
      tailAt_.push_back(static_cast<int>(j));
    } else {
      *it = m;
      tailAt_[at] = static_cast<int>(j);
    }
  }
  keptBefore_.assign(before.size(), 0);
  keptAfter_.assign(after.size(), 0);
  for (int j = tailAt_.empty() ? -1 : tailAt_.back(); j >= 0; j = link_[static_cast<size_t>(j)]) {
    keptAfter_[static_cast<size_t>(j)] = 1;
    keptBefore_[static_cast<size_t>(match_[static_cast<size_t>(j)])] = 1;
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (!keptBefore_[i]) Mark(before[i].bounds);
  for (size_t j = 0; j < after.size(); ++j)
    if (!keptAfter_[j]) Mark(after[j].bounds);
  MergeOverlaps();
  return area() <= maxShare * static_cast<double>(sw) * sh;
}

double ScreenDiff::area() const {
  double sum = 0;
  for (const RectI& r : rects_) sum += static_cast<double>(Area(r));
  return sum;
}

void ScreenDiff::Mark(const RectI& in) {
  const int x0 = std::max(in.x, 0), y0 = std::max(in.y, 0);
  const int x1 = std::min(in.x + in.w, w_), y1 = std::min(in.y + in.h, h_);
  if (x1 <= x0 || y1 <= y0) return;
  const RectI r{x0, y0, x1 - x0, y1 - y0};
  // Joined to a rectangle it touches when that draws little more: fewer passes, little waste.
  for (RectI& have : rects_) {
    if (!Touch(have, r)) continue;
    const long long waste = Waste(have, r);
    if (waste <= std::max<long long>(2048, (Area(have) + Area(r)) / 4)) {
      have = Union(have, r);
      return;
    }
  }
  rects_.push_back(r);
  if (rects_.size() <= maxRects_) return;
  // Too many: join the two whose union wastes least.
  size_t bi = 0, bj = 1;
  long long best = -1;
  for (size_t i = 0; i < rects_.size(); ++i)
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      const long long waste = Waste(rects_[i], rects_[j]);
      if (best < 0 || waste < best) {
        best = waste;
        bi = i;
        bj = j;
      }
    }
  rects_[bi] = Union(rects_[bi], rects_[bj]);
  rects_.erase(rects_.begin() + static_cast<long>(bj));
}

// Each rectangle is drawn on its own from the bottom up, so none may overlap another.
void ScreenDiff::MergeOverlaps() {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects_.size(); ++j)
        if (Overlap(rects_[i], rects_[j]) > 0) {
          rects_[i] = Union(rects_[i], rects_[j]);
          rects_.erase(rects_.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
  }
}

}  // namespace zeve
