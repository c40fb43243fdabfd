#include "Scripts/Building/System/BuildingModule/CopyModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(CopyModule);

namespace {
UI::UIBuilding* App() {
  UIPhone* phone = UIPhone::Instance;
  UI::UIBuilding* app = phone ? phone->uiBuilding() : nullptr;
  if (!app) zeve::Log::Error("BuildingSystem: no UIBuilding to copy into");
  return app;
}
}  // namespace

// The app's pick puts the placing tool on the kind: a copy is placed and paid like a new piece.
void CopyModule::Act(FurnitureBase& piece, Grid::GridCellData& /*cell*/) {
  if (UI::UIBuilding* app = App()) app->SelectFurnitureButtonByCopy(&piece);
}

}  // namespace System::BuildingModule
