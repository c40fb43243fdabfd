/*
 * Runs the café's economy: money, stars, tips, ingredient stock, dishes sold and zone expansion.
 * Balances and stock live in inventorySO, while the totals of the current day live in this
 * component. An ordered dish promises its units through ReserveIngredient; PayBill later uses them
 * up, records the sale and pays in the price. Changes to a balance are stored first and then
 * announced through events such as updateCurrency and getMoney. At the end of a day the auto save
 * must come before SetDailySummary, because it computes the profit from totals that the summary
 * call then sets to zero.
 */
#include "Scripts/Inventory/InventoryManager.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/LoadedNumber.h"
#include "Scripts/Save/PlayLimits.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(InventoryManager);

namespace {
// Save and Load both build their keys from these formats. Changing one makes Load look under a key
// that existing saves do not have.
constexpr const char* kIncomeKey = "{0}-incomeMoneyAmount";
constexpr const char* kTipKey = "{0}-tipMoneyAmount";
constexpr const char* kCostKey = "{0}-costMoneyAmount";
constexpr const char* kProfitKey = "{0}-profitAmount";
constexpr const char* kCustomerKey = "{0}-customerInDayAmount";

// This helper and the two after it do nothing when their manager has no instance, so money code
// can call them without checking.
void CheckQuest(QuestType type, int amount) {
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(type, amount);
}
void RefillEmployees() {
  if (EmployeeManager* employees = EmployeeManager::Instance) employees->SetAllEmployeeToRefillTask();
}
void Warn(WarningText text) {
  if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(text);
}
}  // namespace

void InventoryManager::OnEnable() {
  // The subscription lasts as long as moneyAchievement_ holds it; OnDisable resets it, so enabling
  // again does not leave two listeners.
  moneyAchievement_ = getMoney.Subscribe([](int) {
    if (AchievementManager* achievements = AchievementManager::Instance)
      achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Money, {});
  });
}

void InventoryManager::OnDisable() {
  moneyAchievement_.Reset();
}

int InventoryManager::Money() const { return inventorySO ? inventorySO->money : 0; }
int InventoryManager::StarPoint() const { return inventorySO ? inventorySO->starPoint : 0; }

// Only asks and changes nothing; a balance equal to the amount is enough. Without an inventory
// Money() is 0, so a price above 0 is refused.
bool InventoryManager::CanUseMoney(int amount, bool showPopup) {
  if (Money() >= amount) return true;
  if (showPopup) Warn(WarningText::NotEnoughMoney);
  return false;
}

// Checks the balance itself and leaves everything unchanged on false, so callers can hand over the
// goods only after true. The amount also counts as a cost of the day, which lowers the profit.
bool InventoryManager::UseMoney(int amount) {
  InventorySO* inventory = inventorySO.get();
  if (!inventory || inventory->money < amount) return false;
  // The lowest int has no positive counterpart, so the amount is raised to at least -kMaxMoney
  // before its sign is flipped.
  inventory->money = PlayLimits::AddMoney(inventory->money, -std::max(amount, -PlayLimits::kMaxMoney));
  Saturating::AddTo(costMoneyAmount, amount);
  updateCurrency.Invoke();
  inventory->SetMoneyPositive();
  return true;
}

// Call it after the balance has been stored, because listeners of either event may read Money().
void InventoryManager::RaiseMoneyGained(int amount) {
  updateCurrency.Invoke();
  getMoney.Invoke(amount);
}

void InventoryManager::AddMoney(int amount) {
  InventorySO* inventory = inventorySO.get();
  if (!inventory) return;
  inventory->money = PlayLimits::AddMoney(inventory->money, amount);
  RefillEmployees();
  RaiseMoneyGained(amount);
  inventory->SetMoneyPositive();
}

