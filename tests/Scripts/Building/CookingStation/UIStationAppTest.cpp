// The kitchen app on the real building system, inventory and save system: what its tabs list, the
// look reset, picks at the copy limit, buying and levelling stations from a row or the panel, the
// close with its kitchen check and saves, the marks, the tutorial, the look buttons and the
// station's time texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/UI/ColorSelectFurnitureSlot.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UapgradeStationUI/ColorSelectStationSlot.h"
#include "Scripts/UI/Phone/UapgradeStationUI/DescriptionInCookingStation.h"
#include "Scripts/UI/Phone/UapgradeStationUI/StationTimeText.h"
#include "Scripts/UI/Phone/UapgradeStationUI/UIStationSlot.h"
#include "tests/Scripts/Building/System/BuildingSaveWorld.h"

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;
using Tessarets::FurnitureData::FurnitureData;
using nlohmann::json;

// Passing `{}` for components or children yields a null json value, not an empty array, so both
// are normalised here; otherwise `components.begin()` and the insert below would not work on a
// plain list. RectTransform goes in front of whatever components the caller names.
json Node(const std::string& name, json components = json::array(), json children = json::array(), bool active = true) {
  if (!components.is_array()) components = json::array();
  if (!children.is_array()) children = json::array();
  components.insert(components.begin(), json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}
json ButtonNode(const std::string& name, json children = json::array()) {
  return Node(name, {{{"type", "CustomButton"}}}, children);
}
json TextNode(const std::string& name) { return Node(name, {{{"type", "Text"}}}); }

// The kitchen app as a scene lays it out: tool bar, three tabs, the shared list, the rows, the
// panel with six look buttons (the sixth labelled "VI" by its designer).
json AppTemplate() {
  // `looks` holds the nodes and `lookRefs` the paths to them, built in the same loop so that entry
  // i of the panel's `colorSelectList` is node Li. The paths start at the panel, which is why they
  // pass through `./Looks/`.
  json looks = json::array(), lookRefs = json::array();
  for (int i = 0; i < 6; ++i) {
    const std::string name = "L" + std::to_string(i);
    // The first five labels start as "?" so a test can tell a numeral the code wrote from the text
    // the template came with; the sixth starts as "VI" and is expected to keep it.
    json label = Node("B", {{{"type", "CustomButton"}}, {{"type", "Text"}, {"fields", {{"text", i == 5 ? "VI" : "?"}}}}});
    // Look buttons start inactive, so a test that finds one shown knows the panel switched it on.
    looks.push_back(Node(name, {{{"type", "ColorSelectStationSlot"}, {"fields", {{"customButton", "./B"}, {"image", "./Bg"}}}}},
                         {Node("Bg", {{{"type", "Image"}}}), label}, false));
    lookRefs.push_back("./Looks/" + name);
  }
  // The palette choice is its own button (`customButton` is "."), with four images for the colours
  // of one palette. It stays inactive because it serves as the template for the panel's pool of
  // choices.
  json swatch = Node("Swatch",
                     {{{"type", "CustomButton"}},
                      {{"type", "ColorSelectFurnitureSlot"},
                       {"fields", {{"customButton", "."}, {"furnitureImageList", {"./C0", "./C1", "./C2", "./C3"}}}}}},
                     {Node("C0", {{{"type", "Image"}}}), Node("C1", {{{"type", "Image"}}}), Node("C2", {{{"type", "Image"}}}),
                      Node("C3", {{{"type", "Image"}}})},
                     false);
  // Paths beginning with "./" are resolved from the Description node itself. The inactive colour
  // #808080 is the grey, 128 per channel, that the look button test compares with.
  json panel = Node("Description",
                    {{{"type", "DescriptionInCookingStation"},
                      {"fields",
                       {{"panel", "."}, {"buildingTab", "./Kind"}, {"upgradeTab", "./Station"}, {"furnitureNameText", "./Name"},
                        {"buildingCostText", "./Cost"}, {"durationText", "./Duration"}, {"colorSelectParent", "./Looks"},
                        {"colorSelectList", lookRefs}, {"buyButton", "./Buy"}, {"buyButtonText", "./Buy/Label"},
                         {"limitText", "Limit"}, {"activeColor", "#FFFFFF"}, {"inactiveColor", "#808080"},
                        {"colorDecorationSelectParent", "./Palette"}, {"colorDecorationSelectTemplate", "./Palette/Swatch"}}}}},
                    {Node("Kind"), Node("Station"), TextNode("Name"), TextNode("Cost"), TextNode("Duration"),
                     Node("Looks", {}, looks), ButtonNode("Buy", {TextNode("Label")}), Node("Palette", {}, {swatch})},
                    false);
  // `upgradeCostText` and `costPriceGroup` share the Price node, and `levelGroup` and `levelText`
  // share Level, so hiding a group hides its text too. The three strings are localisation keys, so
  // tests compare against `LocalizedString` of the same key.
  json row = Node("RowTemplate",
                  {{{"type", "UIStationSlot"},
                    {"fields",
                     {{"button", "./Button"}, {"unlockButton", "./Buy"}, {"unlockButtonText", "./Buy/Label"},
                      {"upgradeCostText", "./Price"}, {"costPriceGroup", "./Price"}, {"levelGroup", "./Level"},
                      {"levelText", "./Level"}, {"stationNameText", "./Name"}, {"newImageObject", "./New"},
                      {"unlockString", "Unlock"}, {"upgradeString", "Upgrade"}, {"maxString", "Max"}}}}},
                  {ButtonNode("Button"), ButtonNode("Buy", {TextNode("Label")}), TextNode("Price"), TextNode("Level"),
                   TextNode("Name"), Node("New")},
                  false);
  // The Amount node starts inactive, so the placed count badge is hidden until a count is drawn.
  json slot = Node("SlotTemplate",
                   {{{"type", "UIFurnitureSlot"}, {"fields", {{"button", "./Button"}, {"furniturePriceText", "./Price"},
                                                              {"newObject", "./New"}, {"amountObject", "./Amount"},
                                                              {"amountText", "./Amount/Text"}, {"limitText", "Limit"}}}}},
                   {ButtonNode("Button"), TextNode("Price"), Node("New"), Node("Amount", {}, {TextNode("Text")}, false)}, false);
  // The order of the names in `buildingSubGroup` and `decorationSubGroup` matches the order in
  // which the tabs list their kinds. PreparationCounter stands in both groups, which is how the
  // mill's counter turns up on the decoration tab even while its station is locked.
  json fields = {{"panel", "./Panel"},
                 {"removeFurnitureButton", "./Panel/Sell"},
                 {"moveFurnitureButton", "./Panel/Move"},
                 {"copyFurnitureButton", "./Panel/Copy"},
                 {"flipFurnitureButton", "./Panel/Flip"},
                 {"clearFurnitureButton", "./Panel/Clear"},
                 {"cookingStationManageSO", "KitchenStations"},
                 {"furnitureManageSo", "FurnitureManageSo"},
                 {"buildingSubGroup", {"CookingCounter", "PreparationCounter", "Fridge", "FoodDeliver"}},
                 {"decorationSubGroup", {"FloorDecoration", "PreparationCounter"}},
                 {"furnitureSlotTemplate", "./SlotTemplate"},
                 {"buildingTab", "./Panel/Building"},
                 {"buildingContainer", "./Panel/Building/Content"},
                 {"stationSlotTemplate", "./RowTemplate"},
                 {"upgradeTab", "./Panel/Upgrade"},
                 {"upgradeContainer", "./Panel/Upgrade"},
                 {"upgradeButton", "./Panel/Tabs/Upgrade"},
                 {"buildingButton", "./Panel/Tabs/Building"},
                 {"decorationButton", "./Panel/Tabs/Decoration"},
                 {"upgradeNotificationObject", "./Panel/Tabs/Upgrade/New"},
                 {"buildingNotificationObject", "./Panel/Tabs/Building/New"},
                 {"descriptionInCookingStation", "./Panel/Description"},
                 {"cookingStationDataSOForTutorial", "Oven"},
                 {"processedStationDataSOForTutorial", "Mill"}};
  // The main panel starts inactive, as the app is closed until `OpenUI`. The row and slot
  // templates are siblings of the panel rather than children of the containers, so they do not
  // count as list entries.
  return Node("UIStation", {{{"type", "UIStation"}, {"fields", fields}}},
              {Node("Panel", {},
                    {ButtonNode("Sell"), ButtonNode("Move"), ButtonNode("Copy"), ButtonNode("Flip"), ButtonNode("Clear"),
                     Node("Tabs", {}, {ButtonNode("Upgrade", {Node("New")}), ButtonNode("Building", {Node("New")}),
                                       ButtonNode("Decoration")}),
                     Node("Upgrade"), Node("Building", {}, {Node("Content")}), panel},
                    false),
               row, slot});
}

// Records the order sections are saved in.
struct SectionRecorder : Save::ISaveAndLoad {
  // Keeps a reference to the caller's vector, not a copy: several recorders write into one list,
  // which is what makes their relative order visible. The vector has to outlive the recorders.
  SectionRecorder(std::vector<int>& order, int name) : order(order), name(name) {}
  void NewGameInitData() override {}
  void Save(bool) override { order.push_back(name); }
  void Load() override {}
  std::vector<int>& order;
  int name;
};

// Two pictures are enough for three looks: the oven's counter uses A, B, A. Looks are therefore
// told apart by their index and not by their picture.
const char* kSvgA = "Furniture/Table/101_Table_Round_0.svg";
const char* kSvgB = "Furniture/Table/101_Table_Round_1.svg";

// Fixture that puts three stations, their counters and some decoration kinds into the building
// world, then instantiates the app below the phone. Data is registered before the app is created,
// because the app's fields refer to those assets by name and its start-up checks read them. Tests
// set station fields directly to reach a state, then drive the app through its buttons, events or
// page methods.
class UIStationAppTest : public ::testing::Test, public buildingtest::BuildingSaveWorld {
 protected:
  // The oven's numbers recur in the tests: 100 to unlock, then 50 from level 1 to 2 and 60 from
  // level 2 to 3, where `maxLevel` ends it, so the 70 is not charged. One entry in `priceList`
  // means one counter may stand. `upgradeKitchen` {2, 3} opens look 1 at level 2 and look 2 at
  // level 3.
  UIStationAppTest() {
    // Stations first (their counters name them), then the kitchen kinds.
    Add({{"type", "CookingStationDataSO"}, {"name", "Oven"},
         {"fields", {{"isCanUnlock", true}, {"priceUnlock", 100}, {"maxLevel", 3}, {"upgradeKitchen", {2, 3}},
                     {"priceList", {30}},
                     {"upgradeProperties", {{{"upgradePrice", 50}, {"interactDuration", -1.5}},
                                            {{"upgradePrice", 60}, {"interactDuration", -0.25}},
                                            {{"upgradePrice", 70}, {"interactDuration", -2}}}}}}});
    // The mill has no `isCanUnlock`, so it is not offered until a test calls `SetCanUnlock` or
    // sets the flag. Its first level changes the time by 0, which exercises the zero forms of the
    // time text.
    Add({{"type", "ProcessedStationDataSO"}, {"name", "Mill"},
         {"fields", {{"priceUnlock", 40}, {"maxLevel", 2}, {"priceList", {20}},
                     {"upgradeProperties", {{{"upgradePrice", 25}, {"interactDuration", 0}}, {{"upgradePrice", 0}}}}}}});
    // Damaged: no counter kind, one level of data for four levels.
    Add({{"type", "CookingStationDataSO"}, {"name", "Grill"},
         {"fields", {{"isCanUnlock", true}, {"maxLevel", 4}, {"priceUnlock", 10},
                     {"upgradeProperties", {{{"upgradePrice", 5}, {"interactDuration", -1}}}}}}});
    // The three entries of `furnitureSpriteList` give the oven's counter looks 0 to 2, matching
    // the two levels in the station's `upgradeKitchen` plus the starting look.
    Add({{"type", "CookingCounterSO"}, {"name", "211_Oven"},
         {"fields", {{"furnitureCategoryBase", "CookingCounter"}, {"cookingStationDataSo", "Oven"}, {"isKitchen", true},
                     {"zoneCanPlace", {"Kitchen"}}, {"furnitureSpriteList", {kSvgA, kSvgB, kSvgA}}}}});
    Add({{"type", "PreparationCounterSO"}, {"name", "221_Mill"},
         {"fields", {{"furnitureCategoryBase", "PreparationCounter"}, {"processedStationData", "Mill"}, {"isKitchen", true},
                     {"zoneCanPlace", {"Kitchen"}}}}});
    Add({{"type", "FoodDeliverSO"}, {"name", "131_Pass_Kitchen"},
         {"fields", {{"furnitureCategoryBase", "FoodDeliver"}, {"price", 15}, {"isKitchen", true}, {"zoneCanPlace", {"Kitchen"}}}}});
    // Herbs and Jar tie at 10 to show that equal prices keep catalogue order, and Star costs no
    // money but 2 stars to show that star kinds follow the money kinds.
    for (auto [name, price, stars] : {std::tuple{"K_Shelf", 30, 0}, {"K_Herbs", 10, 0}, {"K_Star", 0, 2}, {"K_Jar", 10, 0}})
      Add({{"type", "FloorDecorationSO"}, {"name", name},
           {"fields", {{"furnitureCategoryBase", "FloorDecoration"}, {"price", price}, {"starPrice", stars},
                       {"isKitchen", true}, {"zoneCanPlace", {"Kitchen"}}}}});
    Add({{"type", "CookingStationManageSO"}, {"name", "KitchenStations"},
         {"fields", {{"cookingStationList", {"Oven", "Grill"}}, {"processedStationList", {"Mill"}}}}});
    oven = A<BaseStationInCookingZone>("Oven");
    mill = A<BaseStationInCookingZone>("Mill");
    // The counters name their stations in their data; the link back from station to counter is set
    // by hand here. Grill gets none, which is the damaged state the last test expects to see
    // logged.
    oven->furnitureBaseSo = A<FurnitureBaseSO>("211_Oven");
    mill->furnitureBaseSo = A<FurnitureBaseSO>("221_Mill");
    // The registry counts the counters of the stations it found at its start.
    for (BaseStationInCookingZone* s : {oven, mill, A<BaseStationInCookingZone>("Grill")}) registry->stationInKitchenDic.try_emplace(s);
    auto* catalogue = A<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");
    // Builds one catalogue record: the template path plus the kinds in the order given. That order
    // is the tie-break the decoration tab falls back on, so changing it changes the expected
    // lists.
    auto record = [](const char* templ, std::vector<const char*> kinds) {
      FurnitureData data;
      data.furnitureList = {templ};
      for (const char* kind : kinds) data.furnitureSoList.emplace_back(A<FurnitureBaseSO>(kind));
      return data;
    };
    catalogue->allFurnitureDictionary[FurnitureCategoryBase::CookingCounter] = record("Furniture/CookingCounter", {"211_Oven"});
    catalogue->allFurnitureDictionary[FurnitureCategoryBase::PreparationCounter] =
        record("Furniture/PreparationCounter", {"221_Mill"});
    catalogue->allFurnitureDictionary[FurnitureCategoryBase::FoodDeliver] = record("Furniture/FoodDeliver", {"131_Pass_Kitchen"});
    // Shelf and Star are deliberately listed ahead of Herbs and Jar, so a tab that merely copied
    // the catalogue would fail the sorting test. The lamp is included as a kind that the kitchen
    // app has to leave out.
    catalogue->allFurnitureDictionary[FurnitureCategoryBase::FloorDecoration] =
        record("Furniture/FloorDecoration", {"301_Floor_Lamp", "K_Shelf", "K_Star", "K_Herbs", "K_Jar"});

    achievements = &Manager<AchievementManager>();
    // Stores the type of each achievement notice as a number, in arrival order, so a test can
    // compare a whole sequence. The handler writes to a member of this fixture, so the
    // subscription is kept beside it in `notices`.
    notices = achievements->updateAchievement.Subscribe(
        [this](AchievementManager::AchievementType type, AchievementManager::AchievementObject) {
          noticed.push_back(static_cast<int>(type));
        });
    // Has to come after the assets, the station links and the catalogue are in place: the messages
    // about Grill's data are already in the log when a test body starts.
    app = zeve::SceneManager::Instantiate(AppTemplate(), &phone->gameObject(), &scene())->GetComponent<UI::UIStation>();
    // The panel needs its way back to the app so that a purchase made there also redraws the
    // station's row.
    app->Description()->uiStation = app;
    phone->uiStationPath = "UIStation";
    // Starts from a closed building system, so that a test that finds `isOpen` set knows the app
    // opened it.
    building->isOpen = false;
    Step();
  }
  // A separate void function because ASSERT macros return from the function they stand in and
  // cannot be used in a constructor. A failure is recorded and ends this call, not the
  // constructor, so later lines may still run on a missing asset.
  void Add(const json& item) { ASSERT_NE(zeve::AssetDatabase::Add(item, "kitchen test"), nullptr) << item.dump(); }

  // Returns the shown entries in list order, which lets one comparison check both membership and
  // sorting. Dead references and inactive slots are skipped, since the list may hold slots that
  // the current tab does not use.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (auto& ref : app->furnitureSlotList)
      if (UI::UIFurnitureSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) names.push_back(slot->furniture->name());
    return names;
  }
  // Same idea for the station rows: a row that exists but is hidden, such as that of a station not
  // yet offered, is left out.
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (auto& ref : app->cookingStationList)
      if (UI::UIStationSlot* row = ref.get(); row && row->gameObject().activeSelf()) names.push_back(row->GetBaseStation()->name());
    return names;
  }
  UI::UIStationSlot* Row(BaseStationInCookingZone* s) { return app->GetStationSlot(s); }
  CustomButton* BuyOf(UI::UIStationSlot* row) { return row->unlockButton.Get(*row); }
  // Scene references are resolved relative to the component that owns them, so the owner has to be
  // passed along with the reference.
  std::string TextOf(zeve::SceneRef<zeve::Text>& ref, const zeve::Component& owner) { return ref.Get(owner)->text(); }
  UI::DescriptionInCookingStation* Panel() { return app->Description(); }
  // Raises the click event itself, without asking whether the button is interactable. A click on a
  // disabled button therefore still reaches the handler, which is how the tests reach the
  // handler's own guard at the top level.
  void Click(CustomButton* b) { b->onClick.Invoke(); }
  CustomButton* TabButton(zeve::SceneRef<CustomButton>& ref) { return ref.Get(*app); }
  // Call this before `app->OpenUI()`: the tutorial's restrictions are expected from the first
  // opening on. The phone finds the object by the path set here, so the name and the path have to
  // agree.
  UI::UITutorial* StartTutorial() {
    auto* tutorial = &Create("Tutorial", &phone->gameObject()).AddComponent<UI::UITutorial>();
    tutorial->IsTutorial = true;
    phone->tutorialUIPath = "Tutorial";
    return tutorial;
  }
  // Buys a station without going through a row or the panel. The offer flag is set first because
  // the mill starts out not offered. The station also counts as newly bought afterwards, which the
  // mark test relies on.
  void Buy(BaseStationInCookingZone* s) {
    s->isCanUnlock = true;
    s->Unlock();
  }

  BaseStationInCookingZone* oven = nullptr;
  BaseStationInCookingZone* mill = nullptr;
  AchievementManager* achievements = nullptr;
  zeve::Subscription notices;
  std::vector<int> noticed;
  UI::UIStation* app = nullptr;
  // As a member it is constructed before the constructor body runs, so it also catches what the
  // app logs while it is being set up; the damaged data test depends on that.
  zeve::LogCapture log;
};

