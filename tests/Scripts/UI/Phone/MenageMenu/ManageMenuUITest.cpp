// The menu app over the shipped catalogue: which dishes it lists for the stations, filters and
// search, in which order, its sale and favourite switches, its refused close and the keys it
// takes while the player types.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "tests/Scripts/UI/Phone/MenageMenu/MenuAppWorld.h"
#include "tests/Scripts/UI/Phone/TestApps.h"

namespace menuapptest {
namespace {

using Names = std::vector<std::string>;
// The unlocked dishes that the tests start with, which is why Pancake, a locked one, is absent. It
// is the order on opening and also the one after a second press on Price.
const Names kByPriceDown = {"Pizza", "Omelette", "Bread", "FriedEgg", "Coffee", "HotMilk"};

enum class Filter { None, Available, Serve, NotServe, Fav };

// One setup of the list and the dishes expected on it, in order. An empty station list leaves the
// toggles untouched, so a case that should find nothing has to name a station without unlocked
// dishes.
struct ListCase {
  const char* what;
  Names stations;  // the toggles left on; empty: all of them
  Filter filter;
  std::string search;
  const char* language;
  Names expected;
};

class MenuAppListTest : public MenuAppTest, public ::testing::WithParamInterface<ListCase> {};

// Stations, then the search, then one filter; the default order is price, large to small, with
// the two drinks of price 10 in catalogue order.
TEST_P(MenuAppListTest, ListsTheDishesOfTheChosenStationsFilterAndSearch) {
  const ListCase& c = GetParam();
  zeve::Localization::SetLanguage(c.language);
  // This branch places just the drink bar, so dishes of the oven and the stove drop out. Of the
  // two drinks, coffee has its beans while hot milk lacks milk, which leaves Coffee alone on the
  // list.
  if (c.filter == Filter::Available) {
    Place("DrinkBar");
    Stock("CoffeeBean", 5);
    Stock("Milk", 0);  // hot milk cannot be made
  }
  Open();
  if (!c.stations.empty()) {
    // Switching the All toggle off first clears the choice, so the loop adds the named stations to
    // an empty set.
    ToggleOf(app->allButton.Get(*app))->SetIsOn(false);
    for (const std::string& s : c.stations) ToggleOf(StationToggle(s))->SetIsOn(true);
  }
  // Points at the reference of the chosen filter so that one line below can press it; it stays
  // null when the case has no filter.
  zeve::SceneRef<FoodSubGroupButtonUI>* filter = nullptr;
  switch (c.filter) {
    case Filter::Available: filter = &app->availableButton; break;
    case Filter::Serve: filter = &app->serveButton; break;
    case Filter::NotServe: filter = &app->notServeButton; break;
    case Filter::Fav: filter = &app->favButton; break;
    case Filter::None: break;
  }
  if (filter) ToggleOf(filter->Get(*app))->SetIsOn(true);
  if (!c.search.empty()) app->searchInputField.Get(*app)->SetText(c.search);
  Frame();
  EXPECT_EQ(Listed(), c.expected);
  // An empty list still counts as one page, and its rows must take no clicks because there is no
  // dish behind them.
  if (c.expected.empty()) {
    EXPECT_EQ(app->pageText.Get(*app)->text(), "1 / 1");
    for (auto& ref : app->buttonList) EXPECT_FALSE(ref.Get(*app)->Button()->interactable());
  }
}

// Blank text counts as no search. The Russian case needs letters outside ASCII to match regardless
// of case. Pizza is the one favourite and belongs to the oven, so choosing the stove leaves
// nothing. In the last case Omelette has an o as well, but it is off sale and the filter removes
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuAppListTest,
    ::testing::Values(
        ListCase{"every station", {}, Filter::None, "", "en", kByPriceDown},
        ListCase{"blank search", {}, Filter::None, "   ", "en", kByPriceDown},
        ListCase{"lower-case search", {}, Filter::None, "pizza", "en", {"Pizza"}},
        ListCase{"part of a name", {}, Filter::None, "egg", "en", {"FriedEgg"}},
        ListCase{"russian in lower case", {}, Filter::None, "яичница", "ru", {"FriedEgg"}},
        ListCase{"one station", {"Oven"}, Filter::None, "", "en", {"Pizza", "Bread"}},
        ListCase{"two stations", {"Oven", "DrinkBar"}, Filter::None, "", "en", {"Pizza", "Bread", "Coffee", "HotMilk"}},
        ListCase{"no station", {"Grill"}, Filter::None, "", "en", {}},
        ListCase{"on sale", {}, Filter::Serve, "", "en", {"Pizza", "Bread", "FriedEgg", "Coffee", "HotMilk"}},
        ListCase{"off sale", {}, Filter::NotServe, "", "en", {"Omelette"}},
        ListCase{"favourites", {}, Filter::Fav, "", "en", {"Pizza"}},
        ListCase{"favourites of another station", {"Stove"}, Filter::Fav, "", "en", {}},
        ListCase{"can be cooked", {}, Filter::Available, "", "en", {"Coffee"}},
        ListCase{"search within a filter", {}, Filter::Serve, "o", "en", {"Coffee", "HotMilk"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
      // Test names may hold only letters, digits and underscores, so "blank search" becomes
      // "blank_search". The cast is needed because isalnum is undefined for a negative char.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(MenuAppTest, FiltersExcludeEachOtherAndTurningOneOffLeavesNone) {
  Open();
  ToggleOf(app->serveButton.Get(*app))->SetIsOn(true);
  // Favourites goes on while the sale filter is still on, so the app itself has to clear the
  // earlier flag and its toggle.
  ToggleOf(app->favButton.Get(*app))->SetIsOn(true);
  EXPECT_TRUE(app->isOnlyFav);
  EXPECT_FALSE(app->isOnlyServe);
  EXPECT_FALSE(ToggleOf(app->serveButton.Get(*app))->isOn()) << "the toggles follow the flags";
  // Turning the current filter off must not bring the earlier one back: all four flags are false
  // and the full list returns.
  ToggleOf(app->favButton.Get(*app))->SetIsOn(false);
  EXPECT_FALSE(app->isOnlyAvailable || app->isOnlyServe || app->isOnlyNotServe || app->isOnlyFav);
  EXPECT_EQ(Listed(), kByPriceDown);
}

// A sort case: the criteria pressed in turn after opening, and a dish marked new beforehand, or ""
// for none. The text in what is used directly as the test name, so it is written with underscores.
struct SortCase {
  const char* what;
  Names presses;
  const char* newDish;
  Names expected;
};

class MenuAppSortTest : public MenuAppTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(MenuAppSortTest, CriterionPressesSortStablyWithNewDishesFirst) {
  const SortCase& c = GetParam();
  // The mark is set before opening, so the first list already has to put the new dish in front.
  if (*c.newDish) Dish(c.newDish)->isNew = true;
  Open();
  for (const std::string& p : c.presses) Press(Criterion(p));
  EXPECT_EQ(Listed(), c.expected);
  // Opening already has one criterion active, so the count is one even in the case without a
  // press.
  int active = 0;
  for (auto& ref : app->sortingButtonList) active += ref.Get(*app)->isClicked ? 1 : 0;
  EXPECT_EQ(active, 1) << "one criterion at a time";
  // A rebuild (the stock changed) keeps the order.
  inventory->updateAvailableMenu.Invoke();
  EXPECT_EQ(Listed(), c.expected);
}

// The app opens with price descending, so the first press on Price turns it to ascending. Coffee
// and HotMilk cost the same and keep their order both ways, which a plain reversal of the list
// would break. A dish marked new leads in either direction: HotMilk stays in front of Pizza going
// down and of Coffee going up.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuAppSortTest,
    ::testing::Values(
        SortCase{"opened", {}, "", kByPriceDown},
        SortCase{"first_press_ascends", {"Price"}, "", {"Coffee", "HotMilk", "FriedEgg", "Bread", "Omelette", "Pizza"}},
        SortCase{"second_press_reverses", {"Price", "Price"}, "", kByPriceDown},
        SortCase{"third_press_ascends", {"Price", "Price", "Price"}, "", {"Coffee", "HotMilk", "FriedEgg", "Bread", "Omelette", "Pizza"}},
        SortCase{"type_by_sub_group", {"Type"}, "", {"FriedEgg", "Omelette", "Bread", "Coffee", "HotMilk", "Pizza"}},
        SortCase{"another_clears_the_first", {"Price", "Type"}, "", {"FriedEgg", "Omelette", "Bread", "Coffee", "HotMilk", "Pizza"}},
        SortCase{"ingredients", {"Ingredient"}, "", {"Bread", "FriedEgg", "Coffee", "HotMilk", "Omelette", "Pizza"}},
        SortCase{"new_leads_down", {}, "HotMilk", {"HotMilk", "Pizza", "Omelette", "Bread", "FriedEgg", "Coffee"}},
        SortCase{"new_leads_up", {"Price"}, "HotMilk", {"HotMilk", "Coffee", "FriedEgg", "Bread", "Omelette", "Pizza"}},
        SortCase{"new_leads_type", {"Type"}, "Pizza", {"Pizza", "FriedEgg", "Omelette", "Bread", "Coffee", "HotMilk"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.what); });

TEST_F(MenuAppTest, ACriterionShowsItsDirectionAndALeftOneHidesItsArrow) {
  Open();
  MenuSortingButton* price = Criterion("Price");
  MenuSortingButton* type = Criterion("Type");
  zeve::Image* arrow = price->arrowImage.Get(*price);
  EXPECT_TRUE(arrow->gameObject().activeSelf());
  // The sprite arrowSoringUp goes with large to small, and arrowSoringDown, after the press, with
  // small to large.
  EXPECT_EQ(arrow->sprite(), price->arrowSoringUp) << "opened large to small";
  Press(price);
  EXPECT_EQ(arrow->sprite(), price->arrowSoringDown);
  Press(type);
  EXPECT_FALSE(arrow->gameObject().activeSelf());
  EXPECT_EQ(price->sortingImage.Get(*price)->sprite(), price->deselectedSoring);
  EXPECT_EQ(type->sortingImage.Get(*type)->sprite(), type->selectedSoring);
}

TEST_F(MenuAppTest, TheSaleSwitchFlipsTheDishLogsAndRedrawsTheRow) {
  Open();
  // Starts after opening, so the messages checked below come from the switches and not from
  // building the list.
  zeve::LogCapture log;
  MenuInMenageMenuButton* row = RowOf("Omelette");
  ASSERT_NE(row, nullptr);
  // A row has two sale buttons and shows the one for the current state. An unsold dish shows
  // notServeButton, and pressing it puts the dish on sale; servingButton takes it off again.
  EXPECT_FALSE(row->servingButton.Get(*row)->gameObject().activeSelf());
  row->notServeButton.Get(*row)->onClick.Invoke();
  EXPECT_TRUE(Dish("Omelette")->isAvailableForSale);
  EXPECT_TRUE(log.Contains("[True]SetAvailable : Omelette"));
  // The row is looked up by its dish again after a switch, because a rebuilt list may show that
  // dish in another row.
  row = RowOf("Omelette");
  EXPECT_TRUE(row->servingButton.Get(*row)->gameObject().activeSelf());
  EXPECT_FALSE(row->notServeButton.Get(*row)->gameObject().activeSelf());
  row->servingButton.Get(*row)->onClick.Invoke();
  EXPECT_TRUE(log.Contains("[False]SetAvailable : Omelette"));
  row = RowOf("Pizza");
  row->favButton.Get(*row)->onClick.Invoke();
  // Pizza starts as the favourite, so this press removes the mark.
  EXPECT_FALSE(Dish("Pizza")->isFavorite);
  EXPECT_EQ(row->favImage.Get(*row)->sprite(), row->notFavIcon);
}

TEST_F(MenuAppTest, ServingAllTouchesOnlyTheListedStationsAndRebuildsOnce) {
  // Pancake is locked. It is set off sale first so that a switch reaching it by mistake would show
  // up as true at the end.
  Dish("Pancake")->isAvailableForSale = false;
  Open();
  ToggleOf(app->allButton.Get(*app))->SetIsOn(false);
  ToggleOf(StationToggle("Stove"))->SetIsOn(true);
  int rebuilds = 0;
  // Added after the toggles were pressed, so it counts what the sale switch causes. The stove
  // lists more than one dish, yet the whole batch must give a single rebuild.
  inventory->updateAvailableMenu.Add([&] { ++rebuilds; });
  app->notServeAllButton.Get(*app)->onClick.Invoke();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_FALSE(Dish("FriedEgg")->isAvailableForSale);
  EXPECT_TRUE(Dish("Pizza")->isAvailableForSale) << "the oven was not listed";
  app->serveAllButton.Get(*app)->onClick.Invoke();
  // Omelette was off sale from the start, so serving all does more than undo the previous press.
  EXPECT_TRUE(Dish("FriedEgg")->isAvailableForSale && Dish("Omelette")->isAvailableForSale);
  EXPECT_FALSE(Dish("Pancake")->isAvailableForSale) << "locked dishes are left alone";
}

TEST_F(MenuAppTest, TheCloseIsRefusedWhileNothingIsOnSaleAndAFridgeClickThenOpensNothing) {
  // Stands in for the storage app and counts how often it is opened, which shows below that the
  // fridge click did not get through.
  zeve::test::TestApp& storage = Add<zeve::test::TestApp>("Storage");
  phone->storageUIApp = &storage;
  phone->isOpen = true;
  phone->OpenUIApp(app);
  Frame();
  // With every station listed this takes all unlocked dishes off sale, the state in which the app
  // refuses to close.
  app->notServeAllButton.Get(*app)->onClick.Invoke();
  zeve::LogCapture log;
  phone->CloseUIApp();
  EXPECT_TRUE(log.Contains("Warning: AtLeastOneMenu"));
  EXPECT_FALSE(app->IsClose());
  EXPECT_TRUE(phone->isOpenApp);
  phone->OpenStorageUIFromFridge();
  EXPECT_EQ(storage.opens, 0) << "the fridge waits for the menu to close";
  EXPECT_FALSE(app->IsClose());
  // One dish back on sale and the close goes through.
  MenuInMenageMenuButton* row = Row(0);
  // The button shown for an unsold dish puts it on sale, and that single dish is enough for the
  // close to be accepted.
  row->notServeButton.Get(*row)->onClick.Invoke();
  phone->CloseUIApp();
  EXPECT_TRUE(app->IsClose());
  EXPECT_FALSE(phone->isOpenApp);
}

// The refusal asks for a dish on sale, which a player without an unlocked dish cannot provide;
// refusing here as well would leave the app impossible to close.
TEST_F(MenuAppTest, WithNoUnlockedDishTheCloseIsNotRefused) {
  for (const char* name : kUnlocked) Dish(name)->isUnlock = false;
  phone->isOpen = true;
  phone->OpenUIApp(app);
  Frame();
  zeve::LogCapture log;
  phone->CloseUIApp();
  EXPECT_FALSE(log.Contains("AtLeastOneMenu"));
  EXPECT_TRUE(app->IsClose());
}

TEST_F(MenuAppTest, ClosingWithTheSearchFocusedGivesTheKeysBack) {
  auto& input = Manager<Controller::PlayerInputManager>();
  Frame();
  phone->isOpen = true;
  phone->OpenUIApp(app);
  Frame();
  zeve::InputField* field = app->searchInputField.Get(*app);
  // The field keeps the focus until the close and the test never takes it away, so closing has to
  // release it and turn the player's input back on.
  field->Focus();
  EXPECT_FALSE(input.isControlPlayerInputEnable) << "typing stops the game's keys";
  phone->CloseUIApp();
  EXPECT_TRUE(app->IsClose());
  EXPECT_TRUE(input.isControlPlayerInputEnable);
}

TEST_F(MenuAppTest, TheMarkFollowsNewDishesAndHoveringARowClearsIt) {
  Dish("Bread")->isNew = true;
  Dish("Pancake")->isNew = true;  // locked: no mark
  // The mark is worked out from the dishes at the time of the call, so it is asked for again after
  // the hover below.
  app->SetIsNotification();
  EXPECT_TRUE(app->isNotification);
  Open();
  MenuInMenageMenuButton* row = RowOf("Bread");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->newNotificationObject.Get(*row)->activeSelf());
  // Hovering clears the flag on the dish itself, not just the sign on the row. Pancake is still
  // new but locked, so the next calculation finds nothing to mark.
  row->Button()->onPointerEnter.Invoke();
  EXPECT_FALSE(Dish("Bread")->isNew);
  EXPECT_FALSE(row->newNotificationObject.Get(*row)->activeSelf());
  app->SetIsNotification();
  EXPECT_FALSE(app->isNotification);
}

TEST_F(MenuAppTest, ThePinnedRowTakesNoClickUntilAnotherIsPinned) {
  Open();
  MenuInMenageMenuButton* first = Row(0);
  MenuInMenageMenuButton* second = Row(1);
  // Clicking pins the dish in the panel and makes its row unclickable; pinning the second row must
  // release the first, or it could not be chosen again.
  first->Button()->onClick.Invoke();
  EXPECT_EQ(Panel()->clickedData, first->currentData);
  EXPECT_TRUE(Panel()->gameObject().activeSelf());
  EXPECT_FALSE(first->Button()->interactable());
  second->Button()->onClick.Invoke();
  EXPECT_TRUE(first->Button()->interactable());
  EXPECT_FALSE(second->Button()->interactable());
}

TEST_F(MenuAppTest, ADishWithoutStationOrSubGroupIsListedWithoutItsMarkAndLoggedOnce) {
  Dish("Bread")->cookingStationDataSo = nullptr;
  Dish("Bread")->foodSubGroupDataSo = nullptr;
  // Starts before opening, because the first build of the list may already report the dish.
  // Opening, the stock event and the sort all go over the list, yet either message may appear just
  // once.
  zeve::LogCapture log;
  Open();
  inventory->updateAvailableMenu.Invoke();
  Press(Criterion("Type"));
  ASSERT_NE(RowOf("Bread"), nullptr);
  MenuInMenageMenuButton* row = RowOf("Bread");
  EXPECT_FALSE(row->stationImage.Get(*row)->gameObject().activeSelf());
  EXPECT_EQ(log.Count("Bread has no cooking station"), 1);
  EXPECT_EQ(log.Count("Bread has no food sub-group"), 1);
  // A dish without a sub-group must not break the comparison by type; it is placed ahead of the
  // dishes that have one.
  EXPECT_EQ(Listed().front(), "Bread") << "no sub-group sorts first by type";
}

TEST_F(MenuAppTest, TheJumpArrowsShowOnlyWhenAJumpSavesAStep) {
  for (const auto& ref : catalogue->menuList) ref.get()->isUnlock = true;  // 24 dishes: four pages
  Open();
  zeve::GameObject* last = app->rMaxArrow.Get(*app);
  zeve::GameObject* first = app->lMaxArrow.Get(*app);
  EXPECT_EQ(app->allPageCount, 4);
  EXPECT_TRUE(last->activeSelf());
  EXPECT_FALSE(first->activeSelf());
  app->nextMaxButton.Get(*app)->onClick.Invoke();
  // Pages are counted from 0, so the last of four is page 3.
  EXPECT_EQ(app->currentPage, 3);
  EXPECT_FALSE(last->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  app->previousButton.Get(*app)->onClick.Invoke();
  app->previousButton.Get(*app)->onClick.Invoke();
  EXPECT_EQ(app->currentPage, 1);
  // From page 1 the ordinary arrow already reaches page 0, so the jump is hidden. On page 3 it was
  // shown, since the way back takes three steps.
  EXPECT_FALSE(first->activeSelf()) << "one step back is the first page";
  EXPECT_EQ(app->limitText.Get(*app)->text(), "24/24");
}

}  // namespace
}  // namespace menuapptest
