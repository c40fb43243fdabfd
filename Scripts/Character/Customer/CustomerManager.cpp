/*
 * Runs customers through a cycle of pool, group, entry and return. While the restaurant is open,
 * Update counts down two timers: one forms a group from free seats and available dishes, the other
 * lets its members in one at a time, and the last entry tries to start the spawn timer again.
 * Customers wait inactive in customerPooling, move to activeCustomer on entry and come back
 * through ReturnCustomerToPool; spareCustomers is a reserve that refills the pool. customerGroup,
 * activateIndex and isActivatingCustomer describe the group still entering and have to agree with
 * one another.
 */
#include "Scripts/Character/Customer/CustomerManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerSetSO.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/CustomerImpression.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(CustomerManager);

using Furniture::SingleInteract::TableFurniture;

namespace {

// Null when the customer has no MovementPoint, so test the result before moving a marker.
zeve::GameObject* MarkerOf(CustomerBehavior& c, bool target) {
  MovementPoint* points = c.movementPoint.get();
  if (!points) return nullptr;
  return target ? points->target.Get(*points) : points->oldGrid.Get(*points);
}

// Lists kept between calls for their room (groups form all day long); nothing in them is kept
// from one call to the next, so no reset.
struct Scratch {
  std::vector<MenuData*> available, dishes;
};
Scratch& Lists() { return zeve::EngineState::Of<Scratch>(); }

// The reference points at the shared scratch list, which the next call clears and refills, so
// finish reading it before calling again.
const std::vector<MenuData*>& AvailableDishes() {
  std::vector<MenuData*>& available = Lists().available;
  available.clear();
  if (MenuManager* menus = MenuManager::Instance) menus->GetMenuAvailableList(available);
  return available;
}

bool AnyDishAvailable() {
  MenuManager* menus = MenuManager::Instance;
  return menus && menus->HasMenuAvailable();
}

// Local wall-clock time; 19 characters for a four-digit year, which fits the buffer together with
// its terminator.
std::string Now() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

std::vector<ViewerCustomer*> CustomerManager::Cafe::GetActiveCustomers() {
  std::vector<ViewerCustomer*> out;
  for (const zeve::Ref<CustomerBehavior>& c : owner_.activeCustomer)
    if (c) out.push_back(&c->viewer());
  return out;
}

void CustomerManager::Awake() {
  Singleton<CustomerManager>::Awake();
  ViewerCafe::Register(&cafe_);
}

// The looks are given back first, while this manager can still be named as their holder.
void CustomerManager::OnDestroy() {
  ReleaseKeptLooks();
  ViewerCafe::Unregister(&cafe_);
  Singleton<CustomerManager>::OnDestroy();
}

void CustomerManager::Start() {
  currentID = 0;
  customerNameID = 0;
  SpawnCustomerPool(spawnAmount);
}

// Takes live spares first and has the template make the remainder. With n = 3 and spares live,
// dead, live, the loop uses up all three entries, leaves n = 1, and one customer is instantiated.
void CustomerManager::SpawnCustomerPool(int n) {
  size_t used = 0;
  for (; n > 0 && used < spareCustomers.size(); ++used)
    if (spareCustomers[used]) {
      customerPooling.push_back(spareCustomers[used]);
      --n;
    }
  // Drops the scanned front part, dead refs included, so that a customer moved to the pool is not
  // also left among the spares.
  spareCustomers.erase(spareCustomers.begin(), spareCustomers.begin() + static_cast<std::ptrdiff_t>(used));
  MakeCustomers(n, customerPooling);
}

// Appends up to n new customers to the given list. A missing template or a copy without
// CustomerBehavior ends the run with an error, so a caller that needs an exact number has to check
// the list afterwards.
void CustomerManager::MakeCustomers(int n, std::vector<zeve::Ref<CustomerBehavior>>& into) {
  if (n <= 0) return;
  const nlohmann::json* templ = zeve::SceneManager::Template(customerTemplate);
  if (!templ) {
    zeve::Log::Error("CustomerManager: no customer template \"" + customerTemplate + "\"; no customer can come");
    return;
  }
  for (int i = 0; i < n; ++i) {
    zeve::GameObject* go = zeve::SceneManager::Instantiate(*templ, customerPoolTransform.Get(*this));
    CustomerBehavior* customer = go ? go->GetComponent<CustomerBehavior>() : nullptr;
    if (!customer) {
      zeve::Log::Error("CustomerManager: the customer template \"" + customerTemplate + "\" has no CustomerBehavior");
      return;
    }
    go->SetName(go->name() + std::to_string(customerNameID));
    // The running number both tells the names apart and serves as the sorting index, so customers
    // made in one run of the counter do not share an index.
    if (CharacterAnimation* animation = customer->characterAnimation.get()) animation->SetSortingOrderIndex(customerNameID);
    // Put to sleep before it is listed; ActivateCustomer wakes it when its turn at the door comes.
    go->SetActive(false);
    into.emplace_back(customer);
    ++customerNameID;
    madeFromTemplate_ = true;
  }
}

// Seats, plus a quarter of them rounded up, plus one largest group. With 10 seats and groups of 1
// to 4 that is 10 + 13 / 4 + 4 = 17. A negative seat count adds nothing.
int CustomerManager::CustomersWanted() const {
  int seats = 0;
  if (const Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    for (const auto& table : registry->tableList)
      if (const TableFurniture* t = table.get()) seats += std::max(0, t->availableSeatAmount);
  return seats + (seats + 3) / 4 + std::max(minCustomerPerGroup, maxCustomerPerGroup);
}

// Tops up the reserve until pooled, active, spare and still entering customers together reach
// CustomersWanted. With 17 wanted and 12 made, 5 spares are added; with more made than wanted,
// MakeCustomers gets a negative count and does nothing.
void CustomerManager::PrepareSpareCustomers() {
  // A café whose pool never came from the template (a bare test café) has nothing to copy.
  if (!madeFromTemplate_) return;
  const auto live = [](const std::vector<zeve::Ref<CustomerBehavior>>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const zeve::Ref<CustomerBehavior>& c) { return c; }));
  };
  // Dead spares go first because the count below takes this list's plain size.
  std::erase_if(spareCustomers, [](const zeve::Ref<CustomerBehavior>& c) { return !c; });
  int made = live(customerPooling) + live(activeCustomer) + static_cast<int>(spareCustomers.size());
  // Members drawn for the entering group but not yet let in are in neither the pool nor the active
  // list, so they are counted here, from activateIndex on.
  if (isActivatingCustomer && customerGroup)
    for (size_t i = static_cast<size_t>(std::max(activateIndex, 0)); i < customerGroup->customerList.size(); ++i)
      if (customerGroup->customerList[i].customer) ++made;
  const int wanted = CustomersWanted();
  // Every customer passes through these lists; room for all of them keeps them from growing.
  const size_t room = static_cast<size_t>(std::max(wanted, made));
  customerPooling.reserve(room);
  activeCustomer.reserve(room);
  spareCustomers.reserve(static_cast<size_t>(std::max(0, wanted - made)) + spareCustomers.size());
  MakeCustomers(wanted - made, spareCustomers);
  // The board keeps the day's groups: a full café's of them, each as large as a group comes.
  if (WorkManager* board = WorkManager::Instance)
    board->KeepRoomForGroups(wanted, std::max(minCustomerPerGroup, maxCustomerPerGroup));
}

