// The farm building app on the real building system: what each tab lists and in what order, the
// picks, the new marks, the copy tool's hand-over, the description panel, the close, the tutorial
// and the clear question on the shared confirm window.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "tests/Scripts/Building/System/BuildingSaveWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using System::BuildingMode;
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::PlantDataSO;
using buildingtest::A;

// Crops of three plant types (a locked product, a crop without product, two of one price, a
// two-layer fruit, a table filed among the crops), land animals (one with a locked product) and
// water animals (a pond fish and an oyster drawing a star or a pearl, its own product locked).
const char* kFarm = R"({"assets": [
  {"type": "IngredientData", "name": "Wheat", "fields": {"isUnlock": true}},
  {"type": "IngredientData", "name": "Carrot", "fields": {"isUnlock": true, "isNew": true,
    "ingredientSprite": "Farm/Plant/Carrot_2.svg"}},
  {"type": "IngredientData", "name": "Potato", "fields": {"isUnlock": true}},
  {"type": "IngredientData", "name": "Beet", "fields": {}},
  {"type": "IngredientData", "name": "Berry", "fields": {"isUnlock": true}},
  {"type": "IngredientData", "name": "Egg", "fields": {"isUnlock": true}},
  {"type": "IngredientData", "name": "Milk", "fields": {}},
  {"type": "IngredientData", "name": "Fish", "fields": {"isUnlock": true}},
  {"type": "IngredientData", "name": "Pearl", "fields": {}},
  {"type": "PlantDataSO", "name": "C_Wheat", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Grain", "price": 20,
    "productIngredient": "Wheat", "growDuration": 60, "isOneTimeHarvest": true, "zoneCanPlace": ["Farm"],
    "furnitureSpriteList": ["Farm/Plant/Wheat_0.svg", "Farm/Plant/Wheat_1.svg", "Farm/Plant/Wheat_2.svg"]}},
  {"type": "PlantDataSO", "name": "C_Carrot", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Root", "price": 30,
    "productIngredient": "Carrot", "zoneCanPlace": ["Farm"]}},
  {"type": "PlantDataSO", "name": "C_Potato", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Root", "price": 30,
    "productIngredient": "Potato", "zoneCanPlace": ["Farm"]}},
  {"type": "PlantDataSO", "name": "C_Beet", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Root", "price": 10,
    "productIngredient": "Beet", "zoneCanPlace": ["Farm"]}},
  {"type": "PlantDataSO", "name": "C_Bare", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Root", "price": 5,
    "zoneCanPlace": ["Farm"]}},
  {"type": "PlantDataSO", "name": "C_Berry", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Fruit", "price": 80,
    "productIngredient": "Berry", "isTwoSprite": true, "zoneCanPlace": ["Farm"],
    "furnitureSpriteList": ["Farm/Plant/Tomato_0.svg", "Farm/Plant/Tomato_1.svg", "Farm/Plant/Tomato_2.svg",
      "Farm/Plant/Tomato_3.svg", "Farm/Plant/Tomato_4.svg", "Farm/Plant/Tomato_5.svg", "Farm/Plant/Tomato_6.svg",
      "Farm/Plant/Tomato_7.svg"]}},
  {"type": "TableSO", "name": "X_Table", "fields": {"furnitureCategoryBase": "PlantCrop", "price": 40}},
  {"type": "AnimalDataSO", "name": "A_Hen", "fields": {"furnitureCategoryBase": "LandAnimals", "animalType": "Walk2", "price": 150,
    "productIngredient": "Egg", "zoneCanPlace": ["Farm"],
    "furnitureSpriteList": ["Farm/Animal/Hen/Idle_0.svg", "Farm/Animal/Hen/Idle_1.svg"]}},
  {"type": "AnimalDataSO", "name": "A_Cow", "fields": {"furnitureCategoryBase": "LandAnimals", "animalType": "Walk4", "price": 300,
    "productIngredient": "Milk", "zoneCanPlace": ["Farm"]}},
  {"type": "AnimalDataSO", "name": "A_Fish", "fields": {"furnitureCategoryBase": "WaterAnimals", "animalType": "Water", "price": 250,
    "productIngredient": "Fish", "zoneCanPlace": ["Farm"], "furnitureSpriteList": ["Farm/Animal/Hen/Idle_0.svg"]}},
  {"type": "AnimalDataSO", "name": "A_Oyster", "fields": {"furnitureCategoryBase": "WaterAnimals", "animalType": "StayStill",
    "price": 400, "productIngredient": "Pearl", "isRandomProduct": true, "zoneCanPlace": ["Farm"],
    "productRewardList": [{"rate": 1, "isStar": true}, {"rate": 1, "productIngredient": "Pearl"}]}},
  {"type": "PlantDataSO", "name": "V_Many", "fields": {"furnitureCategoryBase": "PlantCrop", "plantType": "Vegetable",
    "price": 50, "productIngredient": "Wheat", "zoneCanPlace": ["Farm"]}},
  {"type": "InventorySO", "name": "FarmPurse", "fields": {"money": 1000, "starPoint": 7,
    "allIngredientData": [{"ingredientDataSO": "Carrot", "availableAmount": 4}, {"ingredientDataSO": "Pearl", "availableAmount": 2}]}},
  {"type": "FurnitureManageSo", "name": "FarmCatalogue", "fields": {
    "allFurnitureDictionary": [
      {"key": "PlantCrop", "value": {"furnitureList": ["Furniture/PlantCrop"],
        "furnitureSoList": ["C_Wheat", "C_Carrot", "C_Beet", "C_Bare", "C_Potato", "C_Berry", "X_Table"]}},
      {"key": "LandAnimals", "value": {"furnitureList": ["Furniture/LandAnimals"], "furnitureSoList": ["A_Cow", "A_Hen"]}},
      {"key": "WaterAnimals", "value": {"furnitureList": ["Furniture/WaterAnimals"], "furnitureSoList": ["A_Oyster", "A_Fish"]}}],
    "allFurnitureAnimalType": [{"key": "StayStill", "value": "Furniture/StableStayStill"},
      {"key": "Walk2", "value": "Furniture/StableWalk2"}, {"key": "Walk4", "value": "Furniture/StableWalk4"},
      {"key": "Water", "value": "Furniture/StableWater"}]}}
]})";

