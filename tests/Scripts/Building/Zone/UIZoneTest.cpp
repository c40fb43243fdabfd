// The zone app on the real building system and its save: the offer of each tab, the pick, the
// copy tool's hand-over (tab, slot, scroll, colour), the variant buttons, the copy key after a
// reopening, painting while the café is open, and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/Zone/UI/DescriptionInZoneUI.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/Building/Zone/UI/UIZoneSlot.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "tests/Scripts/Building/System/BuildingSaveWorld.h"

namespace {
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;
using Zone::UI::UIZone;
using Zone::UI::UIZoneSlot;

// A catalogue for the offer: walls at 120, 50 and 50 (one with three variants), a star wall, a
// locked wall, a fence at 50; floors: a farm floor, two star floors and one at 30.
struct StyleSpec {
  // Each row feeds one generated asset in ZoneStyles; tests look the style up by this name through
  // Style().
  const char* name;
  const char* type;
  // Ids repeat across kinds: 10 is a wall, a fence and a floor here, so a lookup by id needs the
  // tile type as well. The variants number sets how many sprite sets and palettes are generated.
  int id, price, starPrice, variants;
  bool unlocked;
};
// Rows stand out of offer order on purpose of the tests: 120 comes before 50 and nine stars before
// two, so an offer that merely kept the list order would not match.
const StyleSpec kStyles[] = {
    {"Z_Wall120", "Wall", 10, 120, 0, 1, true},   {"Z_WallStar1", "Wall", 12, 5, 1, 1, true},
    {"Z_Wall50", "Wall", 11, 50, 0, 1, true},     {"Z_WallTri", "Wall", 13, 50, 0, 3, true},
    {"Z_WallLocked", "Wall", 14, 1, 0, 1, false}, {"Z_Fence50", "Fence", 10, 50, 0, 1, true},
    {"Z_FloorFarm", "Floor", 10, 1, 0, 1, true},  {"Z_FloorStar9", "Floor", 11, 1, 9, 1, true},
    {"Z_Floor30", "Floor", 12, 30, 0, 1, true},   {"Z_FloorStar2", "Floor", 13, 1, 2, 1, true},
};

// Turns kStyles into the catalogue JSON: one TileBaseSO per row, then one LevelManageSO that
// refers to them by name.
nlohmann::json ZoneStyles() {
  nlohmann::json assets = nlohmann::json::array();
  // The farm list is filled here, while the loop below also puts Z_FloorFarm in the floor list.
  // The style is therefore in both, and its absence from the offer has to come from the farm list.
  nlohmann::json lists = {{"fenceListSO", nlohmann::json::array()},
                          {"floorListSO", nlohmann::json::array()},
                          {"wallListSO", nlohmann::json::array()},
                          {"farmistSO", {"Z_FloorFarm"}}};
  for (const StyleSpec& s : kStyles) {
    // Sprites and palettes grow together in the loop below, so one colour index selects the
    // matching entry of both.
    nlohmann::json variants = nlohmann::json::array(), palettes = nlohmann::json::array();
    for (int v = 0; v < s.variants; ++v) {
      // Pictures of the building world's styles, one per variant so each variant is told apart.
      const std::string picture = "WallRose_" + std::to_string(v % 2) + "_" + std::to_string(v);
      // Braces round a single value make a JSON array of one element, the list form that each tile
      // row takes.
      const nlohmann::json row = {picture};
      variants.push_back({{"previewSprite", picture}, {"tileTop", row}, {"tileMidTop", row}, {"tileMidBottom", row}, {"tileBottom", row}});
      // Two colours per palette, with one channel moved by the variant: variant 2 starts with red
      // 0.2, variant 0 with red 0.
      palettes.push_back({{"colors", {{0.1f * v, 0.2f, 0.3f, 1}, {0.5f, 0.5f, 0.1f * v, 1}}}});
    }
    assets.push_back({{"type", "TileBaseSO"},
                      {"name", s.name},
                      {"fields",
                       {{"tileID", s.id}, {"tileType", s.type}, {"price", s.price}, {"starPrice", s.starPrice},
                        {"isUnlock", s.unlocked}, {"tileSpriteList", variants}, {"colorPaletteList", palettes}}}});
    // Held as a std::string so that the comparisons below compare text and not pointers.
    const std::string type = s.type;
    // Anything other than Fence or Wall goes to the floor list, so a mistyped kind in kStyles
    // would turn up among the floors.
    lists[type == "Fence" ? "fenceListSO" : type == "Wall" ? "wallListSO" : "floorListSO"].push_back(s.name);
  }
  // Added after the loop because the lists are copied into the asset here; a name pushed later
  // would not be in it.
  assets.push_back({{"type", "LevelManageSO"}, {"name", "ZoneLevels"}, {"fields", lists}});
  return {{"assets", assets}};
}

// Builds one object of a scene template as JSON. Component lists and child lists must be arrays:
// anything else is replaced by an empty one, so a lone component object passed without its
// surrounding list would be dropped.
nlohmann::json Node(const char* name, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array(), bool active = true) {
  // An argument written as {} arrives as JSON null, and the insert below needs an array.
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  // The object is spelled out because bare braces could be taken as a list of separate elements to
  // insert. It goes first, ahead of the caller's components.
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}
nlohmann::json ButtonNode(const char* name) { return Node(name, {{{"type", "CustomButton"}}}); }

// The zone app as a scene lays it out: tabs, the copy button, a header, the scroll list, a slot
// template and the description panel with its variant template.
nlohmann::json AppTemplate() {
  // The template is inactive, so it is not itself a visible slot. Field values such as ./Button
  // are paths from this node and must match the child names below. The price test compares colours
  // straight after the currency event with no frame between, hence a fade duration of 0.
  nlohmann::json slot = Node("SlotTemplate",
                             {{{"type", "UIZoneSlot"},
                               {"fields", {{"button", "./Button"}, {"image", "./Image"}, {"furniturePriceText", "./Price"},
                                           {"showColorImage", "./Colours"}, {"fadeTextColorDuration", 0}}}}},
                             {ButtonNode("Button"), Node("Image", {{{"type", "Image"}}}), Node("Price", {{{"type", "Text"}}}),
                              Node("Colours")},
                             false);
  // Also an inactive template; it is placed as a child of the description node, which finds it as
  // ./ColourTemplate.
  nlohmann::json colour = Node("ColourTemplate",
                               {{{"type", "ColorSelectZoneSlot"},
                                 {"fields", {{"customButton", "./Button"}, {"levelImageList", {"./S0", "./S1", "./S2"}}}}}},
                               {ButtonNode("Button"), Node("S0", {{{"type", "Image"}}}), Node("S1", {{{"type", "Image"}}}),
                                Node("S2", {{{"type", "Image"}}})},
                               false);
  // Starts inactive, so the pick test can see the panel being switched on by a pick and off again
  // when no pick is left.
  nlohmann::json description =
      Node("Description",
           {{{"type", "DescriptionInZoneUI"},
             {"fields", {{"levelImage", "./Level"}, {"fenceImage", "./Fence"}, {"priceText", "./Price"},
                         {"colorSelectParent", "./Colours"}, {"colorSelectZoneSlotTemplate", "./ColourTemplate"}}}}},
           {Node("Level", {{{"type", "Image"}}}), Node("Fence", {{{"type", "Image"}}}), Node("Price", {{{"type", "Text"}}}),
            Node("Colours"), colour},
           false);
  // Paths start at the root node. containerForItem and content name the same object, so the slots
  // are children of the very node that scrolling moves. The two tab keys differ in their capitals
  // and have to stay as they are spelled.
  nlohmann::json fields = {{"panel", "./Panel"},
                           {"copyFurnitureButton", "./Panel/Copy"},
                           {"uiZoneSlotTemplate", "./SlotTemplate"},
                           {"containerForItem", "./Panel/Scroll/Content"},
                           {"descriptionInZone", "./Description"},
                           {"headerText", "./Panel/Header"},
                           {"scrollRect", "./Panel/Scroll"},
                           {"content", "./Panel/Scroll/Content"},
                           {"uiTabWall", {{"customButton", "./Panel/WallTab"}}},
                           {"uITabFloor", {{"customButton", "./Panel/FloorTab"}}},
                           {"confirmWindow", "./Confirm"}};
  // Vertical only: the copy test reads the scroll position from the content's y.
  nlohmann::json scroll = {{"type", "ScrollRect"}, {"fields", {{"content", "Content"}, {"horizontal", false}, {"vertical", true}}}};
  // The Confirm node is active while its Window child is not, so the component is there to be
  // asked IsOpen() with nothing showing.
  nlohmann::json confirm = Node("Confirm",
                                {{{"type", "ConfirmWindowUI"},
                                  {"fields", {{"panel", "./Window"}, {"confirmButton", "./Window/OK"}, {"cancelButton", "./Window/Cancel"}}}}},
                                {Node("Window", {}, {ButtonNode("OK"), ButtonNode("Cancel")}, false)});
  // The tabs are components on the root, and their uiName is the term expected in the header. The
  // panel starts inactive, and the templates, description and confirm window are its siblings,
  // which is why their paths do not pass through ./Panel.
  return Node("UIZone",
              {{{"type", "Canvas"}},
               {{"type", "UIZone"}, {"fields", fields}},
               {{"type", "UITabWall"}, {"fields", {{"uiName", "ZoneApp/Walls"}}}},
               {{"type", "UITabFloor"}, {"fields", {{"uiName", "ZoneApp/Floors"}}}}},
              {Node("Panel", {},
                    {ButtonNode("WallTab"), ButtonNode("FloorTab"), ButtonNode("Copy"), Node("Header", {{{"type", "Text"}}}),
                     Node("Scroll", {scroll}, {Node("Content")})},
                    false),
               slot, description, confirm});
}

// Puts the app on top of the shared building world. The base supplies the managers, tools, grid
// and clicks used in the tests; this class adds the catalogue, the app and readers for its state.
// Each test gets a fresh instance.
class UIZoneTest : public ::testing::Test, public buildingtest::BuildingSaveWorld {
 protected:
  // The styles go to the base constructor because the asset lookup in the body needs them loaded
  // already.
  UIZoneTest() : BuildingSaveWorld(ZoneStyles()) {
    tiles->levelManageSo = A<Tessarets::LevelData::LevelManageSO>("ZoneLevels");
    // Made under the phone's object and linked to the phone on the next line; the eyedropper test
    // depends on that link.
    app = zeve::SceneManager::Instantiate(AppTemplate(), &phone->gameObject(), &scene())->GetComponent<UIZone>();
    phone->uiZone = app;
    // Starts with building mode closed, so every test enters it through OpenUI(). The step then
    // runs a frame for the new components before a test touches them.
    building->isOpen = false;
    Step();
  }

