// The work board's assignment run, read from its own trace: who gets which job, nearest by
// path, one job of each kind per run, farm priorities, and employees who leave mid-job.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "tests/Scripts/WorkInRestaurant/WorkBoardWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace {
using Furniture::MultiInteract::FridgeFurniture;
using Furniture::SingleInteract::FoodDeliverFurniture;
using Furniture::SingleInteract::TableFurniture;
using worktest::A;
using worktest::WorkBoardWorld;

// The hand-out lines of one run, in order ("3__________CookFood : Cook A").
std::vector<std::string> HandOuts(WorkBoardWorld& w) {
  // The trace is the only thing read here, so it has to be on before the run starts. The flag
  // stays on for later runs in the same world.
  w.board->isShowDebug = true;
  zeve::LogCapture log;
  w.board->AddWorkToEmployee();
  std::vector<std::string> out;
  // A hand-out line has one digit before the ten underscores, so they are found at index 1. The
  // run's heading starts with them, at index 0, and is dropped, as is a line with only five
  // underscores.
  for (const zeve::LogLine& line : log.Lines())
    if (line.text.find("__________") == 1 && line.text.find(" : ") != std::string::npos) out.push_back(line.text);
  return out;
}
using Lines = std::vector<std::string>;

// A fetch entry for a cooking order that is not bound anywhere.
SendIngredientRef Fetch(WorkBoardWorld& w, const char* ingredient) {
  auto entry = worktest::NewSendIngredient(A<IngredientData>(ingredient), 1, false);
  // The entry goes straight onto the list without an order or a counter, so a test can have a
  // fetch job with nothing to cook.
  w.board->collectIngredientList.push_back(entry);
  return entry;
}

// The expected lines are the whole trace of one run, so a job too many fails a case just as a
// missing or misplaced one does.
struct RunCase {
  const char* name;
  std::function<void(WorkBoardWorld&)> setUp;
  Lines handedOut;
};

