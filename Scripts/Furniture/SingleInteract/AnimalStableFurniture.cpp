/*
 * Runs a farm animal's cycle: Feed takes it from Hungry to Growing, Growing counts time until it
 * is Ready, and Harvest makes it Hungry again. AddWork files the animal in the lists of
 * AnimalManager and WorkManager by its state, and the Set methods give it the matching look,
 * marker and soil. Employees work through Interact and FinishInteract, which takes time; a
 * player's click calls the same finishing methods at once with isClicked set, and they branch on
 * that flag. Removal takes the animal off the lists again.
 */
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Core/ComponentFactory.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Farm/AnimalManager.h"
#include "Scripts/Farm/AnimalStayStillAnimation.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"
#include "Scripts/Farm/FeedAnimalPanel.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(AnimalStableFurniture);

using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::ProductReward;
using Utilities::SortingOrderByGird;

namespace {
constexpr int kPondSortingOrder = -1000;  // below every farm piece's order on its layer
template <class T>
T* FirstInChildren(zeve::GameObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found, true);
  return found.empty() ? nullptr : found.front();
}
// An empty path means that the kind has no such look and gives null without a load.
const zeve::SpriteLibrary* LoadLook(const std::string& path) {
  return path.empty() ? nullptr : zeve::SpriteLibrary::Load(path);
}
// The kind's replacement graph, when it asks for one, runs on the animal's graph owner.
void SwapGraph(zeve::GameObject& animal, const AnimalDataSO& kind) {
  if (!kind.isReplaceBehaviour || kind.behaviourGraph.empty()) return;
  auto* owner = animal.GetComponent<zeve::Graphs::GraphOwner>();
  // Setup can run again on a living animal; a graph that is already the right one keeps running
  // and is not started over.
  if (!owner || owner->currentGraph() == kind.behaviourGraph) return;
  // The stop comes before the assignment, so it acts on the graph that is running, and the start
  // then acts on the new one.
  owner->StopGraph();
  owner->graph = kind.behaviourGraph;
  owner->StartGraph();
}
}  // namespace

// Null when there is no asset or it is not an animal's. Callers test for this, and where they need
// a number they fall back to 0 for speed or duration.
AnimalDataSO* AnimalStableFurniture::AnimalData() const { return dynamic_cast<AnimalDataSO*>(GetFurnitureBaseSo()); }

// Finds the animation parts and the feed panel among the children and links the animations back to
// this piece. A part that the object lacks stays null, which is why later code tests each one
// before use.
void AnimalStableFurniture::Awake() {
  FarmInteractFurniture::Awake();
  zeve::GameObject& root = gameObject();
  animalStayStillAnimation = FirstInChildren<AnimalStayStillAnimation>(root);
  animalWalkAnimation = FirstInChildren<AnimalWalkAnimation>(root);
  animalWaterAnimation = FirstInChildren<AnimalWaterAnimation>(root);
  feedAnimalPanel = FirstInChildren<FeedAnimalPanel>(root);

  if (AnimalStayStillAnimation* a = animalStayStillAnimation.get()) a->animalStableFurniture = this;
  if (AnimalWalkAnimation* a = animalWalkAnimation.get()) {
    a->animalStableFurniture = this;
    // The sprite and target are filled in when empty, so references set beforehand are kept.
    if (!a->animalSprite) a->animalSprite = MainSprite();
    if (!a->target) a->target = root.FindChild("WalkTarget");
    // The key is the name under which a graph on this object can look up the animation, so it has
    // to stay the same as the name used in the graphs.
    if (auto* owner = a->gameObject().GetComponent<zeve::Graphs::GraphOwner>()) owner->blackboard().SetObject("animalWalkAnimation", a);
  }
  if (AnimalWaterAnimation* a = animalWaterAnimation.get()) {
    a->animalStableFurniture = this;
    if (auto* owner = a->gameObject().GetComponent<zeve::Graphs::GraphOwner>()) owner->blackboard().SetObject("animalWaterAnimation", a);
  }
}

// --- the furniture base ---

void AnimalStableFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FarmInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  const AnimalDataSO* kind = AnimalData();
  if (!kind) return;
  animalType = kind->animalType;
  AnimalWalkAnimation* walk = animalWalkAnimation.get();
  // Lets walking animals move again after SetupSpriteForBuilding has held them still.
  if (walk && (animalType == AnimalType::Walk4 || animalType == AnimalType::Walk2)) walk->isCanMove = true;
  spriteSet = kind->GetSpriteLibrary();
  // A Walk2 animal shows its product as a separate picture. With a random product that picture
  // comes from the drawn reward instead, through ApplyProductLook.
  if (animalType == AnimalType::Walk2 && !kind->isRandomProduct) productSpriteSet = LoadLook(kind->productSpriteAsset);
  // This follows the two default looks set above, which would otherwise overwrite the drawn
  // product's look. In the other states no product is on show, so the defaults stay.
  if (kind->isRandomProduct && animalState == AnimalState::Ready) ApplyProductLook();
  if (animalType == AnimalType::Water) {
    // The icon is the second picture of the list, so a list with fewer than two leaves the icon as
    // it is.
    if (zeve::SpriteRenderer* icon = iconSpriteRenderer.Get(*this); icon && kind->furnitureSpriteList.size() > 1)
      icon->sprite = kind->furnitureSpriteList[1];
    if (AnimalWaterAnimation* water = animalWaterAnimation.get()) SwapGraph(water->gameObject(), *kind);
  }
  if (animalType == AnimalType::Walk2 && walk) SwapGraph(walk->gameObject(), *kind);
  // Comes last, so that the animation parts refresh after spriteSet and productSpriteSet have been
  // chosen.
  RefreshAnimationLook();
}

bool AnimalStableFurniture::SetupGrid(bool isSetFurnitureBaseSoData) {
  // The base goes first because the panel, the fish and the pond below copy the order or position
  // of the main picture.
  const bool placed = FarmInteractFurniture::SetupGrid(isSetFurnitureBaseSoData);
  zeve::SpriteRenderer* sprite = MainSprite();
  if (FeedAnimalPanel* panel = feedAnimalPanel.get(); panel && sprite) panel->SetSortingOrder(sprite->sortingOrder);
  // The fish's rest spot is where the footprint put its picture.
  if (AnimalWaterAnimation* water = animalWaterAnimation.get(); water && sprite) water->homePosition = sprite->transform().localPosition;
  // The pond lies under its fish, on the back row it covers, whichever row the fish swims on.
  if (zeve::SpriteRenderer* pond = waterSpriteRenderer.Get(*this); pond && sprite && currentGridPosition) {
    pond->transform().localPosition = sprite->transform().localPosition;
    pond->sortingOrder = kPondSortingOrder;
    // The + 1 picks the higher of the two rows that a pond covers: anchored on row 2, it lies on
    // rows 2 and 3 and takes the layer of row 3.
    pond->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFurniture({currentGridPosition->x, currentGridPosition->y + 1}));
  }
  return placed;
}

// Moves the separately drawn parts to the front layer of the animal's cell before the base does
// its own part. Walk4 has no branch here, so for it just the feed panel moves. Without a cell
// there is no layer to choose, and the base call is all that happens.
void AnimalStableFurniture::SetupSelect() {
  if (const Grid::GridCellData* cell = GetCurrentGridCellData()) {
    const std::string& front = SortingOrderByGird::GetSortingLayerNameFrontFurniture(cell->gridPosition);
    if (animalType == AnimalType::Water) {
      if (zeve::SpriteRenderer* sign = signSpriteRenderer.Get(*this)) sign->SetSortingLayerName(front);
      if (zeve::SpriteRenderer* icon = iconSpriteRenderer.Get(*this)) icon->SetSortingLayerName(front);
    } else if (animalType == AnimalType::Walk2) {
      if (zeve::SpriteRenderer* product = productSpriteRenderer.Get(*this)) product->SetSortingLayerName(front);
    } else if (animalType == AnimalType::StayStill) {
      if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->SetSortingLayerName(front);
    }
    if (FeedAnimalPanel* panel = feedAnimalPanel.get()) panel->SetSortingLayerName(front);
  }
  FarmInteractFurniture::SetupSelect();
}