// The income is counted after AddMoney has raised its events, so a getMoney listener still reads
// the earlier income total.
void InventoryManager::AddMoneyWithIncome(int amount) {
  AddMoney(amount);
  Saturating::AddTo(incomeMoneyAmount, amount);
}

// Unlike AddMoney it sends no employee to refill, and the amount does not enter the day's income.
void InventoryManager::GetMoneyFormTutorial(int amount) {
  InventorySO* inventory = inventorySO.get();
  if (!inventory) return;
  inventory->money = PlayLimits::AddMoney(inventory->money, amount);
  inventory->SetMoneyPositive();
  RaiseMoneyGained(amount);
}

bool InventoryManager::CanUseStarPoint(int amount, bool showPopup) {
  if (StarPoint() >= amount) return true;
  if (showPopup) Warn(WarningText::NotEnoughStar);
  return false;
}

// Takes the stars without comparing them to the balance, and the clamp allows a count below zero.
// A caller that must not overspend asks CanUseStarPoint first. The saturating subtraction keeps
// the int from overflowing before the clamp is applied.
void InventoryManager::UseStarPoint(int amount) {
  if (!inventorySO) return;
  inventorySO->starPoint = std::clamp(Saturating::Sub(inventorySO->starPoint, amount), -PlayLimits::kMaxMoney, PlayLimits::kMaxMoney);
  updateCurrency.Invoke();
}

void InventoryManager::AddStarPoint(int amount, bool isSound) {
  if (!inventorySO) return;
  inventorySO->starPoint = std::clamp(Saturating::Add(inventorySO->starPoint, amount), -PlayLimits::kMaxMoney, PlayLimits::kMaxMoney);
  updateCurrency.Invoke();
  getStar.Invoke(amount);
  if (isSound)
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundUI::Star);
}

// Accepts 0 up to and including kMaxOutsideMoney; anything else is logged with its source and
// changes nothing. The money goes through AddMoney, so it raises the usual events but is not
// counted as income.
bool InventoryManager::AddMoneyFromOutside(int amount, std::string_view source) {
  if (amount < 0 || amount > kMaxOutsideMoney) {
    zeve::Log::Warning("InventoryManager: refused " + std::to_string(amount) + " money from " + std::string(source));
    return false;
  }
  AddMoney(amount);
  return true;
}

bool InventoryManager::ChangeIngredientFromOutside(const std::string& soName, int amount, std::string_view source) {
  // The name is resolved here so that an unknown ingredient is reported as refused rather than as
  // a success that changed no stock.
  if (amount < 0 || amount > kMaxOutsideStock || !GetIngredientDataBySOName(soName)) {
    zeve::Log::Warning("InventoryManager: refused " + std::to_string(amount) + " of \"" + soName + "\" from " +
                       std::string(source));
    return false;
  }
  ChangeIngredientDataBySOName(soName, amount);
  return true;
}

// Only prices the dishes: no stock, sale or balance changes. Null dishes are skipped, so prices of
// 120 and 80 with a null between them give 200. The result replaces the previous
// payBillMoneyAmount.
int InventoryManager::GetPayBill(std::span<MenuData* const> menuList) {
  payBillMoneyAmount = 0;
  for (const MenuData* dish : menuList)
    if (dish) Saturating::AddTo(payBillMoneyAmount, dish->GetCurrentPrice());
  return payBillMoneyAmount;
}

