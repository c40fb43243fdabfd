// Animal stables on the real templates: feeding (by employees and by clicks that take from the
// stock), the feed draw's tiers, weighted products with stars, the work board after a collection
// and the looks of drawn products.
#include <gtest/gtest.h>

#include <set>

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Core/Random.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Farm/AnimalStayStillAnimation.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/Farm/FeedAnimalPanel.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"
#include "tests/Scripts/Farm/FarmWorld.h"

namespace farmtest {
namespace {

using Tessarets::FurnitureData::AnimalDataSO;

class AnimalStableTest : public ::testing::Test, public FarmWorld {
 protected:
  // Only these ingredients may be fed: every other stock entry is locked.
  void OnlyFeedCandidates(const std::vector<std::pair<std::string, int>>& stock) {
    // Locking comes first, so candidates from an earlier call do not linger, and an empty list
    // leaves nothing to feed. The stock of locked ingredients stays as it was. An entry may have
    // no ingredient behind it, hence the null check.
    for (IngredientDataGroup& entry : w.stock->inventorySO->allIngredientData)
      if (IngredientData* i = entry.ingredientDataSO.get()) i->isUnlock = false;
    for (const auto& [name, amount] : stock) {
      FarmWorld::A<IngredientData>(name)->isUnlock = true;
      w.SetStock(name, amount);
    }
  }
  // The feeds a hungry oyster draws over many hungers.
  std::set<std::string> Draws(AnimalStableFurniture& oyster) {
    std::set<std::string> seen;
    // The feed is cleared before each draw so that an old one cannot be counted again, and "-"
    // stands for a draw that found nothing. If two candidates are equally likely, the chance that
    // 60 draws miss one of them is about 1 in 2^59.
    for (int i = 0; i < 60; ++i) {
      oyster.feedIngredient = nullptr;
      oyster.RandomFeedIngredient();
      seen.insert(oyster.feedIngredient ? oyster.feedIngredient->name() : "-");
    }
    return seen;
  }
  FarmWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_F(AnimalStableTest, TheFeedDrawPrefersFullStockThenAnyStockThenAnyCandidate) {
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 1);  // eats 2
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> stock;
    std::set<std::string> drawn;
  };
  // With 2 to eat, the first case drops Tomato because 1 is short. In the second nothing reaches
  // 2, so anything above 0 will do and Carrot drops out. In the third all are at 0, so stock no
  // longer matters. The last has nothing unlocked and draws no feed.
  const Case cases[] = {
      {"enough of two", {{"Wheat", 2}, {"Carrot", 5}, {"Tomato", 1}}, {"Wheat", "Carrot"}},
      {"all short, some stock", {{"Wheat", 1}, {"Carrot", 0}, {"Tomato", 1}}, {"Wheat", "Tomato"}},
      {"all empty", {{"Wheat", 0}, {"Carrot", 0}}, {"Wheat", "Carrot"}},
      {"no candidate", {}, {"-"}},
  };
  for (const Case& c : cases) {
    OnlyFeedCandidates(c.stock);
    EXPECT_EQ(Draws(oyster), c.drawn) << c.what;
  }
  // Valuable and infinite ingredients never feed an animal.
  OnlyFeedCandidates({{"Wheat", 5}, {"Carrot", 5}});
  // Both have 5 in stock, more than the 2 needed, and both are unlocked, so the two flags alone
  // must keep them out of the draw.
  FarmWorld::A<IngredientData>("Wheat")->isValuable = true;
  FarmWorld::A<IngredientData>("Carrot")->isInfiniteIngredient = true;
  EXPECT_EQ(Draws(oyster), std::set<std::string>{"-"});
}

TEST_F(AnimalStableTest, AClickFeedTakesExactlyTheFeedAmountAndAShortStockIsDenied) {
  // The candidates are set before the stable is placed, because it comes up hungry with its feed
  // already drawn.
  OnlyFeedCandidates({{"Carrot", 3}});
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 1);
  ASSERT_EQ(oyster.feedIngredient.get(), FarmWorld::A<IngredientData>("Carrot"));
  EXPECT_TRUE(w.board->feedAnimalList.empty()) << "an animal that eats from the stock gets no feeding job";
  FeedAnimalPanel& panel = *oyster.feedAnimalPanel;
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(panel.ingredientAmountText.Get(panel)->text, "x2");
  EXPECT_EQ(panel.ingredientImage.Get(panel)->color, (zeve::Color{1, 1, 1, 1}));

