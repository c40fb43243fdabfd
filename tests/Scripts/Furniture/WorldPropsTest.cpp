// The props at a table's seats (the dish the player clicks, the eating timer), the light fades
// and the expansion sign.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Light/FlareLight.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/ExpansionSign.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace {
using Furniture::SingleInteract::CustomerEatTimer;
using Furniture::SingleInteract::TableFurniture;

// Puts one two-seat table in a test world, together with the popup, achievement and work-board
// managers a click on its dishes reaches. The tests set up a seat through EatenDish or Timer, act
// on the prop directly or step the world, then read the result from the prop, the board, the click
// count or the captured log. Seat 0 and seat 1 share the table's single worker slot, so a change
// to that slot affects clicks at both.
class WorldPropsTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  WorldPropsTest() : BuildingWorld(nullptr, buildingtest::Sound::Recorded) {
    popups = &Manager<FurniturePopupManager>();
    zeve::GameObject& dishPopup = w.world.Create("DishPopup");
    dishPopup.AddComponent<PopupMenu>().panel = &w.world.Create("Panel", &dishPopup);
    achievements = &Manager<AchievementManager>();
    board = &Manager<WorkManager>();
    // Counts Click achievements only, and the total runs on through a test, so tests compare it
    // with a value taken just before the click.
    achievements->updateAchievement.Add([this](AchievementManager::AchievementType type, AchievementManager::AchievementObject) {
      if (type == AchievementManager::AchievementType::Click) ++clicks;
    });
    table = dynamic_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
    w.world.Step();
  }
  // Dereferences without a check: the table must have spawned and the seat must have its dish.
  DishOnTable& Dish(int seat) { return *table->Seat(seat).dishOnTable.get(); }
  // The seat's customer finished: its empty dish waits on the table and on the board.
  FoodOrderRef EatenDish(int seat) {
    // The id is raised before use, so the first order is 1 and the next 2. The seat, the order and
    // the board must agree on it for a click to find the order;
    // AClickOnADishTheBoardDoesNotKnowCountsNothing shows what happens with no order there.
    auto order = worktest::NewFoodOrder(++orders, &leftover, nullptr, table);
    table->Seat(seat).menu = &leftover;
    table->Seat(seat).foodOrderId = order->id;
    board->readyCollectDishList.push_back(order);
    // Served first and finished second, which leaves the dish shown and waiting to be collected.
    Dish(seat).ServeFood(nullptr);
    Dish(seat).FinishEat();
    return order;
  }
  // A timer at the left seat, with a ring.
  CustomerEatTimer& Timer() {
    zeve::GameObject& go = w.world.Create("EatTimer", &table->gameObject());
    ring = &w.world.Create("Ring", &go).AddComponent<zeve::Image>();
    auto& timer = go.AddComponent<CustomerEatTimer>();
    timer.interactDuration = ring;
    // Ties the timer to seat 0, so running out finishes Dish(0) and no other.
    table->Seat(0).eatTimer = &timer;
    return timer;
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
  FurniturePopupManager* popups = nullptr;
  AchievementManager* achievements = nullptr;
  TableFurniture* table = nullptr;
  WorkManager* board = nullptr;
  // A different menu from pancake, so an eaten dish cannot be mistaken for the food whose popup is
  // expected.
  MenuData leftover;
  int orders = 0;
  zeve::Image* ring = nullptr;
  int clicks = 0;
  MenuData pancake;
};