TEST(WorkManagerAssign, OneJobOfEachKindPerRunAndTheFirstOpenEntryBlocksItsKind) {
  const RunCase cases[] = {
      {"every kind once, in the fixed order",
       [](WorkBoardWorld& w) {
         auto& pass = w.Place<FoodDeliverFurniture>("Pass", 5);
         w.DishAtPass(pass, "FriedEgg");
         w.DishAtPass(pass, "FriedEgg");
         auto& table = w.Place<TableFurniture>("Table", 6);
         w.board->readyCollectDishList.push_back(worktest::NewFoodOrder(1, A<MenuData>("Bread"), nullptr, &table));
         w.Place<FridgeFurniture>("Fridge", 2);
         Fetch(w, "Egg");
         Fetch(w, "Milk");
         // There are more people than jobs to be had: two dishes and two fetches are waiting, but
         // one of each is given out, so Waiter C and Cook B stay idle. Kind 3 is absent because
         // nothing is ready to cook.
         for (const char* name : {"Waiter A", "Waiter B", "Waiter C"}) w.Hire(name, EmployeeJob::Waiter, 4);
         for (const char* name : {"Cook A", "Cook B"}) w.Hire(name, EmployeeJob::Cook, 3);
       },
       {"1__________ServeFood : Waiter A", "2__________CollectDish : Waiter B", "4__________PrepareIngredient : Cook A"}},
      {"the dish at the head of the pass waits for its pass; the next dish is not served",
       [](WorkBoardWorld& w) {
         auto& busy = w.Place<FoodDeliverFurniture>("Busy pass", 5);
         auto& free = w.Place<FoodDeliverFurniture>("Free pass", 6);
         w.DishAtPass(busy, "FriedEgg");
         w.DishAtPass(free, "Bread");
         // The working flag alone makes the pass busy, without an employee being set on it. The
         // Bread at the free pass could be served, but the run does not look past the first dish.
         busy.worker.working = true;
         w.Hire("Waiter", EmployeeJob::Waiter, 4);
       },
       {}},
      {"a dish is served only from the pass where it is first in line",
       [](WorkBoardWorld& w) {
         auto& pass = w.Place<FoodDeliverFurniture>("Pass", 5);
         // This order enters only the pass's queue. The board's list therefore holds just the
         // FriedEgg, which has the Bread in front of it at the pass.
         auto first = worktest::NewFoodOrder(1, A<MenuData>("Bread"), nullptr, nullptr);
         pass.foodAtDestination.push_back(first);
         w.DishAtPass(pass, "FriedEgg");  // on the board's list, second at the pass
         w.Hire("Waiter", EmployeeJob::Waiter, 4);
       },
       {}},
      {"tables: the first order whose table is free is cleared",
       [](WorkBoardWorld& w) {
         auto& busy = w.Place<TableFurniture>("Busy table", 5);
         auto& free = w.Place<TableFurniture>("Free table", 6);
         // Here a table is busy because it has an employee, not because of the working flag.
         // Unlike the dishes at the pass, a blocked table does not stop the search, and the second
         // order is cleared.
         busy.worker.characterWork = &w.Hire("Other", EmployeeJob::Cook, 1);
         w.board->readyCollectDishList.push_back(worktest::NewFoodOrder(1, A<MenuData>("Bread"), nullptr, &busy));
         w.board->readyCollectDishList.push_back(worktest::NewFoodOrder(2, A<MenuData>("Bread"), nullptr, &free));
         w.Hire("Waiter", EmployeeJob::Waiter, 4);
       },
       {"2__________CollectDish : Waiter"}},
      {"a cook job waits while its counter is busy, and the next one with it",
       [](WorkBoardWorld& w) {
         w.Counter("Stove 1", "Stove", 5);
         w.Counter("Stove 2", "Stove", 6);
         w.board->AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
         w.board->AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
         // The orders also put their eggs on the fetch list. Without clearing it the cook could
         // get a fetch job, and an empty trace would no longer show that cooking waited.
         w.board->collectIngredientList.clear();
         for (int id : {1, 2}) w.board->AddGoToCookList(*w.board->GetCookingOrderById(id)->foodOrder);
         // Only the counter of order 1 is made busy. Order 2 must still wait, since the first open
         // cooking job holds up its kind.
         w.board->GetCookingOrderById(1)->cookingCounterFurniture->worker.working = true;
         w.Hire("Cook", EmployeeJob::Cook, 4);
       },
       {}},
      {"a fetch waits while every fridge slot is taken",
       [](WorkBoardWorld& w) {
         auto& fridge = w.Place<FridgeFurniture>("Fridge", 2);
         for (auto& slot : fridge.workerArray) slot.characterWork = &w.Hire("Holder", EmployeeJob::Waiter, 9);
         // Hire also lists the holders as free. They are meant to be at the fridge, so the list is
         // emptied before the one real candidate arrives.
         w.board->freeEmployeeList.clear();
         Fetch(w, "Egg");
         w.Hire("Cook", EmployeeJob::Cook, 4);
       },
       {}},
      {"cooking goes to the counter of the same order, fetching to a fridge with a free slot",
       [](WorkBoardWorld& w) {
         w.Counter("Stove", "Stove", 5);
         w.Counter("Oven", "Oven", 6);
         w.board->AddOrderFoodList(A<MenuData>("Bread"), nullptr, nullptr);
         // Order 1 is sent to cooking while its Milk is still on the fetch list, so both kinds are
         // open in one run. The cooks stand in the same cell, and the tie gives the earlier kind
         // to Cook A.
         w.board->AddGoToCookList(*w.board->GetCookingOrderById(1)->foodOrder);
         auto& full = w.Place<FridgeFurniture>("Full fridge", 2);
         w.Place<FridgeFurniture>("Fridge", 3);
         full.workerArray[0].characterWork = &w.Hire("Holder", EmployeeJob::Waiter, 9);
         full.workerArray[1].characterWork = &w.Hire("Holder 2", EmployeeJob::Waiter, 9);
         w.board->freeEmployeeList.clear();
         w.Hire("Cook A", EmployeeJob::Cook, 4);
         w.Hire("Cook B", EmployeeJob::Cook, 4);
       },
       {"3__________CookFood : Cook A", "4__________PrepareIngredient : Cook B"}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps order ids starting at 1 and leaves no pieces or jobs behind
    // from the case before.
    WorkBoardWorld w;
    c.setUp(w);
    EXPECT_EQ(HandOuts(w), c.handedOut);
  }
}

TEST(WorkManagerAssign, HandingOutNamesTheFurnitureTheJobAndTheItem) {
  WorkBoardWorld w;
  w.Counter("Oven", "Oven", 6);
  // Bread has a single ingredient, so this leaves exactly one fetch entry, the one read from the
  // front of the list below.
  w.board->AddOrderFoodList(A<MenuData>("Bread"), nullptr, nullptr);
  auto& fridge = w.Place<FridgeFurniture>("Fridge", 2);
  auto& cook = w.Hire("Cook", EmployeeJob::Cook, 4);
  ASSERT_EQ(HandOuts(w), (Lines{"4__________PrepareIngredient : Cook"}));
  // A hand-out is recorded on both sides: the employee gets the furniture and the task and leaves
  // the free list, and the entry gets the employee. Later lookups by employee depend on the two
  // agreeing.
  EXPECT_EQ(cook.reserveWork.get(), &fridge);
  EXPECT_EQ(cook.taskIndex, TaskType::PrepareIngredient);
  EXPECT_FALSE(cook.canGetWork);
  EXPECT_TRUE(w.board->freeEmployeeList.empty());
  EXPECT_EQ(w.board->collectIngredientList.front()->employee.get(), &cook);
  EXPECT_EQ(WorkManager::GetSendIngredientByEmployee(w.board->collectIngredientList, &cook), w.board->collectIngredientList.front());
}

// The fridge stands at cell 10, so the distances can be counted. In the second case A is 4 cells
// away, B and C are 1 away: B beats A, and C only equals B and does not replace it. In the third,
// Near is 3 cells away but behind the wall at 12, so Far wins from 8 cells.
TEST(WorkManagerAssign, NearestByPathFirstOnTiesAndNeverTheUnreachable) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> cooks;  // in free-list order, at cells
    std::vector<int> walls;
    const char* winner;  // nullptr: the job waits
  };
  const Case cases[] = {
      {"equal paths: the earlier in the free list", {{"A", 8}, {"B", 12}}, {}, "A"},
      {"a later one must be strictly nearer", {{"A", 14}, {"B", 11}, {"C", 9}}, {}, "B"},
      {"the nearest one cannot get there", {{"Near", 13}, {"Far", 2}}, {12}, "Far"},
      {"nobody can get there: the job waits", {{"A", 15}, {"B", 20}}, {12}, nullptr},
      {"unreachable listed first, reachable later", {{"Walled", 16}, {"Open", 4}}, {13}, "Open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkBoardWorld w;
    for (int wall : c.walls) w.Block(wall);
    w.Place<FridgeFurniture>("Fridge", 10);
    auto entry = Fetch(w, "Egg");
    for (auto [name, cell] : c.cooks) w.Hire(name, EmployeeJob::Cook, cell);
    const Lines lines = HandOuts(w);
    if (c.winner) {
      EXPECT_EQ(lines, (Lines{std::string("4__________PrepareIngredient : ") + c.winner}));
    } else {
      // A job nobody can reach must leave no trace: the entry stays open and the cooks stay free,
      // so a later run can try again.
      EXPECT_TRUE(lines.empty());
      EXPECT_FALSE(entry->employee);
      EXPECT_EQ(w.board->freeEmployeeList.size(), c.cooks.size());
    }
  }
}

