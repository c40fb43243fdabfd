#pragma once
// Customers come in: a pool of customer characters, a spawn timer that runs while the café is
// open, the forming of a group (size capped by the free seats, one dish each while the stock
// lasts, viewers from the chat queue, the smallest table that fits) and the letting in of its
// members one by one through a door. Main thread only.
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Twitch/ViewerCafe.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CharacterDataSO;
class CustomerBehavior;
namespace Furniture::NotInteract {
class DoorFurniture;
}

class CustomerManager : public Singleton<CustomerManager> {
 public:
  zeve::SceneRef<zeve::GameObject> customerPoolTransform;        // parent of pooled customers
  zeve::SceneRef<zeve::GameObject> targetCustomerPoolTransform;  // leaders' and leavers' targets
  zeve::SceneRef<zeve::GameObject> oldGridCustomerPoolTransform;  // the old-grid markers
  int spawnAmount = 0;
  std::string customerTemplate = "Character/Customer";
  int minCustomerPerGroup = 1;
  int maxCustomerPerGroup = 2;  // reset to the largest table's seats by SetCustomerPerGroup
  std::vector<zeve::Vector2> randomSpawnRangeList;  // spawn delay range (s) per diner expansion level
  float activateCustomerDuration = 1;               // seconds between two members entering
  std::vector<zeve::Vector2> waitToRestLimitTimeList;  // rest range by group size (1-2, 3, 4, 5, 6)
  std::vector<zeve::Vector2> talkTimeList;             // talk-turn range by group size
  ZEVE_FIELDS(customerPoolTransform, targetCustomerPoolTransform, oldGridCustomerPoolTransform, spawnAmount,
              customerTemplate, minCustomerPerGroup, maxCustomerPerGroup, randomSpawnRangeList,
              activateCustomerDuration, waitToRestLimitTimeList, talkTimeList)

  std::vector<zeve::Ref<CustomerBehavior>> customerPooling;
  // Made at the day's start for a full café and kept apart from the pool: one joins the pool only
  // where the pool would otherwise make a new customer, so the same customers come in the same
  // order, and a busy day makes none while it runs.
  std::vector<zeve::Ref<CustomerBehavior>> spareCustomers;
  int availableSeatAmount = 0;
  CustomerGroupRef customerGroup;  // the group entering; empty once all are in
  std::vector<zeve::Ref<CustomerBehavior>> activeCustomer;  // in the café, in order of entry
  int currentID = 0;
  int customerNameID = 0;
  float spawnTimer = 0;
  bool isSpawnTiming = false;
  float activateCustomerTimer = 0;
  bool isActivateCustomerTiming = false;
  bool isActivatingCustomer = false;
  int activateIndex = 0;
  bool isFirst = false;
  zeve::Ref<CustomerBehavior> previousCustomer;
  zeve::Ref<Furniture::NotInteract::DoorFurniture> doorFurniture;
  bool isOpenRestaurant = false;  // the timers run only then

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Arms the spawn timer of the next group, when none is armed or entering, a table is free and
  // a dish can be sold.
  void SetTimerToSpawnCustomer();
  void OpenRestaurant(bool isOpen);
  // Sends every customer home at once; members of a group still entering go back too.
  void ReturnCustomerToPool();
  void ReturnCustomerToPool(CustomerBehavior* customer);
  // maxCustomerPerGroup := the largest seat count of any table.
  void SetCustomerPerGroup();
  // Moves every customer's markers by whole columns when a zone widens.
  void MoveAllPosition(int amount);
  std::vector<zeve::Ref<CustomerBehavior>>& GetActiveCustomers() { return activeCustomer; }
  void SetCustomerIn() { spawnTimer = 0; }
  void SetTimerToActivateCustomer();
  void ResetCurrentID() { currentID = 0; }
  void ResetCustomerNameID() { customerNameID = 0; }

  // Adds n characters to the pool: spares first, in the order they were made, then new ones
  // from the template.
  void SpawnCustomerPool(int n);
  // At the day's start: makes spares until the customers there are cover the café's seats, a
  // quarter more (leaving while others come in) and one more group, and keeps room for them all
  // in the lists they pass through. Nothing before the pool first came from the template.
  void PrepareSpareCustomers();
  int CustomersWanted() const;
  // Forms a group and starts letting it in; nothing when no dish can be drawn or no table fits.
  void RandomCustomerToCustomerGroup();
  // Lets the next member of the entering group in.
  void ActivateCustomer();

 private:
  // Creates n characters from the template into `into`.
  void MakeCustomers(int n, std::vector<zeve::Ref<CustomerBehavior>>& into);
  // Room in each customer's path, wait thresholds and markers, and in the objects customers and
  // their markers move under, for `wanted` customers at once.
  void KeepRoomForVisits(int wanted);
  // Holds the location's looks for the day (this manager is one more wearer of each), so a look
  // whose last wearer left is still there for the next one; looks no longer drawn are let go.
  void KeepLooksLoaded(int wanted);
  void ReleaseKeptLooks();
  bool madeFromTemplate_ = false;
  std::vector<zeve::DataAssetRef<CharacterDataSO>> keptLooks_;
  class Cafe : public ViewerCafe {
   public:
    explicit Cafe(CustomerManager& owner) : owner_(owner) {}
    std::vector<ViewerCustomer*> GetActiveCustomers() override;

   private:
    CustomerManager& owner_;
  };
  void ApplyCustomerToRestaurant();
  void ReturnEnteringMembers();
  Cafe cafe_{*this};
};