// Builds the JSON of one template object: its name, own active flag, component list and child
// list. A RectTransform goes in front of the given components, so callers list just what comes on
// top of it.
nlohmann::json Node(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array(), bool active = true) {
  // An argument written as {} reaches here as JSON null, not as an empty array. Without these two
  // resets the insert below would throw on null, and the children would be written as null.
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  // Each element is a pair that starts with a string, so the JSON library reads this list as an
  // object and not as an array.
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}
// One component without fields. The extra brace level matters: the inner pair becomes an object,
// and array() wraps it into the list that Node expects.
nlohmann::json With(const char* type) { return nlohmann::json::array({{{"type", type}}}); }

// Grain, Root, Fruit, land and water tabs, then a record without a category.
const char* kTabs = R"([
  {"name": "Grain", "subGroup": "PlantCrop", "plantType": "Grain"},
  {"name": "Root", "subGroup": "PlantCrop", "plantType": "Root"},
  {"name": "Fruit", "subGroup": "PlantCrop", "plantType": "Fruit"},
  {"name": "Land", "subGroup": "LandAnimals"},
  {"name": "Water", "subGroup": "WaterAnimals"},
  {"name": "Broken", "subGroup": ""}
])";

// Assembles the app the way a UI template file would hold it. Fields that start with "./" are
// paths from the object carrying the component, so "./Button" in a tab means that tab's own child,
// while the app names the same tab as "./Panel/Tabs/Tab0". Renaming a node means changing the
// paths that lead to it.
nlohmann::json AppTemplate() {
  nlohmann::json tabs = nlohmann::json::array(), tabPaths = nlohmann::json::array();
  // Six tabs stand against the six records of kTabs and are matched by index; Tab5 exists for the
  // record with an empty subGroup.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    // The tab's mark starts inactive, so a lit mark in a test was switched on by the app.
    tabs.push_back(Node(name, {{{"type", "UIFurnitureTypeSlot"}, {"fields", {{"customButton", "./Button"}, {"newNotification", "./Mark"}}}}},
                        {Node("Button", With("CustomButton")), Node("Mark", {}, {}, false)}));
    tabPaths.push_back("./Panel/Tabs/" + name);
  }
  // The pattern for the furniture entries, itself inactive so that it never counts as a shown one.
  // The Count node serves both as the object to show or hide and as the text to write.
  nlohmann::json slot = Node("SlotTemplate",
                             {{{"type", "UIFurnitureSlot"},
                               {"fields", {{"button", "./Button"}, {"furniturePriceText", "./Price"}, {"buildingImage", "./Picture"},
                                           {"newObject", "./New"}, {"amountObject", "./Count"}, {"amountText", "./Count"}}}}},
                             {Node("Button", With("CustomButton")), Node("Price", With("Text")), Node("Picture", With("Image")),
                              Node("New"), Node("Count", With("Text"))},
                             false);
  // The description panel. Its sprites are borrowed from the wheat pictures, which lets a test
  // recognise each by path: Wheat_2.svg in a product image means the star. The many-product list
  // has three places while the oyster has two rewards, so one place is left over to be hidden.
  nlohmann::json panel = Node(
      "Description",
      {{{"type", "DescriptionInFarm"},
        {"fields",
         {{"plotImage", "./Plot"}, {"plantPlotSprite", "Farm/Plant/Wheat_0.svg"}, {"animalStableSprite", "Farm/Plant/Wheat_1.svg"},
          {"waterPond", "./Pond"}, {"frontImage", "./Front"}, {"backImage", "./Back"}, {"furnitureNameText", "./Name"},
          {"costText", "./Cost"}, {"sizeText", "./Size"}, {"oneProductPanel", "./One"},
          {"productImage", {{"ingredientImage", "./One/Image"}, {"ingredientAmount", "./One/Amount"}}},
          {"manyProductPanel", "./Many"},
          {"productImageList", {{{"ingredientImage", "./Many/I0"}, {"ingredientAmount", "./Many/A0"}},
                                {{"ingredientImage", "./Many/I1"}, {"ingredientAmount", "./Many/A1"}},
                                {{"ingredientImage", "./Many/I2"}, {"ingredientAmount", "./Many/A2"}}}},
          {"starSprite", "Farm/Plant/Wheat_2.svg"}, {"growDurationText", "./Grow"}}}}},
      {Node("Plot", With("Image")), Node("Pond"), Node("Front", With("Image")), Node("Back", With("Image")),
       Node("Name", With("Text")), Node("Cost", With("Text")), Node("Size", With("Text")),
       Node("One", {}, {Node("Image", With("Image")), Node("Amount", With("Text"))}),
       Node("Many", {}, {Node("I0", With("Image")), Node("A0", With("Text")), Node("I1", With("Image")), Node("A1", With("Text")),
                         Node("I2", With("Image")), Node("A2", With("Text"))}),
       Node("Grow", With("Text"))},
      false);
  // The component sits on the active Confirm node and switches its inactive Window child, so the
  // window is closed until somebody opens it.
  nlohmann::json confirm = Node(
      "Confirm",
      {{{"type", "ConfirmWindowUI"}, {"fields", {{"panel", "./Window"}, {"confirmButton", "./Window/OK"}, {"cancelButton", "./Window/Cancel"}}}}},
      {Node("Window", {}, {Node("OK", With("CustomButton")), Node("Cancel", With("CustomButton"))}, false)});
  // The wiring of the app itself. The tutorial button is the one of Tab2, the Fruit record, and
  // the entries' container and the scroll content are the same node.
  nlohmann::json fields = {{"panel", "./Panel"},
                           {"furnitureManageSo", "FarmCatalogue"},
                           {"furnitureTypeGroupList", nlohmann::json::parse(kTabs)},
                           {"typeSlotSlotList", tabPaths},
                           {"tutorialButton", "./Panel/Tabs/Tab2/Button"},
                           {"furnitureSlotTemplate", "./SlotTemplate"},
                           {"containerForFurniture", "./Panel/Scroll/Content"},
                           {"content", "./Panel/Scroll/Content"},
                           {"description", "./Panel/Description"},
                           {"removeFurnitureButton", "./Panel/Sell"},
                           {"moveFurnitureButton", "./Panel/Move"},
                           {"copyFurnitureButton", "./Panel/Copy"},
                           {"clearFurnitureButton", "./Panel/Clear"},
                           {"confirmWindow", "./Confirm"},
                           {"clearText", "Farm/ClearQuestion"}};
  // Panel starts inactive, so a test has to call OpenUI first to see the app on screen. The entry
  // pattern and the confirm window are siblings of Panel, not children.
  return Node("UIBuildingFarm", {{{"type", "Canvas"}}, {{"type", "UIBuildingFarm"}, {"fields", fields}}},
              {Node("Panel", {},
                    {Node("Tabs", {}, tabs), Node("Scroll", {}, {Node("Content")}), panel, Node("Sell", With("CustomButton")),
                     Node("Move", With("CustomButton")), Node("Copy", With("CustomButton")), Node("Clear", With("CustomButton"))},
                    false),
               slot, confirm});
}