// Settles a whole order. Each dish uses its promised units, is recorded as sold and counts for the
// serving quests; the sum is then paid in once, with a single EarnMoney check and one round of
// events for the whole bill.
int InventoryManager::PayBill(std::span<MenuData* const> menuList) {
  InventorySO* inventory = inventorySO.get();
  payBillMoneyAmount = 0;
  for (MenuData* dish : menuList) {
    if (!dish) continue;
    Saturating::AddTo(payBillMoneyAmount, dish->GetCurrentPrice());
    // The units left the available stock when they were reserved, so only the promise is dropped
    // now. A stock of 5 becomes 4 with 1 promised on ordering, and 4 with 0 promised here.
    UseReserveIngredient(dish);
    RecordMenu(dish);
    CheckQuest(QuestType::ServeFood, 1);
    if (QuestManager* quests = QuestManager::Instance) quests->CheckQuestServeMenu(dish);
  }
  if (inventory) {
    inventory->money = PlayLimits::AddMoney(inventory->money, payBillMoneyAmount);
    inventory->SetMoneyPositive();
  }
  Saturating::AddTo(incomeMoneyAmount, payBillMoneyAmount);
  CheckQuest(QuestType::EarnMoney, payBillMoneyAmount);
  RefillEmployees();
  RaiseMoneyGained(payBillMoneyAmount);
  if (inventory) inventory->SetMoneyPositive();
  return payBillMoneyAmount;
}

// Puts the tip into the jar, not into the balance; CollectTip moves it over later. It already
// counts in the day's tips here.
void InventoryManager::GetTipFood(int amount, bool withSound) {
  if (!inventorySO) return;
  inventorySO->tipMoney = std::clamp(Saturating::Add(inventorySO->tipMoney, amount), 0, PlayLimits::kMaxMoney);
  Saturating::AddTo(tipMoneyAmount, amount);
  getTip.Invoke(withSound);
}

// Pays the tip straight into the balance, past the jar, and counts it in the day's tips.
void InventoryManager::GetTipCustomer(int amount) {
  InventorySO* inventory = inventorySO.get();
  if (!inventory) return;
  inventory->money = PlayLimits::AddMoney(inventory->money, amount);
  inventory->SetMoneyPositive();
  CheckQuest(QuestType::EarnMoney, amount);
  CheckQuest(QuestType::ClickMoney, amount);
  Saturating::AddTo(tipMoneyAmount, amount);
  RaiseMoneyGained(amount);
}

// Empties the jar into the balance. The day's tip total is left alone, because GetTipFood counted
// those tips when they went into the jar.
void InventoryManager::CollectTip() {
  InventorySO* inventory = inventorySO.get();
  if (!inventory) return;
  if (tipMoneyAmount >= 0)
    if (AchievementManager* achievements = AchievementManager::Instance)
      achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {clickJarSO.get(), nullptr});
  // Copied first, since the quests and events below need the amount and the jar is set to zero
  // before the end.
  const int jar = inventory->tipMoney;
  inventory->money = PlayLimits::AddMoney(inventory->money, jar);
  inventory->SetMoneyPositive();
  CheckQuest(QuestType::CollectTips, jar);
  CheckQuest(QuestType::EarnMoney, jar);
  RaiseMoneyGained(jar);
  inventory->tipMoney = 0;
  // Raised after the jar is emptied, so a listener that asks GetTipIndex gets 0.
  getTip.Invoke(true);
}

// Tests the higher stage first, so the stages must ascend. With stages 100 and 500, a jar of 0
// gives 0, 40 gives 1, 100 gives 2 and 500 gives 3. Stages after the second are not read.
int InventoryManager::GetTipIndex() const {
  const InventorySO* inventory = inventorySO.get();
  if (!inventory) return 0;
  const int jar = inventory->tipMoney;
  const auto& stages = inventory->tipStageList;
  if (stages.size() >= 2 && jar >= stages[1]) return 3;
  if (!stages.empty() && jar >= stages[0]) return 2;
  return jar > 0 ? 1 : 0;
}

bool InventoryManager::CheckAvailable(const IngredientData* ingredient, int amount) {
  InventorySO* inventory = inventorySO.get();
  const IngredientDataGroup* entry = inventory ? inventory->GetIngredientDataGroup(ingredient) : nullptr;
  return entry && entry->availableAmount >= amount;
}

