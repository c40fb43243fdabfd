// The collection book as the phone shows it, over the shipped catalogue: what each tab lists and
// counts, the dish search and the keys, locked entries, the dish, station, furniture, style and
// crop pages, the swatch colours, and the outfit parts' pictures held and given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Engine/Text/Unicode.h"
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"
#include "Scripts/UI/Phone/StationHoldButton.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "tests/Scripts/UI/Phone/Index/BookWorld.h"

namespace booktest {
namespace {
using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::PlantDataSO;

// Looks only at the entries of the page now showing, skipping empty references and entries without
// an item. It returns null quietly, so FindEntry can try page after page without failing the test.
IndexEntryButton* EntryOf(IndexTypePageButton* tab, const std::string& item) {
  for (int k = 0; k < tab->buttonPerPage; ++k)
    if (IndexEntryButton* e = tab->Entry(k); e && e->item && e->item->name() == item) return e;
  return nullptr;
}
// Pages the open tab forward until the item shows.
IndexEntryButton* FindEntry(IndexTypePageButton* tab, const std::string& item) {
  // The search rewinds first, so it covers every page wherever the tab stood. The page turn comes
  // after the check, which leaves the tab on the page showing the item, ready for a caller to
  // click the entry.
  tab->PreviousMaxPage();
  for (int page = 0; page < tab->maxPageAmount; ++page, tab->NextPage())
    if (IndexEntryButton* e = EntryOf(tab, item)) return e;
  // This failure is non-fatal, because a helper that returns a pointer cannot use the ASSERT
  // macros. Callers must check for null before using the entry.
  ADD_FAILURE() << item << " is not listed";
  return nullptr;
}
// Resolves the reference from its owner and reads the object's own active flag, so a hidden parent
// goes unnoticed. A reference that resolves to nothing counts as inactive.
bool Active(zeve::SceneRef<zeve::GameObject>& ref, zeve::Component& owner) {
  zeve::GameObject* go = ref.Get(owner);
  return go && go->activeSelf();
}

TEST_F(BookTest, OpensOnTheDishesWithTheCatalogueCountedAndPaged) {
  const auto& dishes = menus->menuForSell->menuList;
  // Unlocks indices 0, 3, 6 and so on before the book opens, so the first entry is unlocked and
  // the second locked, which the tint checks at the end rely on.
  for (size_t i = 0; i < dishes.size(); ++i) dishes[i]->isUnlock = i % 3 == 0;
  Open();
  auto* tab = TabOf<IndexRecipePageButton>();
  ASSERT_NE(tab, nullptr);
  const int total = static_cast<int>(dishes.size());
  // Both roundings go up. Ten dishes unlock indices 0, 3, 6 and 9, and (10 + 2) / 3 gives 4. With
  // twelve entries to a page, 25 dishes need (25 + 11) / 12 = 3 pages and 24 need 2.
  EXPECT_EQ(LimitText(), std::to_string((total + 2) / 3) + "/" + std::to_string(total));
  EXPECT_EQ(PageText(), "1/" + std::to_string((total + 11) / 12));
  EXPECT_EQ(TextOf(book->titleText), "Dishes");
  EXPECT_TRUE(tab->container.Get(*tab)->activeSelf());
  EXPECT_FALSE(tab->button.Get(*tab)->IsInteractable()) << "the open tab is marked";
  EXPECT_EQ(book->OpenTab(), tab);
  // A locked dish is tinted, an unlocked one white.
  IndexEntryButton* first = tab->Entry(0);
  IndexEntryButton* second = tab->Entry(1);
  EXPECT_EQ(first->Picture()->color.r, 1.f);
  EXPECT_EQ(second->Picture()->color.r, book->lockButtonColor.r);
}

TEST_F(BookTest, EachTabCountsWhatItsKindCountsAsUnlocked) {
  Open();
  auto* farm = TabOf<IndexFarmPageButton>();
  // With every product locked only an animal drawn at random counts.
  for (zeve::DataAsset* item : farm->items())
    if (auto* plant = dynamic_cast<PlantDataSO*>(item); plant && plant->productIngredient)
      plant->productIngredient->isUnlock = false;
    else if (auto* animal = dynamic_cast<AnimalDataSO*>(item); animal && animal->productIngredient)
      animal->productIngredient->isUnlock = false;
  // The amount is worked out from the products' flags at the time of the call. Unlocking the
  // tomato's product below therefore raises it from 1 to 2 without reopening the book.
  EXPECT_EQ(farm->UnlockedAmount(), 1) << "the oyster";
  A<PlantDataSO>("804_Plant_Tomato")->productIngredient->isUnlock = true;
  EXPECT_EQ(farm->UnlockedAmount(), 2);

  auto* outfits = TabOf<IndexOutfitPageButton>();
  const EmployeeAppearanceSO* looks = staff->employeeAppearanceSo.get();
  // The expected number is counted from the appearance list itself, leaving out the body entries
  // and null references, so the test keeps holding when the shipped catalogue grows.
  size_t parts = 0;
  for (const auto& entry : looks->appearanceList)
    if (entry.key != BodyPart::Body)
      parts += static_cast<size_t>(std::count_if(entry.value.begin(), entry.value.end(), [](auto& r) { return r.get(); }));
  EXPECT_EQ(outfits->items().size(), parts);
  for (zeve::DataAsset* item : outfits->items())
    EXPECT_NE(EmployeeAppearanceSO::GetBodyPart(*static_cast<EmployeeAnimationPartData*>(item)), BodyPart::Body);

  auto* stations = TabOf<IndexKitchenPageButton>();
  // All stations are locked first so that the flags they ship with cannot add to the count. The
  // cast is unchecked and relies on this tab listing nothing but kitchen stations.
  for (zeve::DataAsset* item : stations->items()) static_cast<BaseStationInCookingZone*>(item)->isUnlock = false;
  A<CookingStationDataSO>("Oven")->isUnlock = true;
  EXPECT_EQ(stations->UnlockedAmount(), 1);
}

TEST_F(BookTest, TheStylesLeaveOutTheFarmsOnceForEachTimeItListsThem) {
  for (const char* name : {"BookA", "BookB", "BookC", "BookD"})
    ASSERT_NE(zeve::AssetDatabase::Add({{"type", "TileBaseSO"}, {"name", name}, {"fields", nlohmann::json::object()}}, "test"), nullptr);
  // Walls, fences and floors joined in that order give A, B, C, A, D. The farm list then takes out
  // one A and one D, the earliest match each time, which leaves B, C, A. Dropping every match
  // would lose the second A, and BookA is listed twice to tell the two apart.
  ASSERT_NE(zeve::AssetDatabase::Add({{"type", "LevelManageSO"}, {"name", "BookLevels"},
                                      {"fields", {{"wallListSO", {"BookA", "BookB"}}, {"fenceListSO", {"BookC"}},
                                                  {"floorListSO", {"BookA", "BookD"}}, {"farmistSO", {"BookA", "BookD"}}}}},
                                     "test"),
            nullptr);
  auto* styles = TabOf<IndexLevelPageButton>();
  styles->levelManageSo = A<Tessarets::LevelData::LevelManageSO>("BookLevels");
  // Builds the tab's list directly, without opening the book, so the catalogue has to be assigned
  // before this call.
  ASSERT_TRUE(styles->SetLogInfo());
  std::vector<std::string> names;
  for (zeve::DataAsset* item : styles->items()) names.push_back(item->name());
  EXPECT_EQ(names, (std::vector<std::string>{"BookB", "BookC", "BookA"}));

  // The furniture tab lists a kind filed under two categories once, and no kitchen kind.
  ASSERT_NE(zeve::AssetDatabase::Add(
                {{"type", "FurnitureManageSo"}, {"name", "BookFurniture"},
                 {"fields", {{"allFurnitureDictionary",
                              {{{"key", "Table"}, {"value", {{"furnitureSoList", {"101_Table_Round", "111_Chair_Wood"}}}}},
                               {{"key", "Chair"}, {"value", {{"furnitureSoList", {"111_Chair_Wood", "201_Cooking_Stove"}}}}}}}}}},
                "test"),
            nullptr);
  auto* furniture = TabOf<IndexFurniturePageButton>();
  furniture->furnitureManageSo = A<Tessarets::FurnitureData::FurnitureManageSo>("BookFurniture");
  // The categories are walked in this order: Table gives 101 and 111, then Chair repeats 111,
  // which is dropped, and adds the stove, which is a kitchen kind and is left out. Unlike the
  // styles above, a repeat here does not stay.
  furniture->furnitureCategoryBaseList = {Tessarets::FurnitureData::FurnitureCategoryBase::Table,
                                          Tessarets::FurnitureData::FurnitureCategoryBase::Chair};
  ASSERT_TRUE(furniture->SetLogInfo());
  names.clear();
  for (zeve::DataAsset* item : furniture->items()) names.push_back(item->name());
  EXPECT_EQ(names, (std::vector<std::string>{"101_Table_Round", "111_Chair_Wood"}));
}

TEST_F(BookTest, TheDishSearchMatchesNamesInAnyCaseWithTheKeysOffAndIsGoneOnReopening) {
  Open();
  auto* tab = TabOf<IndexRecipePageButton>();
  zeve::InputField* field = tab->searchInputField.Get(*tab);
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->gameObject().activeSelf());
  // Focusing the field is what switches the player's keys off; the text changes that follow leave
  // that flag alone.
  field->Focus();
  EXPECT_FALSE(input->isControlPlayerInputEnable) << "typing does not reach the café's keys";
  field->SetText("oMeLeT");
  std::vector<std::string> shown = ShownItems(tab);
  // Without this check an empty result would let the loop below pass without comparing anything.
  ASSERT_FALSE(shown.empty());
  for (const std::string& name : shown) {
    // ShownItems gives asset names, but the search works on the displayed dish name, so each asset
    // is looked up again and its menu name lowered before the comparison.
    std::string lower = zeve::Unicode::ToLower(A<MenuData>(name)->menuName.ToString());
    EXPECT_NE(lower.find("omelet"), std::string::npos) << name;
  }
  // A text that matches nothing still leaves one page, so the page text reads 1/1 and not 1/0.
  field->SetText("zvc ");
  EXPECT_TRUE(ShownItems(tab).empty());
  EXPECT_EQ(PageText(), "1/1");
  // The test raises the end of editing itself. The keys come back with this event, not with a
  // change of text.
  field->onEndEdit.Invoke(field->text());
  EXPECT_TRUE(input->isControlPlayerInputEnable);

