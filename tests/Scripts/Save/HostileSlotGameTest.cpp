// The real game continued from slots a hostile friend or a damaged disk could hand it: each run
// must exit cleanly through two day ends and keep the café's money and day counter.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "Engine/Save/ZSV.h"
#include "Scripts/Save/PlayLimits.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using zeve::zsv::Json;

// Must be the password the game uses for its slots, since the tests and the game read and write
// the same file.
constexpr const char* kPassword = "tulipbox";
constexpr const char* kDayKey = "DailyTotalSummary.DailyTotalSummaryManager currentDay";
constexpr const char* kMoneyKey = "InventorySO-money";

// The outcome of one run of the game. rc stays -1 if the process could not be started; otherwise
// it is the exit code, or 128 plus the signal number, so a segmentation fault (signal 11) gives
// 139.
struct Played {
  int rc = -1;
  std::string log;
  int DayEnds() const {
    int n = 0;
    // The search resumes one character after the last hit, so each marker is counted once.
    for (size_t at = log.find("================= EndDay"); at != std::string::npos; at = log.find("================= EndDay", at + 1)) ++n;
    return n;
  }
};

// Short days; `placeCafe` sets up a café that can open (a door, a table with its chair and a
// dish return) on cells left free. `root`, when given, is the game's folder (Data/ and Assets/).
Played RunGame(const fs::path& dataDir, const std::string& extra, const fs::path& root = {}, bool placeCafe = false) {
  const std::string env = root.empty() ? "" : "ZEVE_ROOT='" + root.string() + "' ";
  const std::string cafe = placeCafe ? " --set 'BuildingDebug.placeOnStart=[\"121_Door_Wood@2,3\",\"101_Table_Round@5,1\","
                                       "\"111_Chair_Wood@6,1\",\"141_DishDeliver@8,1\"]'"
                                     : "";
  // Preparation of 1 and opening of 2 keep a day short enough for several day ends within a run of
  // a few seconds. Error output is merged into the log, as the tests search it for warnings, and
  // the dummy audio driver lets the game run without a sound device.
  const std::string command =
      env + "SDL_AUDIODRIVER=dummy '" + std::string(ZEVE_BIN_DIR) + "/zeve' --headless --set InitializationLoader.isDebug=true"
      " --set TimeCircleManager.preparationDuration=1 --set TimeCircleManager.openDuration=2" + cafe +
      " --data-dir '" + dataDir.string() + "' " + extra + " 2>&1";
  Played run;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    // The output is read to its end before pclose; waiting first could hang, with the game blocked
    // on a full pipe.
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) run.log.append(buf, n);
    const int status = ::pclose(p);
    run.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return run;
}

zeve::zsv::SaveSettings Slot(const fs::path& dataDir) { return {(dataDir / "SaveFile_0.zsv").string(), kPassword}; }

// One café played through a day end by the real game, made once and copied for every case.
const fs::path& BaseSlotDir() {
  // Static, so the folder lasts until the test program ends and each crafted slot can be copied
  // from it.
  static zeve::test::TempDir dir;
  static bool made = false;
  if (!made) {
    // Set before the run, so a failed run is not repeated for each case; the copy in CraftSlot
    // then throws because the slot is not there.
    made = true;
    // The folder has no slot yet, so this run begins a new café and must save it at a day end. The
    // placed furniture gives later cases a layout with pieces to damage.
    const Played run = RunGame(dir / "d", "--continue --seconds 5", {}, true);
    EXPECT_EQ(run.rc, 0) << run.log;
    EXPECT_TRUE(fs::exists(dir / "d" / "SaveFile_0.zsv")) << run.log;
  }
  return dir.path();
}

// A copy of the base slot with edit applied to its document, and no backup to fall back on.
void CraftSlot(const fs::path& dataDir, const std::function<void(Json&)>& edit) {
  fs::create_directories(dataDir);
  fs::copy_file(BaseSlotDir() / "d" / "SaveFile_0.zsv", dataDir / "SaveFile_0.zsv");
  const zeve::zsv::SaveSettings file = Slot(dataDir);
  // The edit works on a plain copy of the document, which is then written back entry by entry
  // through the save library, so the file is well formed and only its values are unusual.
  Json doc = zeve::ZSV::ReadDocument(file);
  edit(doc);
  zeve::ZSV::RemoveCachedFile(file);
  for (const auto& [key, entry] : doc.items()) zeve::ZSV::SetEntry(key, entry, file);
  zeve::ZSV::StoreCachedFile(file);
  // The game changes this file from another process, so a copy cached here would go stale.
  zeve::ZSV::RemoveCachedFile(file);
}