// The farm assets with twenty vegetables of one price (V_00 .. V_19) after the crops.
std::string FarmWithVegetables() {
  // V_Many serves only as a pattern: it is copied and removed, then twenty renamed copies take its
  // place, so no test meets the pattern itself.
  nlohmann::json doc = nlohmann::json::parse(kFarm);
  nlohmann::json& assets = doc["assets"];
  nlohmann::json templ;
  for (auto it = assets.begin(); it != assets.end(); ++it)
    if ((*it)["name"] == "V_Many") {
      // The copy has to be taken before the erase, and the loop must end right after it, because
      // erasing invalidates the iterator.
      templ = *it;
      assets.erase(it);
      break;
    }
  // The new kinds are collected apart from the assets, since adding to the array while the loop
  // below walks through it would invalidate that loop's iterators.
  nlohmann::json kinds = nlohmann::json::array();
  for (auto& asset : assets)
    if (asset["name"] == "FarmCatalogue")
      for (int i = 0; i < 20; ++i) {
        // Two digits for each number, so 3 gives V_03 and 12 gives V_12, and the order by name
        // equals the order by number.
        const std::string name = std::string("V_") + (i < 10 ? "0" : "") + std::to_string(i);
        nlohmann::json kind = templ;
        kind["name"] = name;
        kinds.push_back(kind);
        // Index 0 is the PlantCrop entry of the catalogue. The names are appended, so the
        // vegetables come after X_Table there, although the table is cheaper (40 against 50).
        asset["fields"]["allFurnitureDictionary"][0]["value"]["furnitureSoList"].push_back(name);
      }
  for (const auto& kind : kinds) assets.push_back(kind);
  return doc.dump();
}

