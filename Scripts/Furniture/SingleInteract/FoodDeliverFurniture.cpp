/*
 * Moves cooked dishes from the kitchen to the diner through linked passes. A pass with at least
 * one live link is a start point: a cook hands a dish in there, and RouteFood pushes it into the
 * queue of a pass chosen for the order's table. A pass without links is a destination, where a
 * bare-handed waiter takes the front dish of that queue. Both jobs share one worker slot, so a
 * pass serves one employee at a time, and the work board's lists are moved on as each job
 * finishes.
 */
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Furniture/SingleInteract/PassBelowCell.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(FoodDeliverFurniture);

namespace {
// Where a dish for the order's table is routed from: the table's first interaction cell, else
// the table itself; none without a table.
bool TablePoint(const FoodOrder& order, zeve::Vector2& point) {
  // Without a table the caller's point stays as it was, which lets RouteFood fall back on the
  // pass's own position.
  const TableFurniture* table = order.table.get();
  if (!table) return false;
  point = table->transform().position().xy();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  if (const Grid::GridPosition* first = table->FirstInteractGrid(); first && grid && grid->GetGridCellData(*first, cell))
    point = cell->centerPosition.xy();
  return true;
}

int PathNodes(zeve::Vector2 from, zeve::Vector2 to) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  // Without a grid every distance is 0, so passes tie on distance and the number of waiting dishes
  // decides between them.
  return grid ? grid->CheckDistance({from.x, from.y, 0}, {to.x, to.y, 0}) : 0;
}
}  // namespace

bool FoodDeliverFurniture::IsStartPoint() const {
  // Empty references do not count, so a pass whose links are all gone acts as a destination again.
  return std::any_of(foodDeliverList.begin(), foodDeliverList.end(), [](const zeve::Ref<FoodDeliverFurniture>& p) {
    return static_cast<bool>(p);
  });
}

void FoodDeliverFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  SingleInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FoodDeliverSO*>(GetFurnitureBaseSo());
  if (zeve::SpriteRenderer* shadow = shadowSpriteRender.Get(*this); shadow && kind) shadow->sprite = kind->shadowSprite;
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this); effect && currentGridPosition)
    effect->SetSorting(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition), 30);
}

bool FoodDeliverFurniture::SetupGrid(bool isSetFurnitureBaseSoData) {
  // The base setup runs first, because the cell read below, and with it the shop zone, depends on
  // where the piece was bound.
  bool bound = SingleInteractFurniture::SetupGrid(isSetFurnitureBaseSoData);
  // Only diner-side passes are destinations: a second kitchen pass is another start point.
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
      registry && cell && cell->zoneID.shopZone == Zone::ShopZone::Diner)
    registry->AddFoodDeliverToKitchen(this);
  return bound;
}

void FoodDeliverFurniture::RemoveFurniture(bool isRefund) {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    registry->RemoveFoodDeliverToKitchen(this);
  SingleInteractFurniture::RemoveFurniture(isRefund);
}

int FoodDeliverFurniture::GetSellPrice() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  const int now = kind ? kind->GetCurrentPrice() : 0;
  // A pass bought free while the kitchen had none would otherwise sell for the full price later.
  return pricePaid >= 0 ? std::min(now, pricePaid) : now;
}

void FoodDeliverFurniture::AddInteractGrid() {
  ClearInteractGrid();
  if (currentGridPosition) AddInteractCell({currentGridPosition->x, currentGridPosition->y - 1}, true);
}

bool FoodDeliverFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool /*isCheckBuilding*/) {
  return BelowCellIsFree(cell, debug);
}

void FoodDeliverFurniture::ResetInteractFurniture() {
  SingleInteractFurniture::ResetInteractFurniture();
  // Both queues are emptied before the picture is refreshed, since SetFoodSprite shows whatever
  // stands at the front.
  foodAtDestination.clear();
  foodWaitingForRoute.clear();
  SetFoodSprite();
}

bool FoodDeliverFurniture::IsHolderServable(CharacterWorkBehavior& employee) {
  // Shared by reserving and interacting, which differ only in who must hold the slot. A start
  // point wants an employee with a reserved order on the cook list; a destination wants a waiting
  // dish and an employee with bare hands.
  if (worker.working || employee.isWorking) return false;
  if (IsStartPoint()) {
    const WorkManager* board = WorkManager::Instance;
    return board && WorkManager::GetReserveOrder(board->cookList, &employee);
  }
  return !foodAtDestination.empty() && employee.CheckIsBareHand();
}

bool FoodDeliverFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  // A held slot keeps its holder, so nobody else walks there for nothing.
  return !worker.characterWork && IsHolderServable(characterWorkBehavior);
}

bool FoodDeliverFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  return worker.IsHeldBy(characterWorkBehavior) && IsHolderServable(characterWorkBehavior);
}

