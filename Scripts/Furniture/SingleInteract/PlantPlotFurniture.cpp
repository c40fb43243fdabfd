/*
 * Runs a farm plot round a cycle of Water, Growing and Ready, with a harvest leading back to
 * Water. Employees come in through Interact and FinishInteract, the player through the click
 * methods and rain through SetWaterPlant; they all end in the same two finish methods. Those
 * change the state first, then bring the PlantManager and WorkManager lists, pictures, marker and
 * soil into line with it. isClicked tells them that a click or rain did the work instead of an
 * employee, so it must be set before they run.
 */
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Farm/PlantManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PlantPlotFurniture);

using Tessarets::FurnitureData::PlantDataSO;
using Utilities::SortingOrderByGird;

// Null when no asset is set or it is not a plant, so callers test the result before using it.
Tessarets::FurnitureData::PlantDataSO* PlantPlotFurniture::PlantData() const {
  return dynamic_cast<PlantDataSO*>(GetFurnitureBaseSo());
}

// One-time plants have fronts 0..2 and backs 3..5, regrowing ones fronts 0..3 and backs 4..7. A
// regrowing plant halfway through its first growth gives {1, 5}, and once ready {2, 6}.
PlotPictures PlantPlotFurniture::PicturesFor(PlantState state, bool oneTime, bool finalGrown, bool grown) {
  // Front entries 0..2 (3: a regrowing plant's stem); back entries follow the fronts.
  const int backBase = oneTime ? 3 : 4;
  if (state == PlantState::Ready) return {2, backBase + 2};
  if (!finalGrown) {
    // The half-grown picture needs the Growing state as well as the flag, so a dry plot shows the
    // first picture.
    const bool half = state == PlantState::Growing && grown;
    return half ? PlotPictures{1, backBase + 1} : PlotPictures{0, backBase};
  }
  if (!oneTime) return {3, 7};  // the stem stays from harvest to ready
  // A one-time plant that was harvested leaves bare soil until watered; -1 becomes a null sprite
  // in ShowPictures.
  if (state == PlantState::Water) return {-1, -1};
  return grown ? PlotPictures{1, 4} : PlotPictures{0, 3};
}

PlotPictures PlantPlotFurniture::CurrentPictures() const {
  const PlantDataSO* plant = PlantData();
  return PicturesFor(plantState, plant && plant->isOneTimeHarvest, isFinalGrown, isGrown);
}

void PlantPlotFurniture::ShowPictures() {
  const PlantDataSO* plant = PlantData();
  if (!plant) return;
  const PlotPictures pictures = CurrentPictures();
  // Maps -1 and indexes past the end to no sprite, so an asset with a short list is never read out
  // of range.
  auto entry = [&](int i) -> const zeve::Sprite* {
    return i >= 0 && i < static_cast<int>(plant->furnitureSpriteList.size()) ? plant->furnitureSpriteList[static_cast<size_t>(i)]
                                                                             : nullptr;
  };
  if (zeve::SpriteRenderer* front = MainSprite()) front->sprite = entry(pictures.front);
  if (zeve::SpriteRenderer* back = backSprite.Get(*this)) {
    back->SetEnabled(isTwoSprite);
    if (isTwoSprite) back->sprite = entry(pictures.back);
  }
}

void PlantPlotFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FarmInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  const PlantDataSO* plant = PlantData();
  // Copied from the asset here; ShowPictures and the sorting code go by this flag, so setup has to
  // come before them.
  isTwoSprite = plant && plant->isTwoSprite;
  if (zeve::SpriteRenderer* back = backSprite.Get(*this)) back->SetEnabled(isTwoSprite);
}

void PlantPlotFurniture::SetSortingOrder(int order) {
  FarmInteractFurniture::SetSortingOrder(order);
  if (zeve::SpriteRenderer* back = backSprite.Get(*this)) back->sortingOrder = order;
}

