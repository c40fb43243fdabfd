// The farm's state through a real slot file: every plot and stable comes back as it was saved,
// and damaged farm records load without losing the layout.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Time.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveFurnitureSystem.h"
#include "Scripts/Tessarets/Save/FurnitureSaveData.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/Save/SaveStateFarmCodec.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/LayoutSaver.h"
#include "tests/Scripts/Farm/FarmWorld.h"

namespace farmtest {
namespace {


// What a farm piece is, seen from outside.
struct FarmView {
  std::string kind;
  Grid::GridPosition cell;
  int state;
  float duration;
  bool finalGrown, grown;
  int productIndex;
  std::string feed;
  bool operator==(const FarmView&) const = default;
};
void PrintTo(const FarmView& v, std::ostream* os) {
  *os << v.kind << " " << v.cell.ToString() << " state " << v.state << " " << v.duration << "s final " << v.finalGrown
      << " grown " << v.grown << " product " << v.productIndex << " feed " << v.feed;
}

class FarmSaveTest : public ::testing::Test, public FarmWorld {
 protected:
  FarmSaveTest() {
    w.DataFolder();
    saves = &w.world.Create("SaveSystem").AddComponent<Save::SaveSystem>();
    layout = &zeve::test::AddLayoutSaver(w);
    w.world.Step();
  }
  std::vector<FarmView> Farm() const {
    std::vector<FarmView> out;
    for (const auto& p : w.registry->allFurniture) {
      if (auto* plot = dynamic_cast<PlantPlotFurniture*>(p.get()))
        out.push_back({plot->GetFurnitureBaseSo()->name(), *plot->currentGridPosition, static_cast<int>(plot->plantState),
                       plot->currentDuration, plot->isFinalGrown, plot->isGrown, plot->productIndex, ""});
      if (auto* stable = dynamic_cast<AnimalStableFurniture*>(p.get()))
        out.push_back({stable->GetFurnitureBaseSo()->name(), *stable->currentGridPosition, 10 + static_cast<int>(stable->animalState),
                       stable->currentDuration, false, false, stable->productIndex,
                       stable->feedIngredient ? stable->feedIngredient->name() : ""});
    }
    std::sort(out.begin(), out.end(), [](const FarmView& a, const FarmView& b) { return a.cell < b.cell; });
    return out;
  }
  // Saves the layout into the slot file, puts a new game in between and loads the file again.
  void SaveAndReload() {
    layout->Save(false);
    zeve::ZSV::StoreCachedFile(saves->saveSettings);
    layout->NewGameInitData();
    w.plants->NewGameInitData();
    w.animals->NewGameInitData();
    w.board->NewGameInitData();
    w.world.Step();
    ASSERT_TRUE(std::filesystem::exists(w.folder() / "saves" / saves->saveSettings.path)) << "a real slot file";
    zeve::ZSV::RemoveCachedFile(saves->saveSettings);
    zeve::ZSV::CacheFile(saves->saveSettings);
    layout->Load();
    w.world.Step();
  }

