// The diner app's catalogue on the real building system: which kinds each tab lists and in what
// order, a pick through a slot, and the copy tool's hand-over.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using System::BuildingMode;
using Tessarets::FurnitureData::FurnitureBaseSO;

// Tables in a shuffled catalogue order (two at 50, a star one, a locked one, a kitchen one),
// carpets (one a threshold), decorations of two types, a door and a window without template.
const char* kCatalogue = R"({"assets": [
  {"type": "TableSO", "name": "T_A", "fields": {"price": 50, "isUnlock": true, "furnitureCategoryBase": "Table"}},
  {"type": "TableSO", "name": "T_B", "fields": {"price": 20, "isUnlock": true, "furnitureCategoryBase": "Table"}},
  {"type": "TableSO", "name": "T_C", "fields": {"price": 50, "isUnlock": true, "furnitureCategoryBase": "Table"}},
  {"type": "TableSO", "name": "T_Star", "fields": {"price": 10, "starPrice": 2, "isUnlock": true, "furnitureCategoryBase": "Table"}},
  {"type": "TableSO", "name": "T_Locked", "fields": {"price": 5, "furnitureCategoryBase": "Table"}},
  {"type": "TableSO", "name": "T_Kitchen", "fields": {"price": 1, "isUnlock": true, "isKitchen": true, "furnitureCategoryBase": "Table"}},
  {"type": "CarpetFurnitureSO", "name": "C_Thresh", "fields": {"price": 5, "isThreshold": true, "isUnlock": true, "furnitureCategoryBase": "Carpet"}},
  {"type": "CarpetFurnitureSO", "name": "C_Plain", "fields": {"price": 30, "isUnlock": true, "furnitureCategoryBase": "Carpet"}},
  {"type": "CarpetFurnitureSO", "name": "C_Star", "fields": {"starPrice": 1, "isUnlock": true, "furnitureCategoryBase": "Carpet"}},
  {"type": "FloorDecorationSO", "name": "D_Plant", "fields": {"price": 10, "floorDecorationType": "Plant", "isUnlock": true,
    "furnitureCategoryBase": "FloorDecoration", "zoneCanPlace": ["Diner"]}},
  {"type": "FloorDecorationSO", "name": "D_Lamp", "fields": {"price": 5, "floorDecorationType": "Light", "isUnlock": true,
    "furnitureCategoryBase": "FloorDecoration", "zoneCanPlace": ["Diner"]}},
  {"type": "FloorDecorationSO", "name": "D_Lamp2", "fields": {"starPrice": 3, "floorDecorationType": "Light", "isUnlock": true,
    "furnitureCategoryBase": "FloorDecoration", "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/Table/101_Table_Round_0.svg", "Furniture/Table/101_Table_Round_1.svg"]}},
  {"type": "DoorSO", "name": "Door_X", "fields": {"price": 0, "isUnlock": true, "furnitureCategoryBase": "Door"}},
  {"type": "DoorSO", "name": "Door_Y", "fields": {"price": 3, "isUnlock": true, "furnitureCategoryBase": "Door"}},
  {"type": "ChairSO", "name": "K_1", "fields": {"price": 1, "isUnlock": true, "furnitureCategoryBase": "Chair"}},
  {"type": "ChairSO", "name": "K_2", "fields": {"price": 2, "isUnlock": true, "furnitureCategoryBase": "Chair"}},
  {"type": "FoodDeliverSO", "name": "F_1", "fields": {"price": 10, "isUnlock": true, "furnitureCategoryBase": "FoodDeliver"}},
  {"type": "FoodDeliverSO", "name": "F_2", "fields": {"price": 5, "isUnlock": true, "furnitureCategoryBase": "FoodDeliver"}},
  {"type": "DishDeliverSO", "name": "Dish_1", "fields": {"price": 7, "isUnlock": true, "furnitureCategoryBase": "DishDeliver"}},
  {"type": "WindowSO", "name": "W_1", "fields": {"price": 8, "isUnlock": true, "furnitureCategoryBase": "Window"}},
  {"type": "FurnitureManageSo", "name": "FurnitureManageSo", "fields": {"allFurnitureDictionary": [
    {"key": "Table", "value": {"furnitureList": ["Furniture/Table"],
      "furnitureSoList": ["T_A", "T_Locked", "T_Star", "T_C", "T_B", "T_Kitchen"]}},
    {"key": "Carpet", "value": {"furnitureList": ["Furniture/Carpet"], "furnitureSoList": ["C_Star", "C_Thresh", "C_Plain"]}},
    {"key": "FloorDecoration", "value": {"furnitureList": ["Furniture/FloorDecoration"],
      "furnitureSoList": ["D_Plant", "D_Lamp2", "D_Lamp"]}},
    {"key": "Chair", "value": {"furnitureList": ["Furniture/Chair"], "furnitureSoList": ["K_2", "K_1"]}},
    {"key": "Door", "value": {"furnitureList": ["Furniture/Door"], "furnitureSoList": ["Door_Y", "Door_X"]}},
    {"key": "FoodDeliver", "value": {"furnitureList": ["Furniture/FoodDeliver"], "furnitureSoList": ["F_1", "F_2"]}},
    {"key": "DishDeliver", "value": {"furnitureList": ["Furniture/DishDeliver"], "furnitureSoList": ["Dish_1"]}},
    {"key": "Window", "value": {"furnitureList": [], "furnitureSoList": ["W_1"]}}
  ]}}
]})";