  // Closes with the field focused and no end-of-edit event raised. If the close did not restore
  // the flag, the café would go on ignoring its keys after the book had gone.
  field->Focus();
  book->CloseUI();
  EXPECT_TRUE(input->isControlPlayerInputEnable) << "a close while typing gives the keys back";
  Open();
  EXPECT_EQ(field->text(), "");
  // Reopening must clear both the typed text and the filter behind it, so a full first page is
  // expected, or the whole list when it has fewer than twelve dishes.
  EXPECT_EQ(ShownItems(tab).size(), std::min<size_t>(12, tab->items().size()));
}

TEST_F(BookTest, ALockedDishOpensItsPanelWhileOtherLockedEntriesIgnoreClicks) {
  for (const auto& ref : menus->menuForSell->menuList) ref->isUnlock = false;
  Open();
  auto* dishes = TabOf<IndexRecipePageButton>();
  // Dishes are the exception to the lock rule: a click on a locked one still opens the panel and
  // records the dish as the tab's pick.
  dishes->Entry(0)->Button()->onClick.Invoke();
  EXPECT_TRUE(Panel()->IsShown());
  EXPECT_TRUE(Active(Panel()->recipePage, *Panel()));
  EXPECT_EQ(dishes->pickMenuData(), dishes->Entry(0)->item);

  auto* stations = TabOf<IndexKitchenPageButton>();
  // The stations are locked before their tab is opened, so its entries are filled from the flags
  // the test wants.
  for (zeve::DataAsset* item : stations->items()) static_cast<BaseStationInCookingZone*>(item)->isUnlock = false;
  stations->OpenPage();
  EXPECT_FALSE(Panel()->IsShown()) << "switching tabs closes the panel";
  // An entry can be opened by a click or by holding it, so both ways are tried. Neither may show
  // the panel or leave the tab with a pick.
  stations->Entry(0)->Button()->onClick.Invoke();
  stations->Entry(0)->HoldButton();
  EXPECT_FALSE(Panel()->IsShown());
  EXPECT_FALSE(stations->isPick);
}

TEST_F(BookTest, TheDishPageShowsALockedDishOnTheLockCardWithItsFiguresAndTheQuestAboveTheStationsLevels) {
  MenuData* dish = A<MenuData>("Omelette");
  dish->isUnlock = false;
  Open();
  DescriptionInIndex* panel = Panel();
  panel->OpenRecipeDescription(dish);
  // A locked dish swaps the background for the lock card and turns off only the picture component,
  // while the price, duration, station and ingredients are still filled in.
  EXPECT_EQ(panel->backgroundMenuImage.Get(*panel)->sprite(), panel->lockMenuSprite);
  EXPECT_FALSE(panel->menuImage.Get(*panel)->enabled());
  EXPECT_EQ(TextOf(panel->priceText), std::to_string(dish->GetCurrentPrice()));
  EXPECT_NE(TextOf(panel->durationText), "");
  EXPECT_EQ(panel->stationHoldButton.Get(*panel)->station, dish->cookingStationDataSo.get());
  // Counts the slots left active. A dish with more ingredients than the panel has slots fills them
  // all and the rest go unshown, hence the smaller of the two sizes.
  int shownSlots = 0;
  for (auto& ref : panel->ingredientImageList) shownSlots += ref.Get(*panel)->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shownSlots, static_cast<int>(std::min(dish->ingredients.size(), panel->ingredientImageList.size())));

