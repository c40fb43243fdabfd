#pragma once
// Places a chair, which may only stand on a free seat cell of a table: the preview turns green and
// faces the table on such a cell. A cell between two tables seats the later table in the
// registry; a right release there turns the chair to the other table when that table has both
// seats free.
#include <optional>
#include <vector>

#include "Scripts/Building/System/BuildingModule/PlacingToolBase.h"
#include "Scripts/Building/System/BuildingModule/TableForChair.h"

namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace System::BuildingModule {

class ChairModule : public PlacingToolBase {
 public:
  zeve::Ref<Furniture::NotInteract::ChairFurniture> chairFurniture;  // the preview as a chair
  std::optional<TableForChair> tableForChair;                        // the seat the preview takes
  std::vector<TableForChair> gridCellDataCanPlaceList;               // one per table

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RightClickOnCanceled(const zeve::InputActionContext& context) override;

 protected:
  void Place(BuildingSystem& building, Tessarets::FurnitureData::FurnitureBaseSO& asset) override;

 private:
  void Target(const TableForChair& table, Directions side);
};

}  // namespace System::BuildingModule