  oyster.clickWaterFeedFarmObject->OnClick();
  EXPECT_EQ(oyster.animalState, AnimalState::Growing);
  // 3 in stock less the 2 eaten leaves 1, which is too little for the next feed and sets up the
  // denied click below.
  EXPECT_EQ(w.Stock("Carrot"), 1);
  EXPECT_FALSE(oyster.feedIngredient) << "a new feed is drawn at the next hunger";
  EXPECT_FALSE(panel.IsShown());

  // Next hunger: only 1 carrot left; the panel shows the short colours and follows the stock.
  w.animals->Tick(10000);
  // The long tick makes the animal ready, and this click collects the product and brings on the
  // next hunger. Carrot is drawn again although 1 is less than 2, since no candidate has enough
  // and it still has some.
  oyster.OnClickFurniture();
  ASSERT_EQ(oyster.animalState, AnimalState::Hungry);
  ASSERT_EQ(oyster.feedIngredient.get(), FarmWorld::A<IngredientData>("Carrot"));
  EXPECT_EQ(panel.ingredientImage.Get(panel)->color, panel.canNotIngredientImageColor);
  // Sounds are counted against a number taken just before the click, so earlier denials do not
  // matter.
  const int denied = w.Posts("Play_UI_Deny");
  oyster.clickWaterFeedFarmObject->OnClick();
  EXPECT_EQ(w.Posts("Play_UI_Deny"), denied + 1);
  EXPECT_EQ(oyster.animalState, AnimalState::Hungry);
  EXPECT_EQ(w.Stock("Carrot"), 1);
  // Exactly the feed amount is the edge case: 2 must count as enough and leave 0. The panel has to
  // change on the stock's own change, as no click or tick comes between.
  w.SetStock("Carrot", 2);
  EXPECT_EQ(panel.ingredientImage.Get(panel)->color, (zeve::Color{1, 1, 1, 1})) << "the panel follows the stock";
  oyster.clickWaterFeedFarmObject->OnClick();
  EXPECT_EQ(oyster.animalState, AnimalState::Growing);
  EXPECT_EQ(w.Stock("Carrot"), 0);
}

// Every growing spell after a feed runs the kind's whole duration, not what was left of the last.
TEST_F(AnimalStableTest, EachGrowingSpellRunsTheWholeGrowDurationAgain) {
  // Two feeds take 2 carrots each, so 10 keep the clicks from being denied and the test is about
  // time alone.
  OnlyFeedCandidates({{"Carrot", 10}});
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 1);
  const float grow = oyster.AnimalData()->growDuration;
  for (int cycle = 0; cycle < 2; ++cycle) {
    ASSERT_EQ(oyster.animalState, AnimalState::Hungry) << cycle;
    oyster.clickWaterFeedFarmObject->OnClick();
    ASSERT_EQ(oyster.animalState, AnimalState::Growing) << cycle;
    w.animals->Tick(grow * 0.5f);
    EXPECT_EQ(oyster.animalState, AnimalState::Growing) << "half way, cycle " << cycle;
    // The ticks add up to one and a half durations: with a duration of 100, the animal still grows
    // at 50 and is ready at 150. The second cycle must start from zero again, or its half-way
    // check would find the animal ready too early.
    w.animals->Tick(grow);
    ASSERT_EQ(oyster.animalState, AnimalState::Ready) << cycle;
    oyster.OnClickFurniture();
  }
}