// Reserves capacity ahead of the visits, in the parents that customers and markers are moved under
// and in the customers' own parts, so that it need not grow while they walk about.
void CustomerManager::KeepRoomForVisits(int wanted) {
  const size_t room = static_cast<size_t>(std::max(wanted, 0));
  // Customers come in under the pool's parent; their markers wait in the two marker pools.
  const zeve::GameObject* pool = customerPoolTransform.Get(*this);
  for (zeve::GameObject* home : {pool ? pool->parent() : nullptr, targetCustomerPoolTransform.Get(*this),
                                 oldGridCustomerPoolTransform.Get(*this)})
    if (home) home->ReserveChildren(home->children().size() + room);
  const auto prepare = [](CustomerBehavior* c) {
    if (!c) return;
    if (AIMove* move = c->aiMove.get()) move->KeepRoomForPath();
    if (CustomerImpression* impression = c->impression.get()) impression->KeepRoomForWaits();
    // The next member of a group parks its target under this one's old-grid marker.
    if (zeve::GameObject* oldGrid = MarkerOf(*c, false)) oldGrid->ReserveChildren(oldGrid->children().size() + 1);
  };
  for (const auto* list : {&customerPooling, &spareCustomers, &activeCustomer})
    for (const zeve::Ref<CustomerBehavior>& c : *list) prepare(c.get());
  // Reaches the members still waiting to enter, who are in none of the three lists above.
  if (customerGroup)
    for (const auto& member : customerGroup->customerList) prepare(member.customer.get());
}

