// The tile-style catalogue as a saved section: unlocks survive a restart through a real save
// file, and a save from elsewhere cannot unlock what its lists have no right to name.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

namespace {

using Tessarets::LevelData::LevelManageSO;
using Tessarets::LevelData::TileBaseSO;

// SaveWorld brings the save system and Start, and this fixture adds the catalogue. A test calls
// Start with Register first, changes styles and saves, then calls NextRun and looks at what the
// file brought back.
class LevelManageSOTest : public ::testing::Test, public savetest::SaveWorld {
 protected:
  void SetUp() override {
    // The id repeats between types: Picket, Planks and Plaster are all 1, so an id names a style
    // only together with its type.
    auto style = [](const char* name, const char* type, int id) {
      return nlohmann::json{{"type", "TileBaseSO"}, {"name", name}, {"fields", {{"tileID", id}, {"tileType", type}}}};
    };
    // FarmGround has the type Floor but stands in farmistSO, not in floorListSO, which lets the
    // tests tell list membership from tile type.
    ASSERT_EQ(zeve::AssetDatabase::LoadJson(
                  {{"assets",
                    {style("Picket", "Fence", 1), style("Planks", "Floor", 1), style("Checker", "Floor", 2),
                     style("Plaster", "Wall", 1), style("Brick", "Wall", 2), style("FarmGround", "Floor", 9),
                     {{"type", "LevelManageSO"},
                      {"name", "LevelManageSO"},
                      {"fields",
                       {{"fenceListSO", {"Picket"}},
                        {"floorListSO", {"Planks", "Checker"}},
                        {"wallListSO", {"Plaster", "Brick"}},
                        {"farmistSO", {"FarmGround"}}}}}}}}),
              0);
    levels = zeve::AssetDatabase::Find<LevelManageSO>("LevelManageSO");
  }
  static TileBaseSO& Style(const char* name) { return *zeve::AssetDatabase::Find<TileBaseSO>(name); }
  void Register() {
    saves->saveDic.emplace_back(Save::SaveName::LevelManageSo, Save::SaveSectionRef(levels));
  }
  // The next run: designer values, then the slot read from disk.
  void NextRun() {
    // The reset has to come before Start: it clears the unlocks still held in memory, so a style
    // that is unlocked afterwards got that from the file.
    zeve::AssetDatabase::ResetAllToDesigner();
    Start([&] { Register(); });
  }

  LevelManageSO* levels = nullptr;
};

TEST_F(LevelManageSOTest, UnlocksRoundTripThroughASaveFile) {
  Start([&] { Register(); });
  // Checker and Brick are the second entries of their lists, so the check also covers a list whose
  // first style stays locked.
  for (const char* name : {"Picket", "Checker", "Brick", "FarmGround"}) Style(name).ClaimReward(false);
  saves->Save(false);
  EXPECT_EQ(Save::SaveKeys::KeysOf(Save::SaveName::LevelManageSo),
            (std::vector<std::string>{"LevelManageSO-fenceListSO", "LevelManageSO-floorListSO", "LevelManageSO-wallListSO"}));

  NextRun();
  for (const char* name : {"Picket", "Checker", "Brick"}) EXPECT_TRUE(Style(name).isUnlock) << name;
  for (const char* name : {"Planks", "Plaster"}) EXPECT_FALSE(Style(name).isUnlock) << name;
  EXPECT_FALSE(Style("FarmGround").isUnlock) << "the farm's styles are not saved";
}

TEST_F(LevelManageSOTest, AForeignSaveUnlocksOnlyWhatItsListsHold) {
  Start([&] { Register(); });
  saves->Save(false);
  // Another program writes the slot: the floor list names a wall style and a farm style, the
  // fence list is not a list at all, the wall list is empty.
  {
    zeve::zsv::SaveSettings file(Save::SaveSystem::GetSaveFileName(0), "tulipbox");
    // Dropping the cached copy and caching again makes the edits start from the file on disk. They
    // stay in the cache until StoreCachedFile writes them, so the last removal must follow that
    // call.
    zeve::ZSV::RemoveCachedFile(file);
    zeve::ZSV::CacheFile(file);
    // The three are unlocked before they are written, and NextRun locks them again, so what is
    // unlocked later depends on the load.
    for (const char* name : {"Plaster", "FarmGround", "Checker"}) Style(name).isUnlock = true;
    zeve::ZSV::Save("LevelManageSO-floorListSO", std::vector<TileBaseSO*>{&Style("Plaster"), &Style("FarmGround"),
                                                                           &Style("Checker")}, file);
    zeve::ZSV::Save("LevelManageSO-fenceListSO", 7, file);
    zeve::ZSV::Save("LevelManageSO-wallListSO", std::vector<TileBaseSO*>{}, file);
    zeve::ZSV::StoreCachedFile(file);
    zeve::ZSV::RemoveCachedFile(file);
  }
  // The capture opens before NextRun because the load inside it writes the messages.
  zeve::LogCapture log;
  NextRun();
  // Checker comes after the two refused entries, so a refusal must not end the reading of the
  // list.
  EXPECT_TRUE(Style("Checker").isUnlock) << "a floor style in the floor list";
  EXPECT_FALSE(Style("Plaster").isUnlock) << "a wall style in the floor list";
  EXPECT_FALSE(Style("FarmGround").isUnlock) << "a farm style in the floor list";
  EXPECT_FALSE(Style("Picket").isUnlock);
  EXPECT_TRUE(log.Contains("The saved floor styles list Plaster, which is not one of them")) << log.Text();
  EXPECT_TRUE(log.Contains("The saved floor styles list FarmGround")) << log.Text();
  EXPECT_TRUE(log.Contains("The saved fence styles are not readable")) << log.Text();
}

}  // namespace
