// Catalogue slots, the diner app's description panel and its palette on the real building system:
// the price and its colour against the player's money and stars, the kitchen's own prices, the
// palette per kind, a colour choice reaching asset, slot and the piece being placed, and damaged
// kinds reported once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/UI/ColorSelectFurnitureSlot.h"
#include "Scripts/Building/UI/DescriptionInBuilding.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using Tessarets::FurnitureData::FurnitureBaseSO;

// A decoration in three colours, a table with two pictures and one palette, a decoration with
// more palettes than pictures, one without pictures, a large carpet, a food pass.
const char* kKinds = R"({"assets": [
  {"type": "FloorDecorationSO", "name": "311_Deco_Three", "fields": {"furnitureCategoryBase": "FloorDecoration", "price": 40,
    "isUnlock": true, "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/Table/101_Table_Round_0.svg", "Furniture/Table/101_Table_Round_1.svg", "Furniture/Table/101_Table_Round_2.svg"],
    "colorPaletteList": [{"colors": ["#AA0000"]}, {"colors": ["#00AA00", "#005500"]}, {"colors": ["#0000AA", "#000055", "#000011"]}]}},
  {"type": "TableSO", "name": "103_Table_One", "fields": {"furnitureCategoryBase": "Table", "price": 50, "isUnlock": true,
    "furnitureSpriteList": ["Furniture/Table/102_Table_Long_0.svg", "Furniture/Table/102_Table_Long_1.svg"],
    "colorPaletteList": [{"colors": ["#AA0000"]}]}},
  {"type": "FloorDecorationSO", "name": "312_Deco_Short", "fields": {"furnitureCategoryBase": "FloorDecoration", "price": 40,
    "isUnlock": true, "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/Table/102_Table_Long_0.svg", "Furniture/Table/102_Table_Long_1.svg"],
    "colorPaletteList": [{"colors": ["#110000"]}, {"colors": ["#220000"]}, {"colors": ["#330000"]}, {"colors": ["#440000"]}]}},
  {"type": "FloorDecorationSO", "name": "313_Deco_Bare", "fields": {"furnitureCategoryBase": "FloorDecoration", "price": 40,
    "isUnlock": true, "zoneCanPlace": ["Diner"]}},
  {"type": "CarpetFurnitureSO", "name": "402_Carpet_Big", "fields": {"furnitureCategoryBase": "Carpet", "price": 30, "isUnlock": true,
    "furnitureSize": "X3Y2", "zoneCanPlace": ["Diner"]}},
  {"type": "FoodDeliverSO", "name": "161_Pass_Test", "fields": {"furnitureCategoryBase": "FoodDeliver", "price": 30, "isUnlock": true}},
  {"type": "FurnitureManageSo", "name": "FurnitureManageSo", "fields": {"allFurnitureDictionary": [
    {"key": "FloorDecoration", "value": {"furnitureList": ["Furniture/FloorDecoration"],
      "furnitureSoList": ["311_Deco_Three", "312_Deco_Short", "313_Deco_Bare"]}},
    {"key": "Table", "value": {"furnitureList": ["Furniture/Table"], "furnitureSoList": ["103_Table_One"]}}
  ]}}
]})";

