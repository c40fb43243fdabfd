#pragma once
// A chair: gives a table a seat. It faces the table it belongs to.
#include "Engine/Core/Object.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::SingleInteract {
class TableFurniture;
}

namespace Furniture::NotInteract {

class ChairFurniture : public BaseClass::FurnitureBase {
 public:
  Directions direction = Directions::Left;
  zeve::Ref<SingleInteract::TableFurniture> table;  // the table whose seat it is, or none

  // Stores the facing and mirrors the picture: as drawn for Left, mirrored otherwise.
  void RotateChair(Directions directions);
};

}  // namespace Furniture::NotInteract