// The fixture for these tests. GoogleTest constructs it anew for each test, so the world, the
// purse and the app start from the JSON above every time; the base class supplies the building
// system, phone, inventory and saves that the tests reach into.
class UIBuildingFarmTest : public ::testing::Test, public buildingtest::BuildingSaveWorld {
 protected:
  // The order counts: the purse is in place before the app is created, and the app exists before
  // its window and panel are looked up through its fields.
  UIBuildingFarmTest() : BuildingSaveWorld(nlohmann::json::parse(FarmWithVegetables())) {
    inventory->inventorySO = A<InventorySO>("FarmPurse");
    // The inventory now uses another purse object, so the save section has to point at that one
    // too. Otherwise a save would still go to whatever object the section referred to before. The
    // binding is by reference, so the assignment changes the dictionary entry itself.
    for (auto& [name, section] : saves->saveDic)
      if (name == Save::SaveName::InventorySo) section = Save::SaveSectionRef(inventory->inventorySO.get());
    clock = &Manager<TimeCircleManager>();
    // The app is created as a child of the phone, under the same name as the path set on the next
    // line, which is how the phone can find it.
    app = zeve::SceneManager::Instantiate(AppTemplate(), &phone->gameObject(), &scene())->GetComponent<UI::UIBuildingFarm>();
    phone->uiBuildingFarmPath = "UIBuildingFarm";
    window = app->confirmWindow.Get(*app);
    panel = app->description.Get(*app);
    // Building mode starts as closed, so that OpenUI is what enters it. The step afterwards gives
    // the new objects one frame before the test body runs.
    building->isOpen = false;
    Step();
  }
  // The kinds on the shown entries, in order.
  std::vector<std::string> Shown() {
    // Entries that are inactive or no longer resolve are left out, so the result is what the
    // player would see and not the length of the list. After a close it can be empty while the
    // list still holds entries.
    std::vector<std::string> names;
    for (auto& ref : app->furnitureSlotList)
      if (UI::UIFurnitureSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) names.push_back(slot->furniture->name());
    return names;
  }
  // Goes through the app's own lookup by kind. Callers use the result without a null check, so ask
  // just for kinds that are listed on the current tab.
  UI::UIFurnitureSlot* SlotOf(const std::string& kind) { return app->GetUIFurnitureSlotFrom(A<FurnitureBaseSO>(kind)); }
  CustomButton* Tab(int i) { return app->TypeButton(static_cast<size_t>(i)); }
  // Reads the mark's own active flag, which does not depend on whether its parents are shown, so
  // the tab need not be the open one.
  bool TabMark(int i) {
    UI::UIFurnitureTypeSlot* tab = app->typeSlotSlotList[static_cast<size_t>(i)].Get(*app);
    return tab->newNotification.Get(*tab)->activeSelf();
  }
  // The child may be a path, such as "Many/A0" for the amount in the first place of the product
  // list.
  std::string PanelText(const char* child) {
    return zeve::UITemplate::Find(panel->gameObject(), child)->GetComponent<zeve::Text>()->text();
  }
  zeve::Image* PanelImage(const char* child) {
    return zeve::UITemplate::Find(panel->gameObject(), child)->GetComponent<zeve::Image>();
  }
  bool PanelShows(const char* child) { return zeve::UITemplate::Find(panel->gameObject(), child)->activeSelf(); }
  // The window's own time to pop in, then its confirm or cancel button.
  void Answer(bool ok) {
    StepSeconds(0.3f);
    // A failed ASSERT leaves just this helper, not the test that called it, so the checks after an
    // Answer still run and may fail as a consequence.
    ASSERT_TRUE(window->IsOpen());
    (ok ? window->confirmButton : window->cancelButton).Get(*window)->onClick.Invoke();
    // The window also gets time to go away, so a question asked right after this one starts from a
    // closed window.
    StepSeconds(0.3f);
  }
  // Counts the registered furniture that is a farm piece by its runtime type. An empty entry casts
  // to null and adds nothing.
  size_t FarmPieces() {
    size_t n = 0;
    for (const auto& r : registry->allFurniture) n += dynamic_cast<Furniture::BaseClass::FarmInteractFurniture*>(r.get()) ? 1 : 0;
    return n;
  }
  // Puts a tutorial under the phone, with the path set to match its name, and marks it as running.
  // Call it before OpenUI, because the app is expected to look different from the opening on.
  UI::UITutorial* StartTutorial() {
    zeve::GameObject& tutorial = scene().CreateGameObject("Tutorial", &phone->gameObject());
    phone->tutorialUIPath = "Tutorial";
    UI::UITutorial* t = &tutorial.AddComponent<UI::UITutorial>();
    t->IsTutorial = true;
    return t;
  }

  // These pointers own nothing; the objects belong to the scene and the world. Once a test
  // destroys the app, app, window and panel must not be used any more.
  TimeCircleManager* clock = nullptr;
  UI::UIBuildingFarm* app = nullptr;
  ConfirmWindowUI* window = nullptr;
  UI::Farm::DescriptionInFarm* panel = nullptr;
  // As a member it is constructed after the base world but before the constructor body, so it
  // records what is logged while the app is created, and not what the base world logged while it
  // was built.
  zeve::LogCapture log;
};

