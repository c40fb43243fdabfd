/*
 * Puts the game's shared data assets into their new-game state. OneClick runs the steps one after
 * another; most of them first reset a whole catalogue and then apply shorter lists of exceptions,
 * so the order inside a step decides the result. The changes are made in the assets themselves,
 * where other code holding them sees them. An unset asset or list entry is logged and skipped
 * while the rest goes on. SkipTutorial is separate and adds the progress of a finished tutorial.
 */
#include "Scripts/Tessarets/SetNewGame.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_ASSET(SetNewGame);

using zeve::Log;

namespace {
void Banner(const char* step) { Log::Info(std::string("========== ") + step + " =========="); }

// Runs fn on every set entry; an unset one (a name the catalogue lacks) is logged and skipped.
template <class T, class Fn>
void Each(const std::vector<zeve::DataAssetRef<T>>& list, const char* listName, Fn fn) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (T* item = list[i].get())
      fn(*item);
    else
      Log::Warning(std::string("[SetNewGame]") + listName + "[" + std::to_string(i) + "] is not set ('" + list[i].name() +
                   "'); skipped");
  }
}

// Callers must test the result for null. Only the work on that asset is skipped: the exception
// lists in the same step still run.
template <class T>
T* Required(const zeve::DataAssetRef<T>& ref, const char* name) {
  if (T* asset = ref.get()) return asset;
  Log::Warning(std::string("[SetNewGame]") + name + " is not set; its step is skipped");
  return nullptr;
}

// Level 0 goes with a locked station; the unlock lists applied afterwards raise their stations to
// level 1. The caller chooses canUnlock: true for cooking stations, false for processed ones.
void ResetStation(BaseStationInCookingZone& s, bool canUnlock) {
  s.isCanUnlock = canUnlock;
  s.isUnlock = false;
  s.isNewCanUnlock = false;
  s.isNewUnlock = false;
  s.level = 0;
}
}  // namespace

// SkipTutorial is not part of this run. It has to come afterwards, because these steps would reset
// stations, menus and ingredients it had unlocked.
void SetNewGame::OneClick() {
  SetInventory();
  SetAllMenu();
  SetCookingStation();
  SetProcessedStation();
  SetEmployeeTeam();
  SetFurnitureManageSo();
  SetLevelManageSo();
  SetEmployeeAppearancePartData();
  Log::Info("========== Finish ==========");
}

void SetNewGame::SetInventory() {
  Banner("SetInventory");
  if (InventorySO* inventory = Required(inventorySo, "inventorySo")) {
    inventory->InitValue();
    Log::Info("SetInventory : Init Value");
    for (IngredientDataGroup& entry : inventory->allIngredientData) {
      IngredientData* ingredient = entry.ingredientDataSO.get();
      // Infinite ingredients keep their amounts and flags. An entry whose ingredient is unset does
      // not stop here: its amounts are still cleared below, and only the flags are passed over.
      if (ingredient && ingredient->isInfiniteIngredient) continue;
      entry.availableAmount = 0;
      entry.reserveAmount = 0;
      if (ingredient) {
        ingredient->isUnlock = false;
        ingredient->isNew = false;
      }
    }
    Log::Info("SetInventory : Reset Ingredient");
  }
  // This has to follow the reset, which would lock an ingredient not yet marked infinite. After
  // this call the mark is set, so a later reset in the same session passes over it.
  Each(infiniteIngredientList, "infiniteIngredientList", [](IngredientData& i) {
    i.isInfiniteIngredient = true;
    i.isUnlock = true;
  });
  Log::Info("SetInventory : Infinite Ingredient");
  // isNew stays as the reset left it, so a starting ingredient is not marked as new.
  Each(unlockIngredientList, "unlockIngredientList", [](IngredientData& i) { i.isUnlock = true; });
  Log::Info("SetInventory : Unlock Ingredient");
}

