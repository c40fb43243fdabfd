// The zone expansion windows on the real inventory, grid and zone expansion system: the price of
// each step, the widths, the guards (tutorial, visit, open café, short purse, last level), the
// signs hidden at the end, and the list-priced pair that pays before it widens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/ExpansionSign.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/ExpandZone/ExpandZoneUI.h"
#include "Scripts/UI/Phone/ExpandZone/UnlockZoneUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Zone::ShopZone;

// Prices for the list-priced pair alone, where entry n is the step from level n. Four prices go
// with a maximum level of 5, so level 3 is the last that can be raised and level 4 has no price.
const char* kExpandData = R"({"assets": [
  {"type": "ExpandZoneData", "name": "ExpandData", "fields": {"expandDinerPriceList": [100, 200, 300, 400],
    "expandFarmPriceList": [50, 60, 70, 80], "maxLevel": 5}}
]})";

// Unlike a plain object literal, this accepts {} for the components or the children: that arrives
// as null, and inserting into null would throw, so both are turned into arrays first.
nlohmann::json Node(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array(), bool active = true) {
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

// The name serves as both the node's name and the end of its text term, while the zone string
// fills the shopZone field. "." is the node itself and "./Label" its child.
nlohmann::json ZoneButton(const char* name, const char* zone) {
  return Node(name,
              {{{"type", "CustomButton"}},
               {{"type", "ExpandZoneButton"},
                {"fields", {{"customButton", "."}, {"zoneNameText", "./Label"}, {"zoneNameTerm", std::string("Zone/") + name},
                            {"shopZone", zone}}}}},
              {Node("Label", {{{"type", "Text"}}})});
}

// The window as a scene lays it out, with its own confirm window; beside it the list-priced pair.
nlohmann::json WindowTemplate() {
  // The button list runs diner, kitchen, farm. ZoneButtonOf() uses the zone's numeric value as the
  // index, so this order has to follow the ShopZone values.
  nlohmann::json fields = {{"panel", "./Panel"},
                           {"allExpandZoneButtons", {"./Panel/Diner", "./Panel/Kitchen", "./Panel/Farm"}},
                           {"upgradeButton", "./Panel/Upgrade"},
                           {"upgradeText", "./Panel/Upgrade/Label"},
                           {"upgradeCostText", "./Panel/Upgrade/Cost/Amount"},
                           {"costGroup", "./Panel/Upgrade/Cost"},
                           {"expandString", "ExpandApp/Expand"},
                           {"maxString", "ExpandApp/Max"},
                           {"confirmText", "ExpandApp/CloseCafe"},
                           {"confirmWindow", "./Confirm"}};
  // The inner window starts inactive, so a window that is open later was opened by the code under
  // test.
  nlohmann::json confirm = Node("Confirm",
                                {{{"type", "ConfirmWindowUI"},
                                  {"fields", {{"panel", "./Window"}, {"confirmButton", "./Window/OK"}, {"cancelButton", "./Window/Cancel"}}}}},
                                {Node("Window", {}, {Node("OK", {{{"type", "CustomButton"}}}), Node("Cancel", {{{"type", "CustomButton"}}})}, false)});
  nlohmann::json upgrade = Node("Upgrade", {{{"type", "CustomButton"}}},
                                {Node("Label", {{{"type", "Text"}}}), Node("Cost", {}, {Node("Amount", {{{"type", "Text"}}})})});
  return Node("ExpandZone", {{{"type", "Canvas"}}, {{"type", "ExpandZoneUI"}, {"fields", fields}}},
              {Node("Panel", {}, {ZoneButton("Diner", "Diner"), ZoneButton("Kitchen", "Kitchen"), ZoneButton("Farm", "Farm"), upgrade}, false),
               confirm,
               Node("Unlock",
                    {{{"type", "UnlockZoneUI"},
                      {"fields", {{"expandDinerButton", "./Diner"}, {"expandFarmButton", "./Farm"}, {"expandZoneData", "ExpandData"}}}}},
                    {Node("Diner", {{{"type", "CustomButton"}}}), Node("Farm", {{{"type", "CustomButton"}}})})});
}

// The two windows share one inventory, grid and expansion system, so a test can read the price,
// the level and the zone's real width after each click.
class ExpandZoneWindowTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  // The expansion system and the signs are set up before the window is created, so the window
  // finds them from its first step on.
  ExpandZoneWindowTest() : BuildingWorld(kExpandData) {
    clock = &Manager<TimeCircleManager>();
    expand = &Create("Expand").AddComponent<Zone::ExpandZoneSystem>();
    expand->gridSystem = grid;
    expand->zoneSystem = zones;
    background = &Manager<BackgroundManager>();
    // Pushes the left sign first and the right one second, so signs[1] in the tests is the right
    // one.
    for (auto* ref : {&background->leftExpansionSign, &background->rightExpansionSign}) {
      zeve::GameObject& sign = Create("Sign");
      CustomButton& button = Create("Button", &sign).AddComponent<CustomButton>();
      ExpansionSign& s = sign.AddComponent<ExpansionSign>();
      s.button = &button;
      *ref = &s;
      signs.push_back(&s);
    }
    // Created under the phone's object and then handed to the phone, which needs the reference to
    // open it when a sign is clicked.
    zeve::GameObject* go = zeve::SceneManager::Instantiate(WindowTemplate(), &phone->gameObject(), &scene());
    window = go->GetComponent<ExpandZoneUI>();
    unlock = go->FindChild("Unlock")->GetComponent<UnlockZoneUI>();
    phone->expandZoneUI = window;
    // With no slide time the window is usable after a single step.
    phone->upDownTime = 0;
    levels = inventory->inventorySO.get();
    // The base of the price rule, while the purse is far above the dearest step of 9841500, so
    // money matters only in the tests that lower it.
    levels->priceToExpand = 1000;
    levels->money = 100000000;
    Step();
  }

  // The zone's numeric value is used as the index, without a range check.
  ExpandZoneButton* ZoneButtonOf(ShopZone zone) { return window->allExpandZoneButtons[static_cast<int>(zone)].Get(*window); }
  CustomButton* Upgrade() { return window->upgradeButton.Get(*window); }
  std::string Cost() { return window->upgradeCostText.Get(*window)->text(); }
  bool CostShown() { return window->costGroup.Get(*window)->activeSelf(); }
  std::string UpgradeLabel() { return window->upgradeText.Get(*window)->text(); }
  int Width(ShopZone zone) { return zones->GetZonePresetData(zone)->gridSizeX; }
  // Invokes the button's click event, the same path a press takes, instead of calling the window's
  // method.
  void Choose(ShopZone zone) { ZoneButtonOf(zone)->Button()->onClick.Invoke(); }

  TimeCircleManager* clock = nullptr;
  Zone::ExpandZoneSystem* expand = nullptr;
  BackgroundManager* background = nullptr;
  std::vector<ExpansionSign*> signs;
  ExpandZoneUI* window = nullptr;
  UnlockZoneUI* unlock = nullptr;
  InventorySO* levels = nullptr;
  zeve::LogCapture log;
};