// Replaces the looks this manager holds loaded with the distinct looks of the current location.
// With A and B kept and B and C now wanted, A is unloaded, B is asked for again and C is loaded.
// Without a location the wanted list is empty and the kept looks are released.
void CustomerManager::KeepLooksLoaded(int wanted) {
  std::vector<zeve::DataAssetRef<CharacterDataSO>> looks;
  const LocationManager* location = LocationManager::Instance;
  const LocationDataSO* place = location ? location->currentLocation.get() : nullptr;
  if (const CustomerSetSO* set = place ? place->customerSetSO.get() : nullptr)
    for (const CustomerRate& entry : set->customerList) {
      CharacterDataSO* look = entry.characterData.get();
      // A look that names no library has nothing to keep (its wearers say so themselves).
      if (look && !look->spriteSetAssetReference.empty() && std::find(looks.begin(), looks.end(), look) == looks.end())
        looks.emplace_back(look);
    }
  for (const zeve::DataAssetRef<CharacterDataSO>& kept : keptLooks_)
    if (CharacterDataSO* look = kept.get(); look && std::find(looks.begin(), looks.end(), look) == looks.end())
      look->UnloadAssetReference(this, nullptr);
  for (const zeve::DataAssetRef<CharacterDataSO>& ref : looks) {
    CharacterDataSO* look = ref.get();
    // Every customer may wear the same look at once, beside this manager.
    look->KeepRoomForWearers(static_cast<size_t>(std::max(wanted, 0)) + 1);
    look->LoadAssetReference(this, nullptr);  // asked each day, still counted once
  }
  keptLooks_ = std::move(looks);
}

// The exchange empties keptLooks_ before the unloading, so closing the restaurant and then
// destroying the manager releases a look once, not twice.
void CustomerManager::ReleaseKeptLooks() {
  for (const zeve::DataAssetRef<CharacterDataSO>& kept : std::exchange(keptLooks_, {}))
    if (CharacterDataSO* look = kept.get()) look->UnloadAssetReference(this, nullptr);
}

// --- timers ---

void CustomerManager::SetTimerToSpawnCustomer() {
  // Arms the spawn timer unless it is already running, a group is still entering, or a free table
  // or an available dish is lacking. A refused call leaves nothing pending, so it has to be made
  // again once things change.
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (isSpawnTiming || isActivatingCustomer || !registry || !registry->IsHaveFreeTable() || !AnyDishAvailable()) return;
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("================= SetTimerToSpawnCustomer =================");
  // The door is picked now and kept for the coming group; ActivateCustomer picks another if this
  // one is gone by then.
  doorFurniture = registry->GetRandomDoor();
  zeve::Vector2 range{};
  if (!randomSpawnRangeList.empty()) {
    const InventoryManager* inventory = InventoryManager::Instance;
    const int level = inventory && inventory->inventorySO ? inventory->inventorySO->expandDinerLevel : 0;
    // A level past the designer's list keeps the last range.
    range = randomSpawnRangeList[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(randomSpawnRangeList.size()) - 1))];
  }
  // Without configured ranges the draw is from 0 to 0, so the next Update while open fires the
  // timer.
  spawnTimer = zeve::Random::Range(range.x, range.y);
  isSpawnTiming = true;
}

void CustomerManager::SetTimerToActivateCustomer() {
  activateCustomerTimer = activateCustomerDuration;
  isActivateCustomerTiming = true;
}