  // Names of the active slots in list order, so comparing the result checks both the choice and
  // the sorting. Slots that are gone or inactive are skipped, which makes a closed app give an
  // empty list.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (auto& ref : app->uiZoneItemList)
      if (UIZoneSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) names.push_back(slot->tileBaseSo->name());
    return names;
  }
  CustomButton* Tab(bool wall) { return app->TabButton(wall); }
  TileBaseSO* Style(const char* name) { return A<TileBaseSO>(name); }
  Zone::UI::DescriptionInZoneUI* Panel() { return app->Description(); }
  // Needs both halves: the tool can keep a style while it is switched off, and being on says
  // nothing about which style it holds.
  bool PaintingWith(const TileBaseSO* style) {
    return tile->enabled() && tile->currentTileBaseSo.get() == style;
  }
  // Starts from a copy of a real grid cell, so the fields not set here keep the grid's values.
  // Floors use row 1 and the other kinds row 5. The grid itself is not changed.
  Grid::GridCellData Painted(TileType type, int id, int colour) {
    Grid::GridCellData cell = *Cell(2, type == TileType::Floor ? 1 : 5);
    cell.tileType = type;
    cell.tileID = id;
    cell.tileColorIndex = colour;
    return cell;
  }

  // Owned by the scene, not by the fixture; the last test destroys it and must not use it
  // afterwards.
  UIZone* app = nullptr;
  // Members are built after the base class, so messages from setting up the building world are not
  // captured.
  zeve::LogCapture log;
};