TEST_F(WorldPropsTest, WhatAClickOnADishDoes) {
  struct Case {
    const char* name;
    bool eaten;      // the customer finished: the empty dish waits
    bool visiting;   // a friend's café
    bool working;    // a waiter works at the table
    bool clickable;  // isCanClick
    const char* expected;
  };
  // The first two rows leave isCanClick false and still expect the popup: the flag guards
  // collecting, not looking at food. The last three rows each change one condition of the
  // collected row, so each condition is shown to block on its own.
  const Case cases[] = {
      {"food being eaten opens its popup", false, false, false, false, "popup"},
      {"and also during a visit", false, true, false, false, "popup"},
      {"an empty dish is collected", true, false, false, true, "collected"},
      {"not during a visit", true, true, false, true, "nothing"},
      {"not while a waiter works there", true, false, true, true, "nothing"},
      {"not twice", true, false, false, false, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DishOnTable& dish = Dish(1);
    dish.ServeFood(&pancake);
    if (c.eaten) EatenDish(1);
    dish.isCanClick = c.clickable;
    // The rows share one dish. Left set by the collected row, this flag would make the later rows
    // read as collected too.
    dish.isClicked = false;
    w.phone->isVisitZeve = c.visiting;
    table->worker.working = c.working;
    // A popup still open from the row before would be closed by the next click on the same food,
    // and the visiting row would then report nothing.
    popups->CloseAllClickPopup();
    // Sounds and clicks add up over the rows, so only the difference across this one click counts.
    const int sounds = w.Posts("Play_Diner_TableFinishCollectDish"), before = clicks;
    zeve::LogCapture log;

    dish.OnClick();
    std::string what = "nothing";
    if (popups->GetMenuShown() == &pancake) what = "popup";
    if (dish.isClicked) {
      what = "collected";
      EXPECT_FALSE(dish.isCanClick);
      EXPECT_FALSE(dish.gameObject().activeSelf());
      EXPECT_EQ(w.Posts("Play_Diner_TableFinishCollectDish"), sounds + 1);
      EXPECT_EQ(clicks, before + 1);
    } else {
      EXPECT_EQ(clicks, before);
    }
    EXPECT_EQ(what, c.expected);
    // The message follows the dish's state and not the outcome: it appears for food still being
    // eaten, and stays away for an empty dish even when the click is refused.
    EXPECT_EQ(log.Contains("isCollectDish FALSE"), !c.eaten);
  }
  w.phone->isVisitZeve = false;
  table->worker.working = false;
}

TEST_F(WorldPropsTest, ASecondClickOnFoodClosesItsPopup) {
  DishOnTable& dish = Dish(0);
  dish.ServeFood(&pancake);
  dish.OnClick();
  EXPECT_EQ(popups->GetMenuShown(), &pancake);
  dish.OnClick();
  EXPECT_FALSE(popups->GetMenuShown());
}

// Both seats have an empty dish and one waiter is on its way to the table. The player clears seat
// 0; the waiter keeps its job if its order is seat 1's and is released if it is seat 0's.
TEST_F(WorldPropsTest, AWaiterLosesItsJobOnlyWhenThePlayerCollectsTheDishItWasSentFor) {
  for (bool sentForIt : {false, true}) {
    SCOPED_TRACE(sentForIt);
    zeve::GameObject& go = w.world.Create("Waiter");
    auto& waiter = go.AddComponent<CharacterWorkBehavior>();
    waiter.reserveWork = table;
    waiter.taskIndex = TaskType::CollectDish;
    table->worker.characterWork = &waiter;
    // Added to the board first, so the clicked order is second in the list. Taking the front entry
    // instead of the matching one would fail the list check below.
    FoodOrderRef other = EatenDish(1);
    FoodOrderRef clicked = EatenDish(0);
    (sentForIt ? clicked : other)->SetEmployee(&waiter);
    DishOnTable& dish = Dish(0);
    const int before = clicks;
    zeve::LogCapture log;
    dish.OnClick();
    EXPECT_TRUE(log.Contains(sentForIt ? "CancelReserve Completed !!!" : "CancelReserve Failed 3"));
    EXPECT_EQ(waiter.reserveWork.get(), sentForIt ? nullptr : table);
    EXPECT_EQ(table->worker.characterWork.get(), sentForIt ? nullptr : &waiter);
    EXPECT_FALSE(dish.gameObject().activeSelf());
    EXPECT_FALSE(table->Seat(0).menu);
    EXPECT_EQ(board->readyCollectDishList, std::vector<FoodOrderRef>{other});
    EXPECT_EQ(clicks, before + 1);
    // The other order is still listed after the click; kept, it would be an extra entry in the
    // second pass.
    board->readyCollectDishList.clear();
    table->Seat(1).menu = nullptr;
    table->worker.characterWork = nullptr;
  }
}

TEST_F(WorldPropsTest, AClickOnADishTheBoardDoesNotKnowCountsNothing) {
  DishOnTable& dish = Dish(0);
  // Unlike EatenDish, this puts no order on the board, so the dish looks collectable but has
  // nothing behind it.
  dish.ServeFood(nullptr);
  dish.FinishEat();
  const int before = clicks;
  zeve::LogCapture log;
  dish.OnClick();
  EXPECT_EQ(clicks, before);
  EXPECT_TRUE(log.Contains("has no order waiting to be cleared"));
}

TEST_F(WorldPropsTest, AZeroSecondTimerFinishesOnTheFirstFrameWithItsRingNeverFilled) {
  CustomerEatTimer& timer = Timer();
  DishOnTable& dish = Dish(0);
  dish.ServeFood(nullptr);
  timer.SetTimer(0);
  EXPECT_TRUE(timer.gameObject().activeSelf());
  w.world.Step();
  EXPECT_FALSE(dish.isCollectDish);  // set, not started
  timer.StartTimer();
  w.world.Step();
  EXPECT_FALSE(timer.isTiming);
  EXPECT_FALSE(timer.gameObject().activeSelf());
  EXPECT_TRUE(dish.isCollectDish);
  EXPECT_TRUE(dish.isCanClick);
  // With a length of zero there is no fraction of time to show, and the fill must stay at 0.
  EXPECT_EQ(ring->fillAmount(), 0);
}

TEST_F(WorldPropsTest, StoppedTimersResumeAndAResetOneHidesItsRing) {
  CustomerEatTimer& timer = Timer();
  timer.SetTimer(1);
  timer.StartTimer();
  // Eight steps to half a second makes a step 1/16 s, or 0.0625 s; the 0.07 tolerance allows for
  // one step either way.
  for (int i = 0; i < 8; ++i) w.world.Step();  // half a second
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.07f);
  timer.StopTimer();
  // A full second passes, twice what is left, so a timer that still ran would have finished here.
  for (int i = 0; i < 16; ++i) w.world.Step();
  EXPECT_NEAR(timer.timer, 0.5f, 0.07f);
  timer.StartTimer();
  // Ten steps are 0.625 s, enough for the remaining half second.
  for (int i = 0; i < 10; ++i) w.world.Step();
  EXPECT_FALSE(timer.isTiming);
  EXPECT_TRUE(Dish(0).isCollectDish);

  timer.SetTimer(2);
  timer.StartTimer();
  w.world.Step();
  timer.ResetTimer();
  EXPECT_FALSE(timer.isTiming);
  EXPECT_FALSE(timer.gameObject().activeSelf());
  EXPECT_GT(timer.timer, 1.5f);  // the time left is kept
}