// Builds one scene node for the template. Every node gets a RectTransform in front of the
// components passed in, so callers list only what is special about theirs.
nlohmann::json Node(const char* name, nlohmann::json components = nlohmann::json::array(), nlohmann::json children = nlohmann::json::array(),
                    bool active = true) {
  // An argument written as {} arrives as JSON null, not as an empty array, as with Panel's
  // components below. It is replaced here because the insert that follows needs an array.
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

// The order of the groups fixes the tab numbers used throughout the tests: 0 tables and chairs, 1
// carpets, 2 plants, 3 lights, 4 doors and windows, 5 passes. A group added in the middle would
// shift them all.
nlohmann::json AppTemplate() {
  // Within a group the order of subGroup is the order on the tab, so tables come before chairs
  // whatever they cost. Plants and Lights share the FloorDecoration category and differ only in
  // floorDecorationType.
  nlohmann::json groups = nlohmann::json::parse(R"([
    {"typeName": "Tables", "subGroup": ["Table", "Chair"]},
    {"typeName": "Carpets", "subGroup": ["Carpet"]},
    {"typeName": "Plants", "subGroup": ["FloorDecoration"], "floorDecorationType": "Plant"},
    {"typeName": "Lights", "subGroup": ["FloorDecoration"], "floorDecorationType": "Light"},
    {"typeName": "Doors", "subGroup": ["Door", "Window"]},
    {"typeName": "Passes", "subGroup": ["FoodDeliver", "DishDeliver"]}
  ])");
  // The slot and tab templates are inactive and sit beside Panel, outside the two containers, so
  // they are not among the slots and tabs that the app lists.
  nlohmann::json slot = Node("SlotTemplate",
                             {{{"type", "UIFurnitureSlot"}, {"fields", {{"button", "./Button"}, {"furniturePriceText", "./Price"}}}}},
                             {Node("Button", {{{"type", "CustomButton"}}}), Node("Price", {{{"type", "Text"}}})}, false);
  nlohmann::json tab = Node("TabTemplate", {{{"type", "UIFurnitureTypeSlot"}, {"fields", {{"customButton", "./Button"}}}}},
                            {Node("Button", {{{"type", "CustomButton"}}})}, false);
  // containerForFurniture and content name the same node: the slots are put into the very rect
  // that the scroll view moves.
  nlohmann::json fields = {{"panel", "./Panel"},
                           {"furnitureTypeGroupList", groups},
                           {"furnitureSlotTemplate", "./SlotTemplate"},
                           {"containerForFurniture", "./Panel/Scroll/Content"},
                           {"scrollRect", "./Panel/Scroll"},
                           {"content", "./Panel/Scroll/Content"},
                           {"typeSlotTemplate", "./TabTemplate"},
                           {"containerForType", "./Panel/Tabs"}};
  // The content path starts at the Scroll node that carries this component, not at the app's root.
  // Scrolling is horizontal, so the tests read the x of the normalized position.
  nlohmann::json scroll = {{"type", "ScrollRect"}, {"fields", {{"content", "Content"}, {"horizontal", true}, {"vertical", false}}}};
  return Node("UIBuilding", {{{"type", "Canvas"}}, {{"type", "UIBuilding"}, {"fields", fields}}},
              {Node("Panel", {}, {Node("Tabs"), Node("Scroll", {scroll}, {Node("Content")})}, false), slot, tab});
}