TEST_F(UIBuildingFarmTest, EachTabListsItsKnownKindsCheapestFirstInCatalogueOrderAmongEqualPrices) {
  struct Case {
    int tab;
    std::vector<std::string> kinds;
  };
  // Worked through for tab 1: of the Root crops, Beet and Bare drop out, Carrot and Potato remain
  // at 30 in catalogue order, and X_Table follows at 40. The table has no plant type and so
  // appears on each crop tab. On tab 4 the catalogue names the oyster first, but the fish at 250
  // goes before it at 400.
  const Case cases[] = {
      {1, {"C_Carrot", "C_Potato", "X_Table"}},  // Beet's product is locked, Bare has none; the table stays
      {0, {"C_Wheat", "X_Table"}},               // no crop of another plant type
      {2, {"X_Table", "C_Berry"}},
      {3, {"A_Hen"}},                // the cow's milk is locked
      {4, {"A_Fish", "A_Oyster"}},   // the oyster draws at random, though its pearl is locked
      {1, {"C_Carrot", "C_Potato", "X_Table"}},  // equal prices come back in the same order
  };
  app->OpenUI();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"C_Wheat", "X_Table"})) << "the first tab at opening";
  EXPECT_FALSE(Tab(0)->interactable());
  // The cases run in one opening without a close between them, so each tab has to replace the
  // entries of the one before. The last case returns to tab 1 after the others.
  for (const Case& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(c.tab));
    Tab(c.tab)->onClick.Invoke();
    EXPECT_EQ(Shown(), c.kinds);
    EXPECT_FALSE(Tab(c.tab)->interactable());
    EXPECT_EQ(app->currentFurnitureType, c.tab);
  }
  // The Root tab, where this crop belongs, was built twice above, so a count of one shows that the
  // message is not repeated with each listing.
  EXPECT_EQ(log.Count("C_Bare has no product"), 1) << "bad data is logged once";
  EXPECT_EQ(log.Count("Tab 5 lists no farm category"), 1);
  EXPECT_FALSE(Tab(5)->gameObject().activeSelf()) << "the broken record's tab is hidden";
  EXPECT_EQ(SlotOf("C_Carrot")->PriceText(), "30");
}

// With the table, 21 entries are sorted. Short ranges are commonly sorted by insertion, which
// keeps equal elements in order by itself, so a handful of kinds would not reveal a sort that is
// not stable.
TEST_F(UIBuildingFarmTest, ManyKindsOfOnePriceKeepTheCatalogueOrderAtEveryOpening) {
  // The first tab is turned into a vegetable tab before the first opening, so OpenUI lists these
  // kinds without a click on a tab.
  app->furnitureTypeGroupList[0].plantType = Tessarets::FurnitureData::PlantType::Vegetable;
  std::vector<std::string> order;
  for (int i = 0; i < 20; ++i) order.push_back(std::string("V_") + (i < 10 ? "0" : "") + std::to_string(i));
  order.push_back("X_Table");
  std::rotate(order.begin(), order.end() - 1, order.end());  // the table at 40 comes first
  // The second round checks that the order also holds for a list built again after a close, not
  // just for a fresh one.
  for (int opening = 0; opening < 2; ++opening) {
    app->OpenUI();
    EXPECT_EQ(Shown(), order) << "opening " << opening;
    app->CloseUI();
  }
}

TEST_F(UIBuildingFarmTest, CropsAndLandAnimalsArePlantedByRectangleAndWaterAnimalsPlacedOneAtATime) {
  struct Case {
    int tab;
    const char* kind;
    BuildingMode mode;
    System::BuildingModule::BuildingModuleBase* tool;
  };
  // Both land kinds go to the farm tool and both water kinds to the normal one. The oyster's
  // animal type is StayStill and it still gets Create, so here the category decides and not the
  // animal type.
  const Case cases[] = {{1, "C_Carrot", BuildingMode::FarmPlant, farm},
                        {3, "A_Hen", BuildingMode::FarmPlant, farm},
                        {4, "A_Fish", BuildingMode::Create, normal},
                        {4, "A_Oyster", BuildingMode::Create, normal}};
  clock->isRealClose = false;  // the café is open: the farm app asks nothing
  app->OpenUI();
  EXPECT_FALSE(app->isMoveFurniture || app->isOpenDel || app->isCopyFurniture) << "no tool at opening";
  // Nothing is closed between the cases, so each pick has to take over from the last one. From
  // A_Hen to A_Fish the building system changes from the farm tool to the normal tool.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Tab(c.tab)->onClick.Invoke();
    // The button is fetched before the click and checked again afterwards, so the pick has to
    // leave this same entry in place.
    CustomButton* entry = SlotOf(c.kind)->Button();
    entry->onClick.Invoke();
    EXPECT_TRUE(app->isSelectFurniture);
    EXPECT_EQ(building->currentBuildingMode, c.mode);
    EXPECT_TRUE(c.tool->enabled());
    EXPECT_EQ(building->previewFurnitureBaseSo.get(), A<FurnitureBaseSO>(c.kind));
    EXPECT_FALSE(entry->interactable()) << "the picked entry is the current selection";
    EXPECT_TRUE(panel->gameObject().activeSelf());
  }
  EXPECT_FALSE(window->IsOpen());
}

TEST_F(UIBuildingFarmTest, ToolsWorkWhileTheCafeIsOpenAndAClosedToolRaisesTheCancelEvent) {
  clock->isRealClose = false;
  int cancels = 0;
  app->onCancelBuilding.Add([&] { ++cancels; });
  app->OpenUI();
  struct Case {
    UI::BuildingTool tool;
    BuildingMode mode;
    // A pointer to member lets each row name the flag its tool sets; it is read below as
    // app->*c.flag.
    bool UI::UIBuildingFarm::*flag;
  };
  const Case cases[] = {{UI::BuildingTool::Sell, BuildingMode::DeleteFarm, &UI::UIBuildingFarm::isOpenDel},
                        {UI::BuildingTool::Move, BuildingMode::MoveFarm, &UI::UIBuildingFarm::isMoveFurniture},
                        {UI::BuildingTool::Copy, BuildingMode::CopyFarm, &UI::UIBuildingFarm::isCopyFurniture}};
  // Each tool is started while the one before is still on, so Copy is the tool left running after
  // the loop.
  for (const Case& c : cases) {
    app->ToolButton(c.tool)->onClick.Invoke();
    EXPECT_TRUE(app->*c.flag);
    EXPECT_EQ(building->currentBuildingMode, c.mode);
    EXPECT_FALSE(app->ToolButton(c.tool)->interactable());
  }
  EXPECT_FALSE(window->IsOpen()) << "no close-café question";
  // Changing from tool to tool may already have raised the event, so only the difference made by
  // the one close below is checked.
  const int before = cancels;
  // The tool is closed from the building system's side and not by the app. The app has to notice
  // it, drop its flag and make the button clickable again.
  building->CloseCurrentModule();
  EXPECT_EQ(cancels, before + 1);
  EXPECT_FALSE(app->isCopyFurniture);
  EXPECT_TRUE(app->ToolButton(UI::BuildingTool::Copy)->interactable());
}