// Builds one scene node as JSON. The component and child lists are taken by value, so the fix-ups
// below never reach the caller's copies.
nlohmann::json Node(const char* name, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array(), bool active = true) {
  // An argument written as {} arrives as a JSON null, not as an empty array, as in the Amount node
  // of SlotTemplate. Without these two checks the insert below would throw on it and the children
  // would be stored as null.
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  // The RectTransform goes in ahead of the caller's components, so callers must not list one
  // themselves. The layout tests read it back through RectTransform::Of.
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

// A braced list of pairs whose first halves are strings becomes a JSON object, so this is {"type":
// "Image"} and not a nested array.
const nlohmann::json kImage = {{"type", "Image"}};
const nlohmann::json kText = {{"type", "Text"}};

// Node tree of one catalogue slot. NewSlot passes true to get a slot that is active at once;
// AppTemplate passes false because there the node is only the pattern for the app's slots.
nlohmann::json SlotTemplate(bool active) {
  // Each "./" path must match a child name in the tree returned below. The limit text and the
  // three colours are compared literally by the tests, so a change here also needs one in kWhite,
  // kGold, kRed and the "Limit" rows.
  nlohmann::json fields = {{"button", "./Button"},         {"buildingImage", "./Picture"}, {"furniturePriceText", "./Price"},
                           {"showColorObject", "./Colours"}, {"newObject", "./New"},      {"amountObject", "./Amount"},
                           {"amountText", "./Amount/Text"}, {"limitText", "Limit"},
                           {"enoughColor", "#FFFFFF"},      {"starEnoughColor", "#FFCC00"}, {"notEnoughColor", "#FF0000"}};
  return Node("SlotTemplate", {{{"type", "UIFurnitureSlot"}, {"fields", fields}}},
              {Node("Button", {{{"type", "CustomButton"}}}), Node("Picture", {kImage}), Node("Price", {kText}), Node("Colours"),
               Node("New"), Node("Amount", {}, {Node("Text", {kText})})},
              active);
}

// Node tree of the description panel. The panel starts inactive, which lets the tests see that
// showing a description is what activates it.
nlohmann::json PanelNode() {
  nlohmann::json swatches = nlohmann::json::array();
  nlohmann::json swatchPaths = nlohmann::json::array();
  // Three swatches are enough for the longest palette in kKinds, the third one of 311_Deco_Three.
  // A test kind with more colours in a palette would need more swatches here.
  for (int k = 0; k < 3; ++k) {
    const std::string name = "Swatch" + std::to_string(k);
    swatches.push_back(Node(name.c_str(), {kImage}));
    swatchPaths.push_back("./" + name);
  }
  // The pattern for one colour choice. Its button sits on the same node, hence the path ".", and
  // the swatch paths are listed in the order in which the palette's colours are expected to
  // appear.
  nlohmann::json choice = Node("ColourTemplate",
                               {{{"type", "CustomButton"}},
                                {{"type", "ColorSelectFurnitureSlot"}, {"fields", {{"customButton", "."}, {"furnitureImageList", swatchPaths}}}}},
                               swatches, false);
  nlohmann::json fields = {{"furnitureSImage", "./Picture"}, {"furnitureNameText", "./Name"},
                           {"costText", "./Cost"},       {"sizeText", "./Size"},         {"floorIconImage", "./Where"},
                           {"colorSelectParent", "./Colours"}, {"colorSelectTemplate", "./ColourTemplate"},
                           {"panelRect", "."}};
  return Node("Description", {{{"type", "DescriptionInBuilding"}, {"fields", fields}}},
              {Node("Picture", {kImage}), Node("Name", {kText}), Node("Cost", {kText}), Node("Size", {kText}),
               Node("Where", {kImage}), Node("Colours"), choice},
              false);
}

// Node tree of the whole app. The order of the groups matters: the tests click tab button 0 for
// the decorations and button 1 for the tables.
nlohmann::json AppTemplate() {
  nlohmann::json groups = nlohmann::json::parse(R"([
    {"typeName": "Plants", "subGroup": ["FloorDecoration"], "floorDecorationType": "Plant"},
    {"typeName": "Tables", "subGroup": ["Table"]}
  ])");
  nlohmann::json tab = Node("TabTemplate", {{{"type", "UIFurnitureTypeSlot"}, {"fields", {{"customButton", "./Button"}}}}},
                            {Node("Button", {{{"type", "CustomButton"}}})}, false);
  // The slot and tab patterns are siblings of the panel, outside the containers for the catalogue
  // and the tabs, so a pattern is not itself a child of the container it serves.
  nlohmann::json fields = {{"panel", "./Panel"},
                           {"furnitureTypeGroupList", groups},
                           {"furnitureSlotTemplate", "./SlotTemplate"},
                           {"containerForFurniture", "./Panel/Content"},
                           {"typeSlotTemplate", "./TabTemplate"},
                           {"containerForType", "./Panel/Tabs"},
                           {"descriptionInBuilding", "./Panel/Description"}};
  return Node("UIBuilding", {{{"type", "Canvas"}}, {{"type", "UIBuilding"}, {"fields", fields}}},
              {Node("Panel", {}, {Node("Tabs"), Node("Content"), PanelNode()}, false), SlotTemplate(false), tab});
}