// Runs the app on a catalogue of its own instead of the shipped one, so prices, locks and missing
// templates are known exactly. The helpers press the real buttons and read back what the slots and
// tabs show.
class UIBuildingCatalogueTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  // The base class takes the catalogue and is built first, so the kinds exist before the app is
  // instantiated.
  UIBuildingCatalogueTest() : BuildingWorld(kCatalogue) {
    app = zeve::SceneManager::Instantiate(AppTemplate(), &phone->gameObject(), &scene())->GetComponent<UI::UIBuilding>();
    phone->uiBuildingPath = "UIBuilding";
    // Cleared so that it is the app's opening that opens the building system, not the world's
    // set-up.
    building->isOpen = false;
    Step();
  }
  // The kinds on the shown slots, in order.
  std::vector<std::string> Shown() {
    // furnitureSlotList can hold slots that are hidden at the moment, so only existing and active
    // ones count. The order of the list is kept, as the tests compare it with the expected order
    // on the tab.
    std::vector<std::string> names;
    for (auto& ref : app->furnitureSlotList)
      if (UI::UIFurnitureSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) names.push_back(slot->furniture->name());
    return names;
  }
  // Finds the slot by kind and not by position, because the position of a kind depends on the tab
  // that is up.
  UI::UIFurnitureSlot* SlotOf(const std::string& kind) { return app->GetUIFurnitureSlot(A<FurnitureBaseSO>(kind)); }
  // Goes through the button's own event, so the app's handler runs as for a player's press. It
  // also works on a tab that is hidden, which the tutorial test uses.
  void ClickTab(int index) { app->allListButton[index]->onClick.Invoke(); }
  // The shown tabs, as their indices.
  std::vector<int> Tabs() {
    // Indices are those of the groups, hidden tabs included in the numbering. With only doors and
    // passes showing, the result is {4, 5} and not {0, 1}.
    std::vector<int> shown;
    for (size_t i = 0; i < app->allListButton.size(); ++i)
      if (app->allListButton[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  // The tutorial running, with its door, table and chair and the pointing arrow.
  PointArrowUI* StartTutorial() {
    // Call this before the app opens, so that the opening already follows the tutorial's rules.
    // The tutorial object goes under the phone because tutorialUIPath names a child there.
    zeve::GameObject& tutorial = scene().CreateGameObject("Tutorial", &phone->gameObject());
    tutorial.AddComponent<UI::UITutorial>().IsTutorial = true;
    phone->tutorialUIPath = "Tutorial";
    PointArrowUI* arrow = &scene().CreateGameObject("Arrow", &phone->gameObject()).AddComponent<PointArrowUI>();
    phone->pointArrowUI = arrow;
    // The chosen kinds are not the first ones of their categories on the tab: Door_X is cheaper
    // than Door_Y, T_B than T_C and K_1 than K_2. A list that simply kept the first kind would
    // therefore be noticed.
    app->tutorialDoorSo = A<FurnitureBaseSO>("Door_Y");
    app->tutorialTableSo = A<FurnitureBaseSO>("T_C");
    app->tutorialChairSo = A<FurnitureBaseSO>("K_2");
    return arrow;
  }
  // A catalogue five times as wide as its view, laid out.
  zeve::ScrollRect* WideCatalogue() {
    // A view 200 wide over content 1000 wide leaves 800 to scroll. Without such an overhang there
    // would be no middle position for a test to set and compare.
    zeve::ScrollRect* scroll = app->scrollRect.Get(*app);
    scroll->rectTransform().SetSizeDelta({200, 100});
    app->content.Get(*app)->SetSizeDelta({1000, 100});
    // The layout has to run after the sizes change, before a test sets or reads a scroll position.
    zeve::UISystem::Update();
    return scroll;
  }

  UI::UIBuilding* app = nullptr;
  zeve::LogCapture log;
};

TEST_F(UIBuildingCatalogueTest, EachTabListsItsUnlockedDinerKindsMoneyBandsFirst) {
  struct Case {
    int tab;
    std::vector<std::string> kinds;
  };
  // On tab 0 the money tables come by price, T_B at 20 and then T_A and T_C at 50. T_Star follows
  // them although its price field says 10, because it has a star price. On tab 1 the threshold at
  // 5 comes after the plain carpet at 30, and the star carpet comes last.
  const Case cases[] = {
      {0, {"T_B", "T_A", "T_C", "T_Star", "K_1", "K_2"}},  // ties keep the catalogue's order; locked and kitchen kinds never
      {1, {"C_Plain", "C_Thresh", "C_Star"}},  // thresholds after the other money carpets
      {2, {"D_Plant"}},                        // only the group's decoration type
      {3, {"D_Lamp", "D_Lamp2"}},
      {4, {"Door_X", "Door_Y"}},  // the window has no template to place
      {0, {"T_B", "T_A", "T_C", "T_Star", "K_1", "K_2"}},
      {4, {"Door_X", "Door_Y"}},
  };
  app->OpenUI();
  // Read before any tab is pressed: the opening itself has to fill the list and grey the first
  // tab.
  EXPECT_EQ(Shown(), cases[0].kinds) << "the first tab at opening";
  EXPECT_FALSE(app->allListButton[0]->interactable());
  // Tabs 0 and 4 come round twice. Going back to a tab must give the same list again, with nothing
  // left over from the tab shown in between.
  for (const Case& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(c.tab));
    ClickTab(c.tab);
    EXPECT_EQ(Shown(), c.kinds);
    EXPECT_FALSE(app->allListButton[c.tab]->interactable());
    EXPECT_EQ(app->currentFurnitureTypeGroup, c.tab);
  }
  // Tab 4 was built twice and met the window both times, yet the message may appear once only.
  EXPECT_EQ(log.Count("W_1 has no template"), 1) << "logged once";
  ClickTab(0);
  ASSERT_NE(SlotOf("T_Star"), nullptr);
  // T_Star carries both a price of 10 and a star price of 2, so the text tells which of the two
  // the slot uses.
  EXPECT_EQ(SlotOf("T_Star")->PriceText(), "2") << "a star kind shows its star price";
  EXPECT_EQ(SlotOf("T_A")->PriceText(), "50");
}

TEST_F(UIBuildingCatalogueTest, ATablePickNeedsADoorAndMarksItsSlotEitherWay) {
  app->OpenUI();
  ASSERT_NE(SlotOf("T_A"), nullptr);
  // The button is kept in a variable because it is checked again after the second pick, when it
  // must have been given back.
  CustomButton* slot = SlotOf("T_A")->Button();
  // No door stands yet, so the table is refused with a warning. The slot is marked all the same:
  // the mark follows the press, not its success.
  slot->onClick.Invoke();
  EXPECT_TRUE(log.Contains("[UIPhone]Warning: NeedDoor"));
  EXPECT_FALSE(app->isSelectFurniture);
  EXPECT_FALSE(slot->interactable()) << "the pressed slot is the current selection";
  EXPECT_TRUE(app->isMoveFurniture) << "nothing was picked: Move stays";
  // With a door in place the same kind of pick goes through, now on T_B, and puts the building
  // system into Create mode with that kind as its preview.
  Spawn("Door", "Door_X", 0, 3);
  SlotOf("T_B")->Button()->onClick.Invoke();
  EXPECT_TRUE(app->isSelectFurniture);
  EXPECT_EQ(building->currentBuildingMode, BuildingMode::Create);
  EXPECT_EQ(building->previewFurnitureBaseSo.get(), A<FurnitureBaseSO>("T_B"));
  // The selection has moved from T_A to T_B, so the earlier button takes presses again. One slot
  // at a time is greyed.
  EXPECT_TRUE(slot->interactable());
  EXPECT_FALSE(SlotOf("T_B")->Button()->interactable());
}

TEST_F(UIBuildingCatalogueTest, ACopiedDecorationOpensItsTypesTabAndPicksItsSlotInItsColour) {
  FurnitureBase* lamp = Spawn("FloorDecoration", "D_Lamp2", 8, 0);
  // D_Lamp2 lists two sprites, so colour 1 is its second one. A value other than zero shows that
  // the colour was really carried over from the piece.
  lamp->colorIndex = 1;
  FurnitureBase* locked = Spawn("Table", "T_Locked", 5, 1);
  app->OpenUI();
  // T_Locked stands in the café but has no slot in the catalogue. Copying it must leave the tab,
  // the selection and the Move tool as they were.
  app->SelectFurnitureButtonByCopy(locked);
  EXPECT_EQ(app->currentFurnitureTypeGroup, 0) << "a locked kind selects nothing";
  EXPECT_TRUE(app->isMoveFurniture);

  app->SelectFurnitureButtonByCopy(lamp);
  // Plants and lights share one category, so the category alone would also fit tab 2. The
  // decoration type of the lamp decides for tab 3.
  EXPECT_EQ(app->currentFurnitureTypeGroup, 3);
  EXPECT_FALSE(app->allListButton[3]->interactable());
  EXPECT_TRUE(app->allListButton[0]->interactable());
  // The colour is stored on the kind itself, not only on the copied piece, so the pick through the
  // slot comes out in it.
  EXPECT_EQ(A<FurnitureBaseSO>("D_Lamp2")->furnitureColorIndex, 1);
  EXPECT_EQ(building->previewFurnitureBaseSo.get(), A<FurnitureBaseSO>("D_Lamp2"));
  EXPECT_TRUE(app->isSelectFurniture);
  EXPECT_FALSE(SlotOf("D_Lamp2")->Button()->interactable());
}

TEST_F(UIBuildingCatalogueTest, TheShownTabRebuiltKeepsTheScrollAndAnotherTabScrollsBackToTheStart) {
  struct Case {
    int tab;
    float x;  // after the press, the list having been scrolled to the middle
  };
  // Tab 0 is up after the opening. Pressing it again keeps 0.5, going to 1 gives 0, pressing 1
  // again keeps 0.5, going back to 0 gives 0, and pressing 0 once more keeps 0.5.
  const Case cases[] = {{0, 0.5f}, {1, 0}, {1, 0.5f}, {0, 0}, {0, 0.5f}};
  app->OpenUI();
  Step();
  zeve::ScrollRect* scroll = WideCatalogue();
  ASSERT_NE(scroll->content(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(c.tab));
    // Every round starts from the middle, so a kept position (0.5) and a reset one (0) can't be
    // mistaken for each other.
    scroll->SetNormalizedPosition({0.5f, 0});
    zeve::UISystem::Update();
    // Makes sure the scroll view took the position. If it had stayed at 0, the rows that expect 0
    // would pass without proving anything.
    ASSERT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4f);
    ClickTab(c.tab);
    zeve::UISystem::Update();
    EXPECT_NEAR(scroll->normalizedPosition().x, c.x, 1e-4f);
  }
}