int StoredInt(const fs::path& dataDir, const char* key) {
  return zeve::ZSV::ReadDocument(Slot(dataDir))[key]["value"].get<int>();
}

// The placed pieces of the slot's current layout.
Json& Pieces(Json& doc) {
  // The slot keeps several layouts and an index to the one in use. The result points into doc, so
  // edits through it change the document, and it must not outlive doc.
  const int index = doc["furnitureSaveData-index"]["value"].get<int>();
  return doc["furnitureSaveData"]["value"][static_cast<size_t>(index)]["members"]["furnitureSaveData"];
}
Json Document(const fs::path& dataDir) { return zeve::ZSV::ReadDocument(Slot(dataDir)); }

// --- every number of every section, set to one value ---

// Record and asset members holding enumerations or dates, which are checked, not clamped.
bool IsCheckedMember(const std::string& name) {
  // A name listed here shields everything below it too: the walk does not descend into a
  // tilePosition, so its coordinates stay as they were.
  static const std::set<std::string> names{"employeeJob", "farmPriority", "shopZone", "tilePosition", "tileType",
                                           "plantState", "animalState", "questTier", "id", "$id", "type"};
  return names.count(name) > 0;
}

// Walks members that carry no type of their own. Strings and booleans end the recursion unchanged,
// and a bare number passed as j is left alone too, so callers replace numbers before recursing.
void SetNumbersOfMembers(Json& j, int64_t v) {
  if (j.is_object()) {
    for (auto& [name, member] : j.items())
      if (!IsCheckedMember(name)) member.is_number() ? void(member = v) : SetNumbersOfMembers(member, v);
  } else if (j.is_array()) {
    for (Json& e : j) e.is_number() ? void(e = v) : SetNumbersOfMembers(e, v);
  }
}

// Every number the value's type holds becomes v (enumerations and dates stay).
void SetNumbers(Json& j, std::string_view type, int64_t v) {
  // Cuts the prefix and the closing bracket: "list<int>" has 9 characters, minus 5 and 1 leaves
  // the 3 of "int".
  auto inner = [&](std::string_view prefix) { return type.substr(prefix.size(), type.size() - prefix.size() - 1); };
  static const std::set<std::string_view> numbers{"sbyte", "byte", "short", "ushort", "int", "uint", "long", "ulong", "float", "double"};
  // The stored type name decides, not the JSON value, so numbers inside types not named here are
  // left alone.
  if (numbers.count(type)) {
    j = v;
  } else if (type.starts_with("list<") || type.starts_with("array<")) {
    const std::string_view element = inner(type.starts_with("list<") ? "list<" : "array<");
    for (Json& e : j) SetNumbers(e, element, v);
  } else if (type.starts_with("map<") || type.starts_with("pair<") || type.starts_with("tuple<")) {
    // A map is stored as an array of pairs, while a pair or tuple is one array; in both, element i
    // has the type parts[i]. The shorter of the two lengths ends the loop, so a short record is
    // not read past its end.
    const auto parts = zeve::zsv::SplitTypes(inner(type.substr(0, type.find('<') + 1)));
    auto setPair = [&](Json& pair) {
      for (size_t i = 0; i < parts.size() && i < pair.size(); ++i) SetNumbers(pair[i], parts[i], v);
    };
    if (type.starts_with("map<")) {
      for (Json& e : j) setPair(e);
    } else {
      setPair(j);
    }
  } else if (type.starts_with("record:") || type.starts_with("asset:")) {
    SetNumbersOfMembers(j, v);
  }
}

void SetEveryNumber(Json& doc, int64_t v) {
  // SetNumbers only views the type name; the temporary string lives until the whole call returns,
  // which covers the recursion too.
  for (auto& [key, entry] : doc.items())
    if (entry.is_object() && entry["type"].is_string()) SetNumbers(entry["value"], entry["type"].get<std::string>(), v);
}

// Held in 64 bits so that kIntMax + 1, 2147483648, can be formed without overflow.
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// Each value is its own run of the game (and its own test), so a slow machine stays in time.
class EveryNumberTest : public ::testing::TestWithParam<int64_t>, public zeve::test::TestWorld {};