TEST_F(WorldPropsTest, ClosingTheCafeEmptiesTheSeatsProps) {
  CustomerEatTimer& timer = Timer();
  Dish(0).ServeFood(nullptr);
  timer.SetTimer(3);
  timer.StartTimer();
  // No frame runs after the start, so the three-second timer can only have been stopped by this
  // call.
  table->ResetInteractFurniture();
  EXPECT_FALSE(Dish(0).gameObject().activeSelf());
  EXPECT_FALSE(timer.gameObject().activeSelf());
  EXPECT_FALSE(timer.isTiming);
}

TEST_F(WorldPropsTest, LightsFadeFromWhereTheyAre) {
  zeve::GameObject& go = w.world.Create("Lamp");
  auto& main = w.world.Create("Main", &go).AddComponent<zeve::Light2D>();
  auto& flare = w.world.Create("Flare", &go).AddComponent<zeve::Light2D>();
  auto& light = go.AddComponent<FlareLight>();
  light.mainLight = &main;
  light.flareLight = &flare;
  main.intensity = 0.5f;
  // The window light takes a change and the flare a target: 0.5 + 0.25 ends at 0.75, while the
  // flare ends at 2 wherever it began.
  light.ChangeWindowLight(0.25f, 0.5f);  // by 0.25
  light.ChangeFlareLightIntensity(2, 0.5f);  // to 2
  // Runs alongside the intensity fade on the same light; neither may cancel the other.
  light.ChangeFlareLightColor({1, 0, 0, 1}, 0.5f);
  for (int i = 0; i < 10; ++i) w.world.Step();
  EXPECT_NEAR(main.intensity, 0.75f, 1e-4);
  EXPECT_NEAR(flare.intensity, 2, 1e-4);
  EXPECT_NEAR(flare.color.g, 0, 1e-4);
}

