#pragma once
// Moves diner pieces and carpets. A table carries its chairs along (they keep their seats); a
// chair moves from seat to seat, onto a free seat of any table; any other piece may overlap its
// own old cells. A table is refused where a column it covers would hold three other pieces in
// the floor rows.
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Building/System/BuildingModule/MoveToolBase.h"
#include "Scripts/Building/System/BuildingModule/TableForChair.h"

namespace Furniture::NotInteract {
class ChairFurniture;
}
namespace Furniture::SingleInteract {
class TableFurniture;
}

namespace System::BuildingModule {

class MoveModule : public MoveToolBase {
 public:
  using ChairFurniture = Furniture::NotInteract::ChairFurniture;
  using TableFurniture = Furniture::SingleInteract::TableFurniture;

  zeve::Ref<TableFurniture> oldTableFurniture;  // the table the carried chair belonged to
  Directions oldChairDirection = Directions::Left;  // the seat it had there
  zeve::Ref<ChairFurniture> chairFurniture;         // the ghost, as a chair
  zeve::Ref<TableFurniture> tableForChairTableFurniture;  // the seat the ghost chair takes
  Directions tableForChairDirections = Directions::Left;
  std::vector<TableForChair> gridCellDataCanPlaceList;  // the free seats, one entry per table
  zeve::Ref<ChairFurniture> leftChairFurniture, rightChairFurniture;  // a carried table's chairs
  zeve::Ref<ChairFurniture> previewLeftChairFurniture, previewRightChairFurniture;  // their ghosts

  MoveModule() : MoveToolBase({.locksCameraWhileOpen = false}) {}

  void OnEnable() override;

  // The text of a table refused for a full column: row, the marker of its chairs, column.
  static std::string FullColumnText(int row, int column, bool leftChair, bool rightChair);

 protected:
  bool IsToolCell(const Grid::GridCellData& cell) const override;
  Furniture::BaseClass::FurnitureBase* PieceAt(const Grid::GridCellData& cell) const override;
  void Highlight(Furniture::BaseClass::FurnitureBase& piece) override;
  void Unhighlight(Furniture::BaseClass::FurnitureBase& piece) override;
  void PickUp(Furniture::BaseClass::FurnitureBase& piece, Grid::GridCellData& cell) override;
  void EvaluateDrop() override;
  void Drop(Grid::GridCellData& cell) override;
  void RefuseDrop() override;
  void PutBack() override;

 private:
  void PickUpTable(TableFurniture& table);
  void PickUpChair(ChairFurniture& chair);
  ChairFurniture* GhostChair(ChairFurniture& chair, Directions side, Furniture::BaseClass::FurnitureBase& ghostTable);
  void EvaluateTable();
  void EvaluateChair();
  void DropTable(TableFurniture& table, Grid::GridCellData& cell);
  void DropChair(ChairFurniture& chair, Grid::GridCellData& cell);
  // The free seats of every table, their cells' overlays shown.
  void CollectSeats();
  void HideSeats();
  // Forgets the carried table's chairs and the carried chair's seats.
  void ForgetChairs();
};

}  // namespace System::BuildingModule