// Overwrites every number in the slot with one value, plays on, then compares the saved day and
// money with what that value becomes once it is held to the play limits.
TEST_P(EveryNumberTest, LoadsAndPlaysTwoDays) {
  const int64_t v = GetParam();
  const zeve::test::TempDir& dir = folder();
  CraftSlot(dir / "d", [&](Json& doc) { SetEveryNumber(doc, v); });
  // Positions past the grid drop every piece: the debug café lets the days run all the same.
  const Played run = RunGame(dir / "d", "--continue --seconds 9", {}, true);
  ASSERT_EQ(run.rc, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
  EXPECT_GE(run.DayEnds(), 2);
  EXPECT_EQ(run.log.find("[SaveSystem]Load failed"), std::string::npos) << run.log;
  // For v = -1 the day loads as 0, so two day ends must bring it to at least 2. For kIntMax it
  // loads as kMaxDay, where the min stops the expectation from passing the limit.
  const int loadedDay = static_cast<int>(std::clamp<int64_t>(v, 0, PlayLimits::kMaxDay));
  const int day = StoredInt(dir / "d", kDayKey);
  EXPECT_GE(day, std::min(loadedDay + 2, PlayLimits::kMaxDay));
  EXPECT_LE(day, PlayLimits::kMaxDay);
  // The bound is the size of the clamped balance without its sign, so v = -1 expects at least 1.
  const int64_t money = std::clamp<int64_t>(v, -PlayLimits::kMaxMoney, PlayLimits::kMaxMoney);
  EXPECT_GE(StoredInt(dir / "d", kMoneyKey), std::min<int64_t>(money < 0 ? -money : money, PlayLimits::kMaxMoney));
  // A warning is required only when the value had to be changed; -1 and 0 are ordinary balances.
  if (v < -PlayLimits::kMaxMoney || v > PlayLimits::kMaxMoney) {
    EXPECT_NE(run.log.find(std::string("\"") + kMoneyKey + "\" held"), std::string::npos) << "no warning names the money key";
  }
}

std::string ValueName(const ::testing::TestParamInfo<int64_t>& info) {
  // The index follows the order of the values in the instantiation below, so both lists must
  // change together. Names are needed because a test name may not contain a minus sign.
  static const char* const names[] = {"IntMin", "MinusOne", "Zero", "IntMax", "PastIntMax"};
  return names[info.index];
}
INSTANTIATE_TEST_SUITE_P(HostileSlotGameTest, EveryNumberTest,
                         ::testing::Values(kIntMin, int64_t{-1}, int64_t{0}, kIntMax, kIntMax + 1), ValueName);

// One number at its limit each: before, the first day end aborted and every later start again.
struct LimitCase {
  const char* name;
  std::function<void(Json&)> edit;
  bool lastDay;  // the day counter loads at its limit
};

std::function<void(Json&)> SetValues(std::vector<std::pair<const char*, int64_t>> values) {
  // Captures the list by value, since the parameter is gone by the time the edit runs. Only
  // "value" is replaced, so each entry keeps its stored type.
  return [values](Json& doc) {
    for (const auto& [key, v] : values) doc[key]["value"] = v;
  };
}

class LimitTest : public ::testing::TestWithParam<LimitCase>, public zeve::test::TestWorld {};

// Starts the same slot twice in a row, the second time from what the first run saved, so a bad
// number that was written back also has to be survived.
TEST_P(LimitTest, NeverCrashLoops) {
  const LimitCase& c = GetParam();
  const zeve::test::TempDir& dir = folder();
  int baseDay = 0;
  CraftSlot(dir / "d", [&](Json& doc) {
    // Read before the edit, which may overwrite this very counter.
    baseDay = doc[kDayKey]["value"].get<int>();
    c.edit(doc);
  });
  // Read after the edit, so it is the balance the game is about to load.
  const int money = StoredInt(dir / "d", kMoneyKey);
  for (int start = 0; start < 2; ++start) {  // a crash loop shows on the second start
    // No debug café is placed here: the days must run with the slot's own furniture.
    const Played run = RunGame(dir / "d", start == 0 ? "--continue --seconds 9" : "--continue --seconds 5");
    ASSERT_EQ(run.rc, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
    EXPECT_GE(run.DayEnds(), start == 0 ? 2 : 1);
  }
  const int day = StoredInt(dir / "d", kDayKey);
  if (c.lastDay) {
    EXPECT_EQ(day, PlayLimits::kMaxDay);
  } else {
    // Two day ends in the first start and one in the second make at least three.
    EXPECT_GE(day, baseDay + 3);
  }
  // A negative balance, as in the LowestMoney case, gives no lower bound to hold the result to.
  if (money >= 0) {
    EXPECT_GE(StoredInt(dir / "d", kMoneyKey), money) << "the café's money was lost";
  }
}

INSTANTIATE_TEST_SUITE_P(
    HostileSlotGameTest, LimitTest,
    ::testing::Values(
        LimitCase{"LastDay", SetValues({{kDayKey, kIntMax}}), true},
        LimitCase{"OneDayBeforeTheLast", SetValues({{kDayKey, kIntMax - 1}}), true},
        LimitCase{"LowestDailyCost", SetValues({{"InventoryManager-costMoneyAmount", kIntMin}}), false},
        LimitCase{"HighestIncomeAndTip",
                  SetValues({{"InventoryManager-incomeMoneyAmount", kIntMax}, {"InventoryManager-tipMoneyAmount", kIntMax}}), false},
        LimitCase{"HighestReservation",
                  [](Json& doc) {
                    // The reservation sits inside each ingredient record, so SetValues, which
                    // replaces an entry's whole value, cannot be used.
                    for (Json& entry : doc["InventorySO-allIngredientData"]["value"]) entry["reserveAmount"] = kIntMax;
                  },
                  false},
        LimitCase{"HighestCompletedQuestCount",
                  SetValues({{"QuestManager-currentCompletedQuestAmount", kIntMax}, {"QuestManager-totalCompletedQuestAmount", kIntMax}}),
                  false},
        LimitCase{"LowestMoney", SetValues({{kMoneyKey, kIntMin}}), false}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// Layout records the game cannot use as they stand: the rest of the café must open, and what
// the player had must not be saved away.
TEST(HostileSlotGameTest, DamagedLayoutRecordsKeepTheCafe) {
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    std::function<void(const fs::path&, const Played&, Json& before, Json& after)> check;
  };
  const std::vector<Case> cases = {
      {"a renamed layout preset", [](Json& doc) { doc["furnitureSaveData"]["value"][0]["id"] = "OldLayoutName"; },
       [](const fs::path& d, const Played&, Json& before, Json& after) {
         // The id no longer matches a layout the game knows, so the pieces must find their way
         // into the current one, and the original bytes must stay beside the slot.
         EXPECT_EQ(Pieces(after).size(), Pieces(before).size()) << "the pieces were lost";
         EXPECT_TRUE(fs::exists(d / "SaveFile_0.zsv.damaged")) << "the slot's bytes were not kept aside";
       }},
      {"unknown tile ids", [](Json& doc) {
         Json& tiles = doc["furnitureSaveData"]["value"][0]["members"]["tileSaveData"];
         // Damages every third tile, taking turns: tile 0 gets a bad colour, tile 3 a bad id, tile
         // 6 a colour again. Tiles 0, 15, 30 and so on also get a negative index, so some records
         // have two bad fields at once.
         for (size_t i = 0; i < tiles.size(); i += 3) {
           Json& tile = tiles[i][1];
           tile[i % 2 ? "tileID" : "tileColorIndex"] = 9999;
           if (i % 5 == 0) tile["tileIndex"] = -5;
         }
       },
       [](const fs::path&, const Played& run, Json&, Json& after) {
         EXPECT_NE(run.log.find("show their zone's default style"), std::string::npos);
         // The bad values must be gone from the saved slot as well, not just hidden on screen.
         for (const Json& tile : after["furnitureSaveData"]["value"][0]["members"]["tileSaveData"]) {
           EXPECT_NE(tile[1]["tileID"], 9999);
           EXPECT_NE(tile[1]["tileColorIndex"], 9999);
           EXPECT_NE(tile[1]["tileIndex"], -5);
         }
       }},
      {"a piece without a position", [](Json& doc) {
         // Adds a damaged copy of a real piece, so the original stays and only the copy has no
         // usable position.
         Json piece = Pieces(doc)[1];
         piece["positionToSpawn"]["x"] = "NaN";
         Pieces(doc).push_back(piece);
       },
       [](const fs::path&, const Played& run, Json& before, Json& after) {
         EXPECT_NE(run.log.find("has no position (not a number) and is left out"), std::string::npos);
         // The count before includes the added copy, so losing exactly one means every real piece
         // survived.
         EXPECT_EQ(Pieces(after).size(), Pieces(before).size() - 1);
       }},
      {"a piece of a kind the game does not have", [](Json& doc) {
         Json piece = Pieces(doc)[1];
         piece["furnitureBaseSo"] = "999_Table_FromANewerGame";
         Pieces(doc).push_back(piece);
       },
       [](const fs::path&, const Played&, Json& before, Json& after) {
         // Unlike a piece without a position, one of an unknown kind is kept: the count stays the
         // same and the record is still the last.
         EXPECT_EQ(Pieces(after).size(), Pieces(before).size());
         EXPECT_EQ(Pieces(after).back()["furnitureBaseSo"], "999_Table_FromANewerGame") << "the unknown piece was dropped";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zeve::test::TempDir dir;
    CraftSlot(dir / "d", c.edit);
    // Read after the crafting, so "before" already contains the damage the checks compare against.
    Json before = Document(dir / "d");
    const Played run = RunGame(dir / "d", "--continue --seconds 9");
    ASSERT_EQ(run.rc, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
    // With no debug café placed, the day ends show that the slot's own remaining furniture was
    // enough to open.
    EXPECT_GE(run.DayEnds(), 2) << "the café did not open";
    Json after = Document(dir / "d");
    c.check(dir / "d", run, before, after);
  }
}

// The game's own data damaged: the café in the slot must come through with every piece.
TEST(HostileSlotGameTest, DamagedShippedDataNeverSavesOverTheSlot) {
  struct Case {
    const char* name;
    const char* file;  // under Data/
    const char* bytes;
  };
  // The first file does not parse at all; the second is valid JSON whose components are an object
  // instead of a list, so only a check of its structure can catch it.
  const std::vector<Case> cases = {
      {"an unreadable table template", "Templates/Furniture/Table.json", "{ not json"},
      {"a door template whose components are not a list", "Templates/Furniture/Door.json",
       R"({"name": "Door", "components": {"type": "DoorFurniture"}})"},
  };
  const fs::path source = fs::path(ZEVE_SOURCE_DIR);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zeve::test::TempDir dir;
    const fs::path root = dir / "game";
    fs::create_directories(root);
    // Data is copied so that it can be damaged without touching the source tree. Assets is not
    // changed, so a link is enough.
    fs::copy(source / "Data", root / "Data", fs::copy_options::recursive);
    fs::create_directory_symlink(source / "Assets", root / "Assets");
    std::ofstream(root / "Data" / c.file, std::ios::trunc) << c.bytes;
    CraftSlot(dir / "d", [](Json&) {});
    auto bytes = [&] {
      std::ifstream in(dir / "d" / "SaveFile_0.zsv", std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Taken after CraftSlot, which writes the file anew even when its edit does nothing.
    const std::string before = bytes();
    // The second start shows that the refusal still holds and that the first left nothing behind
    // that would let a save through.
    for (int start = 0; start < 2; ++start) {
      const Played run = RunGame(dir / "d", "--continue --seconds 6", root);
      // Nothing could be kept, so the run fails, saying why.
      ASSERT_EQ(run.rc, 4) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
      EXPECT_NE(run.log.find("every save of this run failed"), std::string::npos);
      EXPECT_NE(run.log.find("is not saved over until the game starts with its data repaired"), std::string::npos)
          << "the refusal is not said";
    }
    // Compares whole files byte by byte, so even a rewrite with the same content in another form
    // would count as a save.
    EXPECT_EQ(bytes(), before) << "the slot was written by a game missing part of its data";
  }
}

// A café saved by a newer game is neither played nor replaced by --continue.
TEST(HostileSlotGameTest, ContinueRefusesASlotFromANewerGame) {
  zeve::test::TempDir dir;
  // Only the version is changed; the rest of the slot is playable, so a refusal can come from
  // nothing else.
  CraftSlot(dir / "d", [](Json& doc) { doc["Save.SaveSystem-saveVersion"]["value"] = "99.0"; });
  auto bytes = [&] {
    std::ifstream in(dir / "d" / "SaveFile_0.zsv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  const Played run = RunGame(dir / "d", "--continue --seconds 6");
  EXPECT_EQ(run.rc, 4) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
  EXPECT_NE(run.log.find("was saved by a newer Zeve; it is not played"), std::string::npos);
  // Beginning a new café here would put it in the place of the newer one, so the log must not
  // mention it and the bytes must be the same afterwards.
  EXPECT_EQ(run.log.find("starting a new one"), std::string::npos);
  EXPECT_EQ(bytes(), before);
}

}  // namespace