// Shows the preview picture and holds a walking animal still. SetupFurnitureData sets isCanMove
// again, so it has to run afterwards for the animal to walk.
void AnimalStableFurniture::SetupSpriteForBuilding() {
  if (const AnimalDataSO* kind = AnimalData())
    if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->sprite = kind->GetPreviewSprite();
  FarmInteractFurniture::SetupSpriteForBuilding();
  if (AnimalWalkAnimation* walk = animalWalkAnimation.get();
      walk && (animalType == AnimalType::Walk4 || animalType == AnimalType::Walk2))
    walk->isCanMove = false;
}

// Colours the four extra renderers and skips missing ones. The main picture is not among them; the
// two callers run the base version first.
void AnimalStableFurniture::SetColour(zeve::Color colour) {
  for (auto* ref : {&productSpriteRenderer, &waterSpriteRenderer, &signSpriteRenderer, &iconSpriteRenderer})
    if (zeve::SpriteRenderer* sprite = ref->Get(*this)) sprite->color = colour;
}

void AnimalStableFurniture::SetFurnitureColorOpacity() {
  FarmInteractFurniture::SetFurnitureColorOpacity();
  SetColour({1, 1, 1, 0.5f});
}

void AnimalStableFurniture::ResetSetFurnitureColor() {
  FarmInteractFurniture::ResetSetFurnitureColor();
  SetColour({1, 1, 1, 1});
}

// Starts from an empty list, so a moved piece keeps no cells from its former place. A land animal
// uses its own cell and a pond a block of four: anchored at (5, 2), it uses (5, 2), (4, 2), (5, 3)
// and (4, 3).
void AnimalStableFurniture::AddInteractGrid() {
  ClearInteractGrid();
  if (!currentGridPosition) return;
  const Grid::GridPosition at = *currentGridPosition;
  AddInteractCell(at, false);
  if (!IsWater()) return;
  AddInteractCell(Grid::GridPosition(at.x - 1, at.y), false);
  AddInteractCell(Grid::GridPosition(at.x, at.y + 1), false);
  AddInteractCell(Grid::GridPosition(at.x - 1, at.y + 1), false);
}

bool AnimalStableFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell,
                                                           const Grid::GridCellData& current, std::string& debug,
                                                           bool isCheckBuilding) {
  // A line for every cell of every preview: only with the debug switch.
  if (Save::SaveSystem::IsShowDebug)
    zeve::Log::Info(std::string("Animal isCheckBuilding : ") + (isCheckBuilding ? "True" : "False"));
  // Rows up to 3 count as floor and rows from 4 as wall. A wall animal is refused at y = 3 and
  // goes on to the base checks at y = 4; for a floor animal it is the other way round.
  if (gridType == Grid::GridType::Wall && cell.gridPosition.y <= 3) {
    debug = "gridCellData.gridPosition.y <= 3";
    return false;
  }
  if (gridType == Grid::GridType::Floor && cell.gridPosition.y > 3) {
    debug = "gridCellData.gridPosition.y > 3";
    return false;
  }
  return FarmInteractFurniture::CheckIsCanPlaceBuildingForSize(cell, current, debug, isCheckBuilding);
}

void AnimalStableFurniture::SetTile() {
  // A pond has no soil tile. For the others the fed soil shows while Growing and plain dirt in the
  // other states, so animalState must already be up to date when this is called.
  if (IsWater()) return;
  TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current();
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (!tiles || !cell) return;
  if (animalState == AnimalState::Growing) tiles->SetAnimalDirtFeed(*cell);
  else tiles->SetAnimalDirt(*cell);
}

void AnimalStableFurniture::EnableCollider(bool on) {
  if (zeve::BoxCollider2D* collider = collider2D.Get(*this)) collider->SetEnabled(on);
}

// --- looks ---

void AnimalStableFurniture::ApplyProductLook() {
  const AnimalDataSO* kind = AnimalData();
  if (!kind || !kind->isRandomProduct) return;
  // An index outside the reward list, or a reward without a library, leaves the present look in
  // place.
  if (productIndex < 0 || productIndex >= static_cast<int>(kind->productRewardList.size())) return;
  const zeve::SpriteLibrary* look = LoadLook(kind->productRewardList[static_cast<size_t>(productIndex)].spriteLibrary);
  if (!look) return;
  // Pond and StayStill animals change their own look with the product, while a Walk2 animal
  // changes just the product picture. Walk4 changes neither set.
  if (IsWater() || animalType == AnimalType::StayStill) spriteSet = look;
  else if (animalType == AnimalType::Walk2) productSpriteSet = look;
  RefreshAnimationLook();
}

