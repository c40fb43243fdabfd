// The kitchen chain on the real work board: fridges, preparation and cooking counters, food
// passes and dish returns, worked by scripted carriers standing in for employees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Scripts/Save/PlayLimits.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Furniture/SingleInteract/FridgeOpenStorage.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "tests/Scripts/Furniture/KitchenChainWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace {
using namespace kitchenchain;

// Adds the hand-out of fetch jobs to the shared kitchen world, so that a test can choose which
// cook fetches which ingredient instead of leaving the choice to the board.
class KitchenChainTest : public ::testing::Test, public KitchenChainWorld {
 protected:
  // A fetch job as the board hands it out: the first open entry of that ingredient names the
  // carrier, the carrier the fridge, and the carrier is no longer free.
  CharacterWorkBehavior& FetchJob(const std::string& name, FridgeFurniture& fridge, const std::string& ingredient,
                                  int cookingOrderId = 0) {
    CharacterWorkBehavior& e = Hire(name, EmployeeJob::Cook, 14, 1);
    // Entries that already have an employee are skipped, so two calls for "Egg" give two cooks two
    // different eggs. An order id of 0 means any order.
    auto entry = std::find_if(board->collectIngredientList.begin(), board->collectIngredientList.end(), [&](const SendIngredientRef& s) {
      return !s->employee && s->ingredientData->name() == ingredient &&
             (cookingOrderId == 0 || s->cookingCookingOrderId == cookingOrderId);
    });
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is only
    // recorded, and the check below keeps the end iterator from being dereferenced.
    EXPECT_NE(entry, board->collectIngredientList.end()) << ingredient;
    if (entry != board->collectIngredientList.end()) (*entry)->SetEmployee(&e);
    e.taskIndex = TaskType::PrepareIngredient;
    e.reserveWork = &fridge;
    // A cook left on the free list could be given a second job by a later AddWorkToEmployee.
    std::erase(board->freeEmployeeList, zeve::Ref<CharacterWorkBehavior>(&e));
    return e;
  }
};

TEST_F(KitchenChainTest, AFridgeTakesTwoCooksAtOnceEachOnItsOwnCellAndOneWhenOnlyOneCellIsUsable) {
  struct Case {
    const char* name;
    bool blockSecondCell;  // a building stands on the fridge's second cell
    int reserved;          // of three bare-handed cooks
  };
  for (const Case& c : {Case{"both cells free", false, 2}, Case{"one usable cell", true, 1}}) {
    SCOPED_TRACE(c.name);
    FridgeFurniture& fridge = Fridge(13, 3);
    // This stove stands on one of the two cells in front of the fridge and leaves only (13, 2) to
    // work from.
    if (c.blockSecondCell) Stove(12, 2);
    EXPECT_EQ(fridge.workerArray.size(), 2u) << "two slots whatever its cells";
    std::vector<Grid::GridPosition> cells;
    int reserved = 0;
    for (const char* name : {"Ann", "Bob", "Cid"}) {
      CharacterWorkBehavior& cook = Hire(name, EmployeeJob::Cook, 14, 1);
      // A refusal is a normal result here: the third cook finds no slot in the first case, and the
      // second and third find no usable cell in the other.
      if (!Reserve(cook, fridge)) continue;
      ++reserved;
      cells.push_back(cook.targetGridPosition);
      EXPECT_TRUE(w.Cell(cook.targetGridPosition.x, cook.targetGridPosition.y)->isSomeoneInteract);
    }
    EXPECT_EQ(reserved, c.reserved);
    if (cells.size() == 2) {
      EXPECT_NE(cells[0], cells[1]);
    }
    CharacterWorkBehavior& full = Hire("Dee", EmployeeJob::Cook, 14, 1);
    // Asked only when both slots are taken. With one usable cell a slot is still free, so a
    // refusal there would not come from full slots.
    if (c.reserved == 2) {
      EXPECT_FALSE(fridge.IsCanReserve(full)) << "a third is refused";
    }
    fridge.ResetInteractFurniture();
    for (const Grid::GridPosition& p : fridge.interactGridList) EXPECT_FALSE(w.Cell(p.x, p.y)->isSomeoneInteract);
    // Both cases build on the same cells, so the pieces have to go before the next fridge is
    // placed.
    ClearPieces();
  }
}

TEST_F(KitchenChainTest, AFridgeHandsOutTheRawPictureOfAProcessedLineAndMovesTheEntryOn) {
  Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  board->AddOrderFoodList(A<MenuData>("Toast"), nullptr, nullptr);
  ASSERT_EQ(Ingredients(board->collectIngredientList), "Egg Butter");
  struct Case {
    const char* ingredient;
    const char* picture;
  };
  // Butter is fetched first though Egg stands first in the list. The carry list therefore ends as
  // "Butter Egg", in the order of taking out and not in the order of the recipe.
  for (Case c : {Case{"Butter", "MilkPic"}, Case{"Egg", "EggPic"}}) {
    SCOPED_TRACE(c.picture);
    CharacterWorkBehavior& cook = FetchJob(c.picture, fridge, c.ingredient);
    // Butter comes out as milk, because the picture in hand is that of the raw ingredient until a
    // preparation counter has processed it. Egg needs no processing and shows its own picture.
    EXPECT_FLOAT_EQ(Work(cook, fridge), 0.5f);
    EXPECT_EQ(cook.spriteInHand, buildingtest::Pic(c.picture));
    EXPECT_EQ(cook.foodInHand, A<MenuData>("Toast")) << "it carries the order's dish";
    EXPECT_FALSE(cook.reserveWork);
    EXPECT_FALSE(w.Cell(cook.targetGridPosition.x, cook.targetGridPosition.y)->isSomeoneInteract);
  }
  EXPECT_EQ(Ingredients(board->sendIngredientList), "Butter Egg");
  EXPECT_EQ(board->collectIngredientList.size(), 0u);
}