void CustomerManager::OpenRestaurant(bool isOpen) {
  isOpenRestaurant = isOpen;
  if (isOpen) {
    // Spares are made before KeepRoomForVisits runs, so that it prepares the new ones as well.
    PrepareSpareCustomers();
    const int wanted = CustomersWanted();
    KeepRoomForVisits(wanted);
    KeepLooksLoaded(wanted);
    return;
  }
  ReleaseKeptLooks();
  isSpawnTiming = false;
  spawnTimer = 1;
  activateCustomerTimer = 1;
  isActivateCustomerTiming = false;
  // Has to run while isActivatingCustomer and customerGroup are still set, since it returns at
  // once without them. Customers already inside are left to finish their visit.
  ReturnEnteringMembers();
  isActivatingCustomer = false;
  customerGroup.reset();
}

void CustomerManager::Update() {
  if (!isOpenRestaurant) return;
  const float dt = zeve::Time::deltaTime;
  if (isSpawnTiming) {
    if (spawnTimer > 0) spawnTimer -= dt;
    if (spawnTimer <= 0) {
      // Cleared before the group forms: a group of one finishes entering inside this call and arms
      // the timer again, which SetTimerToSpawnCustomer refuses while the flag is set.
      isSpawnTiming = false;
      Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
      const TimeCircleManager* clock = TimeCircleManager::Instance;
      // When this check fails, the timer stays off until SetTimerToSpawnCustomer is called again.
      if (registry && registry->IsHaveFreeTable() && clock && clock->timeType == TimeType::Open) RandomCustomerToCustomerGroup();
    }
  }
  if (isActivateCustomerTiming) {
    if (activateCustomerTimer > 0) activateCustomerTimer -= dt;
    if (activateCustomerTimer <= 0) {
      // Cleared first because ActivateCustomer sets it again for the next member; clearing it
      // afterwards would leave the rest of the group outside.
      isActivateCustomerTiming = false;
      ActivateCustomer();
    }
  }
}

// --- forming a group ---

void CustomerManager::RandomCustomerToCustomerGroup() {
  // Draws a size, reserves a dish per member, finds a table and then takes customers from the
  // pool. Dishes are settled first because their number decides the final group size; the returns
  // that follow a reservation give the ingredients back.
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  WorkManager* board = WorkManager::Instance;  // keeps the group
  if (!registry || !board) return;
  // The upper bound is exclusive: limits 1 and 4 call Range(1, 5), which gives 1 to 4. A maximum
  // below the minimum counts as the minimum.
  const int n = zeve::Random::Range(minCustomerPerGroup, std::max(minCustomerPerGroup, maxCustomerPerGroup) + 1);
  int cap = 1;
  registry->GetMaxAvailableSeatAmount(cap);
  const int count = std::min(n, cap);
  std::vector<MenuData*>& dishes = Lists().dishes;
  dishes.clear();
  for (int i = 0; i < count; ++i) {
    const std::vector<MenuData*>& available = AvailableDishes();  // reflects the reservations just made
    // Running out of dishes shrinks the group instead of cancelling it: a draw of 4 with
    // ingredients for 2 gives a group of 2.
    if (available.empty()) break;
    MenuData* dish = available[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(available.size())))];
    dishes.push_back(dish);
    if (inventory) inventory->ReserveIngredient(dish);
  }
  if (dishes.empty()) return;
  const int m = static_cast<int>(dishes.size());
  TableFurniture* table = registry->GetTableSortByCustomerAmount(m);
  if (!table) {
    // Nobody sits down: the promised ingredients go back.
    zeve::Log::Warning("CustomerManager: no free table seats " + std::to_string(m) + "; the group does not come in");
    if (inventory)
      for (MenuData* dish : dishes) inventory->UnreserveIngredient(dish);
    return;
  }
  // With dead refs purged, size() counts live customers, so the front().get() below is not null
  // for the m members drawn.
  std::erase_if(customerPooling, [](const zeve::Ref<CustomerBehavior>& c) { return !c; });
  if (static_cast<int>(customerPooling.size()) < m) SpawnCustomerPool(m - static_cast<int>(customerPooling.size()));
  if (static_cast<int>(customerPooling.size()) < m) {
    if (inventory)
      for (MenuData* dish : dishes) inventory->UnreserveIngredient(dish);
    return;
  }

  // The board is asked for a group after the last early return, so a failed attempt leaves no
  // empty group in its store.
  const CustomerGroupRef group = board->NewCustomerGroup();
  group->customerList.reserve(static_cast<size_t>(m));
  group->allEatenFood.reserve(static_cast<size_t>(m));
  TwitchCommand* twitch = TwitchCommand::Instance;
  MenuManager* menus = MenuManager::Instance;
  for (int i = 0; i < m; ++i) {
    CustomerBehavior* customer = customerPooling.front().get();
    customerPooling.erase(customerPooling.begin());
    // A pooled customer may still carry the record of an earlier viewer; without this reset an
    // ordinary visit would go on as that viewer's.
    customer->chatMessageInfo = nullptr;
    if (twitch && !twitch->queueForTwitch.empty()) customer->SetInfo(twitch->DequeueStream());
    customer->type = zeve::Random::Range(0, 2) == 1 ? CustomerType::Starving : CustomerType::Chilling;
    MenuData* dish = dishes[static_cast<size_t>(i)];
    if (ChatMessageLab* viewer = customer->chatMessageInfo.get()) {
      MenuData* asked = nullptr;
      // A viewer's requested dish replaces the drawn one if it is available. When both are the
      // same dish, the reservation already made covers it.
      if (menus && !viewer->menuName.empty() && menus->TryGetMenuAvailable(viewer->menuName, asked) && asked && asked != dish) {
        // The promise follows the dish actually ordered.
        if (inventory) {
          inventory->UnreserveIngredient(dish);
          inventory->ReserveIngredient(asked);
        }
        dish = asked;
      }
      viewer->menuData = dish;
    }
    group->customerList.push_back({customer, dish});
  }
  // The counter is raised before use, so the first id after a reset is 1.
  group->id = ++currentID;
  group->SetTable(table);
  table->CustomerReserveTable(group);
  table->isReady = false;
  board->AddReceiveList(group);
  // ActivateCustomer reads the group from this field, so it is set before the entry starts.
  customerGroup = group;
  ApplyCustomerToRestaurant();
}