void AnimalStableFurniture::RefreshAnimationLook() {
  if (AnimalStayStillAnimation* a = animalStayStillAnimation.get()) a->RefreshLook();
  if (AnimalWalkAnimation* a = animalWalkAnimation.get()) a->RefreshLook();
  if (AnimalWaterAnimation* a = animalWaterAnimation.get()) a->RefreshLook();
  if (zeve::SpriteRenderer* product = productSpriteRenderer.Get(*this); product && productSpriteSet) {
    // The first label of the category is used whatever it is called; a library without labels
    // there leaves the picture unchanged.
    const auto labels = productSpriteSet->GetCategoryLabelNames("Product");
    if (!labels.empty()) product->sprite = productSpriteSet->GetSprite("Product", labels.front());
  }
}

// Gives the look of a hungry animal but does not set the state: animalState must be Hungry before
// the call, since SetTile reads it.
void AnimalStableFurniture::SetHungry() {
  const AnimalDataSO* kind = AnimalData();
  const float speed = kind ? kind->movementSpeed : 0.f;
  AnimalWalkAnimation* walk = animalWalkAnimation.get();
  switch (animalType) {
    case AnimalType::Walk2:
      if (zeve::SpriteRenderer* product = productSpriteRenderer.Get(*this)) product->SetEnabled(false);
      if (walk) walk->SetMovementSpeed(speed);
      break;
    case AnimalType::Walk4:
      if (walk) {
        walk->PlayAnimation(false);
        walk->SetMovementSpeed(speed);
      }
      break;
    case AnimalType::StayStill:
      if (AnimalStayStillAnimation* still = animalStayStillAnimation.get()) still->PlayUnharvestableAnimalAnimation();
      break;
    case AnimalType::Water: break;
  }
  // Settles the wanted ingredient and fills the panel before the marker is turned on.
  RandomFeedIngredient();
  ShowWaterFeedMarker(true);
  SetTile();
}

void AnimalStableFurniture::SetGrowing() {
  const AnimalDataSO* kind = AnimalData();
  if (animalType == AnimalType::StayStill) {
    if (AnimalStayStillAnimation* still = animalStayStillAnimation.get()) still->PlayUnharvestableAnimalAnimation();
  } else if (animalType == AnimalType::Walk4 || animalType == AnimalType::Walk2) {
    // Without an asset the speed is 0, so the animal stands still.
    if (AnimalWalkAnimation* walk = animalWalkAnimation.get()) walk->SetMovementSpeed(kind ? kind->movementSpeed : 0.f);
  }
  ShowWaterFeedMarker(false);
  SetTile();
}

// Gives the look of an animal that can be collected from. Walk4 changes its animation and takes
// its harvest speed, whereas Walk2 keeps its usual speed and shows the product picture.
void AnimalStableFurniture::SetReadyCollect() {
  const AnimalDataSO* kind = AnimalData();
  AnimalWalkAnimation* walk = animalWalkAnimation.get();
  switch (animalType) {
    case AnimalType::StayStill:
      if (AnimalStayStillAnimation* still = animalStayStillAnimation.get()) still->PlayHarvestableAnimalAnimation();
      break;
    case AnimalType::Walk4:
      if (walk) {
        walk->PlayAnimation(true);
        walk->SetMovementSpeed(kind ? kind->harvestMovementSpeed : 0.f);
      }
      break;
    case AnimalType::Walk2:
      if (zeve::SpriteRenderer* product = productSpriteRenderer.Get(*this)) product->SetEnabled(true);
      if (walk) walk->SetMovementSpeed(kind ? kind->movementSpeed : 0.f);
      break;
    case AnimalType::Water:
      if (AnimalWaterAnimation* water = animalWaterAnimation.get()) water->RandomJumpMove();
      break;
  }
  ShowWaterFeedMarker(false);
  SetTile();
}

// --- the cycle ---