// The two pictures get separate layers, front and normal furniture, because SetSortingOrder gives
// the back one no order of its own.
void PlantPlotFurniture::SetSortingOrderAndPosition(Grid::GridCellData& cell) {
  if (zeve::SpriteRenderer* front = MainSprite()) {
    front->SetEnabled(true);
    front->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFrontFurniture(cell.gridPosition));
  }
  if (zeve::SpriteRenderer* back = backSprite.Get(*this); back && isTwoSprite)
    back->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFurniture(cell.gridPosition));
  transform().SetPosition(cell.centerPosition);
}

void PlantPlotFurniture::SetupSelect() {
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (cell) {
    if (zeve::SpriteRenderer* front = MainSprite())
      front->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFrontFurniture(cell->gridPosition));
    if (zeve::SpriteRenderer* back = backSprite.Get(*this))
      back->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFurniture(cell->gridPosition));
  }
  FarmInteractFurniture::SetupSelect();
}

void PlantPlotFurniture::SetupSpriteForBuilding() {
  const PlantDataSO* plant = PlantData();
  if (plant) {
    // A plot still being placed is drawn as unwatered and never grown: {0, 3} for a one-time
    // plant, {0, 4} for a regrowing one. Neither index can be negative, so entry checks only the
    // upper end.
    const PlotPictures before = PicturesFor(PlantState::Water, plant->isOneTimeHarvest, false, false);
    // Read from the asset and not from isTwoSprite, so the preview does not depend on
    // SetupFurnitureData having run.
    const bool two = plant->isTwoSprite;
    auto entry = [&](int i) -> const zeve::Sprite* {
      return i < static_cast<int>(plant->furnitureSpriteList.size()) ? plant->furnitureSpriteList[static_cast<size_t>(i)] : nullptr;
    };
    if (zeve::SpriteRenderer* front = MainSprite()) front->sprite = entry(before.front);
    if (zeve::SpriteRenderer* back = backSprite.Get(*this)) {
      back->SetEnabled(two);
      if (two) {
        back->sprite = entry(before.back);
        // The layer comes from the cell under the current position, so it follows the plot as it
        // is moved about.
        if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
          back->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFurniture(grid->GetGridPosition(transform().position().xy())));
      }
    }
  }
  FarmInteractFurniture::SetupSpriteForBuilding();
}

// The back picture is faded to half opacity here and made opaque again by ResetSetFurnitureColor.
void PlantPlotFurniture::SetFurnitureColorOpacity() {
  FarmInteractFurniture::SetFurnitureColorOpacity();
  if (zeve::SpriteRenderer* back = backSprite.Get(*this)) back->color = {1, 1, 1, 0.5f};
}

void PlantPlotFurniture::ResetSetFurnitureColor() {
  FarmInteractFurniture::ResetSetFurnitureColor();
  if (zeve::SpriteRenderer* back = backSprite.Get(*this)) back->color = {1, 1, 1, 1};
}

void PlantPlotFurniture::SetTile() {
  TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current();
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (!tiles || !cell) return;
  // Soil is wet only while Growing, so plantState must be changed before this is called.
  if (plantState == PlantState::Growing) tiles->SetPlantDirtWater(*cell);
  else tiles->SetPlantDirt(*cell);
}

void PlantPlotFurniture::EnableCollider(bool on) {
  if (zeve::BoxCollider2D* collider = collider2D.Get(*this)) collider->SetEnabled(on);
}

bool PlantPlotFurniture::IsRaining() {
  BackgroundManager* background = BackgroundManager::Instance;
  return background && background->currentSeason == Season::Rainy;
}

// --- the cycle ---