// Fixture for slots on their own, without the app around them. The base class brings up the
// building world with kKinds before the canvas is created.
class UIFurnitureSlotTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  UIFurnitureSlotTest() : BuildingWorld(kKinds) {
    canvas = &Create("Canvas");
    canvas->AddComponent<zeve::Canvas>();
  }
  // Each call adds another slot under the same canvas and leaves the earlier ones there, so a test
  // that loops must use the reference it has just received.
  UI::UIFurnitureSlot& NewSlot() {
    return *zeve::SceneManager::Instantiate(SlotTemplate(true), canvas, &scene())->GetComponent<UI::UIFurnitureSlot>();
  }
  // The colour the text has right now. During a fade it differs from PriceColor(), which already
  // gives the colour the fade is heading for.
  zeve::Color TextColor(UI::UIFurnitureSlot& slot) { return slot.furniturePriceText.Get(slot)->color; }

  zeve::GameObject* canvas = nullptr;
  // Members are constructed after the base class, so messages logged while the world itself is
  // being built come before this capture exists.
  zeve::LogCapture log;
};

// These are the slot template's colours as floats. For gold, #FFCC00 has a green part of 204, and
// 204 / 255 = 0.8.
const zeve::Color kWhite{1, 1, 1, 1}, kGold{1, 0.8f, 0, 1}, kRed{1, 0, 0, 1};