// Checks the offer at opening, after each tab press and after an unlock, along with which tab is
// greyed.
TEST_F(UIZoneTest, EachTabOffersItsUnlockedNonFarmStylesMoneyByPriceThenStars) {
  struct Case {
    bool wall;
    std::vector<std::string> offer;
  };
  // A star price puts a style behind all money styles whatever its price: Z_WallStar1 has price 5
  // and still follows the 120 wall. The third case returns to the walls, so a tab must give the
  // same offer after switching away.
  const Case cases[] = {
      // 50 before 120, walls before the fence at the same price, the star wall last; never the locked one.
      {true, {"Z_Wall50", "Z_WallTri", "Z_Fence50", "Z_Wall120", "Z_WallStar1"}},
      // Never the farm's floor; star floors after the money one, by star price.
      {false, {"Z_Floor30", "Z_FloorStar2", "Z_FloorStar9"}},
      {true, {"Z_Wall50", "Z_WallTri", "Z_Fence50", "Z_Wall120", "Z_WallStar1"}},
  };
  app->OpenUI();
  Step();
  EXPECT_EQ(Shown(), cases[0].offer) << "the wall tab at opening";
  EXPECT_FALSE(Tab(true)->interactable());
  EXPECT_EQ(app->headerText.Get(*app)->term(), "ZoneApp/Walls");
  EXPECT_FALSE(tile->enabled()) << "no tool at opening";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall ? "walls" : "floors");
    // The first round presses the tab that is already showing, which must leave the offer as it
    // was.
    Tab(c.wall)->onClick.Invoke();
    EXPECT_EQ(Shown(), c.offer);
    EXPECT_FALSE(Tab(c.wall)->interactable());
    EXPECT_TRUE(Tab(!c.wall)->interactable());
  }
  // A style unlocked meanwhile joins at the next opening of its tab, in its place.
  Style("Z_WallLocked")->isUnlock = true;
  // The loop ended on the walls, so this press on the current tab has to build the offer anew.
  Tab(true)->onClick.Invoke();
  // Its price of 1 sorts it ahead of the three styles at 50.
  EXPECT_EQ(Shown().front(), "Z_WallLocked");
}