// The lookup uses what RootOf returns, so ingredients with the same root share one stock entry.
IngredientDataGroup* InventoryManager::GetIngredientDataGroup(BaseIngredientData* ingredient) {
  InventorySO* inventory = inventorySO.get();
  return inventory ? inventory->GetIngredientDataGroup(BaseIngredientData::RootOf(ingredient)) : nullptr;
}

// Returns pointers to the inventory's own entries, not copies: a change made through them changes
// the stock. Do not keep them across a change to the list itself.
std::vector<IngredientDataGroup*> InventoryManager::GetIngredientDataGroupList() {
  std::vector<IngredientDataGroup*> list;
  if (InventorySO* inventory = inventorySO.get())
    for (IngredientDataGroup& entry : inventory->allIngredientData) list.push_back(&entry);
  return list;
}

IngredientData* InventoryManager::GetIngredientDataBySOName(const std::string& soName) {
  if (InventorySO* inventory = inventorySO.get())
    for (IngredientDataGroup& entry : inventory->allIngredientData)
      if (IngredientData* ingredient = entry.ingredientDataSO.get(); ingredient && ingredient->name() == soName)
        return ingredient;
  return nullptr;
}

// Returns -1 when there is no stock entry, which differs from 0 for an entry that has run out. An
// infinite ingredient reports 999.
int InventoryManager::GetAvailableIngredientAmount(BaseIngredientData* ingredient) {
  const IngredientDataGroup* entry = GetIngredientDataGroup(ingredient);
  return entry ? entry->GetAvailableAmount() : -1;
}

// A negative amount takes units away. The entry stays within 0..9999, so 9990 plus 20 gives 9999
// and 5 minus 8 gives 0.
void InventoryManager::ChangeIngredientData(IngredientData* ingredient, int amount) {
  IngredientDataGroup* entry = inventorySO ? inventorySO->GetIngredientDataGroup(ingredient) : nullptr;
  if (!entry) return;
  entry->CollectFarmIngredient(amount);
  updateAvailableMenu.Invoke();
}

void InventoryManager::ChangeIngredientDataBySOName(const std::string& soName, int amount) {
  ChangeIngredientData(GetIngredientDataBySOName(soName), amount);
}

void InventoryManager::CollectFarmIngredient(IngredientData* ingredient, int amount) {
  IngredientDataGroup* entry = inventorySO ? inventorySO->GetIngredientDataGroup(ingredient) : nullptr;
  if (!entry) return;
  entry->CollectFarmIngredient(amount);
  updateAvailableMenu.Invoke();
  // New stock can make dishes available again, so the customer timer is set here;
  // ChangeIngredientData leaves it alone.
  if (CustomerManager* customers = CustomerManager::Instance) customers->SetTimerToSpawnCustomer();
}

// Promises one unit per listed ingredient, so one listed twice takes two. An entry with nothing
// available is passed over without a report, so check the stock before ordering. The event comes
// once, after the whole dish is reserved.
void InventoryManager::ReserveIngredient(MenuData* dish) {
  if (!dish) return;
  for (const auto& ref : dish->ingredients)
    if (IngredientDataGroup* entry = GetIngredientDataGroup(ref.get())) entry->ReserveAmount();
  updateAvailableMenu.Invoke();
}

void InventoryManager::UnreserveIngredient(MenuData* dish) {
  if (!dish) return;
  for (const auto& ref : dish->ingredients)
    if (IngredientDataGroup* entry = GetIngredientDataGroup(ref.get())) entry->UnreserveAmount();
  updateAvailableMenu.Invoke();
}

// Raises no updateAvailableMenu, since dropping a promise leaves the available amount as it was.
void InventoryManager::UseReserveIngredient(MenuData* dish) {
  if (!dish) return;
  for (const auto& ref : dish->ingredients)
    if (IngredientDataGroup* entry = GetIngredientDataGroup(ref.get())) entry->UseReserveIngredient();
}