TEST_F(UIBuildingFarmTest, TabMarksFollowNewProductsAndTheFirstHoverClearsThem) {
  A<IngredientData>("Milk")->isNew = true;  // a land animal whose product is locked still counts for the mark
  app->OpenUI();
  struct Mark {
    int tab;
    bool lit;
  };
  // Tab 1 is lit by the carrot, which is new in the data, and tab 3 by the milk set above. Wheat,
  // berry, fish and pearl are not new, so the other three stay dark.
  for (const Mark& m : {Mark{0, false}, Mark{1, true}, Mark{2, false}, Mark{3, true}, Mark{4, false}}) {
    SCOPED_TRACE("tab " + std::to_string(m.tab));
    EXPECT_EQ(TabMark(m.tab), m.lit);
  }
  app->SetIsNotification();
  EXPECT_TRUE(app->isNotification);
  Tab(1)->onClick.Invoke();
  UI::UIFurnitureSlot* carrot = SlotOf("C_Carrot");
  EXPECT_TRUE(carrot->newObject.Get(*carrot)->activeSelf());
  EXPECT_FALSE(SlotOf("C_Potato")->newObject.Get(*SlotOf("C_Potato"))->activeSelf());
  // One hover has three effects, checked in turn: the product stops being new, the entry's own
  // mark goes out, and the tab marks are worked out again. Tab 3 stays lit because of the milk.
  carrot->Button()->onPointerEnter.Invoke();
  EXPECT_FALSE(A<IngredientData>("Carrot")->isNew);
  EXPECT_FALSE(carrot->newObject.Get(*carrot)->activeSelf());
  EXPECT_FALSE(TabMark(1)) << "the tab marks are refreshed";
  EXPECT_TRUE(TabMark(3));
  // The cow is not listed while its milk is locked, so it has no entry to hover and the flag is
  // cleared by hand. If it stayed set, the phone mark would still have a reason to be lit after
  // the close.
  A<IngredientData>("Milk")->isNew = false;
  app->CloseUI();
  EXPECT_FALSE(app->isNotification) << "the phone mark is recomputed at close";
}

TEST_F(UIBuildingFarmTest, ACopiedItemOpensItsPlantTypesTabAndPicksItOrPicksNothingWithoutAnEntry) {
  // Both pieces stand on the farm, but just the berry can have an entry: the beet's product is
  // locked, so its kind is not listed even on its own tab.
  FurnitureBase* berry = Spawn("PlantCrop", "C_Berry", 18, 0);
  FurnitureBase* beet = Spawn("PlantCrop", "C_Beet", 19, 0);
  app->OpenUI();
  // The tab is found by the plant type of the copied piece, so it opens although there is no entry
  // to pick on it. The selection and the preview have to stay empty then.
  app->SelectFurnitureButtonByCopy(beet);
  EXPECT_EQ(app->currentFurnitureType, 1) << "the beet's tab opens";
  EXPECT_FALSE(Tab(1)->interactable());
  EXPECT_FALSE(app->isSelectFurniture);
  EXPECT_EQ(building->previewFurnitureBaseSo.get(), nullptr) << "nothing to pick";
  // This time the entry exists, and the hand-over ends in the same state as a click on it: preview
  // set, planting mode on, entry not clickable. Tab 1 becomes clickable again since it is no
  // longer the open one.
  app->SelectFurnitureButtonByCopy(berry);
  EXPECT_EQ(app->currentFurnitureType, 2);
  EXPECT_TRUE(Tab(1)->interactable());
  EXPECT_EQ(building->previewFurnitureBaseSo.get(), A<FurnitureBaseSO>("C_Berry"));
  EXPECT_EQ(building->currentBuildingMode, BuildingMode::FarmPlant);
  EXPECT_FALSE(SlotOf("C_Berry")->Button()->interactable());
  EXPECT_TRUE(log.Contains("PlantCrop | PlantCrop"));
}

TEST_F(UIBuildingFarmTest, ThePanelWritesTheGrowTimeInItsSpacedParts) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Parts that are zero are left out: 90 seconds is 1 minute and 30 seconds, and 7500 seconds is 2
  // hours and 5 minutes with no seconds written. A time of zero keeps its seconds part, so the
  // text is not empty.
  const Case cases[] = {{90, "1m : 30s"}, {2 * 3600 + 5 * 60, "2hr : 5m"}, {45, "45s"}, {0, "0s"}};
  auto* wheat = A<PlantDataSO>("C_Wheat");
  app->OpenUI();
  for (const Case& c : cases) {
    // The value is changed on the shared data and the same entry is hovered again, so the panel
    // has to write its texts anew even for a kind it already shows.
    wheat->growDuration = c.seconds;
    SlotOf("C_Wheat")->Button()->onPointerEnter.Invoke();
    EXPECT_EQ(PanelText("Grow"), c.text) << c.seconds;
  }
}