// With an empty purse a pick still starts the painting tool. The test then follows what the
// description panel shows through hovering, leaving and closing the tool.
TEST_F(UIZoneTest, ASlotPicksItsStyleForPaintingWithoutLookingAtTheMoney) {
  inventory->inventorySO->money = 0;
  inventory->inventorySO->starPoint = 0;
  app->OpenUI();
  Step();
  UIZoneSlot* slot = app->SlotOf(Style("Z_Wall120"));
  ASSERT_NE(slot, nullptr);
  slot->Button()->onClick.Invoke();
  EXPECT_TRUE(PaintingWith(Style("Z_Wall120")));
  EXPECT_TRUE(app->isSelectFurniture);
  EXPECT_FALSE(slot->Button()->interactable()) << "the pick is greyed";
  EXPECT_TRUE(Panel()->gameObject().activeSelf());
  EXPECT_EQ(Panel()->priceText.Get(*Panel())->text(), "120");
  // Hovering another slot shows it; leaving it shows the pick again.
  UIZoneSlot* other = app->SlotOf(Style("Z_WallStar1"));
  other->Button()->onPointerEnter.Invoke();
  EXPECT_EQ(Panel()->tileBaseSo, Style("Z_WallStar1"));
  other->Button()->onPointerExit.Invoke();
  EXPECT_EQ(Panel()->tileBaseSo, Style("Z_Wall120"));
  // A right click's close of the tool: no pick, the button pressable, the panel hidden on leaving.
  building->CloseCurrentModule();
  EXPECT_FALSE(app->isSelectFurniture);
  EXPECT_TRUE(slot->Button()->interactable());
  // The same hover as before, but with no pick to fall back on, so leaving hides the panel instead
  // of restoring a style.
  other->Button()->onPointerEnter.Invoke();
  other->Button()->onPointerExit.Invoke();
  EXPECT_FALSE(Panel()->gameObject().activeSelf());
}