TEST_F(KitchenChainTest, TheEmployeeManagersTimingsSetHowLongTakingOutLasts) {
  Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  // Scramble lists two eggs, so one order has an open entry for this fetch and another for the one
  // after the manager exists.
  EXPECT_FLOAT_EQ(Work(FetchJob("Ann", fridge, "Egg"), fridge), 0.5f) << "the default without a manager";
  zeve::GameObject& staff = w.world.Create("Staff");
  staff.AddComponent<EmployeeManager>();
  staff.AddComponent<EmployeeStatusData>().collectIngredientDuration = 1.25f;
  EXPECT_FLOAT_EQ(Work(FetchJob("Bob", fridge, "Egg"), fridge), 1.25f);
}

TEST_F(KitchenChainTest, AFridgeLetsACookWithoutAFetchEntryGoEmptyHanded) {
  FridgeFurniture& fridge = Fridge(13, 3);
  CharacterWorkBehavior& cook = Hire("Ann", EmployeeJob::Cook, 14, 1);
  // Reserving asks only for a slot and a cell, so it succeeds; the missing entry shows up in
  // IsCanInteract.
  ASSERT_TRUE(Reserve(cook, fridge));
  EXPECT_FALSE(fridge.IsCanInteract(cook)) << "nothing to take out";
  // The work still starts, with a time of zero or more, and it is the finish that logs the missing
  // ingredient and frees the slot. This way the cook is not stuck at the fridge.
  EXPECT_GE(Start(cook), 0.f);
  zeve::LogCapture log;
  Finish(cook);
  EXPECT_TRUE(log.Contains("has no ingredient to take out")) << log.Text();
  EXPECT_TRUE(cook.CheckIsBareHand());
  EXPECT_FALSE(cook.reserveWork);
  EXPECT_TRUE(fridge.GetFreeWorker());
  EXPECT_EQ(fridge.workerArray[0].characterWork.get(), nullptr);
}

TEST_F(KitchenChainTest, ProcessingTakesTheIngredientsTimePlusTheStationLevels) {
  Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  PreparationCounterFurniture& churn = Prep(14, 0);
  auto* station = A<ProcessedStationDataSO>("Churn");
  struct Case {
    int level;
    float seconds;
  };
  // Butter takes 2 s at level 0 and each level here adds 1.5 s: 2 + 1.5 = 3.5 and 2 + 2 * 1.5 = 5.
  for (Case c : {Case{0, 2.f}, Case{1, 3.5f}, Case{2, 5.f}}) {
    SCOPED_TRACE(c.level);
    station->level = c.level;
    board->AddOrderFoodList(A<MenuData>("Toast"), nullptr, nullptr);
    CharacterWorkBehavior& cook = FetchJob("Cook" + std::to_string(c.level), fridge, "Butter");
    Work(cook, fridge);
    EXPECT_FLOAT_EQ(Work(cook, churn), c.seconds);
    EXPECT_EQ(cook.spriteInHand, buildingtest::Pic("ButterPic"));
    // The cook leaves the churn's slot but keeps pointing at the churn, with the butter still in
    // hand, until it reserves its next piece.
    EXPECT_EQ(cook.reserveWork.get(), &churn) << "kept until the cooking counter is reserved";
    EXPECT_FALSE(churn.worker.characterWork);
    EXPECT_EQ(Ingredients(board->sendIngredientList), "Butter") << "the entry goes on to the cooking counter";
    // The order is left unfinished. Without this clean-up its Butter entry would still be listed
    // in the next round, where exactly one is expected.
    board->ResetWorkListExceptFarm();
    for (const auto& ref : w.registry->cookingCounterList) ref->ResetInteractFurniture();
  }
}

// The picture a counter's look shows for a label of its "Interact" frames.
const zeve::Sprite* LookFrame(const zeve::SpriteLibrary* look, const std::string& label) {
  // A null look gives a null picture, so a missing library ends in a failed comparison with the
  // picture shown and not in a crash.
  return look ? look->GetSprite("Interact", label) : nullptr;
}

