/*
 * Holds what farm pieces share: the reservation by one employee, the water or feed marker, the
 * saved progress, and the dirt and sorting of the piece. IsCanReserve tests an employee and
 * ReserveCounter stores it in worker.characterWork; HolderHasJob then checks that holder against
 * the WorkManager's lists, and ReleaseHolderAfterWork or CancelReserve frees the piece again.
 * While isClicked is set, reserving and the holder's job are both refused. Awake links the child
 * markers and popups back to the piece.
 */
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Path/GridGraph.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Effect/EffectPoolingManager.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/FurniturePopupManager/ClickFarmPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::BaseClass {

void FarmInteractFurniture::Awake() {
  std::vector<ClickWaterFeedFarm*> markers;
  gameObject().GetComponentsInChildren(markers, true);
  for (ClickWaterFeedFarm* marker : markers) {
    marker->farmInteractFurniture = this;
    // The first marker found becomes the one that is shown and hidden, unless one is set already.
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

void FarmInteractFurniture::ShowWaterFeedMarker(bool shown) {
  if (ClickWaterFeedFarm* marker = clickWaterFeedFarmObject.get()) marker->gameObject().SetActive(shown);
}

zeve::Vector3 FarmInteractFurniture::WaterFeedMarkerPosition() const {
  ClickWaterFeedFarm* marker = clickWaterFeedFarmObject.get();
  return marker ? marker->transform().position() : transform().position();
}

void FarmInteractFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  currentDuration = s.currentDuration;
  // Taken unchecked; ClampProductIndex brings it into range once the kind's product count is
  // known.
  productIndex = s.productIndex;
  feedIngredient = s.feedIngredient.get();
}

void FarmInteractFurniture::ClampProductIndex(int count) {
  // With 3 products, 5 becomes 2 and -1 becomes 0. No products gives 0 without std::clamp, whose
  // upper bound of -1 would lie below its lower one.
  const int clamped = count <= 0 ? 0 : std::clamp(productIndex, 0, count - 1);
  if (clamped == productIndex) return;
  zeve::Log::Warning("[FarmInteractFurniture]" + gameObject().name() + " loaded product " +
                     std::to_string(productIndex) + ", which its kind does not have; it shows product " +
                     std::to_string(clamped));
  productIndex = clamped;
}

// Frees both sides: the holder is told to clear its reserved work, then the piece forgets the
// holder. Without a holder nothing is done or logged.
void FarmInteractFurniture::CancelReserve() {
  CharacterWorkBehavior* holder = worker.characterWork.get();
  if (!holder) return;
  zeve::Log::Info("CancelReserve : " + holder->gameObject().name());
  holder->ClearReserveWork();
  worker.characterWork = nullptr;
}

// Marks the piece as working, lets its holder go and takes its farm work off the board. Without a
// board the first two still happen.
void FarmInteractFurniture::SetWorkingAfterMoveSelect() {
  worker.working = true;
  CancelReserve();
  if (WorkManager* board = WorkManager::Instance) board->RemoveEmployeeFromFarmWorkByFurniture(this);
}

bool FarmInteractFurniture::IsCanReserve(CharacterWorkBehavior& employee) {
  return !isClicked && !worker.characterWork && employee.CheckIsBareHand();
}

void FarmInteractFurniture::ReserveCounter(CharacterWorkBehavior& employee) {
  // Tests again that the piece is free, so a second employee does not push out the holder. A
  // refusal is silent, and the bare-hands test is left to IsCanReserve.
  if (!isClicked && !worker.characterWork) worker.characterWork = &employee;
}

bool FarmInteractFurniture::HolderHasJob(CharacterWorkBehavior& employee, TaskType first, TaskType second) const {
  if (isClicked || !worker.IsHeldBy(employee)) return false;
  WorkManager* board = WorkManager::Instance;
  if (!board) return false;
  const WorkManager::FarmList* list = nullptr;
  // The two tasks must be a matching pair, such as WaterPlant with CollectPlant. A first task
  // other than WaterPlant is looked up in feedAnimalList, a second other than CollectPlant in
  // collectAnimalList.
  if (employee.taskIndex == first) list = first == TaskType::WaterPlant ? &board->waterPlantList : &board->feedAnimalList;
  else if (employee.taskIndex == second)
    list = second == TaskType::CollectPlant ? &board->collectPlantList : &board->collectAnimalList;
  if (!list) return false;
  FarmWorkRef mine = WorkManager::GetFarmWorkByFurniture(*list, this);
  // The piece's entry and the employee's entry must be the same one; testing mine first keeps two
  // empty results from matching.
  return mine && mine == WorkManager::GetFarmWorkByEmployee(*list, &employee);
}

void FarmInteractFurniture::TraceStep(std::string_view step) const {
  WorkManager* board = WorkManager::Instance;
  if (!board || !board->isShowDebug) return;
  CharacterWorkBehavior* holder = worker.characterWork.get();
  zeve::Log::Info(std::string("\"----------").append(step).append(" | ") + (holder ? holder->gameObject().name() : std::string()));
}

void FarmInteractFurniture::ReleaseHolderAfterWork() {
  if (CharacterWorkBehavior* holder = worker.characterWork.get()) holder->ClearReserveWork();
  worker.characterWork = nullptr;
}

void FarmInteractFurniture::PlayEffect(const std::string& key, zeve::Vector3 position) {
  if (EffectPoolingManager* effects = EffectPoolingManager::Instance) effects->GetEffectFromPool(key, position.xy());
}

float FarmInteractFurniture::EmployeeDuration(TaskType task) {
  // Used when there is no manager or its object has no EmployeeStatusData; built once, on the
  // first call.
  static const EmployeeStatusData defaults;
  const EmployeeStatusData* data = &defaults;
  if (EmployeeManager* manager = EmployeeManager::Instance)
    if (const auto* own = manager->gameObject().GetComponent<EmployeeStatusData>()) data = own;
  switch (task) {
    case TaskType::WaterPlant: return data->waterPlantDuration;
    case TaskType::CollectPlant: return data->collectPlantDuration;
    case TaskType::FeedAnimal: return data->feedAnimalDuration;
    case TaskType::CollectAnimal: return data->collectAnimalDuration;
    default: return 0;
  }
}

void FarmInteractFurniture::MoveFurniture(Grid::GridCellData& cell) {
  if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current())
    if (const Grid::GridCellData* old = GetCurrentGridCellData()) tiles->RemoveDirt(*old);
  SingleInteractFurniture::MoveFurniture(cell);
}

void FarmInteractFurniture::RemoveFurniture(bool isRefund) {
  if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current())
    if (const Grid::GridCellData* cell = GetCurrentGridCellData()) tiles->RemoveDirt(*cell);
  SingleInteractFurniture::RemoveFurniture(isRefund);
}