void AnimalStableFurniture::AddWork() {
  const AnimalDataSO* kind = AnimalData();
  // The length of the present reward list is passed on so that a stored index can be brought into
  // range before the Ready case relies on it.
  if (kind && kind->isRandomProduct) ClampProductIndex(static_cast<int>(kind->productRewardList.size()));
  AnimalManager* manager = AnimalManager::Instance;
  switch (animalState) {
    case AnimalState::Hungry:
      if (manager) manager->AddAnimalToHungryList(this);
      // Kinds fed with ingredients are not offered to employees; the player feeds them. Without an
      // asset the job is listed as for an ordinary animal.
      if (WorkManager* board = WorkManager::Instance; board && !(kind && kind->isUseIngredientFeed)) board->AddFeedAnimalList(this);
      SetHungry();
      break;
    case AnimalState::Growing:
      if (manager) manager->AddAnimalToGrowingList(this);
      SetGrowing();
      break;
    case AnimalState::Ready:
      if (manager) manager->AddAnimalToReadyList(this);
      SetCanCollectAnimalProduct();
      break;
  }
}

void AnimalStableFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  FarmInteractFurniture::SetupStateFromSave(s);
  // Sets the state alone; AddWork turns it into list entries and a look.
  animalState = s.animalState;
}

// Adds to the timer and returns the resulting state, so the caller can tell when the animal has
// become Ready. With a duration of 10, a timer at 9.9 and a step of 0.2 give 10.1 and the change
// happens; exactly 10 is enough too. The lists and SetCanCollectAnimalProduct are not touched
// here, so the caller has to see to them.
AnimalState AnimalStableFurniture::Growing(float deltaTime) {
  if (animalState != AnimalState::Growing) return animalState;
  const AnimalDataSO* kind = AnimalData();
  currentDuration += deltaTime;
  if (currentDuration < (kind ? kind->growDuration : 0.f)) return AnimalState::Growing;
  ChangeState(AnimalState::Ready);
  return animalState;
}

// Does what belongs to entering a state: the sound and the product draw for Ready, a timer at zero
// for Growing. Look and lists are left to the caller.
void AnimalStableFurniture::ChangeState(AnimalState next) {
  if (next == AnimalState::Ready) {
    if (const AnimalDataSO* kind = AnimalData()) PlayOnScreen(kind->animalReady);
    animalState = next;  // the drawn product's look belongs to a ready animal
    RandomProduct();
  }
  if (next == AnimalState::Growing) currentDuration = 0;
  animalState = next;
}

void AnimalStableFurniture::RandomProduct() {
  const AnimalDataSO* kind = AnimalData();
  if (!kind || !kind->isRandomProduct) return;
  // A negative result of the draw becomes the first entry. If the list is empty, index 0 is caught
  // by the range check in ApplyProductLook.
  productIndex = std::max(kind->GetRandomProductResultIndex(), 0);
  ApplyProductLook();
}

void AnimalStableFurniture::Feed() {
  // A second call finds the animal no longer Hungry and returns, so it cannot start the growing
  // time over.
  if (animalState != AnimalState::Hungry) return;
  // The state changes before SetGrowing, because the soil tile is chosen by it.
  ChangeState(AnimalState::Growing);
  if (AnimalManager* manager = AnimalManager::Instance) manager->MoveHungryToGrowingAnimal(this);
  SetGrowing();
}

// Starts the next round but hands out nothing; FinishCollectAnimalProduct pays the product before
// it calls this. The state is set directly, as ChangeState has no entry step for Hungry.
void AnimalStableFurniture::Harvest() {
  if (animalState != AnimalState::Ready) return;
  animalState = AnimalState::Hungry;
  if (AnimalManager* manager = AnimalManager::Instance) manager->MoveReadyToHungryAnimal(this);
  SetHungry();
}