void PlantPlotFurniture::AddWork(bool isCreate) {
  // Joins the lists that match plantState, which must therefore be set already. A ready plot gets
  // its board entry inside SetCanCollectPlantProduct.
  PlantManager* manager = PlantManager::Instance;
  switch (plantState) {
    case PlantState::Ready:
      if (manager) manager->AddPlantToReadyList(this);
      SetCanCollectPlantProduct();
      break;
    case PlantState::Growing:
      if (manager) manager->AddPlantToGrowingList(this);
      SetAfterWater();
      break;
    case PlantState::Water:
      if (manager) manager->AddPlantToWaterList(this);
      if (WorkManager* board = WorkManager::Instance) board->AddWaterPlantList(this);
      SetWater();
      break;
  }
  // Comes after the switch so that rain finds the plot already listed for watering and moves it
  // on. A new plot in any other state is left alone by SetWaterPlant.
  if (isCreate && IsRaining()) SetWaterPlant();
}

void PlantPlotFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  // The plot's own part only fills in fields; its lists, pictures and soil follow from AddWork.
  FarmInteractFurniture::SetupStateFromSave(s);
  plantState = s.plantState;
  isFinalGrown = s.isFinalGrown;
  isGrown = s.isGrown;
}

// Adds the elapsed time and returns the resulting state. With a growDuration of 60, the half-grown
// picture comes just after 30 and Ready at 60. Without plant data the duration is 0, so the plot
// is ready on the first call. Lists and the ready picture are not touched here.
PlantState PlantPlotFurniture::Growing(float deltaTime) {
  if (plantState != PlantState::Growing) return plantState;
  const PlantDataSO* plant = PlantData();
  const float duration = plant ? plant->growDuration : 0.f;
  currentDuration += deltaTime;
  if (currentDuration > duration * 0.5f) SetGrowing();
  if (currentDuration < duration) return PlantState::Growing;
  ChangeState(PlantState::Ready);
  return plantState;
}

void PlantPlotFurniture::ChangeState(PlantState next) {
  // Stays set through later cycles; PicturesFor uses it to tell a first growth from a regrowth.
  if (next == PlantState::Ready) isFinalGrown = true;
  // Each watering starts the count again from zero.
  if (next == PlantState::Growing) currentDuration = 0;
  plantState = next;
}

void PlantPlotFurniture::Water() {
  if (plantState != PlantState::Water) return;
  // The state changes first because SetAfterWater picks the pictures and the soil tile from it.
  ChangeState(PlantState::Growing);
  if (PlantManager* manager = PlantManager::Instance) manager->MoveWaterToGrowingPlant(this);
  SetAfterWater();
}

// Runs after the harvest of one-time plants too, since FinishCollectPlantProduct calls it for both
// kinds.
void PlantPlotFurniture::HarvestNotOneTime() {
  if (plantState != PlantState::Ready) return;
  plantState = PlantState::Water;
  if (PlantManager* manager = PlantManager::Instance) manager->MoveReadyToWaterPlant(this);
  SetWater();
}

void PlantPlotFurniture::SetWater() {
  const PlantDataSO* plant = PlantData();
  // A regrowing plant keeps the flag after its first full growth; its stem picture does not depend
  // on it.
  if (!isFinalGrown || (plant && plant->isOneTimeHarvest)) isGrown = false;
  ShowPictures();
  ShowWaterFeedMarker(true);
  SetTile();
}

void PlantPlotFurniture::SetAfterWater() {
  ShowPictures();
  ShowWaterFeedMarker(false);
  SetTile();
  // Also reached when AddWork lists a plot that is already Growing, not just after a fresh
  // watering.
  if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current()) tiles->CallOnWater();
}

void PlantPlotFurniture::SetGrowing() {
  const PlantDataSO* plant = PlantData();
  // Growing calls this on every step past the halfway point; the guard limits the redraw to once
  // per growth, and skips it for a regrowing plant's stem.
  if (isGrown || (isFinalGrown && plant && !plant->isOneTimeHarvest)) return;
  isGrown = true;
  ShowPictures();
}

void PlantPlotFurniture::SetReadyCollect() {
  ShowPictures();
  ShowWaterFeedMarker(false);
  SetTile();
}