TEST_F(UIBuildingCatalogueTest, ACopiedPieceScrollsTheListToItsSlotAndAnUnlistedOneLeavesTheListWhereItIs) {
  // Both pieces are spawned before the opening. One is a kind that has a slot on the lights' tab,
  // the other a locked kind that has none on any tab.
  FurnitureBase* lamp = Spawn("FloorDecoration", "D_Lamp2", 8, 0);
  FurnitureBase* locked = Spawn("Table", "T_Locked", 5, 1);
  app->OpenUI();
  Step();
  zeve::ScrollRect* scroll = WideCatalogue();
  zeve::RectTransform* content = app->content.Get(*app);
  // Slots stacked downwards 100 apart; the lamp's is the second on its tab.
  for (size_t i = 0; i < app->furnitureSlotList.size(); ++i)
    zeve::RectTransform::Of(app->furnitureSlotList[i]->gameObject())->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
  // Lays out the positions just given by hand, so the starting point read next is a settled one.
  zeve::UISystem::Update();
  const zeve::Vector2 start = content->anchoredPosition();
  ASSERT_EQ(start, zeve::Vector2(0, 0));
  // The kind without a slot is tried first, while the list is still at its start, so even a small
  // movement would show.
  app->SelectFurnitureButtonByCopy(locked);
  EXPECT_EQ(content->anchoredPosition(), start);
  app->SelectFurnitureButtonByCopy(lamp);
  // The positions were given by index while the first tab was up. This checks that the lamp now
  // sits in the slot at index 1, placed at -100, which is why the content has to move up by 100.
  ASSERT_EQ(app->furnitureSlotList[1]->furniture, A<FurnitureBaseSO>("D_Lamp2"));
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0) << "another tab starts at its beginning";
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100) << "the list moves up by the slot's depth in it";
}