// The lists are compared in full, so order counts. On the decoration tab Herbs and Jar (10) come
// before Shelf (30), then Star; the mill's counter ends the list, as PreparationCounter is the
// second decoration group.
TEST_F(UIStationAppTest, TheBuildingTabListsBoughtStationsCountersAndTheDecorationTabTheRestByPrice) {
  struct Case {
    bool millBought;
    std::vector<std::string> building, decoration;
  } const cases[] = {
      // A locked station's counter stays off the building tab; the decoration tab lists it all the same.
      {false, {"211_Oven", "151_Fridge_Test", "131_Pass_Kitchen"}, {"K_Herbs", "K_Jar", "K_Shelf", "K_Star", "221_Mill"}},
      {true, {"211_Oven", "221_Mill", "151_Fridge_Test", "131_Pass_Kitchen"}, {"K_Herbs", "K_Jar", "K_Shelf", "K_Star", "221_Mill"}},
  };
  Buy(oven);
  app->OpenUI();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.millBought);
    // Buying is not undone between cases, so the case with the locked mill has to run first. The
    // purchase happens while the app is open, and the click on the tab that follows rebuilds the
    // list.
    if (c.millBought) Buy(mill);
    Click(TabButton(app->buildingButton));
    EXPECT_EQ(Listed(), c.building);
    // The button of the open tab is disabled, which marks it as the current one.
    EXPECT_FALSE(TabButton(app->buildingButton)->interactable());
    Click(TabButton(app->decorationButton));
    EXPECT_EQ(Listed(), c.decoration) << "money kinds by price (ties in catalogue order), then star kinds; the diner lamp never";
  }
}

