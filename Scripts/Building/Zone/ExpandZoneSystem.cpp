/*
 * Widens one zone and brings the café into line with it, and does the same lining up after a load.
 * ExpandZone raises the preset's width and moves the grid, then shifts pieces, camera and
 * characters where the zone pushes them, and finally saves and puts the tiles back.
 * UpdateZoneFromSave passes a shift of 0 to the same helpers. UpdateBlankAndBackGround places
 * land, fence and backdrops from the grid's GetX.
 */
#include "Scripts/Building/Zone/ExpandZoneSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"

namespace Zone {

ZEVE_REGISTER_COMPONENT(ExpandZoneSystem);

namespace {
constexpr float kCellWidth = 0.48f;

float HalfWidth(zeve::SpriteRenderer& sr) { return sr.WorldSize().x * 0.5f; }

void MoveX(zeve::SpriteRenderer& sr, float x) {
  zeve::Vector3 p = sr.transform().position();
  p.x = x;
  sr.transform().SetPosition(p);
}
}  // namespace

void ExpandZoneSystem::Start() {
  if (Grid::GridSystem* grid = gridSystem.Get(*this)) currentX = grid->GetX();
  // The grid may have been built before this object woke.
  UpdateBlankAndBackGround();
}

void ExpandZoneSystem::ExpandZone(ShopZone shopZone, int amountOfExpand) {
  // Returns without a message while the café does not count as closed; the failures below are
  // logged.
  if (!InventoryManager::IsReallyClosedForExpansion()) return;
  Grid::GridSystem* grid = gridSystem.Get(*this);
  Zone::Data::ZoneSystem* zones = zoneSystem.Get(*this);
  Zone::Data::ZonePresetData* preset = zones ? zones->GetZonePresetData(shopZone) : nullptr;
  if (!grid || !preset || amountOfExpand <= 0) {
    zeve::Log::Error("[ExpandZoneSystem]Cannot widen the zone: no grid, no preset of that kind or no columns");
    return;
  }
  Save::SaveSystem* save = Save::SaveSystem::Instance;
  // This first recording is taken before any cell or piece moves; another follows once the wider
  // layout stands.
  if (save) save->AddSaveFurnitureData();
  // Raised before MoveGrid, so whatever reads the preset during the move already sees the wider
  // zone.
  preset->gridSizeX = std::min(preset->gridSizeX + amountOfExpand, Zone::Data::ZonePresetData::kMaxGridSizeX);
  grid->MoveGrid(shopZone, amountOfExpand);
  grid->SetCameraLimitXPosition();
  ::Data::FurnitureDataManager* registry = ::Data::FurnitureDataManager::Instance;
  if (registry) {
    // The farm grows at the far end: nothing moves. The diner pushes everything along; the
    // kitchen pushes its own pieces and the farm's, except those in its first column.
    if (shopZone == ShopZone::Farm) {
      registry->MoveAllFurnitureAndSetup(0);
    } else if (shopZone == ShopZone::Diner) {
      registry->MoveAllFurnitureAndSetup(amountOfExpand);
    } else if (Zone::Data::ZoneData* kitchen = zones->GetZoneData(ShopZone::Kitchen); kitchen && !kitchen->gridInZone.empty()) {
      // Cells are listed column by column, so the front one gives the kitchen's first column, read
      // here as MoveGrid left it.
      registry->MoveAllFurnitureAndSetupWithoutFarm(amountOfExpand, kitchen->gridInZone.front().x);
    }
  }
  if (shopZone != ShopZone::Farm) {
    if (BuildingSystem::Instance) BuildingSystem::Instance->UpdateNavixPath();
    if (registry) registry->SetupGridWithOutChange();
    if (CameraController::Instance) CameraController::Instance->SetCurrentPosition(amountOfExpand);
    MoveCharacters(amountOfExpand);
  }
  // Read again only now, because the value taken in Start dates from before the grid moved.
  currentX = grid->GetX();
  if (registry) registry->SetupTableHost();
  if (BuildingSystem::Instance) BuildingSystem::Instance->UpdateNavixPath();
  // A wider diner spreads the same decoration over more cells.
  if (ImpressionRecordManager::Instance) ImpressionRecordManager::Instance->SetCurrentStylePoint();
  if (save) {
    save->Save(false);
    // Recorded again from the widened world: a save that wrote nothing (a visit) or stopped
    // early must not hand the old layout's tiles back to the moved cells.
    save->AddSaveFurnitureData();
    save->SetTileFromSave();
  }
}

void ExpandZoneSystem::MoveCharacters(int columns) {
  if (EmployeeManager::Instance) EmployeeManager::Instance->MoveAllPosition(columns);
  if (CustomerManager::Instance) CustomerManager::Instance->MoveAllPosition(columns);
}

// Widens nothing itself: the grid must already have the loaded widths, since only pieces,
// characters, paths, tiles and scenery are refreshed here.
void ExpandZoneSystem::UpdateZoneFromSave() {
  ::Data::FurnitureDataManager* registry = ::Data::FurnitureDataManager::Instance;
  if (registry) {
    registry->SetupFromSave();
    registry->MoveAllFurnitureAndSetup(0);
  }
  if (BuildingSystem::Instance) BuildingSystem::Instance->UpdateNavixPath();
  MoveCharacters(0);
  if (Save::SaveSystem::Instance) Save::SaveSystem::Instance->SetTileFromSave();
  if (registry) registry->SetupTableHost();
  if (BuildingSystem::Instance) BuildingSystem::Instance->UpdateNavixPath();
  UpdateBlankAndBackGround();
  if (Grid::GridSystem* grid = gridSystem.Get(*this)) grid->SetCameraLimitXPosition();
  if (ImpressionRecordManager::Instance) ImpressionRecordManager::Instance->SetCurrentStylePoint();
}

void ExpandZoneSystem::UpdateBlankAndBackGround() {
  Grid::GridSystem* grid = gridSystem.Get(*this);
  if (!grid) return;
  float n = static_cast<float>(grid->GetX());
  zeve::SpriteRenderer* left = landLeft.Get(*this);
  // Puts the land's right edge DistanceBetweenBlankAndEdge inside the grid's left end. With n = 25
  // the grid reaches 12 units left; a half width of 5 and a distance of 1 give a centre of -16 and
  // a right edge of -11.
  if (left) MoveX(*left, -(HalfWidth(*left) + kCellWidth * n - DistanceBetweenBlankAndEdge));
  if (zeve::SpriteRenderer* f = fence.Get(*this)) MoveX(*f, -kCellWidth * n);
  zeve::SpriteRenderer* right = landRight.Get(*this);
  // The span below needs both lands. If only the right one is missing, the left land and the fence
  // have still been placed.
  if (!left || !right) return;
  float l = left->transform().position().x - HalfWidth(*left);
  float r = right->transform().position().x + HalfWidth(*right);
  for (auto* ref : {&weatherFilter, &frontBackground, &frontTransitionBackground, &rearBackground, &rearTransitionBackground}) {
    zeve::SpriteRenderer* sr = ref->Get(*this);
    // A sprite of zero width would make the scale below a division by zero.
    if (!sr || !sr->sprite || sr->sprite->worldSize().x <= 0) continue;
    MoveX(*sr, (l + r) * 0.5f);
    zeve::Vector3 s = sr->transform().localScale;
    // Divides by the sprite's own width, not the renderer's scaled one, so repeated calls do not
    // compound the scale. From l = -21 to r = 9 the span is 30; a sprite 6 wide gets scale 5,
    // centred on -6.
    s.x = (r - l) / sr->sprite->worldSize().x;
    sr->transform().localScale = s;
  }
}

}  // namespace Zone