TEST_F(UIBuildingCatalogueTest, DuringTheTutorialEachStepShowsOnlyItsTabsAndKinds) {
  StartTutorial();
  // Within this test the name Step means this struct and hides the world's Step() function.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> tabs;
    std::vector<std::string> kinds;
  };
  // The steps build on each other and have to stay in this order: a placed piece unlocks the next
  // tab or kind, and the list keeps showing the current tab until another is pressed. After the
  // dish return is placed, tab 4 appears, but the passes are still listed.
  const Step steps[] = {
      {"opening on the passes' tab, the others hidden", [&] { app->SetAllInteractionButton(false), app->OpenUI(); }, {5}, {"F_2", "F_1"}},
      {"a food pass placed", [&] { app->PlacedFoodDriver(); }, {5}, {"F_2", "F_1", "Dish_1"}},
      {"a dish return placed", [&] { app->PlacedDishDriver(); }, {4, 5}, {"F_2", "F_1", "Dish_1"}},
      {"the door tab", [&] { ClickTab(4); }, {4, 5}, {"Door_Y"}},
      {"a door placed", [&] { app->PlacedDoor(); }, {0, 4, 5}, {"Door_Y"}},
      {"the tables and chairs tab", [&] { ClickTab(0); }, {0, 4, 5}, {"T_C", "K_2"}},
      {"a tab of none of them", [&] { ClickTab(1); }, {0, 4, 5}, {}},
      {"every tab back", [&] { app->SetAllInteractionButton(true); }, {0, 1, 2, 3, 4, 5}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The act runs inside the loop, so the tabs and kinds are compared right after it, before the
    // next step changes them.
    step.act();
    EXPECT_EQ(Tabs(), step.tabs);
    EXPECT_EQ(Shown(), step.kinds);
  }
  // The group is still the one pressed last. Bringing all tabs back changes which of them are
  // visible, not which one is selected.
  EXPECT_EQ(app->currentFurnitureTypeGroup, 1);
}