// The look index is the number of entries in `upgradeKitchen` that the level has reached. With {3,
// 5}, level 1 reaches none and gives look 0, level 3 gives 1 and level 5 gives 2.
TEST_F(UIStationAppTest, TheBuildingTabGivesEachCounterTheNewestLookItsLevelAllows) {
  oven->upgradeKitchen = {3, 5};
  oven->maxLevel = 5;
  Buy(oven);
  app->OpenUI();
  for (auto [level, look] : {std::pair{1, 0}, {3, 1}, {5, 2}}) {
    oven->level = level;
    // Starts look 0 from index 2 and look 2 from index 0, so the reset has to be able to move the
    // choice both down and up.
    oven->furnitureBaseSo->furnitureColorIndex = 2 - look;  // a look chosen before
    app->OpenBuildingPage();
    EXPECT_EQ(oven->furnitureBaseSo->furnitureColorIndex, look) << "level " << level;
  }
}

// Copying opens the building tab, and that resets the look to the newest one, 2 at level 3. The
// copied piece has look 1, so the copied look has to be applied after the reset; applied before
// it, the copy would come out in look 2.
TEST_F(UIStationAppTest, ACopiedCounterKeepsTheCopiedLookWhenItsTabResetsTheLooks) {
  Buy(oven);
  oven->level = 3;  // newest look: 2
  Furniture::BaseClass::FurnitureBase* placed = Spawn("CookingCounter", "211_Oven", 12, 0);
  placed->colorIndex = 1;
  // Two prices allow two counters. One already stands, and with the single price from the fixture
  // the copy would be refused at the limit.
  oven->priceList = {30, 30};
  app->OpenUI();
  app->SelectFurnitureButtonByCopy(placed);
  EXPECT_EQ(oven->furnitureBaseSo->furnitureColorIndex, 1);
  EXPECT_TRUE(app->isSelectFurniture);
  EXPECT_EQ(building->previewFurnitureBaseSo.get(), oven->furnitureBaseSo.get());
}