void InventoryManager::RefundReserveIngredient() {
  if (InventorySO* inventory = inventorySO.get()) inventory->ReturnAllReservations();
  updateAvailableMenu.Invoke();
}

// Counts one sale, matching dishes by asset pointer. With A 5, B 3, C 3, selling C makes it 4 and
// moves it ahead of B, while A stays first.
void InventoryManager::RecordMenu(MenuData* dish) {
  if (!dish) return;
  auto it = std::find_if(menuSoldTotalList.begin(), menuSoldTotalList.end(),
                         [dish](const MenuSoldTotal& sold) { return sold.menuData == dish; });
  if (it != menuSoldTotalList.end())
    ++it->amount;
  else
    menuSoldTotalList.emplace_back(dish, 1);
  // Most sold first, equal counts in their order: a stable insertion sort, which needs no buffer
  // and is one pass over a list that was already in order.
  for (size_t i = 1; i < menuSoldTotalList.size(); ++i)
    for (size_t j = i; j > 0 && menuSoldTotalList[j].amount > menuSoldTotalList[j - 1].amount; --j)
      std::swap(menuSoldTotalList[j], menuSoldTotalList[j - 1]);
}

// Reserves one slot per known dish, so recording sales need not allocate during the day. Clearing
// the list in ResetValuePerDay keeps this room.
void InventoryManager::KeepRoomForDay() {
  if (const MenuManager* menus = MenuManager::Instance) menuSoldTotalList.reserve(menus->allMenu.size());
}

int InventoryManager::GetProfit() const { return profitAmount.empty() ? 0 : profitAmount.back(); }

// Oldest entries leave from the front until there is a free place, so the list never ends up
// longer than kProfitDays and GetProfit finds the newest at the back.
void InventoryManager::AddProfitToList() {
  while (profitAmount.size() >= static_cast<size_t>(kProfitDays)) profitAmount.erase(profitAmount.begin());
  // Income 500, tips 40 and costs 200 give 340; a day of heavy spending gives a negative number.
  profitAmount.push_back(Saturating::Sub(Saturating::Add(incomeMoneyAmount, tipMoneyAmount), costMoneyAmount));
}

void InventoryManager::ResetValuePerDay() {
  incomeMoneyAmount = tipMoneyAmount = costMoneyAmount = customerInDayAmount = 0;
  menuSoldTotalList.clear();
}

// The page is shown before the reset, because the day's totals and sold dishes are gone
// afterwards. The reset happens even when there is no page.
void InventoryManager::SetDailySummary() {
  if (UIPhone* phone = UIPhone::Instance)
    if (DailyTotalSummaryUI* page = phone->dailyTotalSummaryUI.get()) page->ShowSummary();
  ResetValuePerDay();
}

bool InventoryManager::IsReallyClosedForExpansion() {
  // Widening moves the cells under customers and employees: only a really closed café widens.
  const TimeCircleManager* circle = TimeCircleManager::Instance;
  // Without a time circle there is no opening state to respect, so the widening is allowed.
  if (!circle || circle->isRealClose) return true;
  zeve::Log::Warning("InventoryManager: a zone widens only while the café is really closed; nothing paid");
  return false;
}

// The current level is the index of the next price. With prices 300 and 800, level 1 pays 800 and
// becomes 2, and the next call is refused because 2 is past the list. Kitchen is turned away
// first, since the choice below treats anything but Farm as the diner.
bool InventoryManager::UseMoneyExpandZone(Zone::ShopZone zone, const std::vector<int>& priceList) {
  InventorySO* inventory = inventorySO.get();
  if (!inventory || zone == Zone::ShopZone::Kitchen || !IsReallyClosedForExpansion()) return false;
  int& level = zone == Zone::ShopZone::Farm ? inventory->expandFarmLevel : inventory->expandDinerLevel;
  if (level < 0 || static_cast<size_t>(level) >= priceList.size()) {
    zeve::Log::Warning("InventoryManager: no expansion price for level " + std::to_string(level));
    return false;
  }
  // Payment comes before the level rises, so a refused payment leaves the zone as it was.
  if (!UseMoney(priceList[static_cast<size_t>(level)])) return false;
  ++level;
  return true;
}