// Goes through the purse levels on one open app, so the colours must change by the currency event
// and not only when the slots are built.
TEST_F(UIZoneTest, PricesAreColouredByWhatThePlayerCanPayAndFollowThePurseWhileOpen) {
  inventory->inventorySO->money = 49;
  inventory->inventorySO->starPoint = 1;
  app->OpenUI();
  Step();
  struct Case {
    const char* style;
    int money;
    const char* colour;  // enough, star or short
  };
  // The limit is inclusive: 49 is short for a price of 50, and 50 is enough. The star wall is
  // judged by the one star point set above, which exactly meets its star price of 1.
  const Case cases[] = {{"Z_Wall50", 49, "short"}, {"Z_WallStar1", 49, "star"}, {"Z_Wall120", 49, "short"},
                        {"Z_Wall50", 50, "enough"},  {"Z_Wall120", 50, "short"},  {"Z_Wall120", 120, "enough"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " with " + std::to_string(c.money));
    inventory->inventorySO->money = c.money;
    // Changing the money field alone announces nothing; this event is what makes the slots look at
    // it again.
    inventory->updateCurrency.Invoke();
    UIZoneSlot* slot = app->SlotOf(Style(c.style));
    // The expected colour is read from the slot's own settings, so the test checks which colour is
    // chosen and not its value.
    const zeve::Color expected = std::string(c.colour) == "enough" ? slot->enoughColor
                                 : std::string(c.colour) == "star" ? slot->starEnoughColor
                                                                   : slot->notEnoughColor;
    EXPECT_EQ(slot->furniturePriceText.Get(*slot)->color, expected);
  }
  EXPECT_EQ(app->SlotOf(Style("Z_WallStar1"))->furniturePriceText.Get(*app->SlotOf(Style("Z_WallStar1")))->text(), "1")
      << "a star style shows its star price";
}

// Calls the hand-over directly with made-up cells, one after another on the same open app, so each
// case begins from the tab and pick the last one left.
TEST_F(UIZoneTest, TheCopyToolOpensTheCopiedStylesTabPicksItAndScrollsToIt) {
  struct Case {
    const char* what;
    TileType type;
    int id, colour;
    const char* picked;  // null: nothing picked
    bool wallTab;
    int colourAfter;
  };
  // Z_WallTri has variants 0 to 2, so 7 becomes 2 and -3 becomes 0. The fence, the farm floor and
  // the 120 wall all carry id 10, so those cases also show that the kind takes part in the lookup.
  const Case cases[] = {
      {"a wall of variant 2", TileType::Wall, 13, 2, "Z_WallTri", true, 2},
      {"a floor while the wall tab shows", TileType::Floor, 12, 0, "Z_Floor30", false, 0},
      {"a fence", TileType::Fence, 10, 0, "Z_Fence50", true, 0},
      {"a damaged variant, clamped", TileType::Wall, 13, 7, "Z_WallTri", true, 2},
      {"a negative variant, clamped", TileType::Wall, 13, -3, "Z_WallTri", true, 0},
      {"the farm's floor", TileType::Floor, 10, 0, nullptr, false, 0},
      {"an unknown wall", TileType::Wall, 99, 1, nullptr, true, 0},
  };
  app->OpenUI();
  Step();
  zeve::ScrollRect* scroll = app->scrollRect.Get(*app);
  zeve::RectTransform* content = app->content.Get(*app);
  // A view 100 high over content 1000 high leaves 900 to scroll, so the slot at index 4 can reach
  // the top at 400.
  scroll->rectTransform().SetSizeDelta({200, 100});
  content->SetSizeDelta({200, 1000});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Slots stacked downwards 100 apart, the list at its start.
    for (size_t i = 0; i < app->uiZoneItemList.size(); ++i)
      zeve::RectTransform::Of(app->uiZoneItemList[i]->gameObject())->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
    // Undoes the scroll of the case before; otherwise a list that failed to move could still sit
    // at a plausible place.
    content->SetAnchoredPosition({0, 0});
    // Runs the interface once with the positions set by hand, before the pick has to scroll by
    // them.
    zeve::UISystem::Update();
    // The copy tool is started without its button here, so the app's flag has to be set by hand on
    // the next line.
    building->ChangeMode(System::BuildingMode::CopyTile);
    app->isCopyFurniture = true;
    const bool picked = app->SelectTileButtonByCopy(Painted(c.type, c.id, c.colour));
    EXPECT_EQ(picked, c.picked != nullptr);
    if (!c.picked) {
      EXPECT_TRUE(tileCopy->enabled()) << "the copy tool stays";
      EXPECT_EQ(content->anchoredPosition(), zeve::Vector2(0, 0)) << "the list does not move";
      // Only the unknown id is checked for a message; the farm floor, which exists but is not
      // offered, is not.
      if (c.id == 99) {
        EXPECT_TRUE(log.Contains("which no list of its kind holds"));
      }
      // Without a pick there is no style to look up, so the checks below do not apply.
      continue;
    }
    TileBaseSO* style = Style(c.picked);
    EXPECT_TRUE(PaintingWith(style));
    EXPECT_EQ(style->currentColorIndex, c.colourAfter);
    EXPECT_FALSE(Tab(c.wallTab)->interactable()) << "its tab greyed";
    EXPECT_TRUE(Tab(!c.wallTab)->interactable());
    UIZoneSlot* slot = app->SlotOf(style);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->Button()->interactable());
    EXPECT_EQ(slot->Picture(), style->GetLevelSprite(c.colourAfter)) << "the slot shows the copied variant";
    // Index in the whole list, inactive slots included, because the positions above were given out
    // by that same index.
    const size_t at = static_cast<size_t>(std::find(app->uiZoneItemList.begin(), app->uiZoneItemList.end(), slot) -
                                          app->uiZoneItemList.begin());
    // A slot at -100 times its index comes to the top when the content rises by as much: index 3
    // gives y = 300.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f * static_cast<float>(at)) << "scrolled to the slot";
    EXPECT_FALSE(app->isCopyFurniture);
  }
}