// Resets the entry state and lets the first member in at once; the others follow on the activation
// timer. isFirst = false is what sends the first member to the table instead of behind a
// predecessor.
void CustomerManager::ApplyCustomerToRestaurant() {
  previousCustomer = nullptr;
  isFirst = false;
  isActivatingCustomer = true;
  activateIndex = 0;
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("---------------- ApplyCustomerToRestaurant");
  ActivateCustomer();
}

// --- letting members in ---

void CustomerManager::ActivateCustomer() {
  // Lets in one member per call: places it at the door, dresses it, gives it a walking target,
  // wakes it and schedules the next. Look and place are set before SetActive, so the customer does
  // not show up as it was on its last visit.
  CustomerGroup* entering = customerGroup.get();
  if (!isActivatingCustomer || !entering || activateIndex >= static_cast<int>(entering->customerList.size())) {
    isActivatingCustomer = false;
    return;
  }
  CustomerGroup& group = *entering;
  const int k = activateIndex;
  CustomerBehavior* customer = group.customerList[static_cast<size_t>(k)].customer.get();
  const int size = static_cast<int>(group.customerList.size());
  // A member destroyed in the meantime is passed over, but the index below still advances so that
  // the rest can enter.
  if (customer) {
    zeve::GameObject& go = customer->gameObject();
    Furniture::NotInteract::DoorFurniture* door = doorFurniture.get();
    if (!door)
      if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) door = registry->GetRandomDoor();
    if (door) door->OpenDoor();
    zeve::GameObject* pool = customerPoolTransform.Get(*this);
    // The parent changes before the world position is set, so the change cannot shift the customer
    // away from the door.
    go.SetParent(pool ? pool->parent() : nullptr);
    if (door) go.transform().SetPosition(door->transform().position());
    customer->customerIndex = k;
    if (CharacterAnimation* animation = customer->characterAnimation.get()) animation->SetCharacterSortingName();
    // Ranges by group size: 1-2, 3, 4, 5, 6; a larger group keeps the character's last ones.
    const int entry = size <= 2 ? 0 : size - 2;
    // Sizes 3 and 6 read entries 1 and 4. A list too short for the entry leaves the customer's
    // values as they were.
    if (size <= 6) {
      if (entry < static_cast<int>(waitToRestLimitTimeList.size())) customer->waitToRestLimitTime = waitToRestLimitTimeList[entry];
      if (entry < static_cast<int>(talkTimeList.size())) customer->talkTime = talkTimeList[entry];
    }
    zeve::GameObject* target = MarkerOf(*customer, true);
    zeve::GameObject* oldGrid = MarkerOf(*customer, false);
    // On an earlier visit the target may have been hung under another customer's old-grid marker;
    // moving it to the marker pool undoes that before a new place is chosen.
    if (target) target->SetParent(targetCustomerPoolTransform.Get(*this));
    if (oldGrid) oldGrid->SetParent(oldGridCustomerPoolTransform.Get(*this));
    customer->customerGroup = customerGroup;
    customer->customerState = CustomerState::WalkIn;

    LocationManager* location = LocationManager::Instance;
    CharacterDataSO* look = nullptr;
    if (ChatMessageLab* viewer = customer->chatMessageInfo.get()) {
      // A viewer's look is found by the name in the record, and the record keeps the result, null
      // included.
      look = location ? location->GetCharacterData(viewer->characterName) : nullptr;
      viewer->characterData = look;
      if (viewer->rating >= 1)
        if (ImpressionRecordManager* record = ImpressionRecordManager::Instance)
          record->RecordReviewReviewer(*viewer, viewer->rating, viewer->reviewPart, Now());
    } else if (location) {
      look = location->RandomCharacterData();
    }
    // An empty customer list gives no look: the character keeps its template's default one.
    if (look) customer->SetCustomer(look);
    if (CustomerImpression* impression = customer->impression.get())
      impression->SetMenuData(group.customerList[static_cast<size_t>(k)].menu);

    if (target) {
      zeve::GameObject* previousOld = previousCustomer ? MarkerOf(*previousCustomer, false) : nullptr;
      // The first member with a target heads for the table; later ones aim at the old-grid marker
      // of the member before them, which makes a line. If that predecessor or its marker is
      // missing, the member heads for the table too.
      if (!isFirst || !previousOld) {
        isFirst = true;
        Grid::GridCellData* cell = nullptr;
        TableFurniture* table = group.table.get();
        const zeve::Vector3 from = door ? door->transform().position() : go.transform().position();
        // The table is asked for a cell as seen from the door; if it gives none, the target goes
        // to its stand-up point.
        if (table && table->GetInteractGrid(from, cell) && cell) {
          target->transform().SetPosition({cell->centerPosition.x, cell->centerPosition.y, 0});
        } else if (table) {
          target->transform().SetPosition(table->GetStandUpGrid());
        }
      } else {
        // Sitting at local zero under the predecessor's marker, the target moves along with it and
        // needs no updates of its own.
        target->SetParent(previousOld);
        target->transform().localPosition = {0, 0, 0};
      }
      if (AIMove* move = customer->aiMove.get()) move->SetTarget(target);
    }
    previousCustomer = customer;
    activeCustomer.emplace_back(customer);
    go.SetActive(true);
    // exitTransform is the same marker that AIMove was given, so moving the marker changes both.
    if (auto* graph = go.GetComponent<zeve::Graphs::GraphOwner>()) {
      graph->blackboard().SetObject("customerBehavior", customer);
      graph->blackboard().SetObject("characterAnimation", customer->characterAnimation.get());
      graph->blackboard().SetObject("thisTransform", &go);
      graph->blackboard().SetObject("exitTransform", target);
    }
  }
  ++activateIndex;
  // After the last member the entry state is cleared before the spawn timer is armed, since arming
  // is refused while isActivatingCustomer is set. The reset drops this manager's ref; the members
  // hold their own.
  if (k == size - 1) {
    customerGroup.reset();
    isActivatingCustomer = false;
    SetTimerToSpawnCustomer();
  } else {
    SetTimerToActivateCustomer();
  }
}

