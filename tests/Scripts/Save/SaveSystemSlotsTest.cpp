// Slot previews, typed access to other slots, slot loads, the new game and the designer data.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/SceneManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using Save::SaveName;
using Save::SaveSystem;

namespace {

// A preview reads a slot's file without loading it into the game. An absent key, a location name
// that matches nothing and a file that cannot be decoded each end in a default instead of an
// error.
TEST(SaveSystemSlotsTest, PreviewReadsTheSlotAndFallsBackToDefaults) {
  SaveWorld w;
  w.Start();
  LocationDataSO seaside, city;
  seaside.locationName = "Seaside";
  city.locationName = "City";
  // The file stores the location as a name, which the preview looks up in this list. Seaside sits
  // second, so a match by position would show.
  w.world.Create("Locations").AddComponent<LocationManager>().allLocationDataSo = {&city, &seaside};

  zeve::zsv::SaveSettings slot1("SaveFile_1.zsv", "tulipbox");
  const zeve::DateTime exit = zeve::DateTime::FromParts(2025, 1, 2, 3, 4, 5);
  zeve::ZSV::Save("DailyTotalSummary.DailyTotalSummaryManager currentDay", 14, slot1);
  zeve::ZSV::Save("LocationManager-currentLocation", std::string("Seaside"), slot1);
  zeve::ZSV::Save("MailMessageManager-lastExitDateTime", exit, slot1);
  zeve::ZSV::Save("InventorySO-money", 1500, slot1);
  zeve::ZSV::Save("InventorySO-starPoint", 30, slot1);
  zeve::ZSV::Save("RestaurantNameManager-restaurantName", std::string("Tulip Box"), slot1);
  zeve::ZSV::StoreCachedFile(slot1);
  // Slot 2 decodes but holds a single key, with a name that is not in the list above; slot 3 is
  // not a save file. Both have to give the same defaults.
  zeve::ZSV::Save("LocationManager-currentLocation", std::string("Moon"), zeve::zsv::SaveSettings("SaveFile_2.zsv", "tulipbox"));
  zeve::ZSV::StoreCachedFile(zeve::zsv::SaveSettings("SaveFile_2.zsv", "tulipbox"));
  w.Put(w.SlotPath(3), "garbage");

  SaveSlotData full = w.saves->LoadSaveSlotData(1);
  EXPECT_EQ(full.currentDay, 14);
  EXPECT_EQ(full.locationData, &seaside);
  EXPECT_EQ(full.lastExitDateTime, exit);
  EXPECT_EQ(full.money, 1500);
  EXPECT_EQ(full.starPoint, 30);
  EXPECT_EQ(full.restaurantName, "Tulip Box");
  for (int slot : {2, 3}) {
    SCOPED_TRACE(slot);
    const zeve::DateTime before = zeve::DateTime::Now();
    SaveSlotData sparse = w.saves->LoadSaveSlotData(slot);
    EXPECT_EQ(sparse.currentDay, -1);
    EXPECT_EQ(sparse.locationData, nullptr) << "no location of that name";
    EXPECT_GE(sparse.lastExitDateTime, before) << "defaults to now";
    EXPECT_EQ(sparse.money, 0);
    EXPECT_EQ(sparse.restaurantName, "");
  }
  EXPECT_EQ(SaveSystem::Slot, 0);
  EXPECT_EQ(w.saves->saveSettings.path, "SaveFile_0.zsv");
}

TEST(SaveSystemSlotsTest, TypedAccessToTheCurrentFileAndToOtherSlots) {
  SaveWorld w;
  w.Start();
  w.saves->SaveData("Mail-count", 3);
  int count = 0;
  w.saves->LoadData("Mail-count", count);
  EXPECT_EQ(count, 3);
  // A missing key leaves the caller's variable as it was, so its initial value serves as the
  // default; 41 differs from the 3 stored above and from zero.
  int untouched = 41;
  w.saves->LoadData("Mail-missing", untouched);
  EXPECT_EQ(untouched, 41);
  EXPECT_EQ(w.saves->LoadData("Mail-missing", std::string("dflt")), "dflt");

  w.WriteSlot(2, 10);
  w.saves->SaveData("Mail-gift", std::vector<int>{1, 2}, 2);  // stored at once
  std::vector<int> gift;
  w.saves->LoadData("Mail-gift", gift, 2);
  EXPECT_EQ(gift, (std::vector<int>{1, 2}));
  EXPECT_EQ(w.StoredMoney(w.SlotPath(2)), 10) << "the slot's other keys stay";
  EXPECT_EQ(w.saves->saveSettings.path, "SaveFile_0.zsv");
  // A key that exists with another type is not treated as missing: asking for the stored integer
  // list as a string throws.
  std::string wrong;
  EXPECT_THROW(w.saves->LoadData("Mail-gift", wrong, 2), zeve::zsv::SaveError);
}

TEST(SaveSystemSlotsTest, LoadingASlotMakesItCurrentAndResetsFirst) {
  SaveWorld w;
  w.WriteSlot(0, 1);
  w.WriteSlot(2, 222, "1.0", 22);
  w.Start();
  // -1 can come from nothing but the reset: slot 0 holds day 1, slot 2 was written with 22 and a
  // fresh section starts at 0.
  w.day->resetValue = -1;
  w.saves->resetManagerList = {Save::SaveSectionRef(w.day)};
  // A slot without a day key: the reset value shows.
  zeve::zsv::SaveSettings s2("SaveFile_2.zsv", "tulipbox");
  // The file is read into the cache first, so that deleting one key and storing again keeps the
  // money of 222 and the version.
  zeve::ZSV::CacheFile(s2);
  zeve::ZSV::DeleteKey("savetest.CounterSection-day", s2);
  zeve::ZSV::StoreCachedFile(s2);
  w.saves->LoadSaveSlot(2);
  EXPECT_EQ(SaveSystem::Slot, 2);
  EXPECT_EQ(w.money->value, 222);
  EXPECT_EQ(w.day->value, -1);
  w.Put(w.SlotPath(2), "damaged");  // a damaged slot without backup loads nothing
  // Money is not in the reset list, so the 5 shows that no load reached it; it says nothing about
  // a reset of the day.
  w.money->value = 5;
  w.saves->LoadSaveSlot(2);
  EXPECT_EQ(w.money->value, 5);
}

TEST(SaveSystemSlotsTest, NewGameResetsTheResetListAndEverySection) {
  SaveWorld w;
  w.Start();
  w.money->resetValue = 100;
  w.day->resetValue = 1;
  w.money->value = w.day->value = 50;
  // The day is in this list and in saveDic, the money just in saveDic, so the 100 below shows that
  // NewGame also resets sections outside the list.
  w.saves->resetManagerList = {Save::SaveSectionRef(w.day)};
  w.saves->NewGame();
  EXPECT_EQ(w.money->value, 100);
  EXPECT_EQ(w.day->value, 1);
}

TEST(SaveSystemSlotsTest, DesignerDataFromASceneFile) {
  SaveWorld w;
  // The world scene's entry, as designers write it.
  auto scene = nlohmann::json::parse(R"({
    "name": "Managers",
    "children": [
      {"name": "Money", "components": [{"type": "CounterSection"}]},
      {"name": "Stations", "components": [{"type": "CounterSection"}]},
      {"name": "Dishes", "components": [{"type": "CounterSection"}]},
      {"name": "SaveSystem", "components": [{"type": "SaveSystem", "fields": {
        "enableCloudSave": false,
        "encryptionPassword": "tulipbox",
        "saveDic": [
          {"key": "MenuCollection", "object": "Managers/Dishes"},
          {"key": "InventorySo", "object": "Managers/Money"},
          {"key": 8, "object": "Managers/Stations"},
          {"key": "NoSuchSection", "object": "Managers/Money"},
          {"key": "QuestManager", "asset": "Quests"}
        ],
        "resetManagerList": [{"object": "Managers/Money"}]
      }}]}
    ]})");
  zeve::LogCapture log;
  ASSERT_NE(zeve::SceneManager::Instantiate(scene), nullptr);
  SaveSystem* s = SaveSystem::Instance;
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->enableCloudSave);
  // The scene lists MenuCollection first, then InventorySo, then 8. Iteration gives InventorySo,
  // CookingStation, MenuCollection, QuestManager: the order in the scene does not count, 8 stands
  // for CookingStation and the unknown key adds no entry.
  std::vector<SaveName> order;
  for (auto& [name, ref] : s->saveDic) order.push_back(name);
  EXPECT_EQ(order, (std::vector<SaveName>{SaveName::InventorySo, SaveName::CookingStation, SaveName::MenuCollection,
                                          SaveName::QuestManager}))
      << "dishes load after the inventory and the stations";
  EXPECT_TRUE(log.Contains("names no known section"));
  EXPECT_NE(s->GetSection(SaveName::InventorySo), nullptr);
  // An entry whose asset cannot be found stays in saveDic, as the order above shows; looking it up
  // gives null and the log names it.
  EXPECT_EQ(s->GetSection(SaveName::QuestManager), nullptr);
  EXPECT_TRUE(log.Contains("Saved section QuestManager not found: asset Quests"));
  ASSERT_EQ(s->resetManagerList.size(), 1u);
  EXPECT_EQ(s->resetManagerList[0].Resolve(), s->GetSection(SaveName::InventorySo));
}

