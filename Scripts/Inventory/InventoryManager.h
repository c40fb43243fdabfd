#pragma once
// Money, stock and the day's tallies. Every purchase, sale, bill, tip, star reward and stock
// change goes through here, and the HUD, apps and achievements learn of them by its events.
//
// A dish entry takes its unit from the stock entry of its chain's root raw ingredient, for a
// processed ingredient made from another processed one too: availability, reservation and the
// amount shown all count against the same entry.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BaseIngredientData;
class MenuData;
namespace Tessarets::FurnitureData {
class FurnitureBaseSO;
}

struct MenuSoldTotal {
  MenuData* menuData = nullptr;
  int amount = 0;
  MenuSoldTotal() = default;
  MenuSoldTotal(MenuData* dish, int count) : menuData(dish), amount(count) {}
};

class InventoryManager : public Singleton<InventoryManager>, public Save::ISaveAndLoad {
 public:
  static constexpr int kMaxStock = 9999;
  static constexpr int kProfitDays = 7;
  // Most money or stock one outside gift (friend mail, chat) may carry.
  static constexpr int kMaxOutsideMoney = 1000000;
  static constexpr int kMaxOutsideStock = kMaxStock;

  zeve::DataAssetRef<InventorySO> inventorySO;  // designer: the inventory asset
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> clickJarSO;  // designer: stands for the tip jar
  ZEVE_FIELDS(inventorySO, clickJarSO)

  int payBillMoneyAmount = 0;
  int incomeMoneyAmount = 0;
  int tipMoneyAmount = 0;
  int costMoneyAmount = 0;
  std::vector<int> profitAmount;  // oldest first, at most kProfitDays
  int customerInDayAmount = 0;
  std::vector<MenuSoldTotal> menuSoldTotalList;  // most sold first

  zeve::Action<> updateCurrency;
  zeve::Action<int> getMoney;
  zeve::Action<int> getStar;
  zeve::Action<> updateAvailableMenu;  // stock or reservations changed
  zeve::Action<bool> getTip;           // withSound

  void OnEnable() override;
  void OnDisable() override;

  // Money and stars.
  bool CanUseMoney(int amount, bool showPopup);
  // Pays amount; with too little money nothing changes and the answer is false.
  bool UseMoney(int amount);
  void AddMoney(int amount);
  void AddMoneyWithIncome(int amount);
  void GetMoneyFormTutorial(int amount);
  bool CanUseStarPoint(int amount, bool showPopup);
  void UseStarPoint(int amount);
  void AddStarPoint(int amount, bool isSound);
  // Money or stock that came from outside the game (friend mail, chat): refused with a warning
  // when negative or absurd.
  bool AddMoneyFromOutside(int amount, std::string_view source);
  bool ChangeIngredientFromOutside(const std::string& soName, int amount, std::string_view source);
  int Money() const;
  int StarPoint() const;

  // Bills and tips.
  int GetPayBill(std::span<MenuData* const> menuList);
  int GetPayBill(const std::vector<MenuData*>& menuList) { return GetPayBill(std::span<MenuData* const>(menuList)); }
  int PayBill(std::span<MenuData* const> menuList);
  int PayBill(const std::vector<MenuData*>& menuList) { return PayBill(std::span<MenuData* const>(menuList)); }
  void GetTipFood(int amount, bool withSound);
  void GetTipCustomer(int amount);
  void CollectTip();
  int GetTipIndex() const;

  // Stock.
  // The raw ingredient's entry holds at least `amount` units (infinite ones are answered by the
  // ingredient before it asks).
  bool CheckAvailable(const IngredientData* ingredient, int amount);
  // The stock entry an ingredient draws on: its own, or its chain root's; null for none.
  IngredientDataGroup* GetIngredientDataGroup(BaseIngredientData* ingredient);
  std::vector<IngredientDataGroup*> GetIngredientDataGroupList();
  IngredientData* GetIngredientDataBySOName(const std::string& soName);
  // Units on hand of the entry it draws on (999 when infinite); -1 for none.
  int GetAvailableIngredientAmount(BaseIngredientData* ingredient);
  void ChangeIngredientData(IngredientData* ingredient, int amount);
  void ChangeIngredientDataBySOName(const std::string& soName, int amount);
  void CollectFarmIngredient(IngredientData* ingredient, int amount);
  // One unit per entry of the dish is promised (an empty entry promises nothing).
  void ReserveIngredient(MenuData* dish);
  // The dish will not be ordered after all: its promises go back to stock.
  void UnreserveIngredient(MenuData* dish);
  // The dish was paid: its promises are kept (the units left stock when reserved).
  void UseReserveIngredient(MenuData* dish);
  // Returns every reserved unit to stock when the café closes.
  void RefundReserveIngredient();

  // Day tallies.
  void RecordMenu(MenuData* dish);
  // Before a day: room in the day's sales for every dish on the menu.
  void KeepRoomForDay();
  int GetProfit() const;
  void AddProfitToList();
  void ResetValuePerDay();
  // Fills the end-of-day summary page, then resets the day's tallies.
  void SetDailySummary();

  // List-priced expansion of the diner and the farm; the kitchen is not list-priced. Pays the
  // price of the zone's next step from priceList and raises its level; false (nothing paid)
  // when the list has no price for that level, the purse is short or the café is open.
  bool UseMoneyExpandZone(Zone::ShopZone zone, const std::vector<int>& priceList);
  // No further list-priced step: level + 1 reached maxLevel (also past it).
  bool IsMaxLevel(Zone::ShopZone zone, int maxLevel) const;
  void LevelUpExpandLevel(Zone::ShopZone zone);
  // Formula-priced step of any zone: pays the asset's price and raises the level; false (nothing
  // paid) at the highest level, when short of money or while the café is open. The caller widens
  // the zone afterwards, by inventorySO->GetExpandSize(zone) columns.
  bool BuyExpansionStep(Zone::ShopZone zone, float pricePowMult);
  // Both expansion schemes pay only while the café is really closed (no day cycle: closed).
  static bool IsReallyClosedForExpansion();

  void NewGameInitData() override;
  // Only the end-of-day save writes the tallies (after adding the day's profit).
  void Save(bool isAutoSave) override;
  void Load() override;

 private:
  void RaiseMoneyGained(int amount);
  zeve::Subscription moneyAchievement_;
};