  CookingStationDataSO* station = dish->cookingStationDataSo.get();
  // Tests both sides of the boundary. If the station teaches the dish at level 5, a maximum of 5
  // names the station with "Lv.5", while a maximum of 4 can never reach it and the quest text
  // appears instead. The panel is opened again after each change so that it writes the text anew.
  const int level = station->GetUnlockMenuLevel(dish);
  station->maxLevel = level;
  panel->OpenRecipeDescription(dish);
  EXPECT_EQ(TextOf(panel->unlockFromText), station->furnitureName.ToString() + " Lv." + std::to_string(level));
  station->maxLevel = level - 1;
  panel->OpenRecipeDescription(dish);
  EXPECT_EQ(TextOf(panel->unlockFromText), panel->questString.ToString());

  dish->isUnlock = true;
  dish->cookDuration = -1000;  // quicker than nothing reads as nothing
  panel->OpenRecipeDescription(dish);
  EXPECT_EQ(TextOf(panel->durationText), "0s");
  // The earlier openings had switched this picture off, so opening the unlocked dish has to switch
  // it on again.
  EXPECT_TRUE(panel->menuImage.Get(*panel)->enabled());
}

TEST_F(BookTest, AStationOffersTheLooksItsLevelHasReachedAndWritesItsTimeSigned) {
  CookingStationDataSO* stove = A<CookingStationDataSO>("Stove");
  FurnitureBaseSO* counter = stove->furnitureBaseSo.get();
  ASSERT_NE(counter, nullptr);
  while (counter->furnitureSpriteList.size() < 4) counter->furnitureSpriteList.push_back(counter->furnitureSpriteList.front());
  // Together with the padding above this makes exactly four looks whatever the catalogue ships.
  // The padding copies the first sprite, so the list must not start out empty.
  counter->furnitureSpriteList.resize(4);
  // Three levels serve four looks because the first look needs none. At level 2 the second look
  // has just been reached, while the third waits for 4 and the fourth for 6, which gives the
  // "1100" expected below.
  stove->upgradeKitchen = {2, 4, 6};
  stove->level = 2;
  stove->isUnlock = true;
  Open();
  DescriptionInIndex* panel = Panel();
  panel->OpenKitchenDescription(stove);
  std::string labels, open;
  // Labels and open states are gathered into strings, so a single comparison shows the whole row
  // when it fails. A look not yet reached keeps its slot and label but hides its button.
  for (size_t i = 0; i < 4; ++i) {
    ColorSelectStationIndexSlot* look = panel->colorSelectStationIndexList[i].Get(*panel);
    ASSERT_TRUE(look->gameObject().activeSelf());
    labels += look->label.Get(*look)->text() + " ";
    open += look->Button()->gameObject().activeSelf() ? '1' : '0';
  }
  EXPECT_EQ(labels, "I II III IV ");
  EXPECT_EQ(open, "1100");
  // The fifth slot has no sprite to show, so it is hidden altogether, unlike the unreached looks
  // before it.
  EXPECT_FALSE(panel->colorSelectStationIndexList[4].Get(*panel)->gameObject().activeSelf());
  EXPECT_EQ(TextOf(panel->cookDurationText), DescriptionInIndex::StationTimeText(stove->GetInteractDuration()));
  // A look shows its picture and leaves the station's own colour alone.
  panel->colorSelectStationIndexList[1].Get(*panel)->ClickButton();
  // Choosing a look here is only a preview: the panel's picture changes and the slot is marked,
  // but the colour index on the shared furniture asset stays 0. The furniture page in the next
  // test does write it.
  EXPECT_EQ(panel->kitchenStationImage.Get(*panel)->sprite(), counter->furnitureSpriteList[1]);
  EXPECT_FALSE(panel->colorSelectStationIndexList[1].Get(*panel)->Button()->IsInteractable());
  EXPECT_EQ(counter->furnitureColorIndex, 0);

  struct Time {
    float seconds;
    const char* text;
  };
  // The -0.5 case matters because a sign taken from the whole seconds would vanish at zero. Zero
  // itself is written without a sign.
  for (const Time& t : {Time{-1.5f, "-1.50s"}, Time{-0.5f, "-0.50s"}, Time{0, "0.00s"}, Time{0.5f, "0.50s"}})
    EXPECT_EQ(DescriptionInIndex::StationTimeText(t.seconds), t.text) << t.seconds;
}