void SetNewGame::SetAllMenu() {
  Banner("SetAllMenu");
  // Menus start at level 1 even while locked, unlike stations, which start at 0.
  if (MenuCollection* menus = Required(menuCollection, "menuCollection"))
    Each(menus->menuList, "menuList", [](MenuData& m) {
      m.isAvailableForSale = true;
      m.isUnlock = false;
      m.isNew = false;
      m.isFavorite = false;
      m.level = 1;
    });
  Log::Info("SetAllMenu : Reset Menu");
  // Runs after the reset, which locks every menu in the collection. The list is applied even when
  // the collection is unset.
  Each(unlockMenuList, "unlockMenuList", [](MenuData& m) { m.isUnlock = true; });
  Log::Info("SetAllMenu : Unlock Menu");
}

void SetNewGame::SetCookingStation() {
  Banner("SetCookingStation");
  Each(cookingStationDataSoList, "cookingStationDataSoList", [](CookingStationDataSO& s) { ResetStation(s, true); });
  Log::Info("SetCookingStation : Reset Station");
  // A station in both lists ends unlocked at level 1; in the reverse order the reset would put it
  // back to locked and level 0.
  Each(unlockCookingStationDataSoList, "unlockCookingStationDataSoList", [](CookingStationDataSO& s) {
    s.isUnlock = true;
    s.level = 1;
  });
  Log::Info("SetCookingStation : Unlock Station");
}

void SetNewGame::SetProcessedStation() {
  Banner("SetProcessedStation");
  Each(processedStationDataSoList, "processedStationDataSoList", [](ProcessedStationDataSO& s) { ResetStation(s, false); });
  Log::Info("SetProcessedStation : Reset Station");
  // As with cooking stations, the exceptions must follow the reset, which would otherwise take
  // their level back to 0.
  Each(isUnlockProcessedStationDataSoList, "isUnlockProcessedStationDataSoList", [](ProcessedStationDataSO& s) {
    s.isUnlock = true;
    s.level = 1;
  });
  Log::Info("SetProcessedStation : Unlock Station");
}

void SetNewGame::SetEmployeeTeam() {
  Banner("SetEmployeeTeam");
  EmployeeTeamSO* team = Required(employeeTeam, "employeeTeam");
  if (!team) return;
  // The team is rebuilt first, so the refill below reaches the employees who are in the lists
  // after that call.
  team->NewGameInitData();
  Log::Info("SetEmployeeTeam : New Team");
  // The loop goes over pointers to the two lists, so the team's own employees are changed and not
  // copies.
  for (auto* list : {&team->activeEmployeeList, &team->inventoryEmployeeList})
    for (EmployeeData& employee : *list) employee.taskAmount = refilledTaskAmount;
  Log::Info("SetEmployeeTeam : Refill Task Amount");
}

void SetNewGame::SetFurnitureManageSo() {
  Banner("SetFurnitureManageSo");
  // The rule here is open unless listed: the whole catalogue is unlocked, then the quest pieces
  // are locked again.
  if (auto* catalogue = Required(furnitureManageSo, "furnitureManageSo"))
    Each(catalogue->allFurnitureBaseSo, "allFurnitureBaseSo", [](Tessarets::FurnitureData::FurnitureBaseSO& f) {
      f.furnitureColorIndex = 0;
      f.isUnlock = true;
    });
  Log::Info("SetFurnitureManageSo : Unlock Furniture");
  // Has to come second, or the general unlock would open the quest pieces. A piece in both lists
  // ends with isUnlock false and isQuest true.
  Each(setIsUnlockFurnitureList, "setIsUnlockFurnitureList", [](Tessarets::FurnitureData::FurnitureBaseSO& f) {
    f.isUnlock = false;
    f.isQuest = true;
  });
  Log::Info("SetFurnitureManageSo : Quest Furniture");
}