void AnimalStableFurniture::RandomFeedIngredient() {
  const AnimalDataSO* kind = AnimalData();
  if (!kind || !kind->isUseIngredientFeed) return;
  // A wish that is already drawn is kept, so showing the hungry look again refreshes the panel
  // without changing the ingredient.
  if (!feedIngredient) {
    InventoryManager* stock = InventoryManager::Instance;
    if (!stock) return;
    std::vector<IngredientData*> enough, some, all;
    for (IngredientDataGroup* entry : stock->GetIngredientDataGroupList()) {
      IngredientData* ingredient = entry ? entry->ingredientDataSO.get() : nullptr;
      // Locked, valuable and infinite ingredients are left out of the draw.
      if (!ingredient || !ingredient->isUnlock || ingredient->isValuable || entry->IsInfinite()) continue;
      all.push_back(ingredient);
      const int amount = entry->GetAvailableAmount();
      if (amount >= kind->feedAmount) enough.push_back(ingredient);
      if (amount > 0) some.push_back(ingredient);
    }
    // The best pool that is not empty wins: enough for a feeding, then some stock, then every
    // eligible ingredient. With a feedAmount of 5 and stocks of 8, 3 and 0, the one with 8 is
    // drawn; with 3 and 0 it is the one with 3.
    const std::vector<IngredientData*>& pool = !enough.empty() ? enough : !some.empty() ? some : all;
    if (pool.empty()) return;
    feedIngredient = pool[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(pool.size())))];
  }
  if (FeedAnimalPanel* panel = feedAnimalPanel.get()) panel->SetPanel(feedIngredient.get(), kind->feedAmount);
}

// Opens the animal for collecting. isClicked is cleared so an employee's collection is not taken
// for a click, and the collider is turned on again after FinishCollectAnimalProduct turned it off.
void AnimalStableFurniture::SetCanCollectAnimalProduct() {
  isCanClick = true;
  isClicked = false;
  EnableCollider(true);
  SetReadyCollect();
  const AnimalDataSO* kind = AnimalData();
  // The job is offered to employees just for kinds that allow it; the others wait for the player's
  // click.
  if (WorkManager* board = WorkManager::Instance; board && kind && kind->isEmployeeCanHarvest) board->AddCollectAnimalList(this);
}

// Of use while the animal grows. The timer restarts on entering Growing, not on leaving it, so a
// ready animal can report a value below zero, such as 10 - 10.1.
float AnimalStableFurniture::GetDurationLeft() const {
  const AnimalDataSO* kind = AnimalData();
  return (kind ? kind->growDuration : 0.f) - currentDuration;
}

bool AnimalStableFurniture::DeleteFurniture(bool isDontHaveSound) {
  // The refusal comes before the first change, so a false result leaves the piece as it was.
  if (IsWork()) return false;
  if (isDontHaveSound) isPlaySoundWhereRemove = false;
  // Jobs, lists and the reservation go before the piece itself, so that nobody is sent to an
  // animal that is no longer there.
  if (WorkManager* board = WorkManager::Instance) board->RemoveAnimalWorkFromList(this);
  if (AnimalManager* manager = AnimalManager::Instance) manager->RemoveFromAllList(this);
  CancelReserve();
  if (FeedAnimalPanel* panel = feedAnimalPanel.get()) panel->ClosePanel();
  // Reads the pond's cells from interactGridList, so it runs while the piece is still in place.
  if (IsWater()) CloseWaterEffectOnPond();
  RemoveFurniture(true);  // takes the soil tile too
  return true;
}

void AnimalStableFurniture::CloseWaterEffectOnPond() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  // Characters in the pond's cells would otherwise keep their water effect once the pond is gone.
  // Cells that the grid does not find and occupants that are not an AIMove are skipped.
  for (const Grid::GridPosition& position : interactGridList) {
    auto [found, cell] = grid->GetGridCellData(position);
    if (!found) continue;
    for (const zeve::Ref<zeve::Behaviour>& ai : cell->aiInGrid)
      if (auto* mover = dynamic_cast<AIMove*>(ai.get())) mover->CloseWaterEffect();
  }
}

void AnimalStableFurniture::ResetInteractFurniture() {
  // Undoes the start of a job that was broken off: CollectAnimalProduct had blocked clicks and
  // FeedAnimal had hidden the marker. The test stands before the base reset, while worker.working
  // still tells that a job was under way.
  if (worker.working) {
    if (animalState == AnimalState::Ready) isCanClick = true;
    if (animalState == AnimalState::Hungry) ShowWaterFeedMarker(true);
  }
  SingleInteractFurniture::ResetInteractFurniture();
}

