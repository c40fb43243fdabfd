// Plant plots on the real templates: the picture table through a whole cycle, watering by an
// employee, a click and the rain, the growth thresholds and the plant manager's frame.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Farm/PlantManager.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/Tutorial/UITutorialPage.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/Farm/FarmWorld.h"

namespace farmtest {
namespace {

using Pictures = Furniture::SingleInteract::PlotPictures;

// One moment in a plot's life with the picture pair expected for each sort of plant. A pair is
// front entry, then back entry, both indices into the plant's furnitureSpriteList; -1 means no
// picture.
struct PictureCase {
  const char* moment;
  PlantState state;
  bool finalGrown, grown;
  Pictures oneTime, regrowing;
};

// PicturesFor is static and depends only on its arguments, so the table is checked without a
// world. After a harvest a one-time plant shows nothing, {-1, -1}, while a regrowing one keeps {3,
// 7} through waiting and growing until ready turns it to {2, 6}.
TEST(PlotPictureTable, EachMomentShowsItsFrontAndBackEntries) {
  const PictureCase cases[] = {
      {"waiting before the first growth", PlantState::Water, false, false, {0, 3}, {0, 4}},
      {"growing up to the half", PlantState::Growing, false, false, {0, 3}, {0, 4}},
      {"growing past the half", PlantState::Growing, false, true, {1, 4}, {1, 5}},
      {"ready", PlantState::Ready, true, true, {2, 5}, {2, 6}},
      {"waiting after a harvest", PlantState::Water, true, false, {-1, -1}, {3, 7}},
      {"growing after a harvest", PlantState::Growing, true, false, {0, 3}, {3, 7}},
      {"past the half after a harvest", PlantState::Growing, true, true, {1, 4}, {3, 7}},
  };
  for (const PictureCase& c : cases) {
    // The second argument says whether the plant is a one-time one, so each row is checked once
    // per column of the table.
    EXPECT_EQ(PlantPlotFurniture::PicturesFor(c.state, true, c.finalGrown, c.grown), c.oneTime) << c.moment;
    EXPECT_EQ(PlantPlotFurniture::PicturesFor(c.state, false, c.finalGrown, c.grown), c.regrowing) << c.moment;
  }
}

// The fixture derives from the farm world, so each test starts with its own empty farm, stock,
// board and quest counts.
class PlantPlotTest : public ::testing::Test, public FarmWorld {
 protected:
  // Turns a table index into the sprite to compare with. A negative index or one past the list
  // gives null, which is what a renderer without a picture holds; the range test has to come
  // before the cast, since -1 as size_t would be a huge index.
  const zeve::Sprite* Entry(const PlantPlotFurniture& plot, int i) {
    const auto* plant = plot.PlantData();
    return i >= 0 && i < static_cast<int>(plant->furnitureSpriteList.size()) ? plant->furnitureSpriteList[static_cast<size_t>(i)] : nullptr;
  }
  const zeve::SpriteRenderer* Back(PlantPlotFurniture& plot) { return plot.backSprite.Get(plot); }
  FarmWorld& w = *this;  // the world this fixture is, by its old name
};

// The pictures the plot really shows over two whole cycles, for a one-time plant without a back
// layer and a regrowing plant with one.
TEST_F(PlantPlotTest, ACycleShowsTheTablePicturesOnTheSprites) {
  // Expected indices for one check. Wheat has no back index because its back renderer is switched
  // off.
  struct Step {
    const char* what;
    int wheatFront;
    int tomatoFront, tomatoBack;
  };
  PlantPlotFurniture& wheat = w.Plot("801_Plant_Wheat", 0);
  PlantPlotFurniture& tomato = w.Plot("804_Plant_Tomato", 1);
  EXPECT_FALSE(Back(wheat)->enabled());
  EXPECT_TRUE(Back(tomato)->enabled());
  auto check = [&](const Step& s) {
    EXPECT_EQ(wheat.MainSprite()->sprite, Entry(wheat, s.wheatFront)) << s.what;
    EXPECT_EQ(tomato.MainSprite()->sprite, Entry(tomato, s.tomatoFront)) << s.what;
    EXPECT_EQ(Back(tomato)->sprite, Entry(tomato, s.tomatoBack)) << s.what;
  };
  // Each plot advances by a share of its own growDuration, so both stand at the same stage even if
  // their durations differ. This calls Growing directly and leaves the manager out.
  auto grow = [&](float fraction) {
    wheat.Growing(wheat.PlantData()->growDuration * fraction);
    tomato.Growing(tomato.PlantData()->growDuration * fraction);
  };
  const int wheatBefore = w.Stock("Wheat"), tomatoBefore = w.Stock("Tomato");
  // The second round starts from harvested plots, which is the only way to reach the table's
  // "after a harvest" rows.
  for (int cycle = 0; cycle < 2; ++cycle) {
    const bool after = cycle == 1;
    // In round two wheat expects -1, so Entry gives null and the front must be empty, while tomato
    // expects its regrowing pair 3 and 7.
    check({after ? "waiting after a harvest" : "waiting", after ? -1 : 0, after ? 3 : 0, after ? 7 : 4});
    EXPECT_TRUE(wheat.IsWaterFeedMarkerShowing());
    wheat.OnClickWaterFeedFarm();
    tomato.OnClickWaterFeedFarm();
    EXPECT_FALSE(wheat.IsWaterFeedMarkerShowing());
    check({"just watered", 0, after ? 3 : 0, after ? 7 : 4});
    grow(0.6f);
    check({"past the half", 1, after ? 3 : 1, after ? 7 : 5});
    // The sum of both durations is more than either plot has left, so a single manager frame makes
    // both ready.
    w.plants->Tick(wheat.PlantData()->growDuration + tomato.PlantData()->growDuration);
    ASSERT_EQ(wheat.plantState, PlantState::Ready);
    check({"ready", 2, 2, 6});
    wheat.OnClickFurniture();
    tomato.OnClickFurniture();
    EXPECT_EQ(tomato.plantState, PlantState::Water);
  }
  // Two harvests by click, one per cycle, each add collectProductAmount to the stock.
  EXPECT_EQ(w.Stock("Wheat") - wheatBefore, 2 * wheat.PlantData()->collectProductAmount);
  EXPECT_EQ(w.Stock("Tomato") - tomatoBefore, 2 * tomato.PlantData()->collectProductAmount);
}

// The half is a strict limit and ready an inclusive one. The totals run 22.5, 30, 30.125, 59.875,
// 60: at 30 isGrown is still false, at 30.125 it is true, and at exactly 60 the plot is Ready.
TEST_F(PlantPlotTest, HalfAndReadyThresholdsFrameByFrame) {
  PlantPlotFurniture& plot = w.Plot("801_Plant_Wheat", 0);  // 60 s
  plot.OnClickWaterFeedFarm();
  struct Frame {
    float dt;
    bool grown;
    PlantState state;
  };
  // Frames that add up exactly: 30 is the half (not past it), 60 is ready.
  const Frame frames[] = {{22.5f, false, PlantState::Growing}, {7.5f, false, PlantState::Growing},
                          {0.125f, true, PlantState::Growing}, {29.75f, true, PlantState::Growing},
                          {0.125f, true, PlantState::Ready}};
  float total = 0;
  for (const Frame& f : frames) {
    total += f.dt;
    w.plants->Tick(f.dt);
    EXPECT_EQ(plot.isGrown, f.grown) << "after " << total << " s";
    EXPECT_EQ(plot.plantState, f.state) << "after " << total << " s";
  }
  // Becoming ready also opens the plot to clicks and puts a collect job on the board, so either
  // the player or an employee can harvest it.
  EXPECT_TRUE(plot.isCanClick);
  EXPECT_LE(plot.GetDurationLeft(), 0.f);
  EXPECT_NE(WorkManager::GetFarmWorkByFurniture(w.board->collectPlantList, &plot), nullptr);
}

// Plots that become ready leave the growing list during the manager's pass over it, and that must
// not make the pass skip the plots behind them.
TEST_F(PlantPlotTest, TwoPlotsReadyInOneFrameAndThePlotsBehindThemStillGrow) {
  PlantPlotFurniture& a = w.Plot("801_Plant_Wheat", 0);
  PlantPlotFurniture& b = w.Plot("801_Plant_Wheat", 1);
  PlantPlotFurniture& c = w.Plot("802_Plant_Carrot", 2);
  PlantPlotFurniture& d = w.Plot("801_Plant_Wheat", 3);
  for (PlantPlotFurniture* p : {&a, &b, &c, &d}) p->OnClickWaterFeedFarm();
  // With 59.5 of 60 s done, a tick of 1 finishes a and b, while c goes from 0 to 1 and d from 10
  // to 11.
  a.currentDuration = b.currentDuration = 59.5f;
  d.currentDuration = 10;
  w.plants->Tick(1);
  EXPECT_EQ(a.plantState, PlantState::Ready);
  EXPECT_EQ(b.plantState, PlantState::Ready);
  EXPECT_FLOAT_EQ(c.currentDuration, 1);
  EXPECT_FLOAT_EQ(d.currentDuration, 11);
  ASSERT_EQ(w.plants->growingPlantList.size(), 2u);
  ASSERT_EQ(w.plants->readyPlantList.size(), 2u);
  // The ready list keeps the order in which the plots grew.
  EXPECT_EQ(w.plants->readyPlantList[0].get(), &a);
  EXPECT_EQ(w.plants->readyPlantList[1].get(), &b);
  EXPECT_EQ(w.board->collectPlantList.size(), 2u);
}

TEST_F(PlantPlotTest, APlotCreatedInTheRainGrowsAtOnceSilentlyAndCountsAWatering) {
  w.background->currentSeason = Season::Rainy;
  PlantPlotFurniture& loaded = w.Plot("801_Plant_Wheat", 0);  // the loader's AddWork(false)
  EXPECT_EQ(loaded.plantState, PlantState::Water) << "rain never waters a plot at load";
  EXPECT_EQ(w.QuestSteps(0), 0);

  PlantPlotFurniture& fresh = w.Plot("801_Plant_Wheat", 1);
  // Spawning has already entered the plot with the manager and on the board, so both entries are
  // taken back before AddWork(true) enters it as a newly placed one.
  w.plants->RemoveFromAllList(&fresh);
  w.board->RemoveWaterPlantList(&fresh);
  fresh.AddWork(true);  // the placing tool's call
  EXPECT_EQ(fresh.plantState, PlantState::Growing);
  // Rain leaves isClicked false and plays no sound, yet it moves quest slot 0, which counts
  // ClickWaterPlant, from 0 to 1.
  EXPECT_FALSE(fresh.isClicked);
  EXPECT_EQ(w.QuestSteps(0), 1);
  EXPECT_EQ(w.Posts("Play_Farm_ClickWaterPlant"), 0);
  EXPECT_EQ(WorkManager::GetFarmWorkByFurniture(w.board->waterPlantList, &fresh), nullptr);
  EXPECT_EQ(w.plants->growingPlantList.size(), 1u);

  loaded.OnClickWaterFeedFarm();  // a click still sounds in the rain
  EXPECT_EQ(w.Posts("Play_Farm_ClickWaterPlant"), 1);
  EXPECT_EQ(w.QuestSteps(0), 2);
}

// A regrowing plant harvested in the rain is watered again at once.
TEST_F(PlantPlotTest, RainWatersARegrowingPlotAgainRightAfterItsHarvest) {
  const struct {
    Season season;
    PlantState after;
  } cases[] = {{Season::Rainy, PlantState::Growing}, {Season::Summer, PlantState::Water}};
  int column = 0;
  for (const auto& c : cases) {
    w.background->currentSeason = Season::Summer;
    // Earlier plots stay in the world, so each case takes the next free column. A later tick grows
    // them too, but only the new plot is checked.
    PlantPlotFurniture& tomato = w.Plot("804_Plant_Tomato", column++);
    tomato.OnClickWaterFeedFarm();
    w.plants->Tick(tomato.PlantData()->growDuration + 1);
    ASSERT_EQ(tomato.plantState, PlantState::Ready);
    // The season changes just before the harvest, so only the weather at that moment can decide
    // between Growing and Water.
    w.background->currentSeason = c.season;
    tomato.OnClickFurniture();
    EXPECT_EQ(tomato.plantState, c.after) << static_cast<int>(c.season);
  }
}

// Employees water and harvest with their timers; the quests count theirs too.
TEST_F(PlantPlotTest, AnEmployeeWatersAndHarvestsAndCarriesTheProduct) {
  PlantPlotFurniture& plot = w.Plot("802_Plant_Carrot", 0);
  const int carrots = w.Stock("Carrot");
  CharacterWorkBehavior& farmer = w.Employee("Farmer");
  // Take assigns the board's job to the farmer and reserves the plot, which is what lets
  // IsCanInteract succeed.
  FarmWorld::Take(farmer, plot, TaskType::WaterPlant, w.board->waterPlantList);
  ASSERT_TRUE(plot.IsCanInteract(farmer));
  farmer.InteractToFurniture();
  EXPECT_TRUE(plot.IsWork());
  EXPECT_FALSE(plot.DeleteFurniture(false)) << "no delete while an employee works";
  EXPECT_FLOAT_EQ(farmer.Timer().duration, 2);
  // The test ends the 2 s timer by hand instead of stepping the world. Finishing must clear both
  // ends of the reservation, the farmer's reserveWork and the plot's worker.
  farmer.FinishInteractTime();
  EXPECT_EQ(plot.plantState, PlantState::Growing);
  EXPECT_FALSE(farmer.reserveWork);
  EXPECT_FALSE(plot.worker.characterWork);
  EXPECT_TRUE(w.board->waterPlantList.empty());

  w.plants->Tick(1000);
  FarmWorld::Take(farmer, plot, TaskType::CollectPlant, w.board->collectPlantList);
  farmer.InteractToFurniture();
  EXPECT_FALSE(plot.isCanClick) << "no click harvest during the employee's";
  farmer.FinishInteractTime();
  // The stock has already risen when the timer finishes; farmProductInHand names the same
  // ingredient but does not hold the amount back.
  EXPECT_EQ(w.Stock("Carrot") - carrots, plot.PlantData()->collectProductAmount);
  EXPECT_EQ(farmer.farmProductInHand.get(), plot.PlantData()->productIngredient.get());
  EXPECT_EQ(w.QuestSteps(0), 1);
  EXPECT_EQ(w.QuestSteps(1), 1);
  EXPECT_TRUE(w.board->collectPlantList.empty());
  ASSERT_EQ(w.board->waterPlantList.size(), 1u) << "the harvest job became a watering job";
  // The follow-up watering job starts without an employee, so the harvester's assignment does not
  // carry over.
  EXPECT_FALSE(w.board->waterPlantList[0]->employee);
}

TEST_F(PlantPlotTest, AClickOnAPlotAnEmployeeWalksToCancelsTheReservationAndTheJob) {
  PlantPlotFurniture& plot = w.Plot("801_Plant_Wheat", 0);
  CharacterWorkBehavior& farmer = w.Employee("Farmer");
  FarmWorld::Take(farmer, plot, TaskType::WaterPlant, w.board->waterPlantList);
  // The capture begins after the reservation, so the cancel message has to come from the click.
  zeve::LogCapture log;
  plot.clickWaterFeedFarmObject->OnClick();
  EXPECT_TRUE(log.Contains("CancelReserve : Farmer"));
  EXPECT_EQ(plot.plantState, PlantState::Growing);
  EXPECT_FALSE(farmer.reserveWork);
  EXPECT_FALSE(plot.worker.characterWork);
  EXPECT_TRUE(w.board->waterPlantList.empty());
  // Once the click has done the job, the farmer who was on the way must be refused on arrival.
  EXPECT_FALSE(plot.IsCanInteract(farmer));
}

TEST_F(PlantPlotTest, TheCafeCloseGivesBackWhatAnInterruptedJobTook) {
  PlantPlotFurniture& plot = w.Plot("801_Plant_Wheat", 0);
  CharacterWorkBehavior& farmer = w.Employee("Farmer");
  FarmWorld::Take(farmer, plot, TaskType::WaterPlant, w.board->waterPlantList);
  farmer.InteractToFurniture();
  EXPECT_FALSE(plot.IsWaterFeedMarkerShowing());
  // The caller holds only the base type, and the plot's own marker must still come back through
  // it.
  Furniture::BaseClass::InteractFurnitureBase& asBase = plot;
  asBase.ResetInteractFurniture();  // the registry's call on the base
  EXPECT_TRUE(plot.IsWaterFeedMarkerShowing());
  EXPECT_FALSE(plot.IsWork());
  EXPECT_FALSE(plot.worker.characterWork);
  // Deleting is possible again once the worker is gone, and it must also take the plot off the
  // manager's and the board's lists.
  EXPECT_TRUE(plot.DeleteFurniture(false));
  EXPECT_TRUE(w.plants->waterPlantList.empty());
  EXPECT_TRUE(w.board->waterPlantList.empty());
}

// During the tutorial a ready plot is harvested by a click only once its page allows it.
TEST_F(PlantPlotTest, TheTutorialHoldsBackAHarvestByClickUntilItsPageAllowsIt) {
  struct Case {
    const char* what;
    bool withTutorial, tutorialStarted, pageAllows;
    bool harvested;
  };
  // The order matters: the tutorial is created by the first case that wants one and then stays, so
  // the case without it has to run first.
  const Case cases[] = {
      {"no tutorial in the phone", false, false, false, true},
      {"tutorial over", true, false, false, true},
      {"tutorial running", true, true, false, false},
      {"tutorial running, page allows", true, true, true, true},
  };
  auto& phone = w.world.Create("Phone").AddComponent<UIPhone>();
  UI::UITutorial* tutorial = nullptr;
  int column = 0;
  for (const Case& c : cases) {
    if (c.withTutorial && !tutorial) {
      tutorial = &w.world.Create("Tutorial", &phone.gameObject()).AddComponent<UI::UITutorial>();
      phone.tutorialUIPath = "Tutorial";
      // A tutorial without pages never starts: one page that waits keeps it running.
      auto& page = w.world.Create("Page", &tutorial->gameObject()).AddComponent<UI::UITutorialPage>();
      tutorial->pageList.emplace_back(&page);
    }
    if (tutorial) {
      // Puts the tutorial back to its finished state, so nothing leaks from the case before.
      // Starting it holds harvesting back, which is why the page's permission has to be set after
      // the start.
      tutorial->IsTutorial = false;
      tutorial->SetCollect(true);
      if (c.tutorialStarted) tutorial->StartGameWithTutorial();  // starts with harvesting held back
      if (c.pageAllows) tutorial->SetCollect(true);
    }
    PlantPlotFurniture& plot = w.Plot("801_Plant_Wheat", column++);
    plot.OnClickWaterFeedFarm();
    w.plants->Tick(plot.PlantData()->growDuration + 1);
    ASSERT_EQ(plot.plantState, PlantState::Ready) << c.what;
    const int before = w.Stock("Wheat");
    plot.OnClickFurniture();
    EXPECT_EQ(w.Stock("Wheat") - before, c.harvested ? plot.PlantData()->collectProductAmount : 0) << c.what;
    // A refused click must leave the plot Ready with the stock unchanged, so the harvest is still
    // there for later.
    EXPECT_EQ(plot.plantState == PlantState::Ready, !c.harvested) << c.what;
  }
}

}  // namespace
}  // namespace farmtest