// Covers the full route that the previous test cuts short: the app's copy button starts the tool,
// a click on the grid reads the cell, and the phone's link leads back to the app.
TEST_F(UIZoneTest, TheEyedropperClickReachesTheAppOnThePhone) {
  app->OpenUI();
  Step();
  // The cell is written before the click because the tool reads the grid at that place; id 13 with
  // colour 1 is the middle variant of Z_WallTri.
  Grid::GridCellData* wall = Cell(4, 6);
  wall->tileType = TileType::Wall;
  wall->tileID = 13;
  wall->tileColorIndex = 1;
  app->copyFurnitureButton.Get(*app)->onClick.Invoke();
  ASSERT_TRUE(tileCopy->enabled());
  EXPECT_TRUE(app->isCopyFurniture);
  ClickAt(4, 6);
  EXPECT_TRUE(PaintingWith(Style("Z_WallTri")));
  EXPECT_EQ(Style("Z_WallTri")->currentColorIndex, 1);
}

// One recolouring click must reach four places: the style's index, the slot picture, the panel
// picture and the painting preview.
TEST_F(UIZoneTest, VariantButtonsFollowTheStyleAndAClickRecoloursSlotAndPreview) {
  app->OpenUI();
  Step();
  Zone::UI::DescriptionInZoneUI* panel = Panel();
  app->SlotOf(Style("Z_Wall50"))->Button()->onClick.Invoke();
  EXPECT_TRUE(panel->ShownColorButtons().empty()) << "one variant: no buttons";
  TileBaseSO* tri = Style("Z_WallTri");
  // The chosen variant is stored on the style itself, so it is set before the pick to make the
  // greyed button predictable.
  tri->currentColorIndex = 0;
  app->SlotOf(tri)->Button()->onClick.Invoke();
  std::vector<Zone::UI::ColorSelectZoneSlot*> buttons = panel->ShownColorButtons();
  ASSERT_EQ(buttons.size(), 3u);
  // The greyed button is the variant in use: only button 0 refuses a press at first.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->Button()->interactable(), i != 0) << "variant " << i;
  EXPECT_EQ(buttons[1]->colorAmount, 2);
  // The button pointers taken above are used again after this click, so the recolouring has to
  // keep the same buttons and not rebuild them.
  buttons[2]->Button()->onClick.Invoke();
  EXPECT_EQ(tri->currentColorIndex, 2);
  EXPECT_FALSE(buttons[2]->Button()->interactable());
  EXPECT_TRUE(buttons[0]->Button()->interactable());
  EXPECT_EQ(app->SlotOf(tri)->Picture(), tri->GetLevelSprite(2)) << "the slot";
  EXPECT_EQ(panel->levelImage.Get(*panel)->sprite(), tri->GetLevelSprite(2)) << "the panel";
  EXPECT_EQ(tile->reviewSpriteRenderer.Get(*tile)->sprite, tri->GetLevelSprite(2)) << "the painting preview";
}