// A sign as the café has it: a world-space canvas whose board is the button.
ExpansionSign& MakeSign(zeve::test::TestWorld& world, zeve::GameObject& go) {
  go.transform().localPosition = {-5.5f, 1.2f, 0};  // under the test camera's centre
  zeve::RectTransform& rect = zeve::RectTransform::Ensure(go);
  rect.SetSizeDelta({120, 150});
  // The pivot is at the bottom centre, so the sign rises from its position. At 0.006 world units
  // per unit, 150 becomes 0.9 high, which puts its middle 0.45 above the anchor.
  rect.SetPivot({0.5f, 0});
  auto& canvas = go.AddComponent<zeve::Canvas>();
  canvas.renderMode = zeve::RenderMode::WorldSpace;
  canvas.worldUnitsPerUnit = 0.006f;
  zeve::GameObject& board = world.Create("Board", &go);
  zeve::RectTransform::Ensure(board).Stretch();
  board.AddComponent<zeve::Image>();
  auto& button = board.AddComponent<CustomButton>();
  auto& sign = go.AddComponent<ExpansionSign>();
  sign.button = &button;
  return sign;
}

TEST_F(WorldPropsTest, ClickingTheExpansionSignsButtonAsksThePhoneOnlyWhileItMayAndNotAtFullSize) {
  zeve::UISystem::SetScreenSize(1280, 720);
  zeve::InputTestFeeder feeder;
  zeve::GameObject& go = w.world.Create("Sign");
  ExpansionSign& sign = MakeSign(w.world, go);
  CustomButton& button = *sign.button.Get(sign);
  auto frame = [&] {
    w.world.Step();
    zeve::UISystem::Update();
  };
  frame();
  // The middle of the board, half of its 0.9 height up. The screen size must match the one set
  // above, or the point would miss the button.
  const zeve::Vector2 board = zeve::Camera::main()->WorldToScreenPoint({-5.5f, 1.2f + 0.45f, 0}, 1280, 720);
  // Proves the pointer really hits the button; otherwise the rows that expect no request would
  // pass on a missed click.
  ASSERT_EQ(zeve::EventSystem::Raycast(board), &zeve::RectTransform::Ensure(button.gameObject()));
  InventorySO& levels = *w.inventory->inventorySO;
  struct Case {
    const char* state;
    bool visiting, interactable, fullSize;
    bool asksPhone;
  };
  // Playing comes up again after the blocked rows to show that the block lifts. The full-size row
  // must stay last, because the sign hides itself there and nothing in the loop shows it again.
  const Case cases[] = {
      {"playing", false, true, false, true},
      {"visiting a friend", true, true, false, false},
      {"on the title screen", false, false, false, false},
      {"playing again", false, true, false, true},
      {"every zone at its largest", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    w.phone->isVisitZeve = c.visiting;
    if (c.fullSize) {
      levels.expandDinerLevel = levels.maxLevelDinnerExpand;
      levels.expandKitchenLevel = levels.maxLevelKitchenLevelExpand;
      levels.expandFarmLevel = levels.maxLevelFarmExpand;
      sign.CheckToClose();
    }
    button.SetInteractable(c.interactable);
    frame();
    // A new capture for each row, so a request logged by an earlier row is not counted.
    zeve::LogCapture log;
    feeder.MouseMove(board);
    feeder.MouseDown(zeve::MouseButton::Left);
    feeder.MouseUp(zeve::MouseButton::Left);
    feeder.Update();
    frame();
    EXPECT_EQ(log.Contains("OpenExpansionUIFromSign"), c.asksPhone);
    EXPECT_EQ(go.activeSelf(), !c.fullSize);
  }
  // Once hidden, the button no longer reaches the sign even when raised by hand.
  zeve::LogCapture log;
  button.onClick.Invoke();
  EXPECT_FALSE(log.Contains("OpenExpansionUIFromSign"));
}

TEST_F(WorldPropsTest, TheExpansionSignStaysUntilTheFarmTooIsAtItsLargest) {
  zeve::GameObject& go = w.world.Create("Sign");
  ExpansionSign& sign = MakeSign(w.world, go);
  w.world.Step();
  InventorySO& levels = *w.inventory->inventorySO;
  levels.expandDinerLevel = levels.maxLevelDinnerExpand;
  levels.expandKitchenLevel = levels.maxLevelKitchenLevelExpand;
  // Two of three zones are at their limit, which must not be enough; only the farm's level changes
  // before the second check.
  sign.CheckToClose();
  EXPECT_TRUE(go.activeSelf()) << "the farm can still grow";
  levels.expandFarmLevel = levels.maxLevelFarmExpand;
  sign.CheckToClose();
  EXPECT_FALSE(go.activeSelf());
}

}  // namespace
