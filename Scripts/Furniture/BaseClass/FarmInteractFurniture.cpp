#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/UI/FurniturePopupManager/ClickFarmPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"

namespace Furniture::BaseClass {

void FarmInteractFurniture::Awake() {
  std::vector<ClickWaterFeedFarm*> markers;
  gameObject().GetComponentsInChildren(markers, true);
  for (ClickWaterFeedFarm* marker : markers) {
    marker->farmInteractFurniture = this;
    if (!clickWaterFeedFarmObject) clickWaterFeedFarmObject = marker;
  }
  std::vector<ClickFarmPopup*> popups;
  gameObject().GetComponentsInChildren(popups, true);
  for (ClickFarmPopup* popup : popups) popup->farmInteractFurniture = this;
}

bool FarmInteractFurniture::IsWaterFeedMarkerShowing() const {
  ClickWaterFeedFarm* marker = clickWaterFeedFarmObject.get();
  return marker && marker->gameObject().activeInHierarchy();
}

void FarmInteractFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  currentDuration = s.currentDuration;
  productIndex = s.productIndex;
  feedIngredient = s.feedIngredient.get();
}

bool FarmInteractFurniture::DeleteFurniture(bool isDontHaveSound) {
  if (IsWork()) return false;
  if (isDontHaveSound) isPlaySoundWhereRemove = false;
  worker.ResetValue();
  RemoveFurniture(true);
  return true;
}

void FarmInteractFurniture::SetWorkingAfterMoveSelect() {
  worker.working = true;
  worker.characterWork = nullptr;
}

void FarmInteractFurniture::MoveFurniture(Grid::GridCellData& cell) {
  if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current())
    if (const Grid::GridCellData* old = GetCurrentGridCellData()) tiles->RemoveDirt(*old);
  SingleInteractFurniture::MoveFurniture(cell);
}

void FarmInteractFurniture::AddInteractGrid() {
  ClearInteractGrid();
  if (currentGridPosition) AddInteractCell(*currentGridPosition, false);
}

void FarmInteractFurniture::SetMainSpriteSortingOrder() {
  BuildingSystem* building = BuildingSystem::Instance;
  zeve::SpriteRenderer* sprite = MainSprite();
  if (!building) return;
  if (sprite) sprite->sortingOrder = building->GetFarmIndexSortingOrder();
  building->UpdateFarmIndexSortingOrder();
}

void FarmInteractFurniture::SetupSpriteForBuilding() {
  zeve::SpriteRenderer* sprite = MainSprite();
  if (!sprite) return;
  sprite->sortingOrder = 0;
  sprite->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(
      Grid::GridSystem::Instance ? Grid::GridSystem::Instance->GetGridPosition(transform().position().xy())
                                 : Grid::GridPosition{}));
}

}  // namespace Furniture::BaseClass