// The two flags set on the animal kind, then the number of jobs of each sort expected on the board
// once the product has been collected.
struct JobCase {
  bool employeeCanHarvest, ingredientFeed;
  size_t feedJobs, collectJobs;
};

TEST_F(AnimalStableTest, TheBoardAfterACollectionFollowsTheKindsTwoFlags) {
  // The feeding job depends on the second flag alone: 1 when the animal does not eat from the
  // stock, 0 when it does. No collecting job may remain in any case, since the product is gone.
  const JobCase cases[] = {{true, false, 1, 0}, {true, true, 0, 0}, {false, false, 1, 0}, {false, true, 0, 0}};
  AnimalDataSO* cow = FarmWorld::A<AnimalDataSO>("808_Animal_Cow");
  int column = 1;
  for (const JobCase& c : cases) {
    // The kind is shared data that the stable reads as it is placed, when its first jobs are
    // posted, so the flags have to be set before Spawn.
    cow->isEmployeeCanHarvest = c.employeeCanHarvest;
    cow->isUseIngredientFeed = c.ingredientFeed;
    cow->feedAmount = 0;
    // Loading a ready state skips feeding and growing, so the board holds just what a ready stable
    // posts by itself.
    Save::SaveStateFarm ready;
    ready.animalState = AnimalState::Ready;
    AnimalStableFurniture& stable = w.Spawn<AnimalStableFurniture>("808_Animal_Cow", column, 1, &ready);
    column += 2;
    EXPECT_EQ(w.board->collectAnimalList.size(), c.employeeCanHarvest ? 1u : 0u);
    EXPECT_TRUE(w.board->feedAnimalList.empty());
    stable.OnClickFurniture();
    EXPECT_EQ(stable.animalState, AnimalState::Hungry);
    EXPECT_EQ(w.board->feedAnimalList.size(), c.feedJobs) << c.employeeCanHarvest << c.ingredientFeed;
    EXPECT_EQ(w.board->collectAnimalList.size(), c.collectJobs) << c.employeeCanHarvest << c.ingredientFeed;
    // The stable has to take its jobs off the board when it is deleted; the next case counts the
    // whole lists and would find leftovers.
    ASSERT_TRUE(stable.DeleteFurniture(true));
    w.world.Step();
  }
}

TEST_F(AnimalStableTest, AStarProductPaysStarsAndNoIngredientQuestStep) {
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 1);
  const AnimalDataSO& kind = *oyster.AnimalData();
  // The quest in slot 2 now asks for stones, so the stone product must move it by one step while
  // the star product leaves it alone.
  w.quests->currentQuestData[2].ingredientData = FarmWorld::A<IngredientData>("Stone");
  struct Case {
    int index;
    int stars, stones, questSteps;
  };
  const int starIndex = 3, stoneIndex = 0;
  ASSERT_TRUE(kind.productRewardList[starIndex].isStar);
  const Case cases[] = {{starIndex, kind.productRewardList[starIndex].collectProductAmount, 0, 0},
                        {stoneIndex, 0, kind.productRewardList[stoneIndex].collectProductAmount, 1}};
  for (const Case& c : cases) {
    oyster.feedIngredient = nullptr;  // nothing to take from the stock
    oyster.OnClickWaterFeedFarm();
    w.animals->Tick(kind.growDuration);
    ASSERT_EQ(oyster.animalState, AnimalState::Ready);
    // Set once the animal is ready, so that a product drawn on the way there cannot replace it.
    // The collection pays whatever this index names at the click.
    oyster.productIndex = c.index;
    // Stars, stones and quest steps add up over the cases, so each case compares with the values
    // just before its own click.
    const int stars = w.stock->StarPoint(), stones = w.Stock("Stone"), steps = w.QuestSteps(2);
    oyster.OnClickFurniture();
    EXPECT_EQ(w.stock->StarPoint() - stars, c.stars) << c.index;
    EXPECT_EQ(w.Stock("Stone") - stones, c.stones) << c.index;
    EXPECT_EQ(w.QuestSteps(2) - steps, c.questSteps) << c.index;
  }
}

