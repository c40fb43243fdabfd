#pragma once
// A table: seats a customer group and is served by one waiter at a time. Its two seats are used
// only while a chair stands beside it: the left seat's chair at (x + 1, y), the right seat's at
// (x - 2, y), x the anchor column.
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

#include "Scripts/Furniture/SingleInteract/FoodOnTable.h"

namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace Furniture::SingleInteract {

class TableFurniture : public BaseClass::InteractFurnitureBase {
 public:
  std::vector<Grid::GridPosition> interactForBuildingGridList;  // candidates before the door filter
  int availableSeatAmount = 0;
  FoodOnTable leftFoodOnTable;
  FoodOnTable rightFoodOnTable;

  // (x, y+1), (x, y-1), (x-1, y-1), (x-1, y+1) when table-interactable; interactGridList keeps
  // those from which some door can be reached.
  void AddInteractGrid() override;
  // Puts the chair on the seat its facing names (Right: right seat, Left: left seat).
  void AddChair(NotInteract::ChairFurniture* chair);

  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
