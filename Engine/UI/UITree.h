#pragma once
// The per-frame passes over every canvas's tree (UISystem::Update runs them): the layout
// (sizes measured bottom-up, rectangles placed top-down, widths then heights) and the
// flattening into draw order with matrices, masks and canvas-group state.
#include <vector>

namespace zeve {

class Canvas;
class RectTransform;

class UILayout {
 public:
  static void Run(const std::vector<Canvas*>& roots);

 private:
  static void Measure(RectTransform& node, int axis);
  static void Arrange(RectTransform& node, int axis);
  static void PlaceAxis(RectTransform& node, const RectTransform& parent, int axis);
};

class UITree {
 public:
  // Fills each canvas's draw list and `overlayOrder` (overlay draw lists by sorting order).
  // Returns true when anything shown moved, resized, faded or appeared.
  static bool Build(const std::vector<Canvas*>& roots, std::vector<Canvas*>& overlayOrder);
};

}  // namespace zeve
