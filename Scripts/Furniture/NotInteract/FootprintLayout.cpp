/*
 * Turns a footprint size and a cell size into a picture position and a collider box, with one
 * layout function per kind of furniture. The layout functions just compute and return values;
 * ApplySprite and ApplyCollider write them to the scene objects and skip a null target. Positions
 * are measured from the middle of the anchor cell, so a side of N cells has its middle (N - 1) / 2
 * cells away.
 */
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"

#include <algorithm>
#include <initializer_list>

namespace Furniture::NotInteract {

namespace {
bool OneOf(Size size, std::initializer_list<Size> sizes) {
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}
}  // namespace

FootprintLayout CentredLayout(Size size, zeve::Vector2 cell) {
  const float width = static_cast<float>(Tessarets::FurnitureData::FurnitureSizeWidth(size));
  const float height = static_cast<float>(Tessarets::FurnitureData::FurnitureSizeHeight(size));
  // With 1 x 1 cells a 3 x 2 footprint has its middle at (1, 0.5) and a single cell at (0, 0). The
  // division is in float, so even sides keep their half cell.
  const zeve::Vector2 middle{(width - 1) / 2 * cell.x, (height - 1) / 2 * cell.y};
  return {middle, {width * cell.x, height * cell.y}, middle};
}

std::optional<FootprintLayout> CarpetLayout(Size size, zeve::Vector2 cell) {
  using S = Size;
  if (!OneOf(size, {S::X1Y2, S::X1Y4, S::X2Y1, S::X2Y2, S::X3Y2, S::X4Y1, S::X4Y2, S::X4Y3, S::X5Y3, S::X6Y3}))
    return std::nullopt;
  return CentredLayout(size, cell);
}

FootprintLayout FloorDecorationLayout(Size size, zeve::Vector2 cell) {
  const float w = cell.x, h = cell.y;
  switch (size) {
    case Size::X1Y1: return {{0, 2 * h}, {w, h}, {0, 0}};
    case Size::X1Y2: return {{0, 2 * h}, {w, 2 * h}, {0, 0}};
    case Size::X2Y1: return {{0.5f * w, 2 * h}, {2 * w, h}, {0.5f * w, 0}};
    case Size::X2Y2: return {{0.5f * w, 2 * h}, {2 * w, 2 * h}, {0.5f * w, 0}};
    case Size::X3Y1: return {{w, 2 * h}, {3 * w, h}, {w, 0}};
    // With 1 x 1 cells the picture stands at (1, 2) and the 3 x 2 box is centred on (1, 0.5).
    case Size::X3Y2: return {{w, 2 * h}, {3 * w, 2 * h}, {w, 0.5f * h}};
    case Size::X4Y2: return {{1.5f * w, 2 * h}, {4 * w, 2 * h}, {1.5f * w, 0.5f * h}};
    default: return {{0, 0}, {w, h}, {0, 0}};
  }
}

FootprintLayout WallDecorationLayout(Size size, zeve::Vector2 cell) {
  using S = Size;
  if (OneOf(size, {S::X1Y1, S::X1Y2, S::X1Y3, S::X1Y4, S::X2Y1, S::X2Y2, S::X2Y3, S::X2Y4, S::X3Y1, S::X3Y3, S::X3Y4,
                   S::X4Y2, S::X4Y3}))
    return CentredLayout(size, cell);
  // Unlike carpets and windows, an unlisted size still gets a layout, one cell on the anchor, so
  // the caller applies the result without a test.
  return {{0, 0}, {cell.x, cell.y}, {0, 0}};
}

std::optional<FootprintLayout> WindowLayout(Size size, zeve::Vector2 cell) {
  using S = Size;
  if (OneOf(size, {S::X2Y2, S::X2Y3, S::X2Y4, S::X3Y4, S::X4Y4})) return CentredLayout(size, cell);
  // The box covers the lower two of the four rows: 2 cells high around 0.5, it runs from -0.5 to
  // 1.5. The picture stands at 1.5, the middle of all four.
  if (size == S::X1Y4) return FootprintLayout{{0, 1.5f * cell.y}, {cell.x, 2 * cell.y}, {0, 0.5f * cell.y}};
  return std::nullopt;
}

FootprintLayout FridgeLayout(Size size, zeve::Vector2 cell) {
  const float w = cell.x, h = cell.y;
  switch (size) {
    case Size::X1Y1: return {{0, -0.5f * h}, {w, h}, {0, 0}};
    case Size::X2Y1: return {{0.5f * w, -0.5f * h}, {2 * w, h}, {0.5f * w, 0}};
    case Size::X3Y1: return {{w, -0.5f * h}, {3 * w, h}, {w, 0}};
    default: return {{0, -0.5f * h}, {w, 4 * h}, {0, 0}};
  }
}

std::optional<CounterLayout> CookingCounterLayout(Size size, zeve::Vector2 cell) {
  const float w = cell.x, h = cell.y;
  switch (size) {
    // The pop-up's click area is as wide as the footprint and shifted by the same half cell, so
    // both share one middle.
    case Size::X2Y1: return CounterLayout{{{0.5f * w, 1.5f * h}, {2 * w, h}, {0.5f * w, 0}}, 2 * w, 0.5f * w};
    case Size::X1Y1: return CounterLayout{{{0, 1.5f * h}, {w, h}, {0, 0}}, w, 0};
    default: return std::nullopt;
  }
}

void ApplySprite(zeve::Transform* picture, const FootprintLayout& layout) {
  if (!picture) return;
  picture->localPosition = {layout.sprite.x, layout.sprite.y, picture->localPosition.z};
}

void ApplyCollider(zeve::BoxCollider2D* collider, const FootprintLayout& layout) {
  if (!collider) return;
  collider->size = layout.size;
  collider->offset = layout.offset;
}

}  // namespace Furniture::NotInteract
