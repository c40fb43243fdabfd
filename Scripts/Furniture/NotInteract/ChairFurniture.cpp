#include "Scripts/Furniture/NotInteract/ChairFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(ChairFurniture);

void ChairFurniture::RotateChair(Directions directions) {
  direction = directions;
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->flipX = directions != Directions::Left;
}

}  // namespace Furniture::NotInteract