// These strings are the names under which values sit in existing files, and they follow no single
// pattern. Changing one would make stored values count as missing on load.
TEST(SaveSystemSlotsTest, KeyMapHasTheFileFormatsKeys) {
  using Save::SaveKeys;
  EXPECT_EQ(SaveKeys::SaveVersionKey(), "Save.SaveSystem-saveVersion");
  EXPECT_EQ(SaveKeys::KeysOf(SaveName::DailyTotalSummaryManager),
            std::vector<std::string>{"DailyTotalSummary.DailyTotalSummaryManager currentDay"});
  EXPECT_EQ(SaveKeys::KeysOf(SaveName::InventorySo)[0], "InventorySO-money");
  EXPECT_EQ(SaveKeys::KeysOf(SaveName::EmployeeAppearance),
            std::vector<std::string>{"Tessarets.EmployeeData.EmployeeAppearanceSO-appearanceList"});
  EXPECT_EQ(SaveKeys::KeysOf(SaveName::ZoneSystem), std::vector<std::string>{"ZonePresetData"});
  EXPECT_EQ(SaveKeys::KeysOf(SaveName::SaveFurniture),
            (std::vector<std::string>{"furnitureSaveData-index", "furnitureSaveData"}));
  // Adding or removing a map entry changes this count, so the number has to move with it.
  EXPECT_EQ(SaveKeys::Map().size(), 18u) << "every SaveName has its keys";
}

}  // namespace