void PlantPlotFurniture::SetCanCollectPlantProduct() {
  // Click state is reset before the board is told, so a flag left from an earlier harvest cannot
  // make an employee's work count as a click.
  isCanClick = true;
  EnableCollider(true);
  isClicked = false;
  SetReadyCollect();
  if (WorkManager* board = WorkManager::Instance) board->AddCollectPlantList(this);
}

// Watering by rain. An employee already at work is left to finish, while one who has only reserved
// the plot loses it. isSeason keeps the click sound and effect from playing.
void PlantPlotFurniture::SetWaterPlant() {
  if (plantState != PlantState::Water || worker.working) return;
  isClicked = true;
  isSeason = true;
  CancelReserve();
  FinishWaterPlant();
}

// Not clamped: a step that overshoots, say 60.2 of 60, leaves -0.2.
float PlantPlotFurniture::GetDurationLeft() const {
  const PlantDataSO* plant = PlantData();
  return (plant ? plant->growDuration : 0.f) - currentDuration;
}

bool PlantPlotFurniture::DeleteFurniture(bool isDontHaveSound) {
  // A plot being worked on is refused before anything has changed.
  if (IsWork()) return false;
  if (isDontHaveSound) isPlaySoundWhereRemove = false;
  // Both managers drop the plot before it is removed, so neither list keeps a pointer to it.
  if (WorkManager* board = WorkManager::Instance) board->RemovePlantWorkFromList(this);
  if (PlantManager* manager = PlantManager::Instance) manager->RemoveFromAllList(this);
  CancelReserve();
  RemoveFurniture(true);  // takes the soil tile too
  return true;
}

void PlantPlotFurniture::ResetInteractFurniture() {
  // Undoes what starting a job hid: the click on a ready plot or the marker on a dry one. The
  // state needs no repair, as it changes only when work finishes. worker.working is read before
  // the base reset runs.
  if (worker.working) {
    if (plantState == PlantState::Ready) isCanClick = true;
    if (plantState == PlantState::Water) ShowWaterFeedMarker(true);
  }
  SingleInteractFurniture::ResetInteractFurniture();
}

void PlantPlotFurniture::OnDestroy() {
  // Covers a plot destroyed without going through DeleteFurniture.
  if (PlantManager* manager = PlantManager::Instance) manager->RemoveFromAllList(this);
  if (WorkManager* board = WorkManager::Instance) board->RemovePlantWorkFromList(this);
  FarmInteractFurniture::OnDestroy();
}

// --- employees ---

bool PlantPlotFurniture::IsCanInteract(CharacterWorkBehavior& employee) {
  return HolderHasJob(employee, TaskType::WaterPlant, TaskType::CollectPlant);
}

void PlantPlotFurniture::Interact(CharacterWorkBehavior& employee) {
  // A click or rain may have cancelled the reservation meanwhile; an employee who no longer holds
  // the plot does nothing.
  if (!worker.IsHeldBy(employee)) return;
  if (employee.taskIndex == TaskType::WaterPlant) WaterPlant(employee);
  else if (employee.taskIndex == TaskType::CollectPlant) CollectPlantProduct(employee);
}

void PlantPlotFurniture::FinishInteract(CharacterWorkBehavior& employee) {
  if (!worker.IsHeldBy(employee)) return;
  if (employee.taskIndex == TaskType::WaterPlant) FinishWaterPlant();
  else if (employee.taskIndex == TaskType::CollectPlant) FinishCollectPlantProduct();
}

void PlantPlotFurniture::WaterPlant(CharacterWorkBehavior& employee) {
  TraceStep("WaterPlant");
  PlayOnScreen(SoundFarm::WaterPlant);
  // From here until the finish, clicks and rain are turned away by their check of worker.working.
  worker.working = true;
  ShowWaterFeedMarker(false);
  employee.isWorking = true;
  employee.SetInteractTime(EmployeeDuration(TaskType::WaterPlant));
}