// Neither picking a style nor starting the copy tool may bring up the confirm window while the
// café counts as open.
TEST_F(UIZoneTest, PaintingWorksWhileTheCafeIsOpenAndAsksNothing) {
  TimeCircleManager& clock = Manager<TimeCircleManager>();
  clock.isRealClose = false;
  app->OpenUI();
  Step();
  app->SlotOf(Style("Z_Wall50"))->Button()->onClick.Invoke();
  EXPECT_TRUE(PaintingWith(Style("Z_Wall50")));
  app->copyFurnitureButton.Get(*app)->onClick.Invoke();
  EXPECT_TRUE(tileCopy->enabled());
  // Waits a little, so a window that appeared some frames late would be noticed too.
  StepSeconds(0.3f);
  EXPECT_FALSE(app->confirmWindow.Get(*app)->IsOpen());
}

// Closes with the copy tool still running, then checks that nothing of the session remains and
// that the key works in a second session.
TEST_F(UIZoneTest, TheCloseSavesLeavesBuildingModeAndTheCopyKeyStartsTheToolAfterReopening) {
  app->OpenUI();
  Step();
  app->copyFurnitureButton.Get(*app)->onClick.Invoke();
  ASSERT_TRUE(tileCopy->enabled());
  // Counted just before the close, so an increase can only come from the close and the frame after
  // it.
  const long saved = saves->StoredSaves();
  app->CloseUI();
  Step();
  EXPECT_FALSE(app->IsCloseUnderWay()) << "no rescan";
  EXPECT_GT(saves->StoredSaves(), saved);
  EXPECT_FALSE(building->isOpen);
  EXPECT_FALSE(tileCopy->enabled());
  EXPECT_EQ(state->currentState, Controller::State::Play);
  EXPECT_FALSE(app->isCopyFurniture);
  EXPECT_TRUE(Shown().empty());
  app->OpenUI();
  Step();
  // The key is raised through the hub's action and not the button, so the reopened app must be
  // listening to it.
  hub->copyFurnitureAction.Invoke();
  EXPECT_TRUE(tileCopy->enabled());
  EXPECT_TRUE(app->isCopyFurniture);
  EXPECT_FALSE(app->copyFurnitureButton.Get(*app)->interactable());
  // A second press must not switch the running tool off again.
  hub->copyFurnitureAction.Invoke();
  EXPECT_TRUE(tileCopy->enabled()) << "the key only starts the tool";
}

// After the app is destroyed, the events it listened to are raised: its own handlers must be gone,
// while another listener on the same event must remain.
TEST_F(UIZoneTest, AGoneZoneAppTakesOnlyItsOwnHandlers) {
  int others = 0;
  // Keeps a foreign handler on the event for the length of the test; the count of 1 at the end
  // shows it was neither removed nor called twice.
  zeve::Subscription other = building->closeBuildingModule.Subscribe([&] { ++others; });
  app->OpenUI();
  Step();
  zeve::Object::Destroy(&app->gameObject());
  // With the phone's link cleared as well, the events below could reach the app only through a
  // subscription it left behind.
  phone->uiZone = nullptr;
  Step();
  building->CloseCurrentModule();
  inventory->updateCurrency.Invoke();
  hub->copyFurnitureAction.Invoke();
  EXPECT_EQ(others, 1);
}

}  // namespace
