/*
 * Hands the picked farm piece to the farm building app on the phone, which selects the matching
 * button; with no app to be found, it logs an error and copies nothing.
 */
#include "Scripts/Building/System/BuildingModule/FarmCopyModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(FarmCopyModule);

namespace {
UI::UIBuildingFarm* App() {
  UIPhone* phone = UIPhone::Instance;
  UI::UIBuildingFarm* app = phone ? phone->uiBuildingFarm() : nullptr;
  if (!app) zeve::Log::Error("BuildingSystem: no UIBuildingFarm to copy into");
  return app;
}
}  // namespace

void FarmCopyModule::Act(FurnitureBase& piece, Grid::GridCellData& cell) {
  // Anything but the cell's building is ignored.
  if (!IsBuilding(piece, cell)) return;
  if (UI::UIBuildingFarm* app = App()) app->SelectFurnitureButtonByCopy(&piece);
}

}  // namespace System::BuildingModule