// One price means one counter, and one is placed before the click. The refusal has to leave no
// trace: no selection, no preview and no new piece in the registry.
TEST_F(UIStationAppTest, ACounterAtItsLimitIsRefusedWithItsEntryPressed) {
  Buy(oven);
  Spawn("CookingCounter", "211_Oven", 12, 0);
  app->OpenUI();
  Click(TabButton(app->buildingButton));
  UI::UIFurnitureSlot* entry = app->GetUIFurnitureSlot(oven->furnitureBaseSo.get());
  ASSERT_NE(entry, nullptr);
  const size_t pieces = registry->allFurniture.size();
  Click(entry->Button());
  EXPECT_TRUE(log.Contains("[UIPhone]Warning: KitchenStationLimit"));
  EXPECT_FALSE(entry->Button()->interactable()) << "the entry shows as pressed";
  EXPECT_FALSE(app->isSelectFurniture);
  EXPECT_EQ(building->previewFurnitureBaseSo.get(), nullptr);
  EXPECT_EQ(registry->allFurniture.size(), pieces);
  // At the limit the panel writes the limit text where the price would stand.
  app->ShowBuildingDescription(nullptr, oven->furnitureBaseSo.get());
  EXPECT_EQ(TextOf(Panel()->buildingCostText, *Panel()), zeve::LocalizedString("Limit").ToString());
}

