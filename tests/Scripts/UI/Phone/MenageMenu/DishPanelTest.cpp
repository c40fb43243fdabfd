// The dish panel and its widgets over the shipped catalogue: the gem an upgrade takes, its price,
// the upgrade button following money and gems while shown, the two duration forms; the dishes
// overview's stars and its switch to the menu app; and the spawn timer armed by the sale switches
// in a furnished diner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"
#include "Scripts/UI/Phone/MenageMenu/HoldIngredientInDescription.h"
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"
#include "Scripts/UI/Phone/ShowMenuUI/ShowMenuButton.h"
#include "Scripts/UI/Phone/ShowMenuUI/ShowMenuUI.h"
#include "Scripts/UI/Phone/StationHoldButton.h"
#include "support/CafeFloor.h"
#include "support/DinerCatalogue.h"
#include "tests/Scripts/UI/Phone/MenageMenu/MenuAppWorld.h"

namespace menuapptest {
namespace {

// One level of the fried egg with the gem its upgrade should ask for and how many of it.
struct GemCase {
  int level;
  const char* gem;  // "" for none
  int amount;
};

// MenuAppTest already brings the test base, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second one.
class DishPanelGemTest : public MenuAppTest, public ::testing::WithParamInterface<GemCase> {};

TEST_P(DishPanelGemTest, EveryFifthLevelTakesTheNextGem) {
  const GemCase& c = GetParam();
  MenuData* dish = Dish("FriedEgg");
  dish->level = c.level;
  Open();
  DescriptionInManageMenu* panel = Panel();
  panel->Show(true);
  Frame();  // shown: awake and listening
  panel->SetDataToDisplay(dish);
  // A panel without a gem has a null pointer here, which is compared as the empty name.
  EXPECT_EQ(panel->usedIngredientData ? panel->usedIngredientData->name() : "", c.gem);
  EXPECT_EQ(panel->usedIngredientAmount, c.amount);
  // The first character of "" is the terminator, so the gem panel is expected to be hidden for a
  // case without a gem.
  EXPECT_EQ(panel->usedIngredientPanel.Get(*panel)->activeSelf(), *c.gem != 0);
}

// Level 4 lies between two gem steps and takes none. Levels 5, 10 and 25 are the first, second and
// fifth step. Level 30 is the sixth, where the gems start over at Stone and ask for 4 instead of
// 3.
INSTANTIATE_TEST_SUITE_P(Levels, DishPanelGemTest,
                         ::testing::Values(GemCase{4, "", 0}, GemCase{5, "Stone", 3}, GemCase{10, "Amethyst", 2},
                                           GemCase{25, "Emerald", 1}, GemCase{30, "Stone", 4}));

TEST_F(MenuAppTest, AnUpgradeCostsLevelTimesBaseTimesTenAndRaisesThePrice) {
  MenuData* coffee = Dish("Coffee");  // base price 10
  coffee->level = 3;
  // Exactly the price, 3 x 10 x 10 = 300, so the test also shows that having just enough is enough
  // and that the purchase leaves 0.
  inventory->inventorySO->money = 300;
  Open();
  DescriptionInManageMenu* panel = Panel();
  panel->Show(true);
  Frame();  // shown: awake and listening
  panel->SetDataToDisplay(coffee);
  EXPECT_EQ(panel->upgradePrice, 300);
  // The dish with base price 10 sells for 12 at level 3 and for 13 at level 4, which is the step
  // the upgrade text announces.
  EXPECT_EQ(panel->priceText.Get(*panel)->text(), "12");
  EXPECT_EQ(panel->upgradeMenuPriceText.Get(*panel)->text(), "12 => 13");
  EXPECT_EQ(panel->upgradeLevelText.Get(*panel)->text(), "Lv3 => Lv4");
  CustomButton* button = panel->upgradeButton.Get(*panel);
  EXPECT_TRUE(button->interactable());
  button->onClick.Invoke();
  EXPECT_EQ(coffee->level, 4);
  EXPECT_EQ(inventory->Money(), 0);
  EXPECT_EQ(panel->priceText.Get(*panel)->text(), "13");
  // At level 4 the price is 4 x 10 x 10 = 400 and the money is 0, so the press itself has to have
  // refreshed the button.
  EXPECT_FALSE(button->interactable()) << "the next level costs 400";
  // A stale press never takes the money below 0.
  EXPECT_FALSE(panel->ClickUpgrade());
  EXPECT_EQ(inventory->Money(), 0);
  EXPECT_EQ(coffee->level, 4);
}

TEST_F(MenuAppTest, TheUpgradeButtonFollowsMoneyAndGemsWhileShown) {
  MenuData* egg = Dish("FriedEgg");  // base 12, level 5: 600 and three stones
  egg->level = 5;
  // The price is 5 x 12 x 10 = 600, met exactly, so at first the missing stones are the one thing
  // that blocks the upgrade.
  inventory->inventorySO->money = 600;
  Stock("Stone", 0);
  Open();
  DescriptionInManageMenu* panel = Panel();
  panel->Show(true);
  Frame();  // shown: awake and listening
  panel->SetDataToDisplay(egg);
  CustomButton* button = panel->upgradeButton.Get(*panel);
  zeve::Text* gemText = panel->usedIngredientAmountText.Get(*panel);
  EXPECT_FALSE(button->interactable()) << "no stones";
  EXPECT_EQ(gemText->color, panel->notEnoughPriceTextColor);
  // SetDataToDisplay is not called again after this, so the button and the text colour can change
  // only if the panel reacts to the stock.
  Stock("Stone", 3);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(gemText->color, panel->usedIngredientTextColor);
  // One coin below the price of 600. The change goes through the inventory's own methods, and the
  // panel has to pick it up without being given the dish again.
  inventory->UseMoney(1);
  EXPECT_FALSE(button->interactable()) << "599 money";
  EXPECT_EQ(panel->upgradePriceText.Get(*panel)->color, panel->notEnoughPriceTextColor);
  inventory->AddMoney(1);
  EXPECT_TRUE(button->interactable());
  button->onClick.Invoke();
  EXPECT_EQ(egg->level, 6);
  EXPECT_EQ(inventory->GetAvailableIngredientAmount(A<IngredientData>("Stone")), 0);
  // Another dish on a gem level with a gem it cannot pay recomputes the button, never keeps it.
  inventory->inventorySO->money = 100000;
  // Level 10 asks for Amethyst, while the money just set is plentiful, so the gem is what keeps
  // the button off.
  MenuData* bread = Dish("Bread");
  bread->level = 10;
  panel->SetDataToDisplay(bread);
  EXPECT_FALSE(button->interactable()) << "no amethyst";
  panel->Show(false);
  Frame();
  // Nine is more than the two that level 10 takes. A panel still listening would switch the button
  // on, so its staying off shows that hiding ended the listening.
  Stock("Amethyst", 9);
  EXPECT_FALSE(button->interactable()) << "a hidden panel listens to nothing";
}

TEST_F(MenuAppTest, AtTheHighestLevelTheMaxPageShows) {
  MenuData* egg = Dish("FriedEgg");
  // The limit is read from the catalogue, so the test holds if the highest level is changed there.
  egg->level = catalogue->maxMenuLevel;
  Open();
  DescriptionInManageMenu* panel = Panel();
  panel->Show(true);
  Frame();  // shown: awake and listening
  panel->SetDataToDisplay(egg);
  EXPECT_TRUE(panel->maxLevelPage.Get(*panel)->activeSelf());
  EXPECT_FALSE(panel->notMaxLevelPage.Get(*panel)->activeSelf());
}

TEST_F(MenuAppTest, AMissingStationAndIngredientAreMarked) {
  Stock("CoffeeBean", 4);
  Open();
  DescriptionInManageMenu* panel = Panel();
  panel->Show(true);
  Frame();  // shown: awake and listening
  panel->SetDataToDisplay(Dish("Coffee"));  // CoffeeBean and endless water at the drink bar
  StationHoldButton* station = panel->stationHoldButton.Get(*panel);
  // No station has been placed yet, so the icon must be on; it is checked again once the drink bar
  // stands.
  EXPECT_TRUE(station->dontHaveIcon.Get(*station)->activeSelf()) << "no drink bar stands";
  IngredientImage* bean = panel->ingredientImageList[0].Get(*panel);
  IngredientImage* water = panel->ingredientImageList[1].Get(*panel);
  EXPECT_EQ(bean->amountText.Get(*bean)->text(), "4");
  EXPECT_EQ(water->amountText.Get(*water)->text(), "") << "an endless ingredient shows no amount";
  EXPECT_FALSE(bean->dontHaveIngredientObject.Get(*bean)->activeSelf());
  // Coffee has two ingredients, so the third slot is switched off rather than left with the
  // content of an earlier dish.
  EXPECT_FALSE(panel->ingredientImageList[2].Get(*panel)->gameObject().activeSelf());
  EXPECT_EQ(panel->durationText.Get(*panel)->text(), PopupText::TimeSpan(Dish("Coffee")->cookDuration));
  Place("DrinkBar");
  // The dish is handed over again after the bar is placed, and the station mark is read from that
  // new display.
  panel->SetDataToDisplay(Dish("Coffee"));
  EXPECT_FALSE(station->dontHaveIcon.Get(*station)->activeSelf());
  Stock("CoffeeBean", 0);
  app->UpdateItem();  // the app refreshes the shown slots after each rebuild
  EXPECT_TRUE(bean->dontHaveIngredientObject.Get(*bean)->activeSelf());
  // The card of an endless ingredient shows its mark, not an amount.
  water->OpenHoldIngredient();
  HoldIngredientInDescription* card = panel->holdIngredient.Get(*panel);
  EXPECT_TRUE(card->IsShown());
  EXPECT_TRUE(card->infiniteIngredientImage.Get(*card)->activeSelf());
  // The card is still open at this point and the test never closes it itself, so hiding the panel
  // has to do it.
  panel->Show(false);
  Frame();
  EXPECT_FALSE(card->IsShown()) << "the card closes with the panel";
}

// One length of time with its two written forms: spaced for the cooking time of a dish, card for
// the ingredient card, which has no spaces around the colon.
struct DurationCase {
  float seconds;
  const char* spaced;
  const char* card;
};

class DurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTest, CookingTimeAndGrowingTimeForms) {
  const DurationCase& c = GetParam();
  MenuData dish;
  dish.cookDuration = c.seconds;  // no station: nothing added
  EXPECT_EQ(DescriptionInManageMenu::CookingTimeText(dish), c.spaced);
  EXPECT_EQ(HoldIngredientInDescription::GetDurationText(c.seconds), c.card);
}

// 90 seconds split into 1m and 30s, while 45 have no minutes part at all. Half a second is cut to
// 0s, not rounded up. 3700 seconds are 1 hour, 1 minute and 40 seconds, and once hours are shown
// the 40 seconds are left out.
INSTANTIATE_TEST_SUITE_P(Seconds, DurationTest,
                         ::testing::Values(DurationCase{90, "1m : 30s", "1m:30s"}, DurationCase{45, "45s", "45s"},
                                           DurationCase{0.5f, "0s", "0s"}, DurationCase{3700, "1hr : 1m", "1hr:1m"}));

TEST_F(MenuAppTest, OverviewStarsNamesAndTheSwitchToTheMenuApp) {
  zeve::GameObject* go = zeve::SceneManager::Instantiate(SceneObject("ShowMenuUI"), root);
  ASSERT_NE(go, nullptr);
  auto* overview = go->GetComponent<ShowMenuUI>();
  Frame();
  // The language changes after the overview was created but before it is opened, so opening has to
  // write the names in the new language.
  zeve::Localization::SetLanguage("ja");
  phone->isOpen = true;
  phone->OpenUIApp(overview);
  Frame();
  EXPECT_EQ(overview->menuTextList[0].Get(*overview)->text(), "- " + zeve::Localization::Get("Menu/FriedEgg"));
  EXPECT_EQ(overview->menuDataList.size(), catalogue->menuList.size()) << "locked dishes too";
  ShowMenuButton* button = overview->buttonList[0].Get(*overview);
  // Counts the star images that are switched on, whichever positions they have in the list.
  auto stars = [&] {
    int n = 0;
    for (auto& s : button->starImageList) n += s.Get(*button)->activeSelf() ? 1 : 0;
    return n;
  };
  // Levels 1, 3 and 6 light one star fewer than the level, but level 7 lights two, so the count
  // does not simply keep growing. Level 3 comes again after 6 to show that stars lit earlier are
  // switched off.
  const std::vector<std::pair<int, int>> levels = {{1, 0}, {3, 2}, {6, 5}, {3, 2}, {7, 2}};
  for (auto [level, shown] : levels) {
    button->SetStarImage(level);
    EXPECT_EQ(stars(), shown) << "level " << level;
    // The panel around the stars stays on even at level 1, where no star is lit.
    EXPECT_TRUE(button->starPanel.Get(*button)->activeSelf());
  }
  // The switch has to replace one app with the other inside the open phone: the overview closes,
  // the menu app becomes the current one, and the phone does not close in between.
  overview->manageMenuButton.Get(*overview)->onClick.Invoke();
  Frame();
  EXPECT_TRUE(phone->isOpen);
  EXPECT_EQ(phone->currentUiApp.get(), app);
  EXPECT_TRUE(overview->IsClose());
  EXPECT_FALSE(app->IsClose());
}

// The furnished small diner: its one dish on the menu can be cooked and a table is free.
class SpawnTimerTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  // The catalogue is registered before the floor is built and before assets are fetched by name.
  // The app and one row are then made directly and joined by hand, enough for the two sale
  // switches under test.
  SpawnTimerTest() {
    Catalogue("diner", zeve::test::DinerCatalogue());
    floor = std::make_unique<zeve::test::CafeFloor>(*this, zeve::test::SmallDiner());
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    menus = &Manager<MenuManager>();
    menus->menuForSell = A<MenuCollection>("Menu");
    menus->allMenu = {A<MenuData>("FriedEgg")};
    customers = &Manager<CustomerManager>();
    // Both ends of the range are equal, so nothing is left to chance in the time that is drawn.
    customers->randomSpawnRangeList = {{1000, 1000}};
    floor->Furnish();
    app = &Add<ManageMenuUI>("ManageMenuUI");
    app->menuCollection = A<MenuCollection>("Menu");
    row = &Add<MenuInMenageMenuButton>("Row");
    row->manageMenuUI = app;
    Step();
    row->currentData = A<MenuData>("FriedEgg");
    A<CookingStationDataSO>("Stove")->isSelect = true;  // the app lists the stove's dishes
  }
  // Held by pointer so that it can be built in the constructor body, after the catalogue is there.
  std::unique_ptr<zeve::test::CafeFloor> floor;
  InventoryManager* inventory = nullptr;
  MenuManager* menus = nullptr;
  CustomerManager* customers = nullptr;
  ManageMenuUI* app = nullptr;
  MenuInMenageMenuButton* row = nullptr;
};

TEST_F(SpawnTimerTest, ADishGoingOnSaleArmsTheTimerGoingOffDoesNot) {
  struct Case {
    const char* what;
    bool onSaleBefore;
    bool serveAll;
    bool armed;
  };
  for (const Case& c : {Case{"one dish on", false, false, true}, Case{"serve all", false, true, true},
                        Case{"one dish off", true, false, false}}) {
    SCOPED_TRACE(c.what);
    // The three cases share one fixture, so the flag is cleared each time; otherwise the last case
    // would see the timer armed by the one before it.
    customers->isSpawnTiming = false;
    // SetAvailable flips the current state, so the state before it decides whether the row puts
    // the dish on sale or takes it off.
    A<MenuData>("FriedEgg")->isAvailableForSale = c.onSaleBefore;
    if (c.serveAll)
      app->SetAllServing(true);
    else
      row->SetAvailable();
    EXPECT_EQ(customers->isSpawnTiming, c.armed);
  }
}

}  // namespace
}  // namespace menuapptest