TEST_F(KitchenChainTest, ALevelThatChangesTheLookChangesItAtOnceWhileTheWorkClipRunsOn) {
  auto* kind = A<Tessarets::FurnitureData::PreparationCounterSO>("221_Prep_Churn");
  // The list is set on the shared asset before the churn is placed, so the counter starts with
  // look 0 and has look 1 to change to.
  kind->spriteLibraryList = {"Station/Churn_0.json", "Station/Churn_1.json"};
  Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  PreparationCounterFurniture& churn = Prep(14, 0);
  CookingCounterSprite* look = churn.cookingCounterSprite.Get(churn);
  ASSERT_NE(look, nullptr) << "the template wires its picture";
  ASSERT_NE(look->interactAnimation, nullptr) << "the template names its work clip";
  zeve::SpriteRenderer* picture = look->furnitureSprite.Get(*look);
  zeve::ClipPlayer* player = look->clipPlayer.Get(*look);
  ASSERT_TRUE(picture && player);
  EXPECT_EQ(picture->sprite, LookFrame(kind->GetSpriteLibrary(0), "0")) << "at rest";
  board->AddOrderFoodList(A<MenuData>("Toast"), nullptr, nullptr);
  CharacterWorkBehavior& cook = FetchJob("Ann", fridge, "Butter");
  Work(cook, fridge);
  // Reserve, Start and Finish are called one by one instead of Work, because the look has to
  // change in the middle of the work.
  ASSERT_TRUE(Reserve(cook, churn));
  Start(cook);
  w.world.Step(15);
  ASSERT_TRUE(look->IsPlaying());
  // Time and label are noted before the upgrade. If the upgrade restarted the clip, the time would
  // fall back, and the label could return to an earlier frame.
  const float clipTime = player->time();
  const std::string label = look->spriteResolver.Get(*look)->label();
  ASSERT_TRUE(label == "1" || label == "2") << "working frames, not the resting one: " << label;
  EXPECT_EQ(picture->sprite, LookFrame(kind->GetSpriteLibrary(0), label));
  churn.UpgradeFurniture(1);
  EXPECT_EQ(churn.colorIndex, 1);
  EXPECT_EQ(look->GetSpriteSet(), kind->GetSpriteLibrary(1));
  EXPECT_TRUE(look->IsPlaying()) << "the work goes on in the new look";
  EXPECT_FLOAT_EQ(player->time(), clipTime) << "from where it was, not from the start";
  EXPECT_EQ(picture->sprite, LookFrame(kind->GetSpriteLibrary(1), label)) << "the same frame of the new look";
  // The label is read afresh here, since the clip may have moved to another frame in these steps;
  // what must hold is that the frame comes from the new look.
  w.world.Step(7);
  EXPECT_EQ(picture->sprite, LookFrame(kind->GetSpriteLibrary(1), look->spriteResolver.Get(*look)->label()));
  Finish(cook);
  EXPECT_FALSE(look->IsPlaying());
  EXPECT_EQ(picture->sprite, LookFrame(kind->GetSpriteLibrary(1), "0")) << "the new look at rest";
}

TEST_F(KitchenChainTest, ACounterShowsTheLookOfItsIndexAndKeepsItsPictureForAnIndexWithoutOne) {
  auto* kind = A<Tessarets::FurnitureData::CookingCounterSO>("201_Cooking_Stove");
  kind->spriteLibraryList = {"Station/Stove_0.json", "Station/Stove_1.json", "Station/Stove_2.json"};
  CookingCounterFurniture& stove = Stove(11, 0);
  CookingCounterSprite* look = stove.cookingCounterSprite.Get(stove);
  ASSERT_NE(look, nullptr);
  zeve::SpriteRenderer* picture = look->furnitureSprite.Get(*look);
  struct Case {
    int index;
    int shown;  // the look whose resting picture shows
  };
  // The order matters, as each case starts from the picture the one before it left. {0, 0} goes
  // ahead of the two indices without a look, so 3 and -1 must both leave look 0 on show.
  const Case cases[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    zeve::LogCapture log;
    stove.UpgradeFurniture(c.index);
    // The index is stored even when it has no look; only the picture stays as it was, and the log
    // reports the missing library.
    EXPECT_EQ(stove.colorIndex, c.index);
    EXPECT_EQ(picture->sprite, LookFrame(kind->GetSpriteLibrary(c.shown), "0"));
    EXPECT_EQ(log.Contains("has no sprite library"), c.index != c.shown);
  }
}

TEST_F(KitchenChainTest, APreparationCounterIsWorkedFromRowOneOrTwoOfItsColumn) {
  struct Case {
    int row;
    bool blocked;  // a building stands on the cell it would be worked from
    std::vector<Grid::GridPosition> cells;
  };
  // A counter in row 0 is worked from row 1 above it, and one in row 3 from row 2 below it. In the
  // middle rows, or with the stove on (12, 1), there is no cell to work from and the list is
  // empty.
  const Case cases[] = {
      {0, false, {{12, 1}}}, {3, false, {{12, 2}}}, {1, false, {}}, {2, false, {}}, {0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + (c.blocked ? " blocked" : ""));
    // The stove has to stand there before the churn is placed, so that the churn finds its cell
    // taken.
    if (c.blocked) Stove(12, 1);
    PreparationCounterFurniture& churn = Prep(12, c.row);
    EXPECT_EQ(churn.interactGridList, c.cells);
    ClearPieces();
  }
}