TEST_F(ExpandZoneWindowTest, EachLevelIsPricedByThePowerRuleHalvedPastTheMiddleAndTheLastShowsTheMaximum) {
  struct Case {
    ShopZone zone;
    std::vector<std::string> prices;  // levels 0 up; then the maximum
  };
  // The price is 1000 times 3 to the power of the level, halved once the level is above half the
  // maximum. Diner level 6 of 10 gives 729000 / 2 = 364500, and kitchen level 3 of 5 gives 27000 /
  // 2 = 13500.
  const Case cases[] = {
      {ShopZone::Diner, {"1000", "3000", "9000", "27000", "81000", "243000", "364500", "1093500", "3280500", "9841500"}},
      {ShopZone::Farm, {"1000", "3000", "9000", "27000", "81000", "243000", "364500", "1093500", "3280500", "9841500"}},
      {ShopZone::Kitchen, {"1000", "3000", "9000", "13500", "40500"}},
  };
  window->OpenUI();
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.zone));
    Choose(c.zone);
    EXPECT_FALSE(ZoneButtonOf(c.zone)->Button()->interactable());
    // Goes one past the last price on purpose: the final round is the maximum level, where there
    // is nothing to buy.
    for (size_t level = 0; level <= c.prices.size(); ++level) {
      SCOPED_TRACE(level);
      (c.zone == ShopZone::Diner ? levels->expandDinerLevel : c.zone == ShopZone::Farm ? levels->expandFarmLevel
                                                                                       : levels->expandKitchenLevel) =
          static_cast<int>(level);
      // The level was written behind the window's back, so the button has to be refreshed by hand.
      window->SetUpgradeButton();
      if (level < c.prices.size()) {
        EXPECT_EQ(Cost(), c.prices[level]);
        EXPECT_TRUE(CostShown());
        EXPECT_EQ(UpgradeLabel(), "ExpandApp/Expand");
        EXPECT_TRUE(Upgrade()->interactable());
      } else {
        EXPECT_FALSE(CostShown()) << "the maximum shows no cost";
        EXPECT_EQ(UpgradeLabel(), "ExpandApp/Max");
        EXPECT_FALSE(Upgrade()->interactable());
      }
    }
  }
  // A level raised past the maximum by the other window still offers no step.
  levels->expandDinerLevel = 12;
  // 12 is above the diner's maximum of 10, so a test for equality with the maximum would wrongly
  // offer another step.
  Choose(ShopZone::Diner);
  EXPECT_FALSE(CostShown());
  EXPECT_FALSE(Upgrade()->interactable());
}