TEST_F(UIBuildingFarmTest, ThePanelShowsEachKindOnItsGroundWithItsProductsAndFollowsStockAndStars) {
  struct Case {
    const char* kind;
    const char* front;  // the picture shown; null: none
    const char* back;
    bool plot, pond, one, many;
  };
  // The ground follows the animal type and not the category: the fish is of type Water and gets
  // the pond, while the oyster is filed under WaterAnimals but stays still and gets the plot. The
  // wheat shows its sprite 2, the hen its sprite 1 and the fish its sprite 0.
  const Case cases[] = {
      {"C_Berry", "Farm/Plant/Tomato_2.svg", "Farm/Plant/Tomato_6.svg", true, false, true, false},  // regrows: back 6
      {"C_Wheat", "Farm/Plant/Wheat_2.svg", nullptr, true, false, true, false},
      {"A_Hen", "Farm/Animal/Hen/Idle_1.svg", nullptr, true, false, true, false},
      {"A_Fish", "Farm/Animal/Hen/Idle_0.svg", nullptr, false, true, true, false},
      {"A_Oyster", nullptr, nullptr, true, false, false, true},  // no sprite 1: none shown, logged
  };
  app->OpenUI();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    panel->SetDescription(building->GetFurnitureTemplate("Furniture/PlantCrop"), A<FurnitureBaseSO>(c.kind));
    zeve::Image* front = PanelImage("Front");
    // The sprite is read just while the image is enabled, since an image that is switched off may
    // have none. A null in the table is compared as an empty path.
    EXPECT_EQ(front->enabled() ? front->sprite()->path() : "", c.front ? c.front : "");
    zeve::Image* back = PanelImage("Back");
    EXPECT_EQ(back->enabled() ? back->sprite()->path() : "", c.back ? c.back : "");
    EXPECT_EQ(PanelShows("Plot"), c.plot);
    EXPECT_EQ(PanelShows("Pond"), c.pond);
    EXPECT_EQ(PanelShows("One"), c.one);
    EXPECT_EQ(PanelShows("Many"), c.many);
  }
  EXPECT_EQ(log.Count("A_Oyster has no sprite 1"), 1);
  // Shows the oyster a second time, now without a furniture template, so the texts and pictures
  // checked next come from the kind's data and the inventory.
  panel->SetDescription(nullptr, A<FurnitureBaseSO>("A_Oyster"));
  EXPECT_EQ(log.Count("A_Oyster has no sprite 1"), 1) << "logged once";
  EXPECT_EQ(PanelText("Many/A0"), "7") << "the star reward shows the player's stars";
  EXPECT_EQ(PanelImage("Many/I0")->sprite()->path(), "Farm/Plant/Wheat_2.svg");
  EXPECT_EQ(PanelText("Many/A1"), "2");
  EXPECT_FALSE(PanelShows("Many/I2")) << "entries past the rewards are hidden";
  // The purse began with 7 stars, so 5 more make 12. The panel is not set again in between; it has
  // to hear of the change itself. The same goes for the pearls below, 2 plus 3.
  inventory->AddStarPoint(5, false);
  EXPECT_EQ(PanelText("Many/A0"), "12") << "and follows them";
  inventory->ChangeIngredientData(A<IngredientData>("Pearl"), 3);
  EXPECT_EQ(PanelText("Many/A1"), "5");

  // A change from many products to one: the panel must now follow the carrots, which go from 4 to
  // 6.
  panel->SetDescription(nullptr, A<FurnitureBaseSO>("C_Carrot"));
  EXPECT_EQ(PanelText("One/Amount"), "4");
  EXPECT_EQ(PanelText("Cost"), "30");
  inventory->ChangeIngredientData(A<IngredientData>("Carrot"), 2);
  EXPECT_EQ(PanelText("One/Amount"), "6");
  panel->Show(false);
  // The stock is now 8, while the text keeps the 6 from before the panel was hidden.
  inventory->ChangeIngredientData(A<IngredientData>("Carrot"), 2);
  EXPECT_EQ(PanelText("One/Amount"), "6") << "a hidden panel follows nothing";
}

TEST_F(UIBuildingFarmTest, ClosingSavesThePurseUnchangedAndLeavesBuildingModeAtOnce) {
  // Both café states are tried in the same world, so the second round also shows that the app
  // opens properly after the first close.
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "café open" : "café closed");
    clock->isRealClose = !open;
    app->OpenUI();
    Tab(1)->onClick.Invoke();
    // A pick is left active on purpose, so the close has to end the selection and hide the panel
    // as well as leave building mode.
    SlotOf("C_Carrot")->Button()->onClick.Invoke();
    const long saved = saves->StoredSaves();
    // A capture of its own, begun right before the close, so a scan logged during the opening or
    // the pick does not count.
    zeve::LogCapture closing;
    app->CloseUI();
    EXPECT_GT(saves->StoredSaves(), saved) << "the purse is saved though nothing changed";
    EXPECT_FALSE(closing.Contains("1.ScanMap")) << "no rescan";
    // No frame is stepped after CloseUI, so this and the checks below hold only if the close is
    // finished when the call returns.
    EXPECT_FALSE(app->IsCloseUnderWay());
    EXPECT_TRUE(app->IsClose());
    EXPECT_FALSE(building->isOpen);
    EXPECT_FALSE(app->isSelectFurniture);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(state->currentState, Controller::State::Play);
  }
}