TEST_F(KitchenChainTest, PreparationCountersStayOffTheKitchensMiddleRowsAndEdgeColumns) {
  struct Case {
    int x, y;
    bool allowed;
  };
  // The kitchen runs from column 10 to 15; the diner's cells are the tool's business.
  const Case cases[] = {{12, 0, true}, {12, 3, true}, {12, 1, false}, {12, 2, false}, {10, 0, false}, {15, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Taken up again for each position, so that every case has a preview of its own to question
    // before the click.
    w.BuildKitchen("PreparationCounter", "221_Prep_Churn");
    auto* preview = w.building->previewFurniture.get();
    ASSERT_NE(preview, nullptr);
    std::string why;
    // The rule is asked directly first and then tried with a click on the same cell, so the
    // preview's answer and what the tool builds cannot drift apart unnoticed. The reason it gives
    // is printed on failure.
    EXPECT_EQ(preview->CheckIsCanPlaceBuilding(*w.Cell(c.x, c.y), why, true), c.allowed) << why;
    w.ClickAt(c.x, c.y);
    EXPECT_EQ(w.Cell(c.x, c.y)->isHaveBuilding, c.allowed) << "through the kitchen tool";
  }
}

TEST_F(KitchenChainTest, TwoCooksDeliverAtOnceAndTheDishIsCookableOnlyAfterTheLastOne) {
  CookingCounterFurniture& stove = Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  CharacterWorkBehavior& ann = FetchJob("Ann", fridge, "Egg");
  CharacterWorkBehavior& bob = FetchJob("Bob", fridge, "Egg");
  Work(ann, fridge);
  Work(bob, fridge);
  // Both cooks hold a reservation at once although the stove has a single worker slot. That slot
  // is for the one who cooks, and a delivery that took it would keep the second cook waiting.
  ASSERT_TRUE(Reserve(ann, stove));
  ASSERT_TRUE(Reserve(bob, stove)) << "deliverers do not take the slot";
  EXPECT_FALSE(stove.worker.characterWork);
  EXPECT_FLOAT_EQ(Start(ann), 0.5f);
  // Bob starts a little later than Ann, so the two deliveries overlap and Ann's ends first.
  w.world.Step(4);
  EXPECT_FLOAT_EQ(Start(bob), 0.5f);
  Finish(ann);
  // The counter counts as working until the last delivery is over. If Ann's finish cleared it,
  // Bob's would be cut off in appearance while his egg is still on the way.
  EXPECT_TRUE(stove.worker.working) << "Bob is still handing his egg in";
  EXPECT_EQ(Ids(board->goToCookList), "");
  EXPECT_EQ(board->GetCookingOrderById(stove.cookingOrderIndex)->CheckIsSentAllIngredient(), false);
  Finish(bob);
  EXPECT_FALSE(stove.worker.working);
  // Only now are both egg lines delivered, so order 1 moves on to the dishes that can be cooked.
  EXPECT_EQ(Ids(board->goToCookList), "1");
  EXPECT_EQ(Ingredients(board->sendIngredientList), "");
  EXPECT_TRUE(ann.CheckIsBareHand());
  EXPECT_TRUE(bob.CheckIsBareHand());
}

TEST_F(KitchenChainTest, ADeliveryTheOrderDoesNotNeedIsRefusedAndKeptInHand) {
  CookingCounterFurniture& stove = Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  // Egg, egg: two deliveries, each marks one line.
  for (const char* name : {"Ann", "Bob"}) {
    CharacterWorkBehavior& cook = FetchJob(name, fridge, "Egg");
    Work(cook, fridge);
    Work(cook, stove);
  }
  const CookingOrder* order = board->GetCookingOrderById(stove.cookingOrderIndex);
  ASSERT_NE(order, nullptr);
  EXPECT_TRUE(order->CheckIsSentAllIngredient());
  struct Case {
    const char* name;
    const char* ingredient;
  };
  // A third egg for the full order, and milk it never listed.
  for (Case c : {Case{"a line already in", "Egg"}, Case{"not listed", "Milk"}}) {
    SCOPED_TRACE(c.name);
    CharacterWorkBehavior& cook = Hire(c.ingredient, EmployeeJob::Cook, 14, 1);
    // The entry is made by hand and names this stove's order, because the board itself would not
    // hand out a third egg or any milk for it.
    auto entry = worktest::NewSendIngredient(A<BaseIngredientData>(c.ingredient), stove.cookingOrderIndex, false);
    entry->SetEmployee(&cook);
    board->sendIngredientList.push_back(entry);
    cook.taskIndex = TaskType::PrepareIngredient;
    cook.foodInHand = A<MenuData>("Scramble");
    EXPECT_FALSE(stove.IsCanReserve(cook));
    // Sets the target directly, past the refused reservation, to show that starting the work
    // checks the need for itself as well.
    cook.reserveWork = &stove;
    zeve::LogCapture log;
    // A negative time means that the work did not start.
    EXPECT_LT(Start(cook), 0.f);
    EXPECT_TRUE(log.Contains("its order does not need it")) << log.Text();
    EXPECT_EQ(board->sendIngredientList.back(), entry) << "not consumed";
    EXPECT_FALSE(cook.CheckIsBareHand());
    // A refused entry stays on the list, so the test takes it off before the next case.
    board->sendIngredientList.pop_back();
  }
}

TEST_F(KitchenChainTest, CookingTakesTheDishTimePlusTheStationLevelAndTheCounterTakesTheNextOrderAtOnce) {
  CookingCounterFurniture& first = Stove(11, 0);
  CookingCounterFurniture& second = Stove(12, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  // Three orders for two stoves: 1 and 2 are bound in the order the stoves were placed, and 3 has
  // to wait for one to come free.
  for (int i = 0; i < 3; ++i) board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  EXPECT_EQ(first.cookingOrderIndex, 1);
  EXPECT_EQ(second.cookingOrderIndex, 2);
  EXPECT_EQ(Ids(board->orderFoodOrderList), "3");
  // The second counter's two eggs arrive, and it cooks first.
  for (const char* name : {"Fetch1", "Fetch2"}) {
    // The order id matters here: without it the first open eggs would be taken, and those belong
    // to order 1 on the first stove.
    CharacterWorkBehavior& cook = FetchJob(name, fridge, "Egg", second.cookingOrderIndex);
    Work(cook, fridge);
    Work(cook, second);
  }
  auto* stove = A<CookingStationDataSO>("Stove");
  stove->level = 1;  // its first level adds 1 s
  CharacterWorkBehavior& chef = Hire("Chef", EmployeeJob::Cook, 12, 1);
  board->AddWorkToEmployee();
  ASSERT_EQ(chef.reserveWork.get(), &second);
  EXPECT_EQ(chef.taskIndex, TaskType::CookFood);
  // Scramble takes 1 s by itself and the station's first level adds 1 s, which makes 2 s.
  EXPECT_FLOAT_EQ(Work(chef, second), 2.f);
  EXPECT_EQ(chef.spriteInHand, buildingtest::Pic("ScramblePic"));
  EXPECT_EQ(Ids(board->cookList), "2");
  EXPECT_EQ(first.cookingOrderIndex, 1);
  // The stove lets go of order 2 and takes the waiting order 3 within the same finish, with no
  // step or new call to the board in between. The first stove, still without its eggs, keeps order
  // 1.
  EXPECT_EQ(second.cookingOrderIndex, 3) << "the third order binds to the counter that finished first";
  EXPECT_EQ(Ids(board->orderFoodOrderList), "");
  EXPECT_EQ(board->GetCookingOrderById(2), nullptr);
}

TEST_F(KitchenChainTest, TheOnlyKitchenPassSellsForNothingOneOfTwoAndADinerPassSellForWhatTheyCostNow) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> passes;  // placed, in order, each at the price asked then
    size_t sold;                              // which one is sold
    bool priceKnown;                          // false: a layout that kept no price (an older save)
    int refund;
  };
  // In these rows the refund is what a pass costs at the moment of sale, but not more than was
  // paid if that is known. A pass bought for 0 and sold when the price is 30 gives 0; with no
  // price kept it gives 30.
  const Case cases[] = {
      {"the only kitchen pass", {{11, 3}}, 0, true, 0},
      {"one of two kitchen passes", {{11, 3}, {12, 3}}, 1, true, 30},
      {"a diner pass with no kitchen pass", {{6, 3}}, 0, true, 0},
      {"a diner pass beside a kitchen pass", {{11, 3}, {6, 3}}, 1, true, 30},
      {"a diner pass bought free, sold after a kitchen pass came", {{6, 3}, {11, 3}}, 0, true, 0},
      {"the same pass from a layout without prices", {{6, 3}, {11, 3}}, 0, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FoodDeliverFurniture*> placed;
    for (auto [x, y] : c.passes) {
      // Read before placing, because the new pass itself can change the price: with one kitchen
      // pass standing, the next costs 30 instead of 0.
      const int asked = A<Tessarets::FurnitureData::FoodDeliverSO>("131_Pass_Test")->GetCurrentPrice();
      placed.push_back(&Pass(x, y));
      if (c.priceKnown) placed.back()->pricePaid = asked;  // as the kitchen tool records it
    }
    const int before = w.Money();
    placed[c.sold]->RemoveFurniture(true);
    EXPECT_EQ(w.Money() - before, c.refund);
    // Gives the sold pass time to disappear before the rest are removed.
    w.world.Step(5);
    // Works on a copy, so that a removal that changes the registry's list cannot disturb the loop.
    std::vector<zeve::Ref<FoodDeliverFurniture>> left(w.registry->foodDeliverList.begin(), w.registry->foodDeliverList.end());
    for (const auto& ref : left)
      if (ref) ref->RemoveFurniture(false);
    w.world.Step(5);
  }
}

TEST_F(KitchenChainTest, AFridgeSellsForWhatTheLastOneCostCappedLikeThePurchase) {
  auto* kind = A<Tessarets::FurnitureData::FridgeSO>("151_Fridge_Test");
  struct Case {
    int priceRatio;
    int refund;
  };
  // With a ratio of 20 the second fridge costs 70 * 20 = 1400. With 100000000 the product would be
  // 7000000000, more than an int can hold, so the price stops at the largest int.
  for (Case c : {Case{20, 70 * 20}, Case{100000000, std::numeric_limits<int>::max()}}) {
    SCOPED_TRACE(c.priceRatio);
    kind->priceRatio = c.priceRatio;
    Fridge(13, 3);
    // Asked while only the first fridge stands, so it is the price of the second one.
    const int asked = kind->GetCurrentPrice();
    FridgeFurniture& second = Fridge(11, 3);
    EXPECT_EQ(asked, c.refund);
    // With an empty wallet, the money after the sale is the refund itself. The wallet has a limit
    // of its own, which is why the check takes the smaller of the two.
    w.inventory->inventorySO->money = 0;
    second.RemoveFurniture(true);
    EXPECT_EQ(w.Money(), std::min(c.refund, PlayLimits::kMaxMoney)) << "what the second one cost, within the wallet's cap";
    ClearPieces();
  }
}

TEST_F(KitchenChainTest, ClickingAFridgeOpensStorageWithSoundSquashAndAchievementExceptInTheTutorialOrOnAVisit) {
  zeve::GameObject& tutorialObject = w.world.Create("Tutorial", &w.phone->gameObject());
  auto& tutorial = tutorialObject.AddComponent<UI::UITutorial>();
  // The tutorial object is a child of the phone, and the phone is told its path, so that the flag
  // set below is the one a click looks at.
  w.phone->tutorialUIPath = "Tutorial";
  int clicks = 0;
  // Counts only click achievements for this fridge's own asset; other achievement events pass by
  // without changing the result.
  achievements->updateAchievement.Add([&](AchievementManager::AchievementType type, AchievementManager::AchievementObject o) {
    if (type == AchievementManager::AchievementType::Click && o.asset == A<zeve::DataAsset>("151_Fridge_Test")) ++clicks;
  });
  FridgeFurniture& fridge = Fridge(13, 3);
  auto* click = fridge.gameObject().GetComponent<FridgeOpenStorage>();
  ASSERT_NE(click, nullptr);
  struct Case {
    const char* name;
    bool tutorial, visiting, answered;
  };
  for (Case c : {Case{"playing", false, false, true}, Case{"tutorial", true, false, false}, Case{"visit", false, true, false}}) {
    SCOPED_TRACE(c.name);
    tutorial.IsTutorial = c.tutorial;
    w.phone->isVisitZeve = c.visiting;
    // Sounds add up over the whole test, so each case compares with the number before its click.
    const int sounds = w.Posts("Play_Kitchen_FrigdeInteract");
    clicks = 0;
    zeve::LogCapture log;  // this phone has no storage app, so an answered click is refused there
    click->OnClickFridge();
    w.world.Step();
    EXPECT_EQ(log.Count("[UIPhone]The app asked for is not on this phone"), c.answered ? 1 : 0);
    EXPECT_EQ(w.Posts("Play_Kitchen_FrigdeInteract") - sounds, c.answered ? 1 : 0);
    EXPECT_EQ(clicks, c.answered ? 1 : 0);
    EXPECT_EQ(fridge.transform().localScale.y > 1.f, c.answered) << "squashed up";
    // Lets the squash run out, so that the next case starts from a scale of 1 and cannot mistake
    // this one's squash for its own.
    w.world.Step(6);
    EXPECT_FLOAT_EQ(fridge.transform().localScale.y, 1.f);
  }
}

TEST_F(KitchenChainTest, AFridgeOffScreenWorksSilentlyButAnswersAClick) {
  Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  zeve::GameObject& cam = zeve::Camera::main()->gameObject();
  auto& window = cam.AddComponent<WindowController>();
  (void)window;
  w.world.Step();
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  struct Case {
    const char* name;
    float cameraX;  // where the camera looks
    int workSounds;
  };
  // Two work sounds are expected on screen, one for starting and one for finishing, and none off
  // screen. Scramble's two eggs provide a fetch entry for each case.
  for (Case c : {Case{"on screen", fridge.transform().position().x, 2}, Case{"off screen", 500.f, 0}}) {
    SCOPED_TRACE(c.name);
    cam.transform().SetPosition({c.cameraX, 1.2f, -10});
    // Makes sure that the camera position really puts the fridge in or out of view; otherwise the
    // sound counts would prove nothing.
    ASSERT_EQ(window.IsInCameraScreen(fridge.transform().position()), c.workSounds > 0);
    const int before = w.Posts("Play_Kitchen_FrigdeInteract") + w.Posts("Play_Kitchen_FrigdeFinishInteract");
    CharacterWorkBehavior& cook = FetchJob(c.name, fridge, "Egg");
    Work(cook, fridge);
    EXPECT_EQ(w.Posts("Play_Kitchen_FrigdeInteract") + w.Posts("Play_Kitchen_FrigdeFinishInteract") - before,
              c.workSounds);
    const int clickBefore = w.Posts("Play_Kitchen_FrigdeInteract");
    // The click makes its sound in both cases, so the silence off screen applies to the work of
    // employees and not to the player's own click.
    fridge.gameObject().GetComponent<FridgeOpenStorage>()->OnClickFridge();
    EXPECT_EQ(w.Posts("Play_Kitchen_FrigdeInteract") - clickBefore, 1);
  }
}

}  // namespace