void FarmInteractFurniture::AddInteractGrid() {
  // Starts from an empty set, so a repeated call leaves just the piece's own cell; with no
  // position the set stays empty.
  ClearInteractGrid();
  if (currentGridPosition) AddInteractCell(*currentGridPosition, false);
}

bool FarmInteractFurniture::GetInteractGrid(zeve::Vector3 currentPosition, Grid::GridCellData*& gridCellData) {
  return NearestInteractCell(currentPosition, gridCellData, false);
}

void FarmInteractFurniture::SetMainSpriteSortingOrder() {
  BuildingSystem* building = BuildingSystem::Instance;
  if (!building) return;
  // Read before the index is updated, so this piece takes the number as it stood.
  SetSortingOrder(building->GetFarmIndexSortingOrder());
  building->UpdateFarmIndexSortingOrder();
}

void FarmInteractFurniture::SetSortingOrder(int order) {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->sortingOrder = order;
}

void FarmInteractFurniture::SetupSpriteForBuilding() {
  zeve::SpriteRenderer* sprite = MainSprite();
  if (!sprite) return;
  sprite->sortingOrder = 0;
  // The row comes from where the piece stands now, not from currentGridPosition; without a grid
  // system a default cell is used.
  sprite->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(
      Grid::GridSystem::Instance ? Grid::GridSystem::Instance->GetGridPosition(transform().position().xy())
                                 : Grid::GridPosition{}));
}

}  // namespace Furniture::BaseClass