void FoodDeliverFurniture::Interact(CharacterWorkBehavior& characterWorkBehavior) {
  // The role is read from the links at this moment; the finish relies on the dish instead, as the
  // links may change while the employee works.
  if (IsStartPoint()) SendFoodToFoodDeliver(characterWorkBehavior);
  else CollectFoodFromFoodDeliver(characterWorkBehavior);
}

void FoodDeliverFurniture::FinishInteract(CharacterWorkBehavior& characterWorkBehavior) {
  // The hand-in of a dish started at a start point finishes as one, wherever the links went.
  const WorkManager* board = WorkManager::Instance;
  // The dish counts as a hand-in only while the cook list still has this very order under its id;
  // another order with the same id does not match. In any other case the collecting finish runs.
  const bool handIn = worker.reserveFood && board && WorkManager::GetFoodOrderById(board->cookList, worker.reserveFood->id) == worker.reserveFood;
  if (handIn) FinishSendFoodToFoodDeliver(characterWorkBehavior);
  else FinishCollectFoodFromFoodDeliver(characterWorkBehavior);
}

void FoodDeliverFurniture::Release(CharacterWorkBehavior& employee) {
  worker.ResetValue();
  ReleaseHolder(&employee);
}

void FoodDeliverFurniture::SendFoodToFoodDeliver(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || worker.working) return;
  const WorkManager* board = WorkManager::Instance;
  // The dish is found through the cook who reserved it, not through anything kept on this pass.
  FoodOrderRef dish = board ? WorkManager::GetReserveOrder(board->cookList, &characterWorkBehavior) : nullptr;
  if (!dish) {
    zeve::Log::Warning("[FoodDeliverFurniture]" + characterWorkBehavior.gameObject().name() + " has no dish to hand in at " +
                       gameObject().name());
    // The slot is given back at once, so a cook who arrives without a dish does not block the
    // pass.
    Release(characterWorkBehavior);
    return;
  }
  TraceWorkStep("SendFoodToFoodDeliver", characterWorkBehavior, true);
  PlayOnScreen(SoundKitchen::FoodDeliverSendFoodToFoodDeliver);
  worker.working = true;
  // Kept on the slot because FinishInteract decides by it which job is ending, and the finish
  // hands this same dish on.
  worker.reserveFood = dish;
  characterWorkBehavior.isWorking = true;
  characterWorkBehavior.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::sendFoodToFoodDeliverDuration));
}

void FoodDeliverFurniture::FinishSendFoodToFoodDeliver(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || !worker.working) return;
  TraceWorkStep("FinishSendFoodToFoodDeliver", characterWorkBehavior, true);
  PlayOnScreen(SoundKitchen::FoodDeliverFinishSendFoodToFoodDeliver);
  worker.working = false;
  FoodOrderRef dish = worker.reserveFood;
  if (WorkManager* board = WorkManager::Instance) board->AddFoodAtDeliverList(dish);
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  if (dish) {  // none when the board was emptied meanwhile
    // The cook's claim on the dish ends here, before it is routed on to the diner.
    dish->SetEmployee(nullptr);
    // With no destination to take it, the dish stays in this pass's own queue and Update tries
    // again.
    if (!RouteFood(dish)) foodWaitingForRoute.push_back(dish);
  }
  characterWorkBehavior.SendFoodToFoodDeliver();
  // Released last, since resetting the slot also drops the dish it held; the local copy above
  // carries the dish through the steps before.
  Release(characterWorkBehavior);
}

bool FoodDeliverFurniture::RouteFood(const FoodOrderRef& food) {
  // Counting an empty entry as sent lets Update drop it, so it cannot hold up the dishes queued
  // behind it.
  if (!food) return true;  // its order ended: nothing left to send
  zeve::Vector2 point = transform().position().xy();
  TablePoint(*food, point);
  FoodDeliverFurniture* destination = GetFoodDeliveryNearTable(point);
  // False means that no linked pass exists, and the caller keeps the dish.
  if (!destination) return false;
  destination->ReceiveFood(food);
  return true;
}

void FoodDeliverFurniture::Update() {
  if (foodWaitingForRoute.empty()) return;
  // Oldest first; a dish that still finds no pass waits with those after it.
  while (!foodWaitingForRoute.empty() && RouteFood(foodWaitingForRoute.front()))
    foodWaitingForRoute.erase(foodWaitingForRoute.begin());
}