TEST_F(UIBuildingCatalogueTest, WhileTheDoorIsToBePlacedTheArrowLeavesForTheDoorTabAndComesBackElsewhere) {
  PointArrowUI* arrow = StartTutorial();
  // During the tutorial the app opens on the passes, so the first press on tab 4 below is a real
  // change of tab.
  app->OpenUI();
  struct Case {
    PointArrowTutorial stage;
    int tab;
    int closes, opens;
  };
  // At the door stage the arrow closes on tab 4 and opens again on tab 0. At the table stage the
  // same kind of presses must not touch it, on the door tab or elsewhere.
  const Case cases[] = {{PointArrowTutorial::PlacingADoor, 4, 1, 0},
                        {PointArrowTutorial::PlacingADoor, 0, 0, 1},
                        {PointArrowTutorial::PlacingATable, 4, 0, 0},
                        {PointArrowTutorial::PlacingATable, 5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.stage)) + " tab " + std::to_string(c.tab));
    // The stage is set directly and not through SetArrowPosition, so the arrow is not moved by the
    // test itself.
    arrow->stage = c.stage;
    // A new capture for each press, so the counts hold only what this one press logged.
    zeve::LogCapture pressed;
    ClickTab(c.tab);
    EXPECT_EQ(pressed.Count("ClosePointArrow"), c.closes);
    EXPECT_EQ(pressed.Count("OpenPointArrow : "), c.opens);
  }
  // The stage and the tab are those of the first case again and only the tutorial flag differs, so
  // a silent arrow here is due to that flag. The tab lists both doors again as well.
  phone->tutorialUI()->IsTutorial = false;
  arrow->stage = PointArrowTutorial::PlacingADoor;
  zeve::LogCapture outside;
  ClickTab(4);
  EXPECT_FALSE(outside.Contains("PointArrow")) << "outside the tutorial the arrow is left alone";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Door_X", "Door_Y"}));
}

