#pragma once
// ScreenDiff: where two frames drawn on the same screen may differ. A frame is a list of pieces in
// draw order (a quad, a triangle, a fill), each with the screen rectangle it may touch and a hash
// of everything that decides its pixels. Pieces found in both frames in the same relative order
// (the longest such run) draw the same pixels; every other piece, old or new, marks its rectangle.
// With an opaque piece under every pixel, a pixel outside all marked rectangles is the same in
// both frames. The marks are merged into a few disjoint rectangles. Reuses its buffers.
#include <cstdint>
#include <vector>

#include "Engine/Render/RenderDevice.h"

namespace zeve {

struct ScreenPiece {
  RectI bounds;
  std::uint64_t hash = 0;
};

class ScreenDiff {
 public:
  // The rectangles of `after` (drawn over `before`) that need drawing, at most maxRects of them,
  // disjoint, inside the screen. False when they would cover more than maxShare of the screen
  // (draw it whole instead). Empty with true: nothing differs.
  bool Compare(const std::vector<ScreenPiece>& before, const std::vector<ScreenPiece>& after, int screenWidth,
               int screenHeight, size_t maxRects, double maxShare);
  const std::vector<RectI>& rects() const { return rects_; }
  double area() const;

 private:
  void Mark(const RectI& r);
  void MergeOverlaps();
  struct Key {
    std::uint64_t hash;
    int index;
  };
  std::vector<Key> before_, after_;
  std::vector<int> match_;       // per piece of `after`: its piece in `before`, or -1
  std::vector<int> tails_, tailAt_, link_;
  std::vector<char> keptBefore_, keptAfter_;
  std::vector<RectI> rects_;
  int w_ = 0, h_ = 0;
  size_t maxRects_ = 0;
};

}  // namespace zeve