TEST_F(ExpandZoneWindowTest, AnUpgradePaysWidensByTheZonesStepAndRefreshesTheLabels) {
  struct Case {
    ShopZone zone;
    int columns;
    int paid;
  };
  // The rows share one world. The diner comes back at level 1, which is why its second step costs
  // 3000 and not 1000.
  const Case cases[] = {{ShopZone::Diner, 6, 1000}, {ShopZone::Kitchen, 4, 1000}, {ShopZone::Farm, 6, 1000}, {ShopZone::Diner, 6, 3000}};
  window->OpenUI();
  Step();
  EXPECT_FALSE(Upgrade()->gameObject().activeSelf()) << "hidden until a zone is chosen";
  EXPECT_EQ(ZoneButtonOf(ShopZone::Kitchen)->zoneNameText.Get(*ZoneButtonOf(ShopZone::Kitchen))->text(), "Zone/Kitchen (0 / 5)");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.zone));
    Choose(c.zone);
    const int money = Money(), width = Width(c.zone);
    int level = 0, max = 0;
    // Read before the click, so the label is expected to show this level plus one.
    levels->GetExpandLevel(c.zone, level, max);
    Upgrade()->onClick.Invoke();
    Step();
    EXPECT_EQ(Money(), money - c.paid);
    EXPECT_EQ(Width(c.zone), width + c.columns);
    ExpandZoneButton* button = ZoneButtonOf(c.zone);
    EXPECT_EQ(button->zoneNameText.Get(*button)->text(),
              "Zone/" + std::string(c.zone == ShopZone::Diner ? "Diner" : c.zone == ShopZone::Farm ? "Farm" : "Kitchen") + " (" +
                  std::to_string(level + 1) + " / " + std::to_string(max) + ")");
  }
  // The diner was the last zone chosen and is now at level 2, and 1000 times 9 is 9000.
  EXPECT_EQ(Cost(), "9000") << "the diner's next step";
  window->CloseUI();
  // The chosen zone's button is off while the window is open; closing has to free it, or the zone
  // could not be chosen next time.
  for (ShopZone z : {ShopZone::Diner, ShopZone::Kitchen, ShopZone::Farm}) EXPECT_TRUE(ZoneButtonOf(z)->Button()->interactable());
}