TEST_F(BookTest, AFurnitureColourChosenInTheBookIsTheOneTheDinerShowsAndPlacesNext) {
  FurnitureBaseSO* table = A<FurnitureBaseSO>("101_Table_Round");
  table->isUnlock = true;
  // Starts from colour 0 so that the move to 2 is a visible change.
  table->furnitureColorIndex = 0;
  Open();
  auto* tab = TabOf<IndexFurniturePageButton>();
  tab->OpenPage();
  // FindEntry leaves the tab on the table's page, and the later EntryOf call depends on that,
  // since it looks at the current page only.
  IndexEntryButton* entry = FindEntry(tab, "101_Table_Round");
  ASSERT_NE(entry, nullptr);
  entry->Button()->onClick.Invoke();
  DescriptionInIndex* panel = Panel();
  ASSERT_TRUE(Active(panel->furniturePage, *panel));
  EXPECT_EQ(TextOf(panel->titleText), panel->tablesString.ToString());
  ColorSelectFurnitureIndexSlot* third = panel->changeFurnitureColorSlotList[2].Get(*panel);
  ASSERT_TRUE(third->gameObject().activeSelf());
  third->Button()->onClick.Invoke();
  // The choice is stored on the furniture asset itself. The panel, the tab's entry and the diner's
  // slot all read that asset, which is how they come to agree.
  EXPECT_EQ(table->furnitureColorIndex, 2);
  EXPECT_EQ(panel->furnitureImage.Get(*panel)->sprite(), table->furnitureSpriteList[2]);
  EXPECT_FALSE(third->Button()->IsInteractable());
  EXPECT_TRUE(panel->changeFurnitureColorSlotList[0].Get(*panel)->Button()->IsInteractable());
  // The entry behind the panel must take the new picture at once, with no page turn or reopening.
  EXPECT_EQ(EntryOf(tab, "101_Table_Round")->Picture()->sprite(), table->furnitureSpriteList[2]);

  // The diner app's catalogue slot takes the kind's colour.
  nlohmann::json slotTemplate = nlohmann::json::parse(R"({"name": "Slot", "components": [
    {"type": "RectTransform"}, {"type": "UIFurnitureSlot", "fields": {"buildingImage": "./Picture"}}],
    "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  // The slot is built from a small template whose picture path is relative to the slot's own
  // object, so it needs nothing else from the diner app.
  zeve::GameObject* slotObject = zeve::SceneManager::Instantiate(slotTemplate, root);
  auto* slot = slotObject->GetComponent<UI::UIFurnitureSlot>();
  slot->Setup(table, 1, false);
  EXPECT_EQ(slot->buildingImage.Get(*slot)->sprite(), table->furnitureSpriteList[2]);
  EXPECT_EQ(table->GetSpriteByIndex(), table->furnitureSpriteList[2]) << "what the next piece is placed with";
}