TEST_F(AnimalStableTest, AnEmployeeCarriesTheProductActuallyDrawn) {
  AnimalDataSO* oysterKind = FarmWorld::A<AnimalDataSO>("809_Animal_Oyster");
  // Changed before the stable is placed, because a hungry stable posts its feeding job then, and
  // Take below needs that job in the list.
  oysterKind->isUseIngredientFeed = false;  // so employees may feed it here
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 1);
  CharacterWorkBehavior& farmer = w.Employee("Farmer");
  FarmWorld::Take(farmer, oyster, TaskType::FeedAnimal, w.board->feedAnimalList);
  ASSERT_TRUE(oyster.IsCanInteract(farmer));
  farmer.InteractToFurniture();
  EXPECT_FLOAT_EQ(farmer.Timer().duration, 2);
  farmer.FinishInteractTime();
  ASSERT_EQ(oyster.animalState, AnimalState::Growing);
  w.animals->Tick(oysterKind->growDuration);
  // Overrides the random draw after growing has ended, so the farmer must end up with this product
  // and not a fixed first one.
  oyster.productIndex = 2;  // sapphire
  const int sapphires = w.Stock("Sapphire");
  FarmWorld::Take(farmer, oyster, TaskType::CollectAnimal, w.board->collectAnimalList);
  farmer.InteractToFurniture();
  farmer.FinishInteractTime();
  EXPECT_EQ(farmer.farmProductInHand.get(), FarmWorld::A<IngredientData>("Sapphire"));
  EXPECT_EQ(w.Stock("Sapphire") - sapphires, 1);
  // Collecting makes the animal hungry again, and as it does not eat from the stock here, one new
  // feeding job appears.
  ASSERT_EQ(w.board->feedAnimalList.size(), 1u);
}

TEST_F(AnimalStableTest, AReadyRandomProductStableKeepsItsLookOverSaveAndLoad) {
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 1);
  const AnimalDataSO& kind = *oyster.AnimalData();
  // The product is drawn at random, so several rounds give more than one look a chance to come up.
  for (int round = 0; round < 4; ++round) {
    oyster.feedIngredient = nullptr;
    oyster.OnClickWaterFeedFarm();
    w.animals->Tick(kind.growDuration);
    ASSERT_EQ(oyster.animalState, AnimalState::Ready);
    // The looks are compared by pointer, which relies on Load giving the same library object for
    // the same name.
    const zeve::SpriteLibrary* drawn =
        zeve::SpriteLibrary::Load(kind.productRewardList[static_cast<size_t>(oyster.productIndex)].spriteLibrary);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(oyster.spriteSet, drawn);
    // The state is saved while the product is still waiting; the click at the end of the round
    // collects it and the look to compare would be gone.
    const Save::SaveStateFarm saved(oyster);
    // Rounds 0 to 3 place the loaded stables at (3, 1), (5, 1), (3, 2) and (5, 2), so each has an
    // anchor cell of its own, away from the first stable in column 1.
    AnimalStableFurniture& loaded = w.Spawn<AnimalStableFurniture>("809_Animal_Oyster", 3 + 2 * (round % 2), 1 + round / 2, &saved);
    EXPECT_EQ(loaded.productIndex, oyster.productIndex);
    EXPECT_EQ(loaded.spriteSet, drawn);
    EXPECT_EQ(loaded.animalStayStillAnimation->PlayingClip(), "Harvestable");
    EXPECT_EQ(loaded.MainSprite()->sprite, drawn->GetSprite("Harvestable", "Harvestable_0"));
    oyster.OnClickFurniture();
  }
}