void FoodDeliverFurniture::CollectFoodFromFoodDeliver(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || worker.working) return;
  // An empty front entry is treated like an empty queue: the waiter is let go and nothing is
  // started.
  if (foodAtDestination.empty() || !foodAtDestination.front()) {
    zeve::Log::Warning("[FoodDeliverFurniture]No dish waits at " + gameObject().name() + " for " +
                       characterWorkBehavior.gameObject().name());
    Release(characterWorkBehavior);
    return;
  }
  TraceWorkStep("CollectFoodFromFoodDeliver", characterWorkBehavior, true);
  PlayOnScreen(SoundDiner::CollectFoodFromFoodDeliver);
  worker.working = true;
  // The dish stays in the queue while the waiter works and leaves it only at the finish, so until
  // then it still counts as waiting when new dishes are routed.
  worker.reserveFood = foodAtDestination.front();
  characterWorkBehavior.foodInHand = worker.reserveFood->menu.get();
  characterWorkBehavior.isWorking = true;
  characterWorkBehavior.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::collectFoodFromFoodDeliverDuration));
}

void FoodDeliverFurniture::FinishCollectFoodFromFoodDeliver(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || !worker.working) return;
  TraceWorkStep("FinishCollectFoodFromFoodDeliver", characterWorkBehavior, true);
  PlayOnScreen(SoundDiner::FinishCollectFoodFromFoodDeliver);
  worker.working = false;
  FoodOrderRef dish = worker.reserveFood;
  if (WorkManager* board = WorkManager::Instance) board->AddServeFoodList(dish);
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  if (dish) characterWorkBehavior.CollectFoodFromFoodDeliver(*dish);
  // The very dish taken out leaves the queue, so the queue and the board stay in step.
  if (auto it = std::find(foodAtDestination.begin(), foodAtDestination.end(), dish); it != foodAtDestination.end())
    foodAtDestination.erase(it);
  SetFoodSprite();
  Release(characterWorkBehavior);
  // The next dish is noted only after Release, which would otherwise wipe it from the slot.
  if (!foodAtDestination.empty()) worker.reserveFood = foodAtDestination.front();
}

void FoodDeliverFurniture::ReceiveFood(const FoodOrderRef& food) {
  if (!food) return;
  // The effect plays only when the queue goes from empty to one dish; later arrivals join silently
  // behind it.
  if (foodAtDestination.empty())
    if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  foodAtDestination.push_back(food);
  SetFoodSprite();
}

void FoodDeliverFurniture::SetFoodSprite() {
  zeve::SpriteRenderer* picture = foodSpriteRenderer.Get(*this);
  if (!picture) return;
  // The picture shows the front dish, the next to be collected, and is blank when the queue or its
  // front entry is empty.
  const MenuData* dish = !foodAtDestination.empty() && foodAtDestination.front() ? foodAtDestination.front()->menu.get() : nullptr;
  picture->sprite = dish ? dish->foodSprite : nullptr;
}

FoodDeliverFurniture* FoodDeliverFurniture::GetFoodDeliveryNearTable(zeve::Vector2 tablePosition) const {
  // Walked in place, without lists: a dish is routed many times a day.
  FoodDeliverFurniture* first = nullptr;
  size_t count = 0;
  for (const zeve::Ref<FoodDeliverFurniture>& p : foodDeliverList)
    if (p) {
      if (!first) first = p.get();
      ++count;
    }
  // No live link gives null and a single one is returned directly, so path searches are spent only
  // on a real choice.
  if (count <= 1) return first;
  auto position = [](const FoodDeliverFurniture* p) { return p->transform().position().xy(); };

  FoodDeliverFurniture* nearest = first;
  int best = PathNodes(position(nearest), tablePosition);
  for (const zeve::Ref<FoodDeliverFurniture>& ref : foodDeliverList) {
    FoodDeliverFurniture* p = ref.get();
    if (!p) continue;
    const int d = PathNodes(position(p), tablePosition);
    // A strict comparison, so the earlier pass in the list stays nearest on a tie.
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  // Among the passes close to the nearest: the fewest dishes waiting, then the shortest way to
  // the table, the earlier in the list on a tie.
  FoodDeliverFurniture* chosen = nullptr;
  size_t chosenWaiting = 0;
  int chosenToTable = 0;
  for (const zeve::Ref<FoodDeliverFurniture>& ref : foodDeliverList) {
    FoodDeliverFurniture* p = ref.get();
    // The range is measured from the nearest pass, not from the table, so only its neighbours
    // compete to share the load.
    if (!p || PathNodes(position(nearest), position(p)) > maxAcceptableDistance) continue;
    const size_t waiting = p->foodAtDestination.size();
    const int toTable = PathNodes(position(p), tablePosition);
    // Say A is 5 nodes from the table with 2 dishes waiting, and B and C are 7 nodes away with
    // none. If all are in range, B replaces A for its shorter queue, and C, equal to B on both
    // counts, does not replace it.
    if (!chosen || waiting < chosenWaiting || (waiting == chosenWaiting && toTable < chosenToTable)) {
      chosen = p;
      chosenWaiting = waiting;
      chosenToTable = toTable;
    }
  }
  // If no pass came within range, the nearest one takes the dish.
  return chosen ? chosen : nearest;
}

}  // namespace Furniture::SingleInteract