// --- leaving ---

void CustomerManager::ReturnCustomerToPool(CustomerBehavior* customer) {
  // Null and repeated calls do no harm: the pool is searched before adding, because a customer
  // listed twice could be drawn for two places. Dead refs in activeCustomer are swept out along
  // the way.
  if (!customer) return;
  std::erase_if(activeCustomer, [customer](const zeve::Ref<CustomerBehavior>& c) { return !c || c.get() == customer; });
  customer->gameObject().SetActive(false);
  customer->gameObject().SetParent(customerPoolTransform.Get(*this));
  if (std::find(customerPooling.begin(), customerPooling.end(), customer) == customerPooling.end())
    customerPooling.emplace_back(customer);
}

void CustomerManager::ReturnEnteringMembers() {
  // Members drawn for the group still entering who are not in yet go back, viewers and all.
  if (!isActivatingCustomer || !customerGroup) return;
  TwitchCommand* twitch = TwitchCommand::Instance;
  size_t front = 0;  // they keep their places at the head of the queue
  for (size_t i = static_cast<size_t>(std::max(activateIndex, 0)); i < customerGroup->customerList.size(); ++i) {
    CustomerBehavior* member = customerGroup->customerList[i].customer.get();
    if (!member) continue;
    // Viewers return in their entry order: with C queued, A and B go in at positions 0 and 1,
    // giving A, B, C.
    if (member->chatMessageInfo && twitch)
      twitch->queueForTwitch.insert(twitch->queueForTwitch.begin() + static_cast<std::ptrdiff_t>(front++), member->chatMessageInfo);
    // Cleared after the record is queued, so the pooled customer does not keep a viewer who is
    // waiting again.
    member->chatMessageInfo = nullptr;
    member->customerGroup = nullptr;
    member->customerState = CustomerState::WalkIn;
    ReturnCustomerToPool(member);
  }
}