IngredientData* AnimalStableFurniture::CurrentProductIngredient() const {
  const AnimalDataSO* kind = AnimalData();
  if (!kind) return nullptr;
  if (!kind->isRandomProduct) return kind->productIngredient.get();
  if (productIndex < 0 || productIndex >= static_cast<int>(kind->productRewardList.size())) return nullptr;
  const ProductReward& reward = kind->productRewardList[static_cast<size_t>(productIndex)];
  // A star reward is paid in points, so there is no ingredient to carry.
  return reward.isStar ? nullptr : reward.productIngredient.get();
}

void AnimalStableFurniture::OnDestroy() {
  // Repeats the removal done in DeleteFurniture, because an object can be destroyed without
  // passing through it and the lists would then still name it.
  if (AnimalManager* manager = AnimalManager::Instance) manager->RemoveFromAllList(this);
  if (WorkManager* board = WorkManager::Instance) board->RemoveAnimalWorkFromList(this);
  FarmInteractFurniture::OnDestroy();
}

// --- employees ---

bool AnimalStableFurniture::IsCanInteract(CharacterWorkBehavior& employee) {
  return HolderHasJob(employee, TaskType::FeedAnimal, TaskType::CollectAnimal);
}

void AnimalStableFurniture::Interact(CharacterWorkBehavior& employee) {
  if (!worker.IsHeldBy(employee)) return;
  if (employee.taskIndex == TaskType::FeedAnimal) FeedAnimal(employee);
  else if (employee.taskIndex == TaskType::CollectAnimal) CollectAnimalProduct(employee);
}

void AnimalStableFurniture::FinishInteract(CharacterWorkBehavior& employee) {
  // Just the employee who holds the animal can finish the job; a call from another one feeds and
  // pays nothing.
  if (!worker.IsHeldBy(employee)) return;
  if (employee.taskIndex == TaskType::FeedAnimal) FinishFeedAnimal();
  else if (employee.taskIndex == TaskType::CollectAnimal) FinishCollectAnimalProduct();
}

// Begins the feeding; the animal stays Hungry until FinishFeedAnimal. Setting worker.working also
// makes OnClickWaterFeedFarm ignore the player in the meantime.
void AnimalStableFurniture::FeedAnimal(CharacterWorkBehavior& employee) {
  TraceStep("FeedAnimal");
  ShowWaterFeedMarker(false);
  worker.working = true;
  employee.isWorking = true;
  employee.SetInteractTime(EmployeeDuration(TaskType::FeedAnimal));
}

void AnimalStableFurniture::CollectAnimalProduct(CharacterWorkBehavior& employee) {
  TraceStep("CollectAnimalProduct");
  PlayOnScreen(SoundFarm::CollectAnimalProduct);
  worker.working = true;
  // Blocks the player's click during the work, so the same product is not collected twice.
  isCanClick = false;
  employee.isWorking = true;
  employee.SetInteractTime(EmployeeDuration(TaskType::CollectAnimal));
}

// Ends a feeding by an employee or by the player. An employee is released and the method returns
// early; the player's path goes on to pay the ingredient and play the effect.
void AnimalStableFurniture::FinishFeedAnimal() {
  TraceStep("FinishFeedAnimal");
  worker.working = false;
  Feed();
  if (WorkManager* board = WorkManager::Instance) board->RemoveFeedAnimalList(this);
  AnimalDataSO* kind = AnimalData();
  if (kind) PlayOnScreen(kind->animalFeed);
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::ClickFeedAnimal, 1);
  if (!isClicked) {
    ReleaseHolderAfterWork();
    return;
  }
  InventoryManager* stock = InventoryManager::Instance;
  // The full amount is taken and the wish cleared together, so the next hungry round draws a new
  // ingredient.
  if (kind && kind->isUseIngredientFeed && feedIngredient && stock && stock->CheckAvailable(feedIngredient.get(), kind->feedAmount)) {
    stock->ChangeIngredientData(feedIngredient.get(), -kind->feedAmount);
    if (FeedAnimalPanel* panel = feedAnimalPanel.get()) panel->ClosePanel();
    feedIngredient = nullptr;
  }
  PlayEffect("FeedAnimal", WaterFeedMarkerPosition());
  isClicked = false;
}