TEST(WorkManagerAssign, TheFreeListHoldsEachEmployeeOnceAndNobodyOnABreak) {
  WorkBoardWorld w;
  auto& cook = w.Hire("Cook", EmployeeJob::Cook, 4);
  // Hire has already listed this cook, so the second call must change nothing.
  w.board->AddFreeEmployee(&cook);
  EXPECT_EQ(w.board->freeEmployeeList.size(), 1u);
  auto& resting = w.Hire("Resting", EmployeeJob::Cook, 4);
  // The employee has to come off the list before the break starts, because what is tested is that
  // adding it back is refused.
  w.board->RemoveEmployeeFromList(&resting);
  resting.isTakeABreak = true;
  w.board->AddFreeEmployee(&resting);
  EXPECT_EQ(w.board->freeEmployeeList.size(), 1u);
  EXPECT_FALSE(resting.canGetWork);

  // Two fetches, one cook listed twice: one job, and the cook is not free any more.
  w.Place<FridgeFurniture>("Fridge", 2);
  Fetch(w, "Egg");
  Fetch(w, "Milk");
  EXPECT_EQ(HandOuts(w), (Lines{"4__________PrepareIngredient : Cook"}));
  EXPECT_TRUE(w.board->freeEmployeeList.empty());
  // The Milk entry stays open for a later run, as the only cook went with the Egg.
  EXPECT_FALSE(w.board->collectIngredientList[1]->employee);
}