void SetNewGame::SetLevelManageSo() {
  Banner("SetLevelManageSo");
  // One reset serves the three lists, so fences, floors and walls start alike: first colour
  // variant, unlocked. The farm's styles are not passed to it.
  auto reset = [](Tessarets::LevelData::TileBaseSO& t) {
    t.currentColorIndex = 0;
    t.isUnlock = true;
  };
  if (auto* levels = Required(levelManageSO, "levelManageSO")) {
    Each(levels->fenceListSO, "fenceListSO", reset);
    Each(levels->floorListSO, "floorListSO", reset);
    Each(levels->wallListSO, "wallListSO", reset);
  }
  Log::Info("SetLevelManageSo : Unlock Tile");
  // Locks the quest styles after the general unlock; the colour variant stays at the 0 set above.
  Each(setIsUnlockLevelList, "setIsUnlockLevelList", [](Tessarets::LevelData::TileBaseSO& t) {
    t.isUnlock = false;
    t.isQuest = true;
  });
  Log::Info("SetLevelManageSo : Quest Tile");
}

void SetNewGame::SetEmployeeAppearancePartData() {
  Banner("SetEmployeeAppearancePartData");
  using Tessarets::EmployeeData::EmployeeAnimationPartData;
  // Looks work the other way round from furniture and tiles: each part starts locked but open to
  // unlocking, and the lists below name the exceptions.
  if (auto* looks = Required(employeeAppearanceSo, "employeeAppearanceSo"))
    for (auto& entry : looks->appearanceList)
      for (const auto& ref : entry.value)
        if (EmployeeAnimationPartData* part = ref.get()) {  // empty entries are normal here
          Log::Info("bodyPart : " + part->id);
          part->isUnlock = false;
          part->isCanUnlock = true;
        }
  // Follows the general lock, which would otherwise close the starting parts again.
  Each(unlockPartDataList, "unlockPartDataList", [](EmployeeAnimationPartData& p) { p.isUnlock = true; });
  Log::Info("SetEmployeeAppearancePartData : Unlock Part");
  // Only isCanUnlock and isQuest change here, so a part that is also in the unlock list stays
  // unlocked.
  Each(setIsCanUnlockPartDataList, "setIsCanUnlockPartDataList", [](EmployeeAnimationPartData& p) {
    p.isCanUnlock = false;
    p.isQuest = true;
  });
  Log::Info("SetEmployeeAppearancePartData : Quest Part");
}

// Each block depends on its own reference only, so an unset one does not hold back the others. The
// flags are written straight into the assets, without the unlock window.
void SetNewGame::SkipTutorial() {
  if (auto* s = Required(skipTutorialLvCookingStationDataSo, "skipTutorialLvCookingStationDataSo")) {
    s->isCanUnlock = true;
    s->isUnlock = true;
    // The cooking station goes to level 2, one above the level a starting station gets, while the
    // processed station below goes to 1.
    s->level = 2;
  }
  if (auto* s = Required(skipTutorialLvProcessedStationDataSo, "skipTutorialLvProcessedStationDataSo")) {
    s->isCanUnlock = true;
    s->isUnlock = true;
    s->level = 1;
  }
  // This station is only offered, not given: isUnlock and level keep their values.
  if (auto* s = Required(skipTutorialCanUnlockProcessedStationDataSo, "skipTutorialCanUnlockProcessedStationDataSo")) {
    s->isCanUnlock = true;
    s->isNewCanUnlock = true;
  }
  if (auto* i = Required(skipTutorialUnlockIngredientData, "skipTutorialUnlockIngredientData")) {
    i->isUnlock = true;
    // Unlike the starting ingredients, this one is marked new, and so is the menu below.
    i->isNew = true;
  }
  if (auto* m = Required(skipTutorialUnlockMenuData, "skipTutorialUnlockMenuData")) {
    m->isUnlock = true;
    m->isNew = true;
  }
  // The money goes through the running inventory manager and not into an asset, so this step is
  // passed over when no manager exists.
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->AddMoney(skipTutorialMoneyAmount);
  // A window laid over the whole monitor takes the strip layout again after the reset.
  if (WindowController::Instance && WindowController::Instance->isFullscreen)
    if (UIPhone* phone = UIPhone::Instance) phone->EnableFullScreenMode();
}