void AnimalStableFurniture::FinishCollectAnimalProduct() {
  // Stays off until SetCanCollectAnimalProduct turns it on for the next product.
  EnableCollider(false);
  TraceStep("FinishCollectAnimalProduct");
  worker.working = false;
  AnimalDataSO* kind = AnimalData();
  // Kept for both the payout and the employee, who receives it at the end; it is null for a star
  // reward.
  IngredientData* carried = CurrentProductIngredient();
  InventoryManager* stock = InventoryManager::Instance;
  QuestManager* quests = QuestManager::Instance;
  if (kind) {
    const bool random = kind->isRandomProduct && productIndex >= 0 &&
                        productIndex < static_cast<int>(kind->productRewardList.size());
    // A drawn reward brings its own amount, and other kinds use the asset's. A star reward with
    // amount 3 adds 3 star points and no ingredient. For a random kind with an index outside the
    // list carried is null too, so nothing is paid.
    const ProductReward* reward = random ? &kind->productRewardList[static_cast<size_t>(productIndex)] : nullptr;
    const int amount = reward ? reward->collectProductAmount : kind->collectProductAmount;
    if (reward && reward->isStar) {
      if (stock) stock->AddStarPoint(amount, true);
    } else if (carried) {
      if (stock) stock->CollectFarmIngredient(carried, amount);
      if (quests) quests->CheckQuestAnimalCollector(carried, amount);
    }
  }
  Harvest();
  if (WorkManager* board = WorkManager::Instance; board && kind) {
    // An animal that employees harvest and feed moves from the collecting list to the feeding
    // list. One that the player harvests was not offered for collecting, so it is simply added for
    // feeding. One that eats ingredients leaves the collecting list and gets no feeding job.
    if (kind->isEmployeeCanHarvest && !kind->isUseIngredientFeed) board->MoveCollectAnimalListToFeedAnimalList(this);
    else if (!kind->isEmployeeCanHarvest && !kind->isUseIngredientFeed) board->AddFeedAnimalList(this);
    else board->RemoveCollectAnimalList(this);
  }
  zeve::Vector3 at = transform().position();
  if (IsWater())
    if (zeve::SpriteRenderer* pond = waterSpriteRenderer.Get(*this)) at = pond->transform().position();
  PlayEffect("HarvestFarm", at);
  if (quests) quests->CheckQuest(QuestType::ClickHarvest, 1);
  // The player's path ends here; OnClickFurniture has already cancelled the reservation, so there
  // is no employee to pay or release.
  if (isClicked) {
    if (kind) PlaySound(kind->animalCollectClick);
    isClicked = false;
    return;
  }
  if (kind) PlayOnScreen(kind->animalCollect);
  // The employee takes the ingredient before being released, while worker still names them.
  if (CharacterWorkBehavior* holder = worker.characterWork.get()) holder->CollectIngredientFarm(carried);
  ReleaseHolderAfterWork();
}

// --- the player ---

void AnimalStableFurniture::OnClickWaterFeedFarm() {
  if (animalState != AnimalState::Hungry || worker.working) return;
  const AnimalDataSO* kind = AnimalData();
  InventoryManager* stock = InventoryManager::Instance;
  // Tested before isClicked is set, so a refusal changes nothing. A wish for 5 with 4 in stock
  // plays the deny sound; an animal without a wish skips the test.
  if (kind && kind->isUseIngredientFeed && feedIngredient &&
      !(stock && stock->CheckAvailable(feedIngredient.get(), kind->feedAmount))) {
    PlaySound(SoundUI::Deny);
    return;
  }
  // The flag has to be set before FinishFeedAnimal, which would otherwise treat the call as an
  // employee's and take no ingredient.
  isClicked = true;
  CancelReserve();
  FinishFeedAnimal();
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {kind, nullptr});
}

void AnimalStableFurniture::OnClickFurniture() {
  if (UIPhone::IsVisitZeve() || !isCanClick || animalState != AnimalState::Ready) return;
  // Cleared first so that a further click is ignored; SetCanCollectAnimalProduct allows clicks
  // again when the next product is ready.
  isCanClick = false;
  isClicked = true;
  CancelReserve();
  FinishCollectAnimalProduct();
}

}  // namespace Furniture::SingleInteract
