/*
 * Gives the building tools their shared plumbing: finding the BuildingSystem on their own object,
 * reading the cell under the pointer, timing the right click, and making, destroying and paying
 * for a piece. The state behind it (press time, preview, last judged cell, verdict) lives in
 * BuildingSystem and not in the tool, so these methods and the tool's own Update work on the same
 * values. CreatePreview and DestroyPreview form a pair that also holds and frees the camera.
 * CanPay has to come before Pay, which doesn't look at its own outcome.
 */
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"

namespace System::BuildingModule {

BuildingSystem* BuildingModuleBase::buildingSystem() const { return gameObject().GetComponent<BuildingSystem>(); }

Grid::GridSystem* BuildingModuleBase::gridSystem() const { return Grid::GridSystem::Instance; }

Grid::GridCellData* BuildingModuleBase::CellUnderPointer() const {
  Grid::GridSystem* grid = gridSystem();
  Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance;
  Grid::GridCellData* cell = nullptr;
  if (grid && input) grid->GetGridCellData(input->GetMousePosition(), cell);
  return cell;
}

bool BuildingModuleBase::IsRealClose() {
  TimeCircleManager* time = TimeCircleManager::Instance;
  return !time || time->isRealClose;  // without a day cycle the café counts as closed
}

void BuildingModuleBase::DebugBuilding(const std::string& text) const {
  if (const BuildingSystem* building = buildingSystem()) building->DebugBuilding(text);
}

void BuildingModuleBase::RightClickOnStarted(const zeve::InputActionContext& /*context*/) {
  if (BuildingSystem* building = buildingSystem()) building->rightClickStartTime = zeve::Time::time;
}

// With a threshold of 0.2, a press at 10.0 let go at 10.15 is quick (0.15 is under 0.19999); one
// let go at 10.2 is not. The answer rests on the start time RightClickOnStarted stored.
bool BuildingModuleBase::IsQuickRightPress() const {
  const BuildingSystem* building = buildingSystem();
  // A hair of tolerance so a press of exactly the threshold, summed from frame steps, counts as long.
  return building && zeve::Time::time - building->rightClickStartTime < building->clickThreshold - 1e-5;
}

void BuildingModuleBase::RightClickOnCanceled(const zeve::InputActionContext& /*context*/) {
  if (IsQuickRightPress())
    if (BuildingSystem* building = buildingSystem()) building->CloseCurrentModule();
}

namespace {
void SetCanMoveCam(bool value) {
  if (CameraController* camera = CameraController::Instance) camera->canMoveCam = value;
}
}  // namespace

Furniture::BaseClass::FurnitureBase* BuildingModuleBase::CreatePreview() {
  BuildingSystem* building = buildingSystem();
  if (!building) return nullptr;
  // Clears an earlier ghost first, so a repeated call leaves no orphan. This also frees the
  // camera, which is why the camera is held only at the end, once a preview exists: every early
  // return leaves it free to pan.
  DestroyPreview();
  building->oldGridPosition = {-1, -1};  // the first frame evaluates wherever the pointer is
  building->canPlaceBuilding = false;
  Furniture::BaseClass::FurnitureBase* templ = building->furnitureToBuild.get();
  Furniture::BaseClass::FurnitureBase* preview = templ ? building->InstantiateFurniture(*templ) : nullptr;
  if (!preview) return nullptr;
  preview->ChangeFurnitureBaseSo(building->previewFurnitureBaseSo.get());
  preview->SetupFurnitureData(true);
  preview->SetupSelect();
  preview->OpenSelect();
  building->previewFurniture = preview;
  SetCanMoveCam(false);
  return preview;
}

void BuildingModuleBase::DestroyPreview() {
  // Comes before the null check, so the camera is freed even without a BuildingSystem.
  SetCanMoveCam(true);
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (Furniture::BaseClass::FurnitureBase* preview = building->previewFurniture.get()) {
    preview->SetVisible(false);  // gone from this frame's picture already
    zeve::Object::Destroy(&preview->gameObject());
  }
  building->previewFurniture = nullptr;
}

// The price argument counts only for money; a star-priced asset is checked against its own
// starPrice. Without an inventory nothing is affordable.
bool BuildingModuleBase::CanPay(const Tessarets::FurnitureData::FurnitureBaseSO& asset, int price) {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return false;
  return asset.IsUseStarPrice() ? inventory->CanUseStarPoint(asset.starPrice, true) : inventory->CanUseMoney(price, true);
}

// Chooses the currency by the same test as CanPay; the two must stay in step, or a piece would be
// checked in one currency and charged in the other.
void BuildingModuleBase::Pay(const Tessarets::FurnitureData::FurnitureBaseSO& asset, int price) {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return;
  if (asset.IsUseStarPrice()) inventory->UseStarPoint(asset.starPrice);
  else inventory->UseMoney(price);
}

void BuildingModuleBase::PlaySound(SoundUI sound) {
  if (SonavoPlaySound* player = SonavoPlaySound::Instance) player->Play(sound);
}

}  // namespace System::BuildingModule