TEST(WorkManagerAssign, AnEmptyFreeListOrAClosedCafeHandsOutNothing) {
  WorkBoardWorld w;
  w.Place<FridgeFurniture>("Fridge", 2);
  Fetch(w, "Egg");
  w.board->isShowDebug = true;
  {
    zeve::LogCapture log;
    w.board->AddWorkToEmployee();
    // The whole log is compared: with nobody free the run writes its heading and the reason, and
    // stops before any job is looked at.
    EXPECT_EQ(log.Text(), "__________AddWorkToEmployee\n_____freeEmployeeList.Count == 0_____");
  }
  w.Hire("Cook", EmployeeJob::Cook, 4);
  w.board->isCanAddWorkToEmployee = false;
  EXPECT_TRUE(HandOuts(w).empty());
  // A closed café must not use up the cook. The run after reopening then hands out the same job,
  // which shows that the flag alone held it back.
  EXPECT_EQ(w.board->freeEmployeeList.size(), 1u);
  w.board->isCanAddWorkToEmployee = true;
  EXPECT_EQ(HandOuts(w).size(), 1u);
}

TEST(WorkManagerAssign, AnEmployeeWhoLeavesLetsGoOfItsJobAndItsSlot) {
  WorkBoardWorld w;
  w.Counter("Stove", "Stove", 8);
  w.board->AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
  auto& fridge = w.Place<FridgeFurniture>("Fridge", 2);
  auto& leaving = w.Hire("Leaving", EmployeeJob::Cook, 3);
  ASSERT_EQ(HandOuts(w).size(), 1u);
  // It reserved a fridge slot, took the egg out and walks to the stove with it.
  fridge.workerArray[0].characterWork = &leaving;
  w.board->AddSendIngredientList(w.board->collectIngredientList.front());
  // A waiter leaving a table keeps the seated group there.
  auto& table = w.Place<TableFurniture>("Table", 6);
  auto& waiter = w.Hire("Waiter", EmployeeJob::Waiter, 5);
  table.worker.characterWork = &waiter;
  table.worker.customerGroupID = 3;
  // The waiter's job is set by hand in both directions: the table names the waiter, and the
  // waiter's reserveWork names the table.
  waiter.reserveWork = &table;

  w.board->RemoveEmployeeFromList(&leaving);
  w.board->RemoveEmployeeFromList(&waiter);
  EXPECT_FALSE(fridge.workerArray[0].characterWork);
  EXPECT_FALSE(table.worker.characterWork);
  EXPECT_EQ(table.worker.customerGroupID, 3);
  EXPECT_FALSE(leaving.reserveWork);
  EXPECT_EQ(leaving.taskIndex, TaskType::Free);
  // The egg in hand goes back to being an open fetch: nothing is left on the sending list, and the
  // one entry on the fetch list has no employee.
  EXPECT_TRUE(w.board->sendIngredientList.empty());
  ASSERT_EQ(w.board->collectIngredientList.size(), 1u);
  EXPECT_FALSE(w.board->collectIngredientList.front()->employee);
  EXPECT_TRUE(w.board->employeeList.empty());

  // The stove is not left waiting: another cook fetches the egg again.
  w.Hire("Next", EmployeeJob::Cook, 3);
  EXPECT_EQ(HandOuts(w), (Lines{"4__________PrepareIngredient : Next"}));
}

// --- farm jobs ---

struct FarmWorld : WorkBoardWorld {
  // The four pieces give four different priorities: LandAnimal for the cow, WaterAnimal for the
  // carp, Grain for the wheat and Fruit for the apple. No jobs are added here, so each test
  // decides what is waiting.
  FarmWorld() {
    cow = &Stable("Cow", "Cow", 20);
    carp = &Stable("Carp", "Carp", 21);
    wheat = &Plot("Wheat", "Wheat", 22);
    apple = &Plot("Apple", "Apple", 23);
  }
  Furniture::SingleInteract::AnimalStableFurniture* cow;
  Furniture::SingleInteract::AnimalStableFurniture* carp;
  Furniture::SingleInteract::PlantPlotFurniture* wheat;
  Furniture::SingleInteract::PlantPlotFurniture* apple;
};