TEST_F(BookTest, AStyleColourChosenInTheBookBecomesTheStylesColour) {
  auto* catalogue = A<Tessarets::LevelData::LevelManageSO>("LevelManageSO");
  Tessarets::LevelData::TileBaseSO* wall = nullptr;
  // Any wall with at least two palettes will do, because the test clicks the slot at index 1. The
  // loop keeps the last one it meets, and the assertion after it stops the test if there is none.
  for (const auto& ref : catalogue->wallListSO)
    if (ref && ref->colorPaletteList.size() > 1) wall = ref.get();
  ASSERT_NE(wall, nullptr);
  wall->isUnlock = true;
  wall->currentColorIndex = 0;
  Open();
  DescriptionInIndex* panel = Panel();
  panel->OpenLevelDescription(wall);
  EXPECT_EQ(TextOf(panel->titleText), panel->wallpaperString.ToString());
  panel->changeLevelColorSlotList[1].Get(*panel)->Button()->onClick.Invoke();
  // As with furniture, the index is saved on the style asset, and the panel's picture must match
  // the sprite for that same index.
  EXPECT_EQ(wall->currentColorIndex, 1);
  EXPECT_EQ(panel->levelImage.Get(*panel)->sprite(), wall->GetLevelSprite(1));
}

TEST_F(BookTest, ATwoLayerCropShowsItsRipeBackLayerByHowItIsHarvested) {
  auto* tomato = A<PlantDataSO>("804_Plant_Tomato");
  // The highest index read below is 6, so the list needs at least seven sprites.
  ASSERT_GE(tomato->furnitureSpriteList.size(), 7u);
  Open();
  DescriptionInIndex* panel = Panel();
  auto* farm = panel->farmDescription.Get(*panel);
  // The same crop is shown both ways without closing the panel in between, so the second opening
  // must replace the first one's layer. A single harvest uses sprite 5, a repeated one sprite 6.
  for (bool once : {true, false}) {
    tomato->isOneTimeHarvest = once;
    panel->OpenFarmDescription(tomato);
    EXPECT_TRUE(Active(panel->farmPage, *panel));
    EXPECT_EQ(farm->backImage.Get(*farm)->sprite(), tomato->furnitureSpriteList[once ? 5 : 6]) << once;
    EXPECT_EQ(TextOf(panel->titleText), tomato->furnitureName.ToString());
  }
}