TEST_F(AnimalStableTest, ADamagedProductIndexIsClampedWithAWarning) {
  Save::SaveStateFarm state;
  state.animalState = AnimalState::Ready;
  // Far beyond the product list: loading has to bring it down to 3, or the collection would read
  // past the end of the list.
  state.productIndex = 42;
  zeve::LogCapture log;
  AnimalStableFurniture& oyster = w.Spawn<AnimalStableFurniture>("809_Animal_Oyster", 1, 1, &state);
  EXPECT_EQ(oyster.productIndex, 3);
  EXPECT_TRUE(log.Contains("loaded product 42"));
  oyster.OnClickFurniture();  // pays the clamped product, no crash
  EXPECT_EQ(oyster.animalState, AnimalState::Hungry);
}

TEST_F(AnimalStableTest, AWaterStableWorksFromFourPondCellsAndAWalkerFollowsItsTarget) {
  AnimalStableFurniture& pond = w.Stable("810_Animal_FishPond", 2, 1);
  const Grid::GridPosition at(FarmWorld::kFarmX + 2, 1);
  // The anchor cell, the one to its left, and the same pair one row up. The vectors are compared
  // element by element, so the order counts too.
  const std::vector<Grid::GridPosition> cells = {at, {at.x - 1, at.y}, {at.x, at.y + 1}, {at.x - 1, at.y + 1}};
  EXPECT_EQ(pond.interactGridList, cells);
  AnimalStableFurniture& cow = w.Stable("808_Animal_Cow", 5, 1);
  AnimalWalkAnimation& walk = *cow.animalWalkAnimation;
  ASSERT_TRUE(walk.target);
  // A running graph could pick another target or stop the walk during the five seconds, so it is
  // halted first. The target is then chosen before movement is allowed.
  walk.gameObject().GetComponent<zeve::Graphs::GraphOwner>()->StopGraph();  // the test walks it
  walk.RandomPositionToWalk();
  walk.SetCanMove(true);
  w.world.StepSeconds(5);
  EXPECT_TRUE(walk.IsAtTarget());
}

}  // namespace
}  // namespace farmtest

namespace farmtest {
namespace {

TEST(AnimalPondTest, RemovingAPondEndsTheWadingOfWhoeverStandsInItOnly) {
  FarmWorld w;
  AnimalStableFurniture& pond = w.Stable("810_Animal_FishPond", 4);
  w.world.Step();
  ASSERT_EQ(pond.interactGridList.size(), 4u);
  struct Case {
    const char* name;
    Grid::GridPosition at;
    bool wadingAfter;
  };
  // The last cell is the one diagonal to the anchor, so a removal that looked at the anchor alone
  // would miss this employee. The other stands at column 7, clear of a pond anchored at column 4.
  const Case cases[] = {{"in the pond", pond.interactGridList.back(), false},
                        {"beside it", {FarmWorld::kFarmX + 7, 1}, true}};
  std::vector<CharacterWorkBehavior*> employees;
  for (const Case& c : cases) {
    zeve::GameObject& go = w.world.Create(c.name);
    auto& work = go.AddComponent<CharacterWorkBehavior>();
    // The effect has to be in place before OpenWalkInWater, since its active state is what the
    // last check reads.
    work.walkInWaterEffect = &w.world.Create("Splash", &go);
    auto& move = go.AddComponent<AIMove>();
    move.characterWorkBehavior = &work;
    move.SetCanMove(false);
    // The employee is entered in the grid cell by hand, as movement is switched off and it will
    // not walk there. The cell says who stands in the pond, not the object's position.
    w.grid->GetGridCellData(c.at).second->AddAi(&move);
    // Both are set wading, even the one on dry ground, so the cell each is entered in makes the
    // difference when the pond goes.
    work.OpenWalkInWater();
    employees.push_back(&work);
  }
  ASSERT_TRUE(pond.DeleteFurniture(true));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(employees[i]->isWalkInWater, cases[i].wadingAfter);
    EXPECT_EQ(employees[i]->walkInWaterEffect->activeSelf(), cases[i].wadingAfter);
  }
}

}  // namespace
}  // namespace farmtest