  FarmWorld& w = *this;  // the world this fixture is, by its old name
  Save::SaveSystem* saves = nullptr;
  Save::SaveFurnitureSystem* layout = nullptr;
};

TEST_F(FarmSaveTest, EveryPlotAndStableComesBackFromTheSlotFile) {
  w.SetStock("Carrot", 5);
  FarmWorld::A<IngredientData>("Carrot")->isUnlock = true;  // something the oyster may eat
  // First what becomes ready (the manager's frame moves every growing piece), then the rest.
  PlantPlotFurniture& ready = w.Plot("802_Plant_Carrot", 4);
  ready.OnClickWaterFeedFarm();
  PlantPlotFurniture& regrowing = w.Plot("805_Plant_Strawberry", 3);
  regrowing.OnClickWaterFeedFarm();
  AnimalStableFurniture& cow = w.Stable("808_Animal_Cow", 4, 3);
  cow.OnClickWaterFeedFarm();
  w.plants->Tick(10000);
  w.animals->Tick(10000);
  ASSERT_EQ(cow.animalState, AnimalState::Ready);
  regrowing.OnClickFurniture();
  regrowing.OnClickWaterFeedFarm();
  regrowing.Growing(12.5f);
  PlantPlotFurniture& waiting = w.Plot("801_Plant_Wheat", 1);
  PlantPlotFurniture& growing = w.Plot("804_Plant_Tomato", 2);
  growing.OnClickWaterFeedFarm();
  growing.Growing(100);  // past the half
  AnimalStableFurniture& hen = w.Stable("807_Animal_Hen", 6, 2);
  hen.OnClickWaterFeedFarm();
  hen.Growing(33);
  AnimalStableFurniture& oyster = w.Stable("809_Animal_Oyster", 6, 0);
  const std::string feed = oyster.feedIngredient ? oyster.feedIngredient->name() : "";
  ASSERT_FALSE(feed.empty());
  ASSERT_EQ(waiting.plantState, PlantState::Water);
  ASSERT_TRUE(growing.isGrown);
  ASSERT_TRUE(regrowing.isFinalGrown);
  const std::vector<FarmView> before = Farm();
  ASSERT_EQ(before.size(), 7u);

  zeve::Time::timeScale = 0;  // nothing grows while the file goes round
  SaveAndReload();
  zeve::Time::timeScale = 1;
  EXPECT_EQ(Farm(), before);
  // And they are back at work: in their managers' lists and on the board.
  EXPECT_EQ(w.plants->waterPlantList.size(), 1u);
  EXPECT_EQ(w.plants->growingPlantList.size(), 2u);
  EXPECT_EQ(w.plants->readyPlantList.size(), 1u);
  EXPECT_EQ(w.animals->readyAnimalList.size(), 1u);
  EXPECT_EQ(w.board->waterPlantList.size(), 1u);
  EXPECT_EQ(w.board->collectPlantList.size(), 1u);
  EXPECT_EQ(w.board->collectAnimalList.size(), 1u);
}

TEST(FarmStateRecord, AStateOutsideItsRangeLoadsAsTheFirstState) {
  struct Case {
    const char* member;
    long long value;
  };
  for (const Case c : {Case{"plantState", 7}, Case{"plantState", -1}, Case{"animalState", 3}}) {
    zeve::zsv::Json record = zeve::zsv::Codec<Save::SaveStateFarm>::Write(Save::SaveStateFarm{});
    record["currentDuration"] = 4.5;
    record[c.member] = c.value;
    Save::SaveStateFarm read;
    zeve::LogCapture log;
    ASSERT_TRUE(zeve::zsv::Codec<Save::SaveStateFarm>::Read(record, read)) << c.member;
    EXPECT_EQ(read.plantState, PlantState::Water) << c.member << " " << c.value;
    EXPECT_EQ(read.animalState, AnimalState::Hungry) << c.member << " " << c.value;
    EXPECT_FLOAT_EQ(read.currentDuration, 4.5f) << "the rest of the record is kept";
    EXPECT_TRUE(log.Contains("out of range; the piece starts from its first state")) << c.member;
  }
}

// A feed that names an ingredient the game no longer has (a removed or renamed one) clears the
// feed alone: the piece stays in its layout, still hungry, and draws a feed of its own again.
TEST_F(FarmSaveTest, AnUnknownFeedIngredientClearsTheFeedAndKeepsTheAnimal) {
  w.SetStock("Carrot", 5);
  FarmWorld::A<IngredientData>("Carrot")->isUnlock = true;
  Tessarets::Layout::FurnitureSaveData piece(FarmWorld::A<Tessarets::FurnitureData::FurnitureBaseSO>("809_Animal_Oyster"), {},
                                             {}, {}, 0);
  piece.hasSaveStateFarm = true;
  piece.saveStateFarm.animalState = AnimalState::Hungry;
  zeve::zsv::Json record = zeve::zsv::Codec<Tessarets::Layout::FurnitureSaveData>::Write(piece);
  record["saveStateFarm"]["feedIngredient"] = "ModCarrot";
  record["colorIndex"] = 2;
  zeve::LogCapture log;
  Tessarets::Layout::FurnitureSaveData read;
  ASSERT_TRUE(zeve::zsv::Codec<Tessarets::Layout::FurnitureSaveData>::Read(record, read)) << "the piece is kept";
  EXPECT_EQ(read.furnitureBaseSo.name(), "809_Animal_Oyster");
  EXPECT_EQ(read.colorIndex, 2);
  EXPECT_TRUE(read.saveStateFarm.feedIngredient.empty());
  EXPECT_EQ(read.saveStateFarm.animalState, AnimalState::Hungry);
  EXPECT_TRUE(log.Contains("SaveStateFarm.feedIngredient named that asset; it is cleared"));

  // An unknown kind is still no piece at all.
  record["furnitureBaseSo"] = "999_Animal_Gone";
  EXPECT_FALSE(zeve::zsv::Codec<Tessarets::Layout::FurnitureSaveData>::Read(record, read));

  // Loaded into a café, the stable is hungry with a feed from the stock.
  Save::SaveStateFarm cleared = read.saveStateFarm;
  AnimalStableFurniture& oyster = w.Spawn<AnimalStableFurniture>("809_Animal_Oyster", 6, 0, &cleared);
  EXPECT_EQ(oyster.animalState, AnimalState::Hungry);
  EXPECT_EQ(oyster.feedIngredient.get(), FarmWorld::A<IngredientData>("Carrot"));
}

}  // namespace
}  // namespace farmtest