namespace {

TEST_F(KitchenChainTest, OneOrderTravelsFromTheFridgeToTheDishReturnWithEveryListInStep) {
  FoodDeliverFurniture& kitchenPass = Pass(14, 3);
  kitchenPass.gameObject().SetName("KitchenPass");
  FoodDeliverFurniture& dinerPass = Pass(6, 3);
  dinerPass.gameObject().SetName("DinerPass");
  CookingCounterFurniture& stove = Stove(11, 0);
  PreparationCounterFurniture& churn = Prep(12, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  DishDeliverFurniture& dishReturn = DishReturn(8, 3);
  ASSERT_TRUE(kitchenPass.IsStartPoint());
  CharacterWorkBehavior& ann = Hire("Ann", EmployeeJob::Cook, 14, 1);
  CharacterWorkBehavior& bob = Hire("Bob", EmployeeJob::Cook, 15, 1);
  CharacterWorkBehavior& wes = Hire("Wes", EmployeeJob::Waiter, 5, 1);
  FoodOrderRef dish;  // the order's copy that goes through the stage lists
  // The stand-in for the graphs: back to the free list after each job.
  auto done = [this](CharacterWorkBehavior& e) { board->AddFreeEmployee(&e); };

  // One stage of the order: act does the work, and lists is the complete state expected after it,
  // so an entry left behind in an earlier list fails the step too. An ASSERT inside act leaves
  // only that lambda, and the list check still runs.
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* lists;
  };
  const std::vector<Step> steps = {
      {"ordered", [&] { board->AddOrderFoodList(A<MenuData>("Toast"), nullptr, nullptr); },
       "fetch[Egg Butter] carry[] cooking[1] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"two fetch jobs",
       [&] {
         // Handing out the jobs moves nothing: both entries stay under "fetch" until the cooks
         // have finished at the fridge.
         board->AddWorkToEmployee();
         board->AddWorkToEmployee();
         ASSERT_EQ(ann.reserveWork.get(), &fridge);
         ASSERT_EQ(bob.reserveWork.get(), &fridge);
       },
       "fetch[Egg Butter] carry[] cooking[1] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"both out of the fridge, side by side",
       [&] {
         // Both reserve before either starts, so the fridge holds two cooks at once, each on a
         // cell of its own.
         ASSERT_TRUE(Reserve(ann, fridge));
         ASSERT_TRUE(Reserve(bob, fridge));
         EXPECT_NE(ann.targetGridPosition, bob.targetGridPosition);
         Start(ann);
         Start(bob);
         Finish(ann);
         Finish(bob);
       },
       "fetch[] carry[Egg Butter] cooking[1] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"the milk becomes butter",
       [&] {
         // The test does not fix which cook got which ingredient, so the picture in hand decides.
         // Milk in hand means the Butter entry, which has yet to be processed.
         CharacterWorkBehavior& churner = ann.spriteInHand == buildingtest::Pic("MilkPic") ? ann : bob;
         EXPECT_FLOAT_EQ(Work(churner, churn), 2.f);
         EXPECT_EQ(churner.spriteInHand, buildingtest::Pic("ButterPic"));
       },
       "fetch[] carry[Egg Butter] cooking[1] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"the egg reaches the counter",
       [&] {
         CharacterWorkBehavior& egg = ann.spriteInHand == buildingtest::Pic("EggPic") ? ann : bob;
         EXPECT_FLOAT_EQ(Work(egg, stove), 0.5f);
         done(egg);
       },
       "fetch[] carry[Butter] cooking[1] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"the butter too: the dish can be cooked",
       [&] {
         // The cook who brought the egg has empty hands by now, so whoever still carries food has
         // the butter.
         CharacterWorkBehavior& butter = ann.foodInHand ? ann : bob;
         EXPECT_FLOAT_EQ(Work(butter, stove), 0.5f);
         done(butter);
       },
       "fetch[] carry[] cooking[1] toCook[1] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"cooked",
       [&] {
         board->AddWorkToEmployee();
         // Either cook may get the job, and the one with a reserved piece is the one who did.
         CharacterWorkBehavior& cook = ann.reserveWork ? ann : bob;
         ASSERT_EQ(cook.reserveWork.get(), &stove);
         EXPECT_FLOAT_EQ(Work(cook, stove), 4.f);
         EXPECT_EQ(stove.cookingOrderIndex, 0);
         // Kept from here on, because the steps below follow this same dish through the remaining
         // lists.
         dish = board->cookList.at(0);
       },
       "fetch[] carry[] cooking[] toCook[] cooked[1] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"handed in and sent to the diner",
       [&] {
         // Has to be read before the work: handing the dish in clears its employee, as the check
         // below confirms.
         CharacterWorkBehavior& cook = dish->employee.get() == &ann ? ann : bob;
         EXPECT_FLOAT_EQ(Work(cook, kitchenPass), 0.5f);
         EXPECT_TRUE(cook.CheckIsBareHand());
         EXPECT_FALSE(dish->employee);
         done(cook);
       },
       "fetch[] carry[] cooking[] toCook[] cooked[] atPass[1] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[1|]"},
      {"taken out by the waiter",
       [&] {
         board->AddWorkToEmployee();
         ASSERT_EQ(wes.reserveWork.get(), &dinerPass);
         EXPECT_FLOAT_EQ(Work(wes, dinerPass), 0.5f);
         EXPECT_EQ(wes.foodInHand, A<MenuData>("Toast"));
       },
       "fetch[] carry[] cooking[] toCook[] cooked[] atPass[] serve[1] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
      {"served, eaten and cleared (the table's part, scripted)",
       [&] {
         // Stands in for the guest and the table. The dish passes through three lists within this
         // one step, and as the lists are compared only at its end, just "clearing" shows it.
         wes.foodInHand = nullptr;
         board->AddOnTableList(dish);
         board->AddReadyCollectDishList(dish);
         dish->SetEmployee(&wes);
         wes.foodInHand = A<MenuData>("Toast");
         wes.isCollectDish = true;
         board->AddCollectDishList(dish);
       },
       "fetch[] carry[] cooking[] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[1] "
       "KitchenPass[|] DinerPass[|]"},
      {"the dishes are returned",
       [&] {
         EXPECT_FLOAT_EQ(Work(wes, dishReturn), 0.5f);
         EXPECT_TRUE(wes.CheckIsBareHand());
         EXPECT_FALSE(wes.isCollectDish);
       },
       "fetch[] carry[] cooking[] toCook[] cooked[] atPass[] serve[] onTable[] ready[] clearing[] "
       "KitchenPass[|] DinerPass[|]"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Lists(), step.lists);
    ExpectInStep();
  }
  for (CharacterWorkBehavior* e : {&ann, &bob, &wes}) {
    EXPECT_FALSE(e->reserveWork) << e->gameObject().name();
    EXPECT_FALSE(e->isWorking);
  }
  // These pieces have one slot each and can be asked whether it is busy; the fridge has two, so it
  // is asked for a free worker instead.
  for (InteractFurnitureBase* piece : std::vector<InteractFurnitureBase*>{&kitchenPass, &dinerPass, &stove, &churn, &dishReturn})
    EXPECT_FALSE(piece->IsSingleSlotBusy()) << piece->gameObject().name();
  EXPECT_TRUE(fridge.GetFreeWorker());
}

TEST_F(KitchenChainTest, ADishWithNoDinerPassToGoToWaitsOnTheKitchenPassAndIsSentWhenOneIsPlaced) {
  FoodDeliverFurniture& kitchenPass = Pass(14, 3);
  FoodDeliverFurniture& dinerPass = Pass(6, 3);
  CharacterWorkBehavior& cook = Hire("Ann", EmployeeJob::Cook, 14, 1);
  auto order = worktest::NewFoodOrder(7, A<MenuData>("Toast"), nullptr, nullptr);
  order->SetEmployee(&cook);
  board->cookList.push_back(order);
  cook.foodInHand = A<MenuData>("Toast");
  // The diner pass still stands at this point, so the dish has somewhere to go when the cook
  // reserves.
  ASSERT_TRUE(Reserve(cook, kitchenPass));
  Start(cook);
  dinerPass.RemoveFurniture(false);  // the only destination goes while the cook works
  w.world.Step(5);
  Finish(cook);
  EXPECT_TRUE(cook.CheckIsBareHand()) << "the dish is on the pass";
  // Losing the destination does not lose the dish: the cook is free again, and order 7 stands both
  // in the pass's waiting list and in the board's list of dishes at a pass.
  EXPECT_EQ(Ids(kitchenPass.foodWaitingForRoute), "7");
  EXPECT_EQ(Ids(board->foodAtDeliverList), "7");
  ExpectInStep();
  FoodDeliverFurniture& newPass = Pass(4, 3);
  // A single step is enough for the waiting dish to find the new pass; no employee has to carry it
  // or start anything.
  w.world.Step();
  EXPECT_EQ(Ids(kitchenPass.foodWaitingForRoute), "");
  EXPECT_EQ(Ids(newPass.foodAtDestination), "7");
  ExpectInStep();
}

TEST_F(KitchenChainTest, WaitersTakeDishesOutOldestFirstAndThePassShowsTheNextOne) {
  FoodDeliverFurniture& pass = Pass(6, 3);
  zeve::GameObject& picture = w.world.Create("Food", &pass.gameObject());
  pass.foodSpriteRenderer = &picture.AddComponent<zeve::SpriteRenderer>();
  std::vector<FoodOrderRef> dishes;
  for (const char* name : {"Toast", "Scramble"}) {
    // The ids follow the order of arrival: Toast is 1 and Scramble is 2.
    dishes.push_back(worktest::NewFoodOrder(static_cast<int>(dishes.size()) + 1, A<MenuData>(name), nullptr, nullptr));
    // The dish goes on the board's list as well as on the pass, because ExpectInStep checks that
    // the two agree.
    board->foodAtDeliverList.push_back(dishes.back());
    pass.ReceiveFood(dishes.back());
  }
  pass.ReceiveFood(nullptr);  // nothing arrives
  struct Case {
    const char* waiter;
    const char* carried;
    const zeve::Sprite* shown;  // on the pass afterwards
  };
  // Wes gets Toast, which came first, and the pass then shows Scramble. Val takes that, and the
  // pass shows nothing.
  const Case cases[] = {{"Wes", "Toast", buildingtest::Pic("ScramblePic")}, {"Val", "Scramble", nullptr}};
  EXPECT_EQ(pass.foodSpriteRenderer.get()->sprite, buildingtest::Pic("ToastPic"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiter);
    CharacterWorkBehavior& waiter = Hire(c.waiter, EmployeeJob::Waiter, 6, 1);
    EXPECT_FLOAT_EQ(Work(waiter, pass), 0.5f);
    EXPECT_EQ(waiter.foodInHand, A<MenuData>(c.carried));
    EXPECT_EQ(pass.foodSpriteRenderer.get()->sprite, c.shown);
    ExpectInStep();
  }
  CharacterWorkBehavior& late = Hire("Lou", EmployeeJob::Waiter, 6, 1);
  EXPECT_FALSE(pass.IsCanReserve(late)) << "nothing waits";
}

TEST_F(KitchenChainTest, FinishingADishClosesOnlyThatCountersPopup) {
  CookingCounterFurniture& stove = Stove(11, 0);
  CookingCounterFurniture& other = Stove(12, 0);
  zeve::GameObject& popupsObject = w.world.Create("Popups");
  auto& popups = popupsObject.AddComponent<FurniturePopupManager>();
  popups.cookingCounterPopup = &w.world.Create("CookingPopup", &popupsObject).AddComponent<CookingCounterPopup>();
  CharacterWorkBehavior& chef = Hire("Chef", EmployeeJob::Cook, 11, 1);
  struct Case {
    const char* name;
    CookingCounterFurniture* open;  // whose popup is open while the dish cooks
    bool closed;
  };
  // The case where the pop-up must stay open runs first, so what it leaves open is still there for
  // the next round to clear.
  for (Case c : {Case{"another counter's popup stays", &other, false}, Case{"its own popup closes", &stove, true}}) {
    SCOPED_TRACE(c.name);
    board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
    ASSERT_NE(stove.cookingOrderIndex, 0);
    // Marks every line as delivered instead of sending cooks for the eggs, and then has the board
    // look again, which makes the dish ready to cook.
    for (auto& line : board->GetCookingOrderById(stove.cookingOrderIndex)->ingredientList) line.SetDeliver();
    board->CheckIsCanCook(stove.cookingOrderIndex);
    board->AddWorkToEmployee();
    ASSERT_EQ(chef.reserveWork.get(), &stove);
    // Closes whatever the case before left open, so that only this case's counter is on show while
    // the dish cooks.
    popups.CloseAllClickPopup();
    popups.OpenCookingCounterPopup(c.open);
    EXPECT_FLOAT_EQ(Work(chef, stove), 1.f);
    EXPECT_EQ(!popups.GetCookingCounterShown(), c.closed);
    // Puts the chef and the board back as they were: with food in hand, or missing from the free
    // list, the same chef could not be given the next dish.
    chef.foodInHand = nullptr;
    board->cookList.clear();
    board->AddFreeEmployee(&chef);
  }
}

}  // namespace