TEST(DescriptionInIndexSwatch, AMaterialNameGivesItsColourOnlyWhenItCarriesACode) {
  struct Case {
    const char* name;
    bool ok;
  };
  // A code is six hex digits after the underscore, with an optional # before it and an optional
  // suffix after it. "Brown" has letters outside the hex range and "12345" is one digit short, so
  // both are refused.
  for (const Case& c : {Case{"Hair_a0522d", true}, Case{"Hair_#a0522d", true}, Case{"Hair_a0522d_ui", true},
                        Case{"Hair", false}, Case{"Hair_", false}, Case{"Hair_Brown", false}, Case{"Hair_12345", false}}) {
    // Each case starts from the same grey, so a refused name can be seen to leave the colour
    // untouched. An accepted one gives red a0, which is 160 / 255, about 0.627.
    zeve::Color colour{0.25f, 0.25f, 0.25f, 1};
    EXPECT_EQ(DescriptionInIndex::SwatchColor(c.name, colour), c.ok) << c.name;
    if (c.ok) EXPECT_NEAR(colour.r, 0xa0 / 255.f, 1e-3) << c.name;
    else EXPECT_EQ(colour.r, 0.25f) << c.name << " keeps its colour";
  }
}

TEST_F(BookTest, HairSwatchZeroTakesTheDyeOffAgain) {
  Open();
  DescriptionInIndex* panel = Panel();
  HairColorIndexSlot* dye = panel->hairColorIndexSlots[3].Get(*panel);
  HairColorIndexSlot* none = panel->hairColorIndexSlots[0].Get(*panel);
  // Slot 0 stands for no dye. Choosing a slot marks it by making its button non-interactable and
  // frees the one chosen before, so going back to 0 must make slot 3 clickable again.
  dye->Button()->onClick.Invoke();
  EXPECT_EQ(panel->hairColorIndex, 3);
  EXPECT_FALSE(dye->Button()->IsInteractable());
  none->Button()->onClick.Invoke();
  EXPECT_EQ(panel->hairColorIndex, 0);
  EXPECT_TRUE(dye->Button()->IsInteractable());
  EXPECT_FALSE(none->Button()->IsInteractable());
}