// Runs the purchase through both buttons and checks the purse, the level and the row after each.
// The short cases are one coin under the price (99 for 100, 49 for 50), and "panel upgrade" has
// exactly the 60 that level 2 asks for, so a full purse is not needed beyond the price. At the top
// nothing is charged and no money warning appears.
TEST_F(UIStationAppTest, ARowOrThePanelBuysAStationAndItsLevelsNeverPastTheTop) {
  struct Case {
    const char* what;
    bool panel;
    int money, levelBefore;
    int moneyAfter, levelAfter;
    bool warned;
  } const cases[] = {
      {"unlock paid", false, 150, 0, 50, 1, false},
      {"unlock short", false, 99, 0, 99, 0, true},
      {"upgrade paid", false, 80, 1, 30, 2, false},
      {"upgrade short", false, 49, 1, 49, 1, true},
      {"at the top", false, 500, 3, 500, 3, false},
      {"panel unlock", true, 150, 0, 50, 1, false},
      {"panel upgrade", true, 60, 2, 0, 3, false},
      {"panel at the top", true, 500, 3, 500, 3, false},
  };
  app->OpenUI();
  UI::UIStationSlot* row = Row(oven);
  ASSERT_NE(row, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // `isUnlock` and `level` are set together because a level above 0 belongs to a bought station.
    // Writing the fields bypasses the app, so the row has to be redrawn by `UpdateItem` before the
    // click.
    oven->isUnlock = c.levelBefore > 0;
    oven->level = c.levelBefore;
    row->UpdateItem(false);
    inventory->inventorySO->money = c.money;
    noticed.clear();
    log.Clear();
    if (c.panel) {
      // The panel buys for the station it last described, so the description has to be set before
      // `OnClick`.
      Panel()->SetUpgradeDescription(oven);
      Panel()->OnClick();
    } else {
      Click(BuyOf(row));
    }
    EXPECT_EQ(Money(), c.moneyAfter);
    EXPECT_EQ(oven->level, c.levelAfter);
    EXPECT_EQ(log.Contains("[UIPhone]Warning: NotEnoughMoney"), c.warned);
    // The row shows the station as it is now, whichever button bought.
    EXPECT_EQ(TextOf(row->levelText, *row), std::to_string(c.levelAfter));
    const bool top = c.levelAfter == 3;
    EXPECT_EQ(BuyOf(row)->interactable(), !top);
    EXPECT_EQ(TextOf(row->unlockButtonText, *row),
              zeve::LocalizedString(c.levelAfter == 0 ? "Unlock" : top ? "Max" : "Upgrade").ToString());
    if (!top) {
      // The price shown is that of the next step, read from entry level - 1: level 1 shows 50 and
      // level 2 shows 50 + 10 = 60. A locked station shows its unlock price of 100.
      EXPECT_EQ(TextOf(row->upgradeCostText, *row), std::to_string(c.levelAfter == 0 ? 100 : 50 + 10 * (c.levelAfter - 1)));
    }
    // Upgrade then Unlock from the row, paid or not; none from the panel.
    EXPECT_EQ(noticed, (c.panel ? std::vector<int>{} : std::vector<int>{3, 2}));
  }
}