TEST_F(UIBuildingFarmTest, TheTutorialBuildsOnlyTheFruitTabHidesTheToolsAndPutsItsTabBackAtClose) {
  StartTutorial();
  CustomButton* tutorialTab = Tab(2);
  const zeve::Vector2 home = tutorialTab->rectTransform().anchoredPosition();
  // The template gives the tabs no positions, so they would all lie in the same place. Moving the
  // first one away makes the later check able to tell whether the tutorial tab really took its
  // place.
  Tab(0)->rectTransform().SetAnchoredPosition({-120, 0});
  app->SetAllInteractionButton(false);
  app->OpenUI();
  EXPECT_EQ(app->currentFurnitureType, 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"X_Table", "C_Berry"}));
  EXPECT_FALSE(tutorialTab->interactable());
  for (UI::BuildingTool t : {UI::BuildingTool::Sell, UI::BuildingTool::Move, UI::BuildingTool::Copy})
    EXPECT_FALSE(app->ToolButton(t)->gameObject().activeSelf());
  EXPECT_FALSE(app->clearFurnitureButton.Get(*app)->gameObject().activeSelf());
  // The Fruit tab's button is among the five, so even the tutorial's own tab is hidden until the
  // call below brings it out.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Tab(i)->gameObject().activeSelf()) << i;
  app->SetGroupTypeForTutorial();
  EXPECT_TRUE(tutorialTab->gameObject().activeSelf());
  EXPECT_EQ(tutorialTab->rectTransform().anchoredPosition(), zeve::Vector2(-120, 0)) << "on the first tab's place";
  EXPECT_EQ(app->GetUIFurnitureSlotFrom(A<FurnitureBaseSO>("C_Berry")), SlotOf("C_Berry"));
  app->CloseUI();
  EXPECT_EQ(tutorialTab->rectTransform().anchoredPosition(), home);
  // The same app is opened again with the tutorial switched off, which checks that the hidden
  // tools were not lost for good.
  phone->tutorialUI()->IsTutorial = false;
  app->OpenUI();
  EXPECT_TRUE(app->ToolButton(UI::BuildingTool::Sell)->gameObject().activeSelf()) << "outside the tutorial the tools are back";
}

TEST_F(UIBuildingFarmTest, TheClearQuestionEmptiesTheFarmOnlyOnItsOwnOk) {
  Spawn("PlantCrop", "C_Wheat", 18, 0);
  Spawn("PlantCrop", "C_Wheat", 19, 0);
  app->OpenUI();
  int others = 0;
  // Sets its text and listener anew each time, as the window is shared and neither can be taken to
  // last from one question to the next.
  auto otherApp = [&] {  // another app asks its own question on the same window
    window->SetConfirmText("other");
    window->AddListenerToOnClickConfirmButton([&] { ++others; });
    window->OpenWindow();
  };
  otherApp();
  Answer(true);
  EXPECT_EQ(others, 1);
  EXPECT_EQ(FarmPieces(), 2u) << "another app's OK leaves the farm alone";

  app->clearFurnitureButton.Get(*app)->onClick.Invoke();
  Answer(false);
  EXPECT_EQ(FarmPieces(), 2u) << "cancel keeps the farm";
  // The farm's question has just been cancelled. If its listener were still on the window, this OK
  // would empty the farm, so the count of 2 below is the real check.
  otherApp();
  Answer(true);
  EXPECT_EQ(others, 2);
  EXPECT_EQ(FarmPieces(), 2u) << "the farm's question does not stay bound to the window";

  // The purse is read just before the clearing, so the comparison covers the refund alone. The
  // other app's counter must also stay at 2, since its listener may not answer the farm's
  // question.
  const int money = Money();
  app->clearFurnitureButton.Get(*app)->onClick.Invoke();
  Answer(true);
  EXPECT_EQ(FarmPieces(), 0u);
  EXPECT_EQ(others, 2);
  EXPECT_GT(Money(), money) << "refunded";
}

TEST_F(UIBuildingFarmTest, ADestroyedAppTakesOnlyItsOwnToolClosedHandlerAway) {
  // Two counters tell the sides apart: others hangs directly on the building system's event,
  // cancels on the app's own event, which the app raises when a tool is closed.
  int others = 0;
  building->closeBuildingFarmModule.Add([&] { ++others; });
  int cancels = 0;
  app->onCancelBuilding.Add([&] { ++cancels; });
  app->OpenUI();
  building->CloseCurrentModule();
  EXPECT_EQ(cancels, 1);
  zeve::Object::Destroy(&app->gameObject());
  // The step lets the destruction take effect before the module is closed again. From here on the
  // app pointer is dead, so the checks use the local counters.
  Step();
  building->CloseCurrentModule();
  // The outside handler ran both times, so the app did not empty the whole event when it went. The
  // app's own count stays at 1, so its handler is gone.
  EXPECT_EQ(others, 2);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
