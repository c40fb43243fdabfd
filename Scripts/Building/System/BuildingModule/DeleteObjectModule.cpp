/*
 * Removes the picked piece and, unless it was a carpet, updates the text of its zone and refreshes
 * the tool.
 */
#include "Scripts/Building/System/BuildingModule/DeleteObjectModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(DeleteObjectModule);

void DeleteObjectModule::Act(FurnitureBase& piece, Grid::GridCellData& cell) {
  // Read before the removal, while the piece still stands on the cell.
  const bool isBuilding = IsBuilding(piece, cell);
  const Zone::ZoneID zone = cell.zoneID;
  piece.RemoveFurniture(true);
  if (!isBuilding) return;  // a carpet: the same cell stays as it is
  if (Grid::GridSystem* grid = gridSystem()) grid->UpdateTextInZone(zone);
  Refresh();
}

}  // namespace System::BuildingModule