// In these cases a run gives out at most one animal job and one plant job. The priorities decide
// which group comes first, which job is taken from it and who gets it.
TEST(WorkManagerFarm, PrioritiesDecideWhichFarmJobGoesToWhom) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, FarmPriority>> farmers;  // free-list order, all at cell 10
    std::function<void(FarmWorld&)> jobs;
    Lines handedOut;
  };
  using P = FarmPriority;
  const Case cases[] = {
      {"someone prefers animals; the leading priority is the first one set",
       {{"None", P::None}, {"Fruit", P::Fruit}, {"Land", P::LandAnimal}},
       [](FarmWorld& w) {
         // Each job has one farmer who prefers it. Land is last in the free list and still gets
         // the cow, ahead of the farmer without a priority.
         w.board->AddFeedAnimalList(w.cow);
         w.board->AddWaterPlantList(w.apple);
       },
       {"7__________FeedAnimal : Land", "5__________WaterPlant : Fruit"}},
      {"the feed job of the leading priority before an earlier one",
       {{"Carp", P::WaterAnimal}, {"Any", P::None}},
       [](FarmWorld& w) {
         // The cow was added first, but WaterAnimal leads, so the carp is fed. Any stays idle
         // although the cow is still waiting, as one feeding is given out per run.
         w.board->AddFeedAnimalList(w.cow);
         w.board->AddFeedAnimalList(w.carp);
       },
       {"7__________FeedAnimal : Carp"}},
      {"only the harvest matches the leading priority: no watering this run",
       {{"Grain", P::Grain}, {"Any", P::None}},
       [](FarmWorld& w) {
         // The apple needs Fruit and the wheat Grain. With Grain leading, the harvest is taken and
         // the watering is left, even though Any is free.
         w.board->AddWaterPlantList(w.apple);
         w.board->AddCollectPlantList(w.wheat);
       },
       {"6__________CollectPlant : Grain"}},
      {"a job nobody prefers goes to a farmer without a priority first",
       {{"Flower", P::Flower}, {"Any", P::None}},
       [](FarmWorld& w) { w.board->AddWaterPlantList(w.wheat); },
       {"5__________WaterPlant : Any"}},
      {"plants preferred, animals waiting: plants first",
       {{"Grain", P::Grain}},
       [](FarmWorld& w) {
         // Grain is a plant priority, so the plants get the first turn and use up the only farmer
         // before the cow is considered.
         w.board->AddCollectAnimalList(w.cow);
         w.board->AddWaterPlantList(w.wheat);
       },
       {"5__________WaterPlant : Grain"}},
      {"no plant work: animals first whatever the priorities",
       {{"Grain", P::Grain}},
       [](FarmWorld& w) { w.board->AddCollectAnimalList(w.cow); },
       {"8__________CollectAnimal : Grain"}},
      {"worked, clicked and held jobs are skipped",
       {{"Any", P::None}},
       [](FarmWorld& w) {
         w.board->AddWaterPlantList(w.wheat);
         w.board->AddWaterPlantList(w.apple);
         w.board->AddCollectAnimalList(w.cow);
         w.board->AddFeedAnimalList(w.carp);
         // Three different marks close three jobs: a piece being worked on, a piece that is
         // clicked, and a job that already has an employee. Only the apple is left.
         w.wheat->worker.working = true;
         w.cow->isClicked = true;
         w.board->feedAnimalList.front()->SetEmployee(&w.Hire("Busy", EmployeeJob::Farmer, 1));
         // Hire put Busy at the end of the free list, so removing the last one leaves Any as the
         // only candidate.
         w.board->freeEmployeeList.pop_back();
       },
       {"5__________WaterPlant : Any"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FarmWorld w;
    // The farmers all stand in cell 10, so path length cannot choose between them and only
    // priority and list order count.
    for (auto [name, priority] : c.farmers) w.Hire(name, EmployeeJob::Farmer, 10, priority);
    c.jobs(w);
    EXPECT_EQ(HandOuts(w), c.handedOut);
  }
}

TEST(WorkManagerFarm, WithoutPrioritiesAnimalsComeFirstInAboutHalfTheRuns) {
  int animalsFirst = 0;
  constexpr int kRuns = 200;
  for (int seed = 1; seed <= kRuns; ++seed) {
    FarmWorld w;
    // Seeding each run with its own number makes the 200 outcomes repeatable, so the count below
    // is the same every time.
    zeve::Random::Seed(static_cast<std::uint64_t>(seed));
    w.Hire("A", EmployeeJob::Farmer, 10);
    w.Hire("B", EmployeeJob::Farmer, 10);
    w.board->AddFeedAnimalList(w.cow);
    w.board->AddWaterPlantList(w.wheat);
    const Lines lines = HandOuts(w);
    ASSERT_FALSE(lines.empty());
    animalsFirst += lines[0] == "7__________FeedAnimal : A";
    // The plants are tried in every run: by the first farmer, or by the second after the animals.
    EXPECT_EQ(lines.back(), lines.size() == 2 ? "5__________WaterPlant : B" : "5__________WaterPlant : A");
  }
  // The limits are 80 and 120 and are themselves excluded, so 81 to 119 runs out of 200 pass.
  EXPECT_GT(animalsFirst, kRuns * 4 / 10);
  EXPECT_LT(animalsFirst, kRuns * 6 / 10);
}

TEST(WorkManagerFarm, FarmJobsMoveAndLoseTheirHolderWhenThePieceMoves) {
  FarmWorld w;
  w.Hire("First", EmployeeJob::Farmer, 10);
  w.board->AddCollectPlantList(w.wheat);
  ASSERT_EQ(HandOuts(w), (Lines{"6__________CollectPlant : First"}));
  // Moved in building mode: the job is open again for whoever is free.
  w.board->RemoveEmployeeFromFarmWorkByFurniture(w.wheat);
  EXPECT_FALSE(w.board->collectPlantList.front()->employee);
  // First is not back on the free list after losing the job. If it were, it would win the tie at
  // cell 10 as the earlier one.
  w.Hire("Second", EmployeeJob::Farmer, 10);
  EXPECT_EQ(HandOuts(w), (Lines{"6__________CollectPlant : Second"}));

  // Harvested: the same job object needs water next, held by nobody.
  FarmWorkRef job = w.board->collectPlantList.front();
  // The job is read before the move, because the harvest list is empty afterwards. Comparing it
  // with the front of the watering list shows that the same object moved over.
  w.board->MoveCollectPlantListToWaterPlantList(w.wheat);
  EXPECT_TRUE(w.board->collectPlantList.empty());
  ASSERT_EQ(w.board->waterPlantList.size(), 1u);
  EXPECT_EQ(w.board->waterPlantList.front(), job);
  EXPECT_FALSE(job->employee);
  EXPECT_EQ(job->farmPriority, FarmPriority::Grain);

  // Removed from the café: the watering job goes first, then the harvest job.
  w.board->AddCollectPlantList(w.wheat);
  // The plot now has a watering and a harvest job, and each call removes just one of them.
  // Clearing a plot with both takes two calls.
  w.board->RemovePlantWorkFromList(w.wheat);
  EXPECT_TRUE(w.board->waterPlantList.empty());
  EXPECT_EQ(w.board->collectPlantList.size(), 1u);
  w.board->RemovePlantWorkFromList(w.wheat);
  EXPECT_TRUE(w.board->collectPlantList.empty());
}

TEST(WorkManagerFarm, JobPrioritiesComeFromThePlantOrAnimalKind) {
  using P = FarmPriority;
  // Numbers outside the known kinds, such as 5 and -1 here or 4 for animals, must give None. Three
  // animal kinds, 0 to 2, share LandAnimal.
  const std::pair<int, P> plants[] = {{0, P::Grain}, {1, P::Root}, {2, P::Vegetable}, {3, P::Fruit}, {4, P::Flower}, {5, P::None}, {-1, P::None}};
  for (auto [type, priority] : plants) EXPECT_EQ(WorkManager::ConvertPlantTypeToFarmPriority(type), priority) << type;
  const std::pair<int, P> animals[] = {{0, P::LandAnimal}, {1, P::LandAnimal}, {2, P::LandAnimal}, {3, P::WaterAnimal}, {4, P::None}};
  for (auto [type, priority] : animals) EXPECT_EQ(WorkManager::ConvertAnimalTypeToFarmPriority(type), priority) << type;
  // The second half goes through real pieces: adding a job must read the kind from the carp's and
  // the apple's data and store the matching priority on the job.
  FarmWorld w;
  w.board->AddFeedAnimalList(w.carp);
  w.board->AddWaterPlantList(w.apple);
  EXPECT_EQ(w.board->feedAnimalList.front()->farmPriority, P::WaterAnimal);
  EXPECT_EQ(w.board->waterPlantList.front()->farmPriority, P::Fruit);
}

}  // namespace