// A close with the café shut scans the kitchen first and is refused with a warning if the fridge
// or the pass is lacking. A refused close saves nothing and leaves the app and the building system
// open, so the player can still place what is needed.
TEST_F(UIStationAppTest, ClosingSavesStationsPurseAndMenuOnlyWhenTheKitchenHasAFridgeAndAPass) {
  std::vector<int> order;
  // The three recorders share `order`, so {8, 4, 10} reads as stations, purse, menu. The layout
  // section is registered as well but is no recorder, so it does not show up in that list.
  SectionRecorder stations(order, 8), purse(order, 4), menu(order, 10);
  saves->saveDic = {{Save::SaveName::CookingStation, Save::SaveSectionRef(&stations)},
                    {Save::SaveName::InventorySo, Save::SaveSectionRef(&purse)},
                    {Save::SaveName::MenuCollection, Save::SaveSectionRef(&menu)},
                    {Save::SaveName::SaveFurniture, Save::SaveSectionRef(layout)}};
  Zone::Data::ZoneData* kitchen = zones->GetZoneData(Zone::ShopZone::Kitchen);
  struct Case {
    bool fridge, pass, cafeOpen;
    const char* warning;
    bool closes;
  } const cases[] = {
      {false, true, false, "NeedFridgeKitchen", false},
      {true, false, false, "NeedFoodDeliveryKitchen", false},
      {true, true, false, nullptr, true},
      {true, true, true, nullptr, true},  // an open café closes at once, without a rescan
  };
  TimeCircleManager* clock = &Manager<TimeCircleManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.warning ? c.warning : "passes") + (c.cafeOpen ? " open" : ""));
    clock->isRealClose = !c.cafeOpen;
    kitchen->requireFurnitureDictionary.Clear();
    // The zone's record of required pieces is written directly, which spares placing a real fridge
    // and pass for each case.
    kitchen->requireFurnitureDictionary[Furniture::BaseClass::FurnitureType::Fridge] = c.fridge;
    kitchen->requireFurnitureDictionary[Furniture::BaseClass::FurnitureType::FoodDeliver] = c.pass;
    // A refused close leaves the app open, so it is opened here only if needed: the first case
    // opens it, the second and third find it still open, the third closes it and the fourth opens
    // it again.
    if (app->IsClose()) app->OpenUI();
    Step();
    // Cleared after the opening so that what is compared below comes from the close alone.
    order.clear();
    log.Clear();
    app->CloseUI();
    // The close may run over several frames. The cap of 240 steps makes a close that does not
    // finish fail at the assertion below instead of hanging the test.
    for (int i = 0; i < 240 && app->IsCloseUnderWay(); ++i) Step();
    ASSERT_FALSE(app->IsCloseUnderWay());
    EXPECT_EQ(log.Contains("1.ScanMap"), !c.cafeOpen);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(std::string("[UIPhone]Warning: ") + c.warning));
    }
    EXPECT_EQ(order, c.closes ? std::vector<int>({8, 4, 10}) : std::vector<int>{});
    EXPECT_EQ(app->IsClose(), c.closes);
    EXPECT_EQ(building->isOpen, !c.closes);
  }
}

// Two separate marks are set up before the app opens: the bought oven marks the building tab, and
// the newly offered mill marks the upgrade tab. Hovering the entry concerned clears the station's
// flag, then the tab's flag and its mark object, since no other new station remains on that tab.
TEST_F(UIStationAppTest, TheFirstHoverOverANewStationClearsItsMarkAndTheTabs) {
  Buy(oven);
  mill->SetCanUnlock();
  app->OpenUI();
  EXPECT_TRUE(app->isUpgradeNotification);
  EXPECT_TRUE(app->isBuildingNotification);
  // A newly offered station's row.
  Row(mill)->Button()->onPointerEnter.Invoke();
  EXPECT_FALSE(mill->isNewCanUnlock);
  EXPECT_FALSE(app->isUpgradeNotification);
  EXPECT_FALSE(app->upgradeNotificationObject.Get(*app)->activeSelf());
  // A newly bought station's counter.
  Click(TabButton(app->buildingButton));
  app->GetUIFurnitureSlot(oven->furnitureBaseSo.get())->Button()->onPointerEnter.Invoke();
  EXPECT_FALSE(oven->isNewUnlock);
  EXPECT_FALSE(app->isBuildingNotification);
  EXPECT_FALSE(app->buildingNotificationObject.Get(*app)->activeSelf());
  // The app's overall mark is checked last, once neither tab has anything new left.
  EXPECT_FALSE(app->isNotification);
}

// Follows the tutorial in order, and each part builds on the state left by the one before:
// restricted tools and rows, the upgrade button, then the counters and the pass on the building
// tab.
TEST_F(UIStationAppTest, TheTutorialShowsOnlyItsStationsThenItsPassesAndOneUpgrade) {
  StartTutorial();
  // The kind that joins the building tab at the end of the tutorial steps; it has to be set before
  // that step is reached.
  app->foodDeliverBaseSO = A<FurnitureBaseSO>("131_Pass_Kitchen");
  app->OpenUI();
  for (auto& tool : {&app->clearFurnitureButton, &app->moveFurnitureButton, &app->copyFurnitureButton,
                     &app->flipFurnitureButton, &app->decorationButton})
    EXPECT_FALSE(tool->Get(*app)->gameObject().activeSelf());
  EXPECT_TRUE(app->removeFurnitureButton.Get(*app)->gameObject().activeSelf()) << "the sell tool stays";
  EXPECT_FALSE(app->isMoveFurniture) << "no tool at opening";
  EXPECT_EQ(Rows(), std::vector<std::string>{"Oven"}) << "the grill is not the tutorial's; the mill is not offered yet";

  // The upgrade button: only the tutorial's cooking station, once the mill is bought, up to level 1.
  struct Case {
    bool millBought;
    int ovenLevel;
    // With the mill bought, the oven may go from level 1 to 2 and no further: at level 2 the
    // button is disabled although `maxLevel` is 3.
    bool usable;
  } const cases[] = {{false, 1, false}, {true, 1, true}, {true, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ovenLevel);
    oven->isUnlock = true;
    oven->level = c.ovenLevel;
    mill->isUnlock = c.millBought;
    // Offers the mill as well, and this stays set after the loop. That is why the upgrade page,
    // reopened below, lists the mill beside the oven.
    mill->isCanUnlock = true;
    Row(oven)->UpdateItem(false);
    EXPECT_EQ(BuyOf(Row(oven))->interactable(), c.usable);
  }
  app->OpenUpgradePage();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Oven", "Mill"}));

  Click(TabButton(app->buildingButton));
  // Both stations are bought by now, so both counters are listed, while the fridge and the pass
  // that the tab normally shows are held back.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"211_Oven", "221_Mill"}));
  // The event for the oven's counter leaves the list as it is; the one for the mill's counter is
  // what brings in the pass.
  building->updateKitchenStationForTutorial.Invoke(A<FurnitureBaseSO>("211_Oven"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"211_Oven", "221_Mill"}));
  building->updateKitchenStationForTutorial.Invoke(A<FurnitureBaseSO>("221_Mill"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"211_Oven", "221_Mill", "131_Pass_Kitchen"}));
  EXPECT_TRUE(app->isFood);
  EXPECT_NE(app->GetUIFoodDeliverFurnitureSlot(), nullptr);
  EXPECT_EQ(app->GetUICookingStationSlot(), Row(oven));
}

