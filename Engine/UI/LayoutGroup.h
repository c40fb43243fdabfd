#pragma once
// Automatic layout. Each frame the layout is dirty, sizes are measured from the leaves up (min,
// preferred and flexible size per axis: from a LayoutElement, else the object's graphic — a
// text's words, an image's picture — else a layout group's children), then each layout group
// places its children and each ContentSizeFitter sizes its own object, widths first, then
// heights (a wrapped text's height depends on its width). Children a group places keep their
// pivot; their anchors are set to the group's upper-left corner.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};
void from_json(const nlohmann::json& j, Padding& p);  // [l, r, t, b] or {"left":..}

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})
// 0, 0.5 or 1 along an axis (0 x: left, 0 y: top).
float AnchorFraction(TextAnchor a, int axis);

// Overrides the measured sizes of its object; negative values leave the measured one.
class LayoutElement : public UIBehaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  ZEVE_FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;
};

class LayoutGroup : public UIBehaviour {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Sizes of the group along an axis from its children's measured sizes (padding included).
  virtual void Measure(int axis, float& min, float& preferred, float& flexible) = 0;
  // Places the children along an axis inside the group's current rectangle.
  virtual void Arrange(int axis) = 0;

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;
  void ReadBase(const nlohmann::json& f);
  // The children that take part: active, with a RectTransform, not ignoring layout.
  int CollectChildren();
  RectTransform* child(int i) const;
  // Puts a child at `pos` from the group's upper-left along an axis, `size` long.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  std::vector<RectTransform*> children_;
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
  bool reverseArrangement = false;

  void Deserialize(const nlohmann::json& f) override;
  void Measure(int axis, float& min, float& preferred, float& flexible) override;
  void Arrange(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void ChildSizes(RectTransform& c, int axis, bool control, bool expand, float& mn, float& pr, float& fl) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
NLOHMANN_JSON_SERIALIZE_ENUM(GridConstraint, {{GridConstraint::Flexible, "Flexible"},
                                              {GridConstraint::FixedColumnCount, "FixedColumnCount"},
                                              {GridConstraint::FixedRowCount, "FixedRowCount"}})

// Cells of one size, filled row by row from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Deserialize(const nlohmann::json& f) override;
  void Measure(int axis, float& min, float& preferred, float& flexible) override;
  void Arrange(int axis) override;
  // Columns and rows for the group's current width.
  void CellCounts(int& columns, int& rows);
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
NLOHMANN_JSON_SERIALIZE_ENUM(FitMode, {{FitMode::Unconstrained, "Unconstrained"}, {FitMode::MinSize, "MinSize"},
                                       {FitMode::PreferredSize, "PreferredSize"}})

// Sizes its own object to its measured size along the axes asked.
class ContentSizeFitter : public UIBehaviour {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  ZEVE_FIELDS(horizontalFit, verticalFit)

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;
};

}  // namespace zeve