// Levels count from 0, so with maxLevel 3 the zone is at its maximum from level 2 on.
bool InventoryManager::IsMaxLevel(Zone::ShopZone zone, int maxLevel) const {
  const InventorySO* inventory = inventorySO.get();
  if (!inventory || zone == Zone::ShopZone::Kitchen) return false;
  const int level = zone == Zone::ShopZone::Farm ? inventory->expandFarmLevel : inventory->expandDinerLevel;
  return level + 1 >= maxLevel;
}

// Raises the level without payment and without asking whether the café is closed; those checks
// belong to the buying methods.
void InventoryManager::LevelUpExpandLevel(Zone::ShopZone zone) {
  if (!inventorySO || zone == Zone::ShopZone::Kitchen) return;
  ++(zone == Zone::ShopZone::Farm ? inventorySO->expandFarmLevel : inventorySO->expandDinerLevel);
}

// Takes its price from the inventory instead of a caller's list; no price means no step. The zone
// grows only after the payment went through.
bool InventoryManager::BuyExpansionStep(Zone::ShopZone zone, float pricePowMult) {
  InventorySO* inventory = inventorySO.get();
  if (!inventory || !IsReallyClosedForExpansion()) return false;
  const std::optional<int> price = inventory->GetExpandPrice(zone, pricePowMult);
  if (!price || !UseMoney(*price)) return false;
  inventory->ExpandZoneLevel(zone);
  return true;
}

void InventoryManager::NewGameInitData() {
  incomeMoneyAmount = tipMoneyAmount = costMoneyAmount = customerInDayAmount = 0;
  profitAmount.clear();
}

// Each auto save adds one entry to the profit history, so it must run once per day. A manual save
// writes nothing here. The profit is added before the save system is looked up, so GetProfit is
// current even without one.
void InventoryManager::Save(bool isAutoSave) {
  if (!isAutoSave) return;
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  AddProfitToList();
  if (!saves) return;
  saves->SaveData(Save::SaveKeys::For(kIncomeKey, *this), incomeMoneyAmount);
  saves->SaveData(Save::SaveKeys::For(kTipKey, *this), tipMoneyAmount);
  saves->SaveData(Save::SaveKeys::For(kCostKey, *this), costMoneyAmount);
  saves->SaveData(Save::SaveKeys::For(kProfitKey, *this), profitAmount);
  saves->SaveData(Save::SaveKeys::For(kCustomerKey, *this), customerInDayAmount);
}

void InventoryManager::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  // Brings a loaded total into 0..hi before the day's sums build on it.
  auto load = [&](const char* format, int& value, int hi) {
    const std::string key = Save::SaveKeys::For(format, *this);
    saves->LoadData(key, value);
    value = Save::KeepInRange(key, value, 0, hi);
  };
  load(kIncomeKey, incomeMoneyAmount, PlayLimits::kMaxMoney);
  load(kTipKey, tipMoneyAmount, PlayLimits::kMaxMoney);
  load(kCostKey, costMoneyAmount, PlayLimits::kMaxMoney);
  const std::string profitKey = Save::SaveKeys::For(kProfitKey, *this);
  saves->LoadData(profitKey, profitAmount);
  // Profits may be negative after a day of loss, so their lower bound is -kMaxMoney, not 0.
  Save::KeepAllInRange(profitKey, profitAmount, -PlayLimits::kMaxMoney, PlayLimits::kMaxMoney);
  load(kCustomerKey, customerInDayAmount, PlayLimits::kMaxCustomersInDay);
  while (profitAmount.size() > static_cast<size_t>(kProfitDays)) profitAmount.erase(profitAmount.begin());
}