TEST_F(UIStationAppTest, LookButtonsOpenWithTheStationsLevels) {
  auto* counter = A<FurnitureBaseSO>("211_Oven");
  // Six pictures call for six buttons, one more than the numerals the code writes itself.
  counter->furnitureSpriteList = std::vector<const zeve::Sprite*>(6, counter->furnitureSpriteList[0]);
  // Look i opens at entry i - 1, so level 2 opens look 1 (II), level 4 look 2 (III) and level 10
  // look 5 (VI).
  oven->upgradeKitchen = {2, 4, 6, 8, 10};
  oven->maxLevel = 10;
  Buy(oven);
  oven->level = 2;
  counter->furnitureColorIndex = 0;
  app->OpenUI();
  // Asks for the description directly instead of opening the building tab, because that tab would
  // reset the look to the newest one, index 1 at level 2, and "I" would no longer be the chosen
  // look.
  Panel()->SetBuildingDescription(nullptr, counter);
  struct Case {
    const char* label;
    bool reachable, usable;
  } const cases[] = {{"I", true, false},  // the chosen look: pressed
                     {"II", true, true},   {"III", false, false}, {"IV", false, false},
                     {"V", false, false},  {"VI", false, false}};  // a sixth look keeps its designer's label
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    UI::ColorSelectStationSlot* look = Panel()->colorSelectList[i].Get(*Panel());
    EXPECT_TRUE(look->gameObject().activeSelf());
    EXPECT_EQ(look->LevelText(), cases[i].label);
    EXPECT_EQ(look->Interactable(), cases[i].usable);
    // The colour tells whether the level reaches a look, apart from whether the button can be
    // pressed: the chosen look is disabled yet keeps the active colour, while a look out of reach
    // is disabled and grey.
    EXPECT_EQ(look->image.Get(*look)->color, (cases[i].reachable ? zeve::Color{1, 1, 1, 1} : zeve::Color32{128, 128, 128, 255}.ToColor()));
  }
  // Level 4 reaches III; choosing it gives the counter kind that look.
  oven->level = 4;
  // Writing `level` does not redraw the buttons, so the panel is asked to do it before III is
  // expected to be usable.
  Panel()->SetSelectColorButton();
  UI::ColorSelectStationSlot* third = Panel()->colorSelectList[2].Get(*Panel());
  ASSERT_TRUE(third->Interactable());
  third->Button()->onClick.Invoke();
  EXPECT_EQ(counter->furnitureColorIndex, 2);
  EXPECT_FALSE(third->Interactable());
  EXPECT_TRUE(Panel()->colorSelectList[1].Get(*Panel())->Interactable());
  // One picture: no look buttons.
  counter->furnitureSpriteList.resize(1);
  Panel()->SetSelectColorButton();
  for (auto& ref : Panel()->colorSelectList) EXPECT_FALSE(ref.Get(*Panel())->gameObject().activeSelf());
}

TEST_F(UIStationAppTest, PlacingAKitchenPieceRedrawsThePlacedCountBadges) {
  Buy(oven);
  // Two prices allow two counters, so the badge can be seen at 1 and at 2 before the limit is
  // reached.
  oven->priceList = {30, 40};
  app->OpenUI();
  Click(TabButton(app->buildingButton));
  UI::UIFurnitureSlot* entry = app->GetUIFurnitureSlot(oven->furnitureBaseSo.get());
  ASSERT_NE(entry, nullptr);
  // Reports the badge as the player sees it: the text of a hidden badge is ignored, so a stale
  // number in it does not count.
  auto badge = [&]() -> std::string {
    zeve::GameObject* shown = entry->amountObject.Get(*entry);
    return shown->activeSelf() ? entry->amountText.Get(*entry)->text() : "hidden";
  };
  EXPECT_EQ(badge(), "hidden");
  for (auto [x, count] : {std::pair{12, "1"}, {14, "2"}}) {
    Spawn("CookingCounter", "211_Oven", x, 0);
    // Spawning a piece directly does not raise this event, so the test raises it; the badge is
    // redrawn in response.
    building->updateKitchenStationButton.Invoke();  // as the kitchen tool raises it for each piece
    EXPECT_EQ(badge(), count);
  }
  EXPECT_EQ(entry->furniturePriceText.Get(*entry)->text(), zeve::LocalizedString("Limit").ToString())
      << "every copy the station allows stands";
}