void PlantPlotFurniture::CollectPlantProduct(CharacterWorkBehavior& employee) {
  TraceStep("WaterPlant");  // the harvest shares the watering's trace text
  PlayOnScreen(SoundFarm::CollectPlantProduct);
  worker.working = true;
  // OnClickFurniture does not look at worker.working, so this flag is what stops the player
  // harvesting at the same time.
  isCanClick = false;
  employee.isWorking = true;
  employee.SetInteractTime(EmployeeDuration(TaskType::CollectPlant));
}

void PlantPlotFurniture::FinishWaterPlant() {
  TraceStep("FinishWaterPlant");
  worker.working = false;
  Water();
  if (WorkManager* board = WorkManager::Instance) board->RemoveWaterPlantList(this);
  // Counts for the quest whoever watered: employee, player or rain.
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::ClickWaterPlant, 1);
  // Clicks and rain cancelled the reservation beforehand, so this path returns without releasing a
  // holder.
  if (isClicked) {
    if (!isSeason) {
      PlaySound(SoundFarm::ClickWaterPlant);
      PlayEffect("WateringPlant", WaterFeedMarkerPosition());
    }
    isClicked = false;
    return;
  }
  PlayOnScreen(SoundFarm::FinishWaterPlant);
  ReleaseHolderAfterWork();
}

void PlantPlotFurniture::FinishCollectPlantProduct() {
  EnableCollider(false);
  TraceStep("FinishCollectPlantProduct");
  worker.working = false;
  PlantDataSO* plant = PlantData();
  // Without plant data or a product nothing is stored, yet the plot still moves on to Water.
  IngredientData* product = plant ? plant->productIngredient.get() : nullptr;
  const int amount = plant ? plant->collectProductAmount : 0;
  if (InventoryManager* stock = InventoryManager::Instance; stock && product) stock->CollectFarmIngredient(product, amount);
  if (QuestManager* quests = QuestManager::Instance) {
    if (product) quests->CheckQuestHarvest(product, amount);
    // Counts one harvest, whatever the amount collected.
    quests->CheckQuest(QuestType::ClickHarvest, 1);
  }
  // Must come before the board move and the rain check below, as both rely on the plot being back
  // in Water.
  HarvestNotOneTime();
  if (WorkManager* board = WorkManager::Instance) board->MoveCollectPlantListToWaterPlantList(this);
  PlayEffect("HarvestFarm", transform().position());
  if (isClicked) {
    PlaySound(SoundFarm::ClickHavest);
    isClicked = false;
    if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current()) tiles->CallOnProduct();
  } else {
    PlayOnScreen(SoundFarm::FinishCollectPlantProduct);
    // The holder is given the product before the release, while worker still refers to them.
    if (CharacterWorkBehavior* holder = worker.characterWork.get()) holder->CollectIngredientFarm(product);
    ReleaseHolderAfterWork();
  }
  // Kept last: rain waters the plot again at once, which needs the holder released and isClicked
  // already handled.
  if (IsRaining()) SetWaterPlant();
}

// --- the player ---

void PlantPlotFurniture::OnClickWaterFeedFarm() {
  // Ignored while an employee is watering; a mere reservation is cancelled and the player's click
  // finishes the job at once.
  if (plantState != PlantState::Water || worker.working) return;
  isClicked = true;
  isSeason = false;
  CancelReserve();
  FinishWaterPlant();
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {PlantData(), nullptr});
}

void PlantPlotFurniture::OnClickFurniture() {
  if (UIPhone::IsVisitZeve() || !isCanClick || plantState != PlantState::Ready) return;
  // Tested before any flag changes, so a click the tutorial refuses leaves the plot ready to
  // collect.
  if (!UI::UITutorial::AllowsCollectByClick()) return;
  isSeason = false;
  // Blocks a second click until SetCanCollectPlantProduct allows clicking again.
  isCanClick = false;
  isClicked = true;
  CancelReserve();
  FinishCollectPlantProduct();
}

}  // namespace Furniture::SingleInteract