// The tolerance of 0.005 is a little wider than one step of an 8-bit channel (1 / 255, about
// 0.0039), so rounding passes while a half-finished fade does not. Alpha is compared too.
bool Near(zeve::Color a, zeve::Color b) {
  auto near = [](float x, float y) { return x - y < 0.005f && y - x < 0.005f; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

TEST_F(UIFurnitureSlotTest, ThePriceAndItsColourFollowWhatTheToolWouldCharge) {
  // One row is a shown kind, where it is shown, what the player owns and how many pieces already
  // stand. A row places pieces of its own kind only, at most two stoves, one fridge or one pass.
  struct Case {
    const char* what;
    const char* kind;
    bool kitchen;
    int money, stars;
    int stoves, fridges, kitchenPasses;
    std::string price;
    zeve::Color color;
  };
  // Rows come in pairs around a limit. A table at 120 is white with 120 money and red with 119.
  // The lamp is paid in stars, so 1000 money does not help with 2 stars against a price of 3.
  // Stoves go from 50 to 80 to "Limit" as the count rises from 0 to 2.
  const Case cases[] = {
      {"money equal to the price is enough", "101_Table_Test", false, 120, 0, 0, 0, 0, "120", kWhite},
      {"one short is not", "101_Table_Test", false, 119, 0, 0, 0, 0, "120", kRed},
      {"stars equal to the star price", "301_Floor_Lamp", false, 0, 3, 0, 0, 0, "3", kGold},
      {"stars one short", "301_Floor_Lamp", false, 1000, 2, 0, 0, 0, "3", kRed},
      {"the station's first counter", "201_Cooking_Stove", true, 50, 0, 0, 0, 0, "50", kWhite},
      {"its second costs the list's next price", "201_Cooking_Stove", true, 79, 0, 1, 0, 0, "80", kRed},
      {"at the station's limit, money or not", "201_Cooking_Stove", true, 100000, 0, 2, 0, 0, "Limit", kRed},
      {"the first fridge is free", "151_Fridge_Test", true, 0, 0, 0, 0, 0, "0", kWhite},
      {"the second costs price x ratio", "151_Fridge_Test", true, 1399, 0, 0, 1, 0, "1400", kRed},
      {"the second, affordable", "151_Fridge_Test", true, 1400, 0, 0, 1, 0, "1400", kWhite},
      {"the kitchen's first food pass is free", "161_Pass_Test", true, 0, 0, 0, 0, 0, "0", kWhite},
      {"the next costs its price", "161_Pass_Test", true, 29, 0, 0, 0, 1, "30", kRed},
      {"in the diner a pass always costs its price", "161_Pass_Test", false, 29, 0, 0, 0, 0, "30", kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    inventory->inventorySO->money = c.money;
    inventory->inventorySO->starPoint = c.stars;
    std::vector<FurnitureBase*> placed;
    // Stoves stand side by side at x = 11 and 12. The two loops below reuse one fixed cell, so a
    // row with more than one fridge or pass would put them on top of each other.
    for (int i = 0; i < c.stoves; ++i) placed.push_back(Spawn("CookingCounter", "201_Cooking_Stove", 11 + i, 1));
    for (int i = 0; i < c.fridges; ++i) placed.push_back(Spawn("Fridge", "151_Fridge_Test", 14, 3));
    for (int i = 0; i < c.kitchenPasses; ++i) placed.push_back(Spawn("FoodDeliver", "161_Pass_Test", 13, 0));
    UI::UIFurnitureSlot& slot = NewSlot();
    // The pieces must stand before Setup runs, because the price, the limit and the amount depend
    // on how many there are.
    slot.Setup(A<FurnitureBaseSO>(c.kind), 0.5f, c.kitchen);
    EXPECT_EQ(slot.PriceText(), c.price);
    EXPECT_TRUE(Near(slot.PriceColor(), c.color));
    // Text and target colour are checked straight after Setup, but the drawn colour only after 0.3
    // seconds, when the fade has run out.
    StepSeconds(0.3f);
    EXPECT_TRUE(Near(TextColor(slot), c.color)) << "the fade has ended";
    // Since a row places only its own kind, this sum is the count the slot should show. At zero
    // the whole amount object is hidden, so its text is not checked.
    const int counted = c.stoves + c.fridges + c.kitchenPasses;
    EXPECT_EQ(slot.amountObject.Get(slot)->activeSelf(), counted > 0);
    if (counted > 0) {
      EXPECT_EQ(slot.amountText.Get(slot)->text(), std::to_string(counted));
    }
    // All rows share one world. A piece left behind would raise the next row's count and with it
    // the price, for example turning the free first fridge into one of 1400.
    for (FurnitureBase* piece : placed) piece->RemoveFurniture(false);
    Step(20);
  }
}

// The fade must last longer than one step and end within one step plus 0.25 seconds; a change to
// its length outside that range fails here.
TEST_F(UIFurnitureSlotTest, AChangeOfMoneyFadesThePriceToItsNewColour) {
  inventory->inventorySO->money = 120;
  UI::UIFurnitureSlot& slot = NewSlot();
  slot.Setup(A<FurnitureBaseSO>("101_Table_Test"), 0.5f, false);
  StepSeconds(0.3f);
  ASSERT_TRUE(Near(TextColor(slot), kWhite));
  // The money is written straight into the asset, so the test asks the slot itself to work out the
  // new colour. 10 is below the table's price of 120, so the target is red.
  inventory->inventorySO->money = 10;
  slot.UpdatePriceColorText();
  Step();
  const zeve::Color between = TextColor(slot);
  EXPECT_FALSE(Near(between, kWhite));
  EXPECT_FALSE(Near(between, kRed)) << "a fade, not a jump";
  StepSeconds(0.25f);
  EXPECT_TRUE(Near(TextColor(slot), kRed));
}

TEST_F(UIFurnitureSlotTest, ADecorationSitsHigherAndOnlyAKindOfSeveralPalettesWearsTheColourMark) {
  struct Case {
    const char* kind;
    float y;
    bool mark;
  };
  // The heights are 15 for a decoration, 0 for a table and 12 for a stove. 103_Table_One has two
  // pictures but one palette, which shows that the mark follows the palettes and not the pictures.
  for (const Case& c : {Case{"311_Deco_Three", 15, true}, Case{"103_Table_One", 0, false}, Case{"201_Cooking_Stove", 12, false}}) {
    SCOPED_TRACE(c.kind);
    UI::UIFurnitureSlot& slot = NewSlot();
    slot.Setup(A<FurnitureBaseSO>(c.kind), 0.5f, true);
    zeve::Image* picture = slot.buildingImage.Get(slot);
    EXPECT_FLOAT_EQ(zeve::RectTransform::Of(picture->gameObject())->anchoredPosition().y, c.y);
    EXPECT_FLOAT_EQ(picture->gameObject().transform().localScale.x, 0.5f);
    EXPECT_EQ(slot.showColorObject.Get(slot)->activeSelf(), c.mark);
  }
}

// The tutorial set-up takes no scale and no kitchen flag: the picture stays at scale 1 where the
// other tests pass 0.5.
TEST_F(UIFurnitureSlotTest, ATutorialPageShowsTheKindAtItsNativeSizeAndLogsEachStep) {
  UI::UIFurnitureSlot& slot = NewSlot();
  slot.SetupFurnitureTutorial(A<FurnitureBaseSO>("311_Deco_Three"));
  // Starting at -1 lets the first message stand at index 0. Each later message must then have a
  // greater index, so both a missing step and a swapped order fail.
  int last = -1;
  for (const char* step : {"1.SetupFurnitureTutorial : 311_Deco_Three", "2.SetupFurnitureTutorial : 311_Deco_Three",
                           "3.SetupFurnitureTutorial : 311_Deco_Three", "4.SetupFurnitureTutorial : 311_Deco_Three"}) {
    const int at = log.IndexOf(step);
    EXPECT_GT(at, last) << step;
    last = at;
  }
  zeve::Image* picture = slot.buildingImage.Get(slot);
  EXPECT_FLOAT_EQ(picture->gameObject().transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(zeve::RectTransform::Of(picture->gameObject())->anchoredPosition().y, 15);
  EXPECT_TRUE(slot.showColorObject.Get(slot)->activeSelf());
  EXPECT_EQ(slot.PriceText(), "40");
  // Two stoves reach the limit. The same slot is then set up a second time, so its price, and the
  // amount it shows, must replace those of the decoration.
  Spawn("CookingCounter", "201_Cooking_Stove", 11, 1);
  Spawn("CookingCounter", "201_Cooking_Stove", 12, 1);
  slot.SetupFurnitureTutorial(A<FurnitureBaseSO>("201_Cooking_Stove"));
  EXPECT_EQ(slot.PriceText(), "Limit");
  EXPECT_EQ(slot.amountText.Get(slot)->text(), "2");
}

// Uses the templates the game ships instead of the ones built above, so a renamed node or a broken
// path in them shows up here.
TEST_F(UIFurnitureSlotTest, TheShippedSlotAndPanelTemplatesMakeWorkingWidgets) {
  const nlohmann::json* slotTemplate = zeve::SceneManager::Template("UI/FurnitureSlot");
  const nlohmann::json* panelTemplate = zeve::SceneManager::Template("UI/DescriptionInBuilding");
  ASSERT_TRUE(slotTemplate && panelTemplate);
  auto* slot = zeve::SceneManager::Instantiate(*slotTemplate, canvas, &scene())->GetComponent<UI::UIFurnitureSlot>();
  slot->Setup(A<FurnitureBaseSO>("311_Deco_Three"), 0.5f, false);
  EXPECT_TRUE(slot->gameObject().activeSelf());
  EXPECT_EQ(slot->PriceText(), "40");
  EXPECT_TRUE(slot->showColorObject.Get(*slot)->activeSelf());
  EXPECT_EQ(slot->buildingImage.Get(*slot)->sprite(), A<FurnitureBaseSO>("311_Deco_Three")->furnitureSpriteList[0]);
  auto* panel = zeve::SceneManager::Instantiate(*panelTemplate, canvas, &scene())->GetComponent<UI::DescriptionInBuilding>();
  // The panel is filled directly, without an app, so it must manage with just a template piece and
  // a kind.
  panel->SetDescription(Template("FloorDecoration"), A<FurnitureBaseSO>("311_Deco_Three"));
  Step();
  EXPECT_EQ(panel->ShownChoices().size(), 3u);
  EXPECT_EQ(panel->costText.Get(*panel)->text(), "40");
  EXPECT_EQ(panel->sizeText.Get(*panel)->text(), "1x1");
  EXPECT_FALSE(log.Contains("Reference '")) << "every reference of the templates resolves";
}

// Fixture for the panel inside an opened app, with the building system ready to place pieces.
class DescriptionInBuildingTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  // The app is created under the phone, and the path given to the phone is the name of
  // AppTemplate's root node. The panel is fetched last, after OpenUI and a step; the first test
  // checks that it was found.
  DescriptionInBuildingTest() : BuildingWorld(kKinds) {
    app = zeve::SceneManager::Instantiate(AppTemplate(), &phone->gameObject(), &scene())->GetComponent<UI::UIBuilding>();
    phone->uiBuildingPath = "UIBuilding";
    building->isOpen = false;
    Step();
    app->OpenUI();
    Step();
    panel = app->Description();
  }
  std::string SizeText() { return panel->sizeText.Get(*panel)->text(); }
  // The greyed state of each shown choice, in palette order.
  std::vector<bool> Choices() {
    std::vector<bool> interactable;
    for (UI::ColorSelectFurnitureSlot* choice : panel->ShownChoices()) interactable.push_back(choice->Button()->interactable());
    return interactable;
  }
  // The index is not checked, so it must be below the kind's number of pictures.
  const zeve::Sprite* Picture(const std::string& kind, int index) {
    return A<FurnitureBaseSO>(kind)->furnitureSpriteList[static_cast<size_t>(index)];
  }

  UI::UIBuilding* app = nullptr;
  UI::DescriptionInBuilding* panel = nullptr;
  zeve::LogCapture log;
};

TEST_F(DescriptionInBuildingTest, APaletteOffersOneChoicePerPaletteWithTheCurrentOneGreyed) {
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* kind;
    int colour;
    std::vector<bool> choices;
  };
  // A choice needs both a palette and a picture: 312_Deco_Short has four palettes and two
  // pictures, so min(4, 2) = 2 choices. False marks the current colour, which cannot be picked
  // again.
  const Case cases[] = {
      {"103_Table_One", 0, {}},                            // one palette: no palette at all
      {"311_Deco_Three", 0, {false, true, true}},
      {"311_Deco_Three", 2, {true, true, false}},
      {"312_Deco_Short", 1, {true, false}},               // four palettes, two pictures: the two that can show
      {"313_Deco_Bare", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " colour " + std::to_string(c.colour));
    // The current colour lives in the asset and not in the panel, so it has to be set before the
    // description is shown.
    A<FurnitureBaseSO>(c.kind)->furnitureColorIndex = c.colour;
    app->ShowDescription(Template("FloorDecoration"), A<FurnitureBaseSO>(c.kind));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Choices(), c.choices);
  }
  // ShownChoices() leaves out the pooled choices that are hidden, so the pool may be larger than
  // what any row expects to see.
  EXPECT_GE(panel->colorSelectFurnitureList.size(), 4u) << "the pool holds a choice for every palette";
  UI::ColorSelectFurnitureSlot* three = nullptr;
  // The rows above left this asset at colour 2; it is put back so that the checks below start from
  // the first colour.
  A<FurnitureBaseSO>("311_Deco_Three")->furnitureColorIndex = 0;
  app->ShowDescription(Template("FloorDecoration"), A<FurnitureBaseSO>("311_Deco_Three"));
  three = panel->ShownChoices()[2];
  EXPECT_EQ(three->colorAmount, 3);
  // The blue parts of the third palette: AA is 170 / 255 = 2/3, 55 is 85 / 255 = 1/3, and 11 is 17
  // / 255.
  const std::vector<zeve::Color> blues = {{0, 0, 2.0f / 3, 1}, {0, 0, 1.0f / 3, 1}, {0, 0, 17.0f / 255, 1}};
  for (size_t k = 0; k < 3; ++k) {
    zeve::Image* swatch = three->furnitureImageList[k].Get(*three);
    EXPECT_TRUE(swatch->gameObject().activeSelf());
    EXPECT_NEAR(swatch->color.b, blues[k].b, 0.01f);
  }
  // The first palette holds one colour, so of the three swatches only the first may stay visible.
  UI::ColorSelectFurnitureSlot* one = panel->ShownChoices()[0];
  EXPECT_EQ(one->colorAmount, 1);
  EXPECT_FALSE(one->furnitureImageList[1].Get(*one)->gameObject().activeSelf()) << "a swatch past the palette is hidden";
  app->CloseDescription();
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "no pick: leaving the slot hides the panel";
  EXPECT_TRUE(log.Contains("Disable"));
}

TEST_F(DescriptionInBuildingTest, AColourChoiceReachesTheAssetTheSlotThePanelAndThePieceBeingPlaced) {
  FurnitureBaseSO* deco = A<FurnitureBaseSO>("311_Deco_Three");
  // Clicking the slot picks the kind, which also fills the panel; the choices are read below
  // without a call to ShowDescription.
  app->GetUIFurnitureSlot(deco)->Button()->onClick.Invoke();
  ASSERT_TRUE(app->isSelectFurniture);
  PointAt(4, 1);  // the preview under the pointer
  ASSERT_NE(building->previewFurniture.get(), nullptr);
  ASSERT_EQ(Choices(), (std::vector<bool>{false, true, true}));
  // One click has to change the asset, the greyed choice, the catalogue picture, the panel picture
  // and the preview, all without a step in between.
  panel->ShownChoices()[2]->Button()->onClick.Invoke();
  EXPECT_EQ(deco->furnitureColorIndex, 2);
  EXPECT_EQ(Choices(), (std::vector<bool>{true, true, false}));
  // The slot is looked up again because the choice rebuilds the catalogue; a pointer kept from
  // before the click might no longer show this kind.
  UI::UIFurnitureSlot* slot = app->GetUIFurnitureSlot(deco);
  ASSERT_NE(slot, nullptr) << "the catalogue was rebuilt";
  EXPECT_EQ(slot->buildingImage.Get(*slot)->sprite(), Picture("311_Deco_Three", 2));
  EXPECT_EQ(panel->furnitureSImage.Get(*panel)->sprite(), Picture("311_Deco_Three", 2));
  EXPECT_EQ(building->previewFurniture->MainSprite()->sprite, Picture("311_Deco_Three", 2));

  // Shows another kind while the decoration is still being placed. Closing it must bring back the
  // decoration instead of hiding the panel.
  app->ShowDescription(Template("FloorDecoration"), A<FurnitureBaseSO>("312_Deco_Short"));
  app->CloseDescription();
  EXPECT_TRUE(panel->gameObject().activeSelf()) << "while placing, the panel goes back to the piece";
  EXPECT_EQ(panel->furnitureBaseSo.get(), deco);
  // The colour is in the asset by now, and the new piece must carry index 2 as its own value.
  ClickAt(4, 1);
  ASSERT_EQ(Pieces(), 1u);
  EXPECT_EQ(registry->allFurniture[0]->colorIndex, 2) << "the placed piece takes the colour";
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "the pick's tool closed with the placing";
}

TEST_F(DescriptionInBuildingTest, ThePanelReadsAFootprintWithoutPuttingTheKindIntoTheSharedTemplate) {
  // Template hands out one shared piece per category, and Build puts the small carpet into that
  // same piece. The panel must therefore work out another kind's size without storing the kind
  // there.
  FurnitureBase* carpet = Template("Carpet");
  Build("Carpet", "401_Carpet_Test");
  ASSERT_EQ(carpet->GetFurnitureBaseSo(), A<FurnitureBaseSO>("401_Carpet_Test"));
  app->ShowDescription(carpet, A<FurnitureBaseSO>("402_Carpet_Big"));
  EXPECT_EQ(SizeText(), "3x2");
  EXPECT_EQ(carpet->GetFurnitureBaseSo(), A<FurnitureBaseSO>("401_Carpet_Test")) << "the piece being placed is still the small carpet";
  app->ShowDescription(carpet, A<FurnitureBaseSO>("401_Carpet_Test"));
  EXPECT_EQ(SizeText(), "2x1");
  // This table's data has no furnitureSize, so the size can only come from the template piece.
  app->ShowDescription(Template("Table"), A<FurnitureBaseSO>("103_Table_One"));
  EXPECT_EQ(SizeText(), "2x1") << "a table's footprint is its template's";
  EXPECT_EQ(panel->costText.Get(*panel)->text(), "50");
}

TEST_F(DescriptionInBuildingTest, DamagedKindsAreReportedOnceAndTheRestShown) {
  for (int round = 0; round < 3; ++round) {
    // round % 2 gives the tabs 0, 1, 0, so the decorations are listed again after a change of tab.
    // The damaged kinds are thus met several times, while each message may be logged once only.
    app->allListButton[round % 2]->onClick.Invoke();
    app->ShowDescription(Template("FloorDecoration"), A<FurnitureBaseSO>("312_Deco_Short"));
    app->ShowDescription(Template("FloorDecoration"), A<FurnitureBaseSO>("313_Deco_Bare"));
  }
  app->allListButton[0]->onClick.Invoke();
  std::vector<std::string> shown;
  // Slots are reused between tabs and unused ones stay in the list inactive, so only the active
  // ones count as shown. The expected order is that of the kinds in FurnitureManageSo.
  for (auto& ref : app->furnitureSlotList)
    if (ref->gameObject().activeSelf()) shown.push_back(ref->furniture->name());
  EXPECT_EQ(shown, (std::vector<std::string>{"311_Deco_Three", "312_Deco_Short", "313_Deco_Bare"}));
  EXPECT_EQ(log.Count("313_Deco_Bare has no pictures"), 1);
  EXPECT_EQ(log.Count("312_Deco_Short has 4 palettes but 2 pictures"), 1);
  // A kind without pictures keeps its slot: only the image is switched off, and the price of 40 is
  // still worked out.
  UI::UIFurnitureSlot* bare = app->GetUIFurnitureSlot(A<FurnitureBaseSO>("313_Deco_Bare"));
  EXPECT_FALSE(bare->buildingImage.Get(*bare)->enabled()) << "an empty picture, the price still shown";
  EXPECT_EQ(bare->PriceText(), "40");
}

}  // namespace
