/*
 * Hands the picked kitchen piece to the phone's station app, which takes over from there.
 */
#include "Scripts/Building/System/BuildingModule/KitchenCopyModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(KitchenCopyModule);

namespace {
// Logs an error and yields null when the phone or its station app is absent; Act then copies
// nothing.
UI::UIStation* App() {
  UIPhone* phone = UIPhone::Instance;
  UI::UIStation* app = phone ? phone->uiStation() : nullptr;
  if (!app) zeve::Log::Error("BuildingSystem: no UIStation to copy into");
  return app;
}
}  // namespace

// Narrows the base's choice: a floor decoration comes back as null, as if nothing were there.
PickModuleBase::FurnitureBase* KitchenCopyModule::Pick(Grid::GridCellData& cell) const {
  FurnitureBase* piece = PickModuleBase::Pick(cell);
  return piece && piece->furnitureType == Furniture::BaseClass::FurnitureType::FloorDecoration ? nullptr : piece;
}

void KitchenCopyModule::Act(FurnitureBase& piece, Grid::GridCellData& cell) {
  if (!IsBuilding(piece, cell)) return;
  if (UI::UIStation* app = App()) app->SelectFurnitureButtonByCopy(&piece);
}

}  // namespace System::BuildingModule
