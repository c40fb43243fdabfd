/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Measure and
 * Arrange both begin with CollectChildren, which refills children_, the list that child and
 * CellCounts read. Measure turns the children's sizes into the group's own minimum, preferred and
 * flexible size; Arrange reads the group's current rectangle and hands each child a position and
 * size through SetChildAlongAxis. Widths have to be settled before heights, since a flexible grid
 * derives its rows from its current width.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace zeve {

// An array gives left, right, top, bottom, and a short one leaves the remaining sides as they
// were, while an object sets all four and zeroes the missing ones. So [8] changes only left, but
// {"left": 8} also clears the other three.
void from_json(const nlohmann::json& j, Padding& p) {
  if (j.is_array()) {
    if (j.size() > 0) p.left = j[0].get<float>();
    if (j.size() > 1) p.right = j[1].get<float>();
    if (j.size() > 2) p.top = j[2].get<float>();
    if (j.size() > 3) p.bottom = j[3].get<float>();
    return;
  }
  p.left = j.value("left", 0.0f);
  p.right = j.value("right", 0.0f);
  p.top = j.value("top", 0.0f);
  p.bottom = j.value("bottom", 0.0f);
}

// Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so x is (5 % 3) *
// 0.5 = 1 and y is (5 / 3) * 0.5 = 0.5.
float AnchorFraction(TextAnchor a, int axis) {
  int i = static_cast<int>(a);
  return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

void LayoutElement::AttachTo(RectTransform& rt) { rt.layoutElement_ = this; }
// Clears the slot only if it still points here, so detaching an element that has been replaced
// doesn't remove its successor. The fitter and the group below do the same.
void LayoutElement::DetachFrom(RectTransform& rt) {
  if (rt.layoutElement_ == this) rt.layoutElement_ = nullptr;
}
void ContentSizeFitter::AttachTo(RectTransform& rt) { rt.fitter_ = this; }
void ContentSizeFitter::DetachFrom(RectTransform& rt) {
  if (rt.fitter_ == this) rt.fitter_ = nullptr;
}
void LayoutGroup::AttachTo(RectTransform& rt) { rt.layoutGroup_ = this; }
void LayoutGroup::DetachFrom(RectTransform& rt) {
  if (rt.layoutGroup_ == this) rt.layoutGroup_ = nullptr;
}

void LayoutGroup::ReadBase(const nlohmann::json& f) {
  ReadField(f, "padding", padding);
  ReadField(f, "childAlignment", childAlignment);
}

// The pointers are borrowed and the list is rebuilt on each call, so an index is good only until
// the next one. Children end up ordered by siblingKey, and equal keys keep the order of the
// object's child list.
int LayoutGroup::CollectChildren() {
  children_.clear();
  for (const auto& ch : gameObject().children()) {
    if (!ch->activeSelf()) continue;
    RectTransform* rt = RectTransform::Of(*ch);
    if (!rt || (rt->layoutElement() && rt->layoutElement()->ignoreLayout)) continue;
    children_.push_back(rt);
  }
  // Insertion sort: stable without a scratch buffer (the layout may run every frame).
  for (size_t i = 1; i < children_.size(); ++i)
    for (size_t j = i; j > 0 && children_[j]->siblingKey() < children_[j - 1]->siblingKey(); --j)
      std::swap(children_[j], children_[j - 1]);
  return static_cast<int>(children_.size());
}

// Does no range check: i must be below the count CollectChildren last returned.
RectTransform* LayoutGroup::child(int i) const { return children_[static_cast<size_t>(i)]; }

// Turns the near edge into a pivot position. With pos 10, size 100 and pivot 0.5, x becomes 10 +
// 50 = 60; on the y axis, where the anchor is the top and values grow upwards, size 40 gives -10 -
// 20 = -30.
void LayoutGroup::SetChildAlongAxis(RectTransform& c, int axis, float pos, float size) {
  // From the group's upper-left: x grows right, y grows down.
  if (axis == 0)
    c.DriveAxis(0, pos + size * c.pivot().x, size, 0);
  else
    c.DriveAxis(1, -pos - size * (1 - c.pivot().y), size, 1);
}

// --- rows and columns ---

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& f) {
  ReadBase(f);
  ReadField(f, "spacing", spacing);
  ReadField(f, "childControlWidth", childControlWidth);
  ReadField(f, "childControlHeight", childControlHeight);
  ReadField(f, "childForceExpandWidth", childForceExpandWidth);
  ReadField(f, "childForceExpandHeight", childForceExpandHeight);
  ReadField(f, "reverseArrangement", reverseArrangement);
}

// A controlled child offers its measured sizes, with preferred raised to at least the minimum,
// which the clamp in Arrange needs. Any other child keeps its sizeDelta, which is its true size
// once DriveAxis has joined its anchors. Expanding lifts flexible to at least 1, so 0 becomes 1
// but 3 stays 3.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& c, int axis, bool control, bool expand, float& mn,
                                                 float& pr, float& fl) const {
  if (control) {
    mn = c.layoutMin_[axis];
    pr = std::max(c.layoutPreferred_[axis], mn);
    fl = c.layoutFlexible_[axis];
  } else {
    mn = pr = axis == 0 ? c.sizeDelta().x : c.sizeDelta().y;
    fl = 0;
  }
  if (expand) fl = std::max(fl, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::Measure(int axis, float& min, float& preferred, float& flexible) {
  int n = CollectChildren();
  // True when the axis is the one the children are stacked along: y for a column, x for a row.
  bool main = (axis == 1) == vertical_;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // A group without children measures just its padding.
  min = preferred = pad;
  flexible = 0;
  for (int i = 0; i < n; ++i) {
    float mn, pr, fl;
    ChildSizes(*child(i), axis, control, expand, mn, pr, fl);
    // Sizes add up along the stacking axis and the largest counts across it. Children preferring
    // 30 and 50, with spacing 10 and padding 5 on each side, give 10 + 30 + 60 = 100 along and 50
    // + 10 = 60 across.
    if (main) {
      min += mn + (i > 0 ? spacing : 0);
      preferred += pr + (i > 0 ? spacing : 0);
      flexible += fl;
    } else {
      min = std::max(min, mn + pad);
      preferred = std::max(preferred, pr + pad);
      flexible = std::max(flexible, fl);
    }
  }
  preferred = std::max(preferred, min);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
  int n = CollectChildren();
  RectTransform& self = rectTransform();
  float size = axis == 0 ? self.rect().w : self.rect().h;
  bool main = (axis == 1) == vertical_;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float start = axis == 0 ? padding.left : padding.top;
  float inner = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  float align = AnchorFraction(childAlignment, axis);

  if (!main) {
    for (int i = 0; i < n; ++i) {
      RectTransform& c = *child(i);
      float mn, pr, fl;
      ChildSizes(c, axis, control, expand, mn, pr, fl);
      // A flexible child fills the inner size but never goes below its minimum; otherwise it stays
      // between minimum and preferred. With inner 200, minimum 20 and preferred 80 it gets 80, or
      // 200 when expanded.
      float s = control ? (fl > 0 ? std::max(inner, mn) : std::clamp(inner, mn, pr)) : pr;
      SetChildAlongAxis(c, axis, start + (inner - s) * align, s);
    }
    return;
  }

  float totalMin = 0, totalPref = 0, totalFlex = 0;
  for (int i = 0; i < n; ++i) {
    float mn, pr, fl;
    ChildSizes(*child(i), axis, control, expand, mn, pr, fl);
    totalMin += mn;
    totalPref += pr;
    totalFlex += fl;
  }
  float gaps = n > 1 ? spacing * (n - 1) : 0;
  // The share of the way from minimum to preferred that fits, the same for each child: room for
  // 100 with totals of 60 and 140 gives (100 - 60) / 80 = 0.5. When the totals are equal the
  // branch avoids a division by zero, and the value has no effect as each child's two sizes match.
  float lerp = totalPref > totalMin ? std::clamp((inner - gaps - totalMin) / (totalPref - totalMin), 0.0f, 1.0f)
                                    : (inner - gaps >= totalMin ? 1.0f : 0.0f);
  float surplus = inner - gaps - totalPref;
  // Space beyond the preferred sizes is split by flexible weight: a surplus of 60 over weights 1
  // and 2 gives 20 and 40.
  float perFlex = surplus > 0 && totalFlex > 0 ? surplus / totalFlex : 0;
  float used = gaps;
  for (int i = 0; i < n; ++i) {
    float mn, pr, fl;
    ChildSizes(*child(i), axis, control, expand, mn, pr, fl);
    used += mn + (pr - mn) * lerp + fl * perFlex;
  }
  // Flexible children use up all the space, leaving nothing to align. Otherwise the remainder is
  // shifted by the alignment; if the children overflow it is negative, and a centred row sticks
  // out equally at both ends.
  float pos = start + (perFlex > 0 ? 0 : (inner - used) * align);
  for (int k = 0; k < n; ++k) {
    int i = reverseArrangement ? n - 1 - k : k;
    RectTransform& c = *child(i);
    float mn, pr, fl;
    ChildSizes(c, axis, control, expand, mn, pr, fl);
    // Must stay the same formula as in the sum for used, or the alignment would be computed for
    // other sizes than those placed.
    float s = mn + (pr - mn) * lerp + fl * perFlex;
    SetChildAlongAxis(c, axis, pos, s);
    pos += s + spacing;
  }
}

// --- grid ---

void GridLayoutGroup::Deserialize(const nlohmann::json& f) {
  ReadBase(f);
  ReadField(f, "cellSize", cellSize);
  ReadField(f, "spacing", spacing);
  ReadField(f, "constraint", constraint);
  ReadField(f, "constraintCount", constraintCount);
}

// Counts the list in children_, so CollectChildren must have run first.
void GridLayoutGroup::CellCounts(int& columns, int& rows) {
  int n = static_cast<int>(children_.size());
  int count = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = count;
  } else if (constraint == GridConstraint::FixedRowCount) {
    // Rounds up: 7 children in 3 rows need 3 columns. Filling still goes row by row, so 5 children
    // with a count of 4 get 2 columns and take up 3 rows.
    columns = std::max(1, (n + count - 1) / count);
  } else {
    float width = rectTransform().rect().w - padding.left - padding.right;
    // n cells have only n - 1 gaps, so one spacing is added to the width before dividing: width
    // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact
    // fit from rounding down to one column fewer.
    columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
  }
  rows = n == 0 ? 0 : (n + columns - 1) / columns;
}

void GridLayoutGroup::Measure(int axis, float& min, float& preferred, float& flexible) {
  int n = CollectChildren();
  flexible = 0;
  if (axis == 0) {
    int minCols = 1, prefCols = 1;
    int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
      minCols = prefCols = count;
    } else if (constraint == GridConstraint::FixedRowCount) {
      minCols = prefCols = std::max(1, (n + count - 1) / count);
    } else {
      // The width is still open here, so a flexible grid asks for a roughly square shape, 3
      // columns for 7 children, and accepts a single column as its minimum.
      prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    float pad = padding.left + padding.right;
    min = pad + minCols * cellSize.x + (minCols - 1) * spacing.x;
    preferred = pad + prefCols * cellSize.x + (prefCols - 1) * spacing.x;
    return;
  }
  int columns, rows;
  // In flexible mode this reads the group's current width, so the height is right only after the
  // width has been set.
  CellCounts(columns, rows);
  min = preferred = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange(int axis) {
  int n = CollectChildren();
  int columns, rows;
  CellCounts(columns, rows);
  RectTransform& self = rectTransform();
  // With fewer children than columns, only the occupied columns count for the alignment.
  int usedCols = std::min(columns, n);
  float usedW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
  float usedH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  float innerW = self.rect().w - padding.left - padding.right;
  float innerH = self.rect().h - padding.top - padding.bottom;
  float startX = padding.left + (innerW - usedW) * AnchorFraction(childAlignment, 0);
  float startY = padding.top + (innerH - usedH) * AnchorFraction(childAlignment, 1);
  for (int i = 0; i < n; ++i) {
    // In 4 columns, child 6 lands in column 2 of row 1, both counted from 0. A last row that isn't
    // full starts at the same x as the others.
    int col = i % columns, row = i / columns;
    if (axis == 0)
      SetChildAlongAxis(*child(i), 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
    else
      SetChildAlongAxis(*child(i), 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
  }
}

}  // namespace zeve