// Kinds that are not station counters use the palette choices instead of the look buttons. The
// pool starts from one template and grows to three for the shelf; for the jar, with a single
// palette, the entries are hidden but kept for reuse.
TEST_F(UIStationAppTest, AnotherKindsPaletteGrowsToItsPalettesAndAChoiceColoursTheKind) {
  auto* shelf = A<FurnitureBaseSO>("K_Shelf");
  auto* jar = A<FurnitureBaseSO>("K_Jar");
  const zeve::Sprite* picture = A<FurnitureBaseSO>("211_Oven")->furnitureSpriteList[0];
  using Tessarets::FurnitureData::ColorPalette;
  shelf->furnitureSpriteList = {picture, picture, picture};
  // The third palette holds two colours where the others hold one, so `colorAmount` can be checked
  // against a value other than 1.
  shelf->colorPaletteList = {ColorPalette{{zeve::Color{1, 0, 0, 1}}}, ColorPalette{{zeve::Color{0, 1, 0, 1}}},
                             ColorPalette{{zeve::Color{0, 0, 1, 1}, zeve::Color{0, 0, 0.5f, 1}}}};
  shelf->furnitureColorIndex = 0;
  jar->furnitureSpriteList = {picture};
  jar->colorPaletteList = {ColorPalette{{zeve::Color{1, 1, 0, 1}}}};
  app->OpenUI();
  Click(TabButton(app->decorationButton));
  // Collects the choices on show from the pool. It is evaluated anew for each check, as the panel
  // may show or hide entries in between.
  auto shown = [&] {
    std::vector<UI::ColorSelectFurnitureSlot*> out;
    for (auto& ref : Panel()->colorDecorationSelectList)
      if (UI::ColorSelectFurnitureSlot* choice = ref.get(); choice && choice->gameObject().activeSelf()) out.push_back(choice);
    return out;
  };
  Panel()->SetBuildingDescription(nullptr, shelf);
  ASSERT_EQ(shown().size(), 3u);
  // Looks at the whole hierarchy, because a look button can be active itself while the group above
  // it is shut.
  EXPECT_FALSE(Panel()->colorSelectList[0].Get(*Panel())->gameObject().activeInHierarchy()) << "station looks stay shut";
  EXPECT_FALSE(shown()[0]->Button()->interactable()) << "the chosen colour";
  EXPECT_EQ(shown()[2]->colorAmount, 2);
  shown()[2]->Button()->onClick.Invoke();
  EXPECT_EQ(shelf->furnitureColorIndex, 2);
  EXPECT_FALSE(shown()[2]->Button()->interactable());
  EXPECT_TRUE(shown()[0]->Button()->interactable());
  // One palette: nothing to choose.
  Panel()->SetBuildingDescription(nullptr, jar);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(Panel()->colorDecorationSelectList.size(), 3u) << "the pool is kept, never shrunk";
}

// Rounding to the hundredth comes before the choice of form: -0.004 becomes plain zero without a
// sign, and 59.999 becomes 60.00 and moves on to "1m : 0s". -1.05f is stored slightly short of
// -1.05, so cutting off digits would give "-1.04s". In the minute form the sign stands once in
// front: -75 is "-1m : 15s". `zeroDigits` decides between "0s" and "0.00s" for zero.
TEST(StationTimeTextTest, SignedToTheHundredthWithTheSignInEveryForm) {
  struct Case {
    float seconds;
    bool zeroDigits;
    const char* text;
  } const cases[] = {
      {-1.5f, false, "-1.50s"}, {-0.25f, false, "-0.25s"}, {-1.05f, false, "-1.05s"}, {3.5f, false, "3.50s"},
      {0.f, false, "0s"},       {0.f, true, "0.00s"},      {-75.f, false, "-1m : 15s"}, {75.f, false, "1m : 15s"},
      {-0.004f, false, "0s"},   {59.999f, false, "1m : 0s"},
  };
  for (const Case& c : cases) EXPECT_EQ(UI::SignedStationTime(c.seconds, c.zeroDigits), c.text) << c.seconds;
  EXPECT_EQ(UI::SignedStationTimeChange(-1.5f, -0.25f), "-1.50s => -0.25s");
}

// The change runs from entry level - 1 to entry level of `upgradeProperties`: the oven at level 1
// goes from -1.5 to -0.25. With no next level, or before the purchase, a single value is shown.
// For a zero that single value is written "0.00s", while the two-sided form uses "0s".
TEST_F(UIStationAppTest, ThePanelWritesAStationsTimeChange) {
  struct Case {
    BaseStationInCookingZone* station;
    bool unlocked;
    int level;
    const char* text;
  } const cases[] = {
      {oven, true, 1, "-1.50s => -0.25s"},
      {oven, true, 3, "-2.00s"},      // at the top: the change it has
      {oven, false, 0, "-1.50s"},     // locked: what its first level brings
      {mill, true, 1, "0s => 0s"},    // a short table: its last level stands in
      {mill, false, 0, "0.00s"},
  };
  // Must happen before the panel reads the mill. At level 1 of 2 the next entry is then lacking,
  // and the panel has to use the remaining one for both sides rather than read past the end.
  mill->upgradeProperties.resize(1);  // one level of data for two levels
  app->OpenUI();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.station->isUnlock = c.unlocked;
    c.station->level = c.level;
    Panel()->SetUpgradeDescription(c.station);
    EXPECT_EQ(TextOf(Panel()->durationText, *Panel()), c.text);
  }
}

// Damaged data is reported but does not stop the station from being offered, bought or levelled.
TEST_F(UIStationAppTest, BadStationDataIsLoggedAndItsRowStillShows) {
  EXPECT_TRUE(log.Contains("[UIStationSlot]Grill has no counter kind"));
  EXPECT_TRUE(log.Contains("[UIStationSlot]Grill has 1 levels of upgrade data for its 4 levels"));
  BaseStationInCookingZone* grill = A<BaseStationInCookingZone>("Grill");
  UI::UIStationSlot* row = Row(grill);
  ASSERT_NE(row, nullptr);
  app->OpenUI();
  EXPECT_TRUE(row->gameObject().activeSelf());
  // The first click unlocks Grill for 10 and takes it to level 1; the second pays 5 for level 2.
  // Level 2 has no upgrade entry of its own, so the row goes on showing the last known price, 5.
  // The purse ends at 1000 - 10 - 5 = 985.
  Click(BuyOf(row));
  Click(BuyOf(row));
  EXPECT_EQ(grill->level, 2);
  EXPECT_EQ(TextOf(row->upgradeCostText, *row), "5");
  EXPECT_EQ(Money(), 1000 - 10 - 5);
}

}  // namespace