TEST_F(UIBuildingCatalogueTest, TheArrowPointsAtTheDinerAppsSlotsAndTabsAndStaysWhenOneIsMissing) {
  PointArrowUI* arrow = StartTutorial();
  // The arrow hangs its panel under the control it points at. With this object as the panel, its
  // parent tells which control was chosen.
  zeve::GameObject& hand = scene().CreateGameObject("Hand", &arrow->gameObject());
  arrow->panel = &hand.AddComponent<zeve::RectTransform>();
  arrow->foodDeliverFurnitureBaseSo = A<FurnitureBaseSO>("F_1");
  arrow->dishDeliverFurnitureBaseSo = A<FurnitureBaseSO>("Dish_1");
  // Slots and tabs get different offsets, 70 and 60, so the position also shows which of the two
  // the arrow was using.
  arrow->furnitureSlotOffset = {0, 70};
  arrow->typeBuildingButtonOffset = {0, 60};
  app->OpenUI();
  // While the tutorial runs, the dish return is listed only after a food pass has been placed.
  // Without this call no slot would hold Dish_1 for the second case.
  app->PlacedFoodDriver();
  // Shows the tabs that the tutorial still hides, among them 0 and 4, which the later cases point
  // at.
  app->SetAllInteractionButton(true);
  auto slotOf = [&](const char* kind) { return &SlotOf(kind)->gameObject(); };
  auto tab = [&](int i) { return &app->allListButton[i]->gameObject(); };
  struct Case {
    PointArrowTutorial stage;
    // A function and not a stored pointer, so the slot or tab is looked up when the case is
    // checked, after the arrow has been placed.
    std::function<zeve::GameObject*()> control;
    zeve::Vector2 offset;
  };
  // Tables and chairs share a group, so both of their stages point at tab 0. The last case leaves
  // the arrow there, and the check after the loop relies on that.
  const Case cases[] = {{PointArrowTutorial::PlacingAFoodDeliveryStation2, [&] { return slotOf("F_1"); }, {0, 70}},
                        {PointArrowTutorial::PlacingADishDeliveryStation, [&] { return slotOf("Dish_1"); }, {0, 70}},
                        {PointArrowTutorial::PlacingADoor, [&] { return tab(4); }, {0, 60}},
                        {PointArrowTutorial::PlacingATable, [&] { return tab(0); }, {0, 60}},
                        {PointArrowTutorial::PlacingChairs, [&] { return tab(0); }, {0, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.stage)));
    // Hides the fixture's log inside the loop, so the message is looked for in this case's lines
    // alone.
    zeve::LogCapture log;
    arrow->SetArrowPosition(c.stage);
    EXPECT_FALSE(log.Contains("No control to point at"));
    EXPECT_EQ(hand.parent(), c.control()) << "the arrow sits on the control";
    EXPECT_EQ(arrow->panel.Get(*arrow)->anchoredPosition(), c.offset);
  }
  // A dish return no slot shows (another tab is up): the arrow stays on the chairs' tab.
  ClickTab(1);
  zeve::LogCapture missing;
  // The carpets' tab is up, so no slot shows Dish_1. The arrow reports this and keeps its old
  // parent instead of hanging itself on nothing.
  arrow->SetArrowPosition(PointArrowTutorial::PlacingADishDeliveryStation);
  EXPECT_TRUE(missing.Contains("No control to point at for PlacingADishDeliveryStation"));
  EXPECT_EQ(hand.parent(), tab(0));
}

}  // namespace
