#pragma once
// Where a kind's picture and footprint collider sit for each footprint size, in cells (w, h =
// one cell's width and height). "Centred" puts both over the middle of a W x H footprint, which
// extends to the world's right of the anchor and upward. Kinds without an entry for a size keep
// their template's layout (nullopt).
#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureSize.h"

namespace Furniture::NotInteract {

struct FootprintLayout {
  zeve::Vector2 sprite;  // the picture's local position
  zeve::Vector2 size;    // the collider's size
  zeve::Vector2 offset;  // the collider's offset
};

using Size = Tessarets::FurnitureData::FurnitureSize;

FootprintLayout CentredLayout(Size size, zeve::Vector2 cell);
std::optional<FootprintLayout> CarpetLayout(Size size, zeve::Vector2 cell);
FootprintLayout FloorDecorationLayout(Size size, zeve::Vector2 cell);
FootprintLayout WallDecorationLayout(Size size, zeve::Vector2 cell);
std::optional<FootprintLayout> WindowLayout(Size size, zeve::Vector2 cell);

// A fridge's layout: its picture (four cells tall, drawn from its foot) stands on the anchor
// cell's lower edge over the footprint's middle; a size without an entry stands over the anchor
// with a box one column wide and four rows tall.
FootprintLayout FridgeLayout(Size size, zeve::Vector2 cell);

// A cooking counter's layout: its footprint's, and the pop-up's click area's width and x offset
// (its height and y offset stay as the template has them).
struct CounterLayout {
  FootprintLayout footprint;
  float popupWidth = 0;
  float popupOffsetX = 0;
};
std::optional<CounterLayout> CookingCounterLayout(Size size, zeve::Vector2 cell);

// The collider takes the layout (when there is one).
void ApplyCollider(zeve::BoxCollider2D* collider, const FootprintLayout& layout);
// The picture stands at the layout's position (its depth kept).
void ApplySprite(zeve::Transform* picture, const FootprintLayout& layout);

}  // namespace Furniture::NotInteract