TEST_F(ExpandZoneWindowTest, GuardsLeaveTheCafeAsItIs) {
  window->OpenUI();
  Step();
  struct Case {
    const char* what;
    std::function<void()> set, unset;
    // False when the guard already stops the zone button; true when the choice goes through and it
    // is ExpandZone that has to refuse.
    bool chooses;  // the zone button still chooses
    bool asks;     // the close-café question
  };
  // The object's name equals the path given to the phone below, which is how the phone finds the
  // tutorial.
  zeve::GameObject& tutorialObject = scene().CreateGameObject("Tutorial", &phone->gameObject());
  UI::UITutorial& tutorial = tutorialObject.AddComponent<UI::UITutorial>();
  phone->tutorialUIPath = "Tutorial";
  // Each row sets one obstacle and takes it away again, so the next row meets just its own. 999 is
  // one short of the first step's 1000.
  const Case cases[] = {
      {"the tutorial", [&] { tutorial.IsTutorial = true; }, [&] { tutorial.IsTutorial = false; }, false, false},
      {"a visit", [&] { phone->isVisitZeve = true; }, [&] { phone->isVisitZeve = false; }, false, false},
      {"an open café", [&] { clock->isRealClose = false; }, [&] { clock->isRealClose = true; }, true, true},
      {"a short purse", [&] { levels->money = 999; }, [&] { levels->money = 100000000; }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from the farm makes a choice visible: if the diner were already chosen, a blocked
    // click would look the same as one that worked.
    window->currentShopZone = ShopZone::Farm;
    window->ResetButton();
    c.set();
    Choose(ShopZone::Diner);
    EXPECT_EQ(window->currentShopZone, c.chooses ? ShopZone::Diner : ShopZone::Farm);
    EXPECT_EQ(ZoneButtonOf(ShopZone::Diner)->Button()->interactable(), !c.chooses);
    if (c.chooses) {
      const int money = Money(), width = Width(ShopZone::Diner);
      // Called directly, since with a short purse the upgrade button is off and a check made
      // through it would not reach the guard inside the method.
      window->ExpandZone();
      // Gives the confirm window time to open, so its absence in the other rows means something.
      StepSeconds(0.3f);
      EXPECT_EQ(Money(), money);
      EXPECT_EQ(Width(ShopZone::Diner), width);
      EXPECT_EQ(levels->expandDinerLevel, 0);
      ConfirmWindowUI* confirm = window->confirmWindow.Get(*window);
      EXPECT_EQ(confirm->IsOpen(), c.asks);
      // Closed before the next row, and the wait after it lets the closing finish.
      if (c.asks) confirm->CloseWindow();
      StepSeconds(0.3f);
    }
    if (std::string(c.what) == "a short purse") {
      EXPECT_FALSE(Upgrade()->interactable());
    }
    c.unset();
  }
}

TEST_F(ExpandZoneWindowTest, TheLastZoneAtItsMaximumHidesBothSigns) {
  // Just the kitchen is one step short, so the next upgrade is the one that brings the last zone
  // to its maximum.
  levels->expandDinerLevel = levels->maxLevelDinnerExpand;
  levels->expandFarmLevel = levels->maxLevelFarmExpand;
  levels->expandKitchenLevel = levels->maxLevelKitchenLevelExpand - 1;
  window->OpenUI();
  Step();
  Choose(ShopZone::Kitchen);
  // Two zones at their maximum are not enough to hide the signs.
  for (ExpansionSign* sign : signs) EXPECT_TRUE(sign->gameObject().activeSelf());
  Upgrade()->onClick.Invoke();
  Step();
  EXPECT_EQ(levels->expandKitchenLevel, levels->maxLevelKitchenLevelExpand);
  for (ExpansionSign* sign : signs) EXPECT_FALSE(sign->gameObject().activeSelf());
  EXPECT_FALSE(Upgrade()->interactable());
}

TEST_F(ExpandZoneWindowTest, ASignOpensTheWindowOnThePhone) {
  // Clicks the right sign and allows a second for the phone to come up with the window.
  signs[1]->button.Get(*signs[1])->onClick.Invoke();
  StepSeconds(1.0f);
  EXPECT_FALSE(window->IsClose());
}

TEST_F(ExpandZoneWindowTest, TheListPricedPairHidesAtItsLastStepAndPaysBeforeItWidens) {
  unlock->SetButton();
  CustomButton* diner = unlock->expandDinerButton.Get(*unlock);
  CustomButton* farm = unlock->expandFarmButton.Get(*unlock);
  struct Case {
    const char* what;
    int dinerLevel, money;
    bool open;
    bool shown, pressable, widened;
  };
  // The price is (level + 1) times 100, so level 1 needs 200 and 199 is one short. The open café
  // leaves the button pressable and refuses on the click instead.
  const Case cases[] = {
      {"paid", 0, 1000, false, true, true, true},
      {"short of money", 1, 199, false, true, false, false},
      {"an open café", 1, 1000, true, true, true, false},
      {"no price for the level", 4, 1000, false, false, false, false},  // maxLevel 5: level 4 is the last
      {"the last step but one", 3, 1000, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levels->expandDinerLevel = c.dinerLevel;
    levels->money = c.money;
    clock->isRealClose = !c.open;
    // Level, money and clock were written directly, so the currency event is fired by hand to make
    // the buttons refresh.
    inventory->updateCurrency.Invoke();
    EXPECT_EQ(diner->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(diner->interactable(), c.pressable);
    const int width = Width(ShopZone::Diner);
    // Called even when the button is off or hidden, so the refusal has to come from the method
    // itself.
    unlock->ClickExpandDiner();
    Step();
    // This window widens the diner by 10 columns a step, where the other one adds 6, and both
    // raise the same level.
    EXPECT_EQ(Width(ShopZone::Diner), width + (c.widened ? 10 : 0));
    EXPECT_EQ(levels->expandDinerLevel, c.dinerLevel + (c.widened ? 1 : 0));
    EXPECT_EQ(Money(), c.money - (c.widened ? (c.dinerLevel + 1) * 100 : 0));
  }
  clock->isRealClose = true;
  // The farm's level was never touched and still has a price, while the last row left the diner at
  // level 4, where none is listed.
  EXPECT_TRUE(farm->gameObject().activeSelf());
  EXPECT_FALSE(diner->gameObject().activeSelf()) << "level 4 of 5";
}

}  // namespace