// The book and its panel on the real loader: every part's pictures are held while needed and
// given back once, also when the book closes before its load is done.
class BookLoadTest : public BookTest {
 protected:
  // The baseline is taken only after the manager is ready and idle, so whatever it keeps loaded
  // for itself is not mistaken later for something the book failed to give back.
  void SetUp() override {
    BookTest::SetUp();
    assets = &Manager<AssetryManager>();
    Frame();
    Settle();
    ASSERT_TRUE(assets->ready());
    baseline = assets->assetLoader()->ResidentCount();
  }
  // Waiting and stepping alternate because a finished load may be acted on only in a frame, and
  // that frame may start further loads. The loader is checked for null since this can run before
  // the manager has made it.
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      if (assets->assetLoader()) assets->assetLoader()->WaitIdle();
      Frame();
    }
  }
  // Includes the body parts, which the outfit tab leaves out, because the book holds pictures for
  // them too.
  std::vector<EmployeeAnimationPartData*> Parts() {
    std::vector<EmployeeAnimationPartData*> out;
    for (const auto& entry : staff->employeeAppearanceSo->appearanceList)
      for (const auto& ref : entry.value)
        if (ref) out.push_back(ref.get());
    return out;
  }
  // Counts uses rather than parts: a part held twice by the same user adds 2, so a repeated hold
  // shows up in the total.
  int Users(zeve::Object* user) {
    int n = 0;
    for (EmployeeAnimationPartData* p : Parts())
      for (const auto& u : p->ObjectUseAsset()) n += u.get() == user ? 1 : 0;
    return n;
  }
  AssetryManager* assets = nullptr;
  size_t baseline = 0;
};

TEST_F(BookLoadTest, EveryPartIsHeldForTheBookAndThePanelAndGivenBackOnce) {
  // Capturing starts before the book opens, so the check at the end covers loading, switching
  // parts and giving everything back.
  zeve::LogCapture log;
  Open();
  Settle();
  EXPECT_EQ(Users(book), static_cast<int>(Parts().size()));
  auto* outfits = TabOf<IndexOutfitPageButton>();
  outfits->OpenPage();
  auto* first = static_cast<EmployeeAnimationPartData*>(outfits->items()[0]);
  auto* second = static_cast<EmployeeAnimationPartData*>(outfits->items()[1]);
  Panel()->OpenOutfitDescription(first);
  Settle();
  EXPECT_EQ(Users(Panel()), 1);
  EXPECT_TRUE(Panel()->frontBodyPartImage.Get(*Panel())->enabled());
  Panel()->OpenOutfitDescription(second);  // hovering on to the next part
  Settle();
  EXPECT_EQ(Users(Panel()), 1) << "the part shown before is let go";
  book->CloseUI();
  // The counts are read after settling, so work still pending from the close has had its chance to
  // finish.
  Settle();
  EXPECT_EQ(Users(book), 0);
  EXPECT_EQ(Users(Panel()), 0);
  EXPECT_EQ(assets->assetLoader()->ResidentCount(), baseline);
  EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST_F(BookLoadTest, ACloseDuringTheLoadHoldsNothingAfterwards) {
  book->OpenUI();
  book->CloseUI();  // before the group has even started
  // Settling after the close gives a late load the chance to register the book as a user. Checking
  // straight away would pass too early.
  Settle();
  EXPECT_EQ(Users(book), 0);
  Open();
  // One frame without settling lets the load begin but does not wait for it. The panel then asks
  // for a part as well, so the close must cancel the holds of both.
  Frame();
  Panel()->OpenOutfitDescription(static_cast<EmployeeAnimationPartData*>(TabOf<IndexOutfitPageButton>()->items()[0]));
  book->CloseUI();
  Settle();
  EXPECT_EQ(Users(book), 0);
  EXPECT_EQ(Users(Panel()), 0);
  EXPECT_EQ(assets->assetLoader()->ResidentCount(), baseline);
}

}  // namespace
}  // namespace booktest