// Ends the visits of everyone at once. The timers stop first, and members not yet in go back
// before isActivatingCustomer is cleared, because ReturnEnteringMembers depends on that flag.
void CustomerManager::ReturnCustomerToPool() {
  isSpawnTiming = false;
  isActivateCustomerTiming = false;
  ReturnEnteringMembers();
  isActivatingCustomer = false;
  // The loop walks a copy because returning a customer to the pool erases it from activeCustomer.
  std::vector<zeve::Ref<CustomerBehavior>> copy = activeCustomer;
  for (const zeve::Ref<CustomerBehavior>& c : copy)
    if (c) c->ReturnToPool(false);
  currentID = 0;
}

// The largest seat count among the tables becomes the group limit. Without tables it is 0, and the
// size draw then falls back on the minimum.
void CustomerManager::SetCustomerPerGroup() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  int largest = 0;
  if (registry)
    for (const auto& table : registry->tableList)
      if (table) largest = std::max(largest, table->availableSeatAmount);
  availableSeatAmount = largest;
  maxCustomerPerGroup = largest;
}

// Shifts the markers of active customers by a number of grid columns; customers waiting in the
// pool are not touched.
void CustomerManager::MoveAllPosition(int amount) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  for (const zeve::Ref<CustomerBehavior>& ref : activeCustomer) {
    CustomerBehavior* c = ref.get();
    if (!c) continue;
    // With amount 2, a customer at cell (3, 5) has its target put on the centre of (5, 5). If that
    // cell is not found, the marker stays where it is.
    if (AIMove* move = c->aiMove.get(); move && move->hasGridPosition)
      if (zeve::GameObject* target = MarkerOf(*c, true)) {
        Grid::GridCellData* cell = nullptr;
        if (grid->GetGridCellData(Grid::GridPosition{move->currentGridPosition.x + amount, move->currentGridPosition.y}, cell))
          target->transform().localPosition = cell->centerPosition;
      }
    // From here on just the group's leader is handled.
    if (c->customerIndex != 0) continue;
    if (zeve::GameObject* oldGrid = MarkerOf(*c, false)) {
      const zeve::Vector3 p = oldGrid->transform().position();
      // The old-grid marker has no stored grid position here, so its cell is worked out from where
      // it stands.
      const Grid::GridPosition at = grid->GetGridPosition({p.x, p.y});
      Grid::GridCellData* cell = nullptr;
      if (grid->GetGridCellData(Grid::GridPosition{at.x + amount, at.y}, cell))
        oldGrid->transform().localPosition = cell->centerPosition;
    }
  }
}
