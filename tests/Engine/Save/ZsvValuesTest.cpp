// Every value type survives a save, a store to disk and a fresh read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Save/ZSV.h"
#include "support/TestWorld.h"
#include "tests/Engine/Save/ZsvTestTypes.h"

using namespace zsvtest;
using zeve::DateTime;
using zeve::ZSV;
using zeve::zsv::SaveSettings;

namespace {

// Sends values through the save system and back, using the small asset registry and record types
// from ZsvTestTypes.h. A value is saved, stored to disk, dropped from memory and loaded again, so
// what is compared comes from the file's text. Other tests place hand-made entries in the file to
// see which bad values throw, which are clamped and which are skipped with a warning. The asset
// registries are shared by all tests and loading writes into them, so they are reset before each
// one.
class ZsvValuesTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    zeve::Paths::SetSaveDir(dir.path());
    ResetAssets();
  }
  // Store, forget the memory copy and read the file again, as a restart would.
  void Reopen() {
    // The store must come first: dropping the memory copy before it would lose everything saved so
    // far.
    ZSV::StoreCachedFile(file);
    ZSV::RemoveCachedFile(file);
    ZSV::CacheFile(file);
  }
  const zeve::test::TempDir& dir = folder();
  SaveSettings file{"SaveFile_0.zsv", "tulipbox"};
};

// One value's save and its check, kept apart because all saves run before the file is reopened and
// all checks after it. The cases share one file and one registry, so a case must not change asset
// members that another one checks.
struct Case {
  const char* name;
  std::function<void(const SaveSettings&)> save;
  std::function<void(const SaveSettings&)> check;
};

// Builds a case for a type that can be compared with ==. The lambdas copy the value, since they
// run after this function has returned. Loading falls back to T{}, so a lost key shows as a
// mismatch for any value that differs from T{}.
template <class T>
Case Same(const char* key, T value) {
  return {key, [=](const SaveSettings& f) { ZSV::Save(key, value, f); },
          [=](const SaveSettings& f) { EXPECT_EQ(ZSV::Load(key, T{}, f), value) << key; }};
}

TEST_F(ZsvValuesTest, EveryValueTypeRoundTrips) {
  const DateTime when = DateTime::FromParts(2024, 5, 1, 9, 30, 15);
  // The values aim at the limits of a text format: 0.1f and 1.0 / 3.0 have no exact short decimal
  // form, the long does not fit 32 bits, the string needs escapes and UTF-8, and several maps have
  // keys that are not strings.
  std::vector<Case> cases = {
      Same("bool", true),
      Same("int", -123456),
      Same("intMax", std::numeric_limits<int>::max()),
      Same("long", int64_t{9'000'000'000'123}),
      Same("float", 0.1f),
      Same("double", 1.0 / 3.0),
      Same("string", std::string("Café ☕ \"quoted\"\n")),
      Same("emptyString", std::string()),
      Same("datetime", when),
      Same("enum", Job::Farmer),
      Same("negativeEnum", Tier::Beginner),
      Same("listOfInt", std::vector<int>{3, 1, 2}),
      Same("listOfFloat", std::vector<float>{1.5f, -2.25f}),
      Same("emptyList", std::vector<std::string>{}),
      Same("listOfBool", std::vector<bool>{true, false, true}),
      Same("array", std::array<int, 3>{7, 8, 9}),
      Same("mapIntKey", std::map<int, std::vector<std::string>>{{3, {"a"}}, {1, {"b", "c"}}}),
      Same("mapCellKey", std::map<Cell, Rgba32>{{{1, 2}, {1, 2, 3, 4}}, {{0, 7}, {}}}),
      Same("mapEnumKey", std::map<Tier, std::vector<int>>{{Tier::Beginner, {1}}, {Tier::Extra03, {2, 3}}}),
      Same("pairs", std::vector<std::pair<int64_t, DateTime>>{{42, when}}),
      Same("triples", std::vector<std::tuple<std::string, DateTime, int>>{{"friend", when, 3}}),
      Same("vector3", Vec3{1.5f, -2.0f, 0.25f}),
      Same("quaternion", Quat{0, 0, 0.7071068f, 0.7071068f}),
      Same("color32", Rgba32{255, 128, 0, 64}),
      {"specialFloats",
       [](const SaveSettings& f) {
         // NaN is not equal to itself, so Same cannot compare it. JSON has no number for NaN or
         // infinity either, so these need a form of their own in the file.
         ZSV::Save("specialFloats", std::vector<float>{NAN, INFINITY, -INFINITY}, f);
       },
       [](const SaveSettings& f) {
         auto v = ZSV::Load("specialFloats", std::vector<float>{}, f);
         ASSERT_EQ(v.size(), 3u);
         EXPECT_TRUE(std::isnan(v[0]));
         EXPECT_EQ(v[1], INFINITY);
         EXPECT_EQ(v[2], -INFINITY);
       }},
      {"recordWithRefs",
       [](const SaveSettings& f) {
         Placed p{Kinds()["001_Chair"].get(), {1, 2, 0}, {0, 0, 1, 0}, {9, 8, 7, 6}, &Dishes()["Tea"], Job::Cook};
         ZSV::Save("recordWithRefs", std::vector<Placed>{p, Placed{}}, f);
         // Changed after the save: if the reference had stored members, loading would put the
         // level back to 1 instead of leaving 5.
         Dishes()["Tea"].level = 5;  // a reference carries no members
       },
       [](const SaveSettings& f) {
         auto v = ZSV::Load("recordWithRefs", std::vector<Placed>{}, f);
         ASSERT_EQ(v.size(), 2u);
         EXPECT_EQ(v[0].kind, Kinds()["001_Chair"].get());
         EXPECT_EQ(v[0].dish, &Dishes()["Tea"]);
         EXPECT_EQ(Dishes()["Tea"].level, 5);
         EXPECT_EQ(v[0].position, (Vec3{1, 2, 0}));
         EXPECT_EQ(v[0].job, Job::Cook);
         EXPECT_EQ(v[1], Placed{});  // empty references stay empty
       }},
      {"assetsWithMembers",
       [](const SaveSettings& f) {
         Dishes()["Salad"].level = 4;
         Dishes()["Salad"].isUnlock = true;
         ZSV::Save("assetsWithMembers", std::vector<Dish*>{&Dishes()["Salad"], &Dishes()["Soup"]}, f);
         // Assigning to the map element keeps its address, so pointers to Salad stay valid. The
         // level falls back to 1 for the load to restore, and the price becomes 99 to show that
         // loading leaves it alone.
         Dishes()["Salad"] = Dish{"Salad", 1, false, 99};  // new game reset, new designer price
       },
       [](const SaveSettings& f) {
         // Loading has a side effect here: it finds each dish by name and writes its saved members
         // into the live object. The checks on Dishes() below depend on this call.
         auto v = ZSV::Load("assetsWithMembers", std::vector<Dish*>{}, f);
         ASSERT_EQ(v.size(), 2u);
         EXPECT_EQ(v[0], &Dishes()["Salad"]);  // the live asset itself
         EXPECT_EQ(Dishes()["Salad"].level, 4);
         EXPECT_TRUE(Dishes()["Salad"].isUnlock);
         EXPECT_EQ(Dishes()["Salad"].basePrice, 99);  // not a saved member
       }},
      {"kindsByOwnWriter",
       [](const SaveSettings& f) {
         Kinds()["001_Chair"]->isUnlock = true;
         Kinds()["050_Counter"]->isUnlock = true;
         ZSV::Save("kindsByOwnWriter", std::vector<Kind*>{Kinds()["001_Chair"].get(), Kinds()["050_Counter"].get()}, f);
         // Both flags were true when saved and are cleared now, so a flag that is true after
         // loading was restored from the file.
         Kinds()["001_Chair"]->isUnlock = false;
         Kinds()["050_Counter"]->isUnlock = false;
       },
       [](const SaveSettings& f) {
         auto v = ZSV::Load("kindsByOwnWriter", std::vector<Kind*>{}, f);
         ASSERT_EQ(v.size(), 2u);
         EXPECT_TRUE(Kinds()["001_Chair"]->isUnlock);     // chairs save isUnlock
         EXPECT_FALSE(Kinds()["050_Counter"]->isUnlock);  // counters are identity only
       }},
      {"mapEnumToAssets",
       [](const SaveSettings& f) {
         Dishes()["Cake"].level = 3;
         ZSV::Save("mapEnumToAssets", std::map<Job, std::vector<Dish*>>{{Job::Cook, {&Dishes()["Cake"]}}}, f);
         // Saved at level 3 and reset to 1, so reading 3 later shows that assets inside map values
         // restore their members too.
         Dishes()["Cake"].level = 1;
       },
       [](const SaveSettings& f) {
         auto m = ZSV::Load("mapEnumToAssets", std::map<Job, std::vector<Dish*>>{}, f);
         ASSERT_EQ(m[Job::Cook].size(), 1u);
         EXPECT_EQ(Dishes()["Cake"].level, 3);
       }},
      {"mapAssetKey",
       [](const SaveSettings& f) {
         Dishes()["Pie"].level = 6;
         ZSV::Save("mapAssetKey", std::map<Dish*, int>{{&Dishes()["Pie"], 2}}, f);
         // Saved while the level was 6. It must still be 1 after loading, since an asset used as a
         // key stores just its identity.
         Dishes()["Pie"].level = 1;
       },
       [](const SaveSettings& f) {
         auto m = ZSV::Load("mapAssetKey", std::map<Dish*, int>{}, f);
         EXPECT_EQ(m[&Dishes()["Pie"]], 2);
         EXPECT_EQ(Dishes()["Pie"].level, 1);  // a key is identity only
       }},
  };
  // All saves go into one file before it is reopened, so each case is also read back from among
  // all the others.
  for (auto& c : cases) c.save(file);
  Reopen();
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(file);
  }
}

TEST_F(ZsvValuesTest, MissingKeyLeavesValueAndKeysKeepTheirOrder) {
  ZSV::Save("b", 1, file);
  ZSV::Save("a", 2, file);
  // The expected order is b, a: neither sorted nor by latest write, but by when each key was first
  // saved.
  ZSV::Save("b", 3, file);  // rewriting keeps its place
  Reopen();
  int value = 77;
  EXPECT_FALSE(ZSV::LoadInto("missing", value, file));
  EXPECT_EQ(value, 77);
  EXPECT_EQ(ZSV::Load("missing", std::string("dflt"), file), "dflt");
  EXPECT_EQ(ZSV::GetKeys(file), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(ZSV::KeyExists("a", file));
  EXPECT_TRUE(ZSV::DeleteKey("a", file));
  EXPECT_FALSE(ZSV::KeyExists("a", file));
}

// What a stored value cannot become: each must be reported, never crash or half-load.
TEST_F(ZsvValuesTest, WrongTypesAndBadValuesThrowSaveError) {
  ZSV::Save("int", 5, file);
  ZSV::Save("list", std::vector<int>{1, 2}, file);
  // 1 << 40 is 1,099,511,627,776, more than an int holds. The entry is stored as a long, and
  // reading it as an int is refused by type, whatever its value.
  ZSV::Save("big", int64_t{1} << 40, file);
  // SetEntry stores the JSON as given, so an entry can hold what Save would not write. Job is
  // declared with the range 0 to 2, so 9 names no job.
  ZSV::SetEntry("enum", zeve::zsv::Json{{"type", "enum:Job"}, {"value", 9}}, file);
  ZSV::SetEntry("broken", zeve::zsv::Json{{"value", 1}}, file);
  ZSV::SetEntry("badRecord", zeve::zsv::Json{{"type", "record:Vector3"}, {"value", {{"x", "left"}}}}, file);
  // 1e300 is a valid double but far above the largest float, about 3.4e38.
  ZSV::SetEntry("hugeFloat", zeve::zsv::Json{{"type", "float"}, {"value", 1e300}}, file);
  ZSV::SetEntry("farDate", zeve::zsv::Json{{"type", "datetime"}, {"value", std::numeric_limits<int64_t>::max()}}, file);
  ZSV::SetEntry("negativeDate", zeve::zsv::Json{{"type", "datetime"}, {"value", -1}}, file);
  Reopen();
  struct Bad {
    const char* name;
    std::function<void()> load;
    const char* message;
  };
  std::vector<Bad> bad = {
      {"int as string", [&] { ZSV::Load("int", std::string(), file); }, "holds int, not string"},
      {"list as int", [&] { ZSV::Load("list", 0, file); }, "holds list<int>, not int"},
      {"long as int", [&] { ZSV::Load("big", 0, file); }, "holds long, not int"},
      {"enum out of range", [&] { ZSV::Load("enum", Job::Waiter, file); }, "out of range for Job"},
      {"entry without type", [&] { ZSV::Load("broken", 0, file); }, "is damaged"},
      {"member of wrong type", [&] { ZSV::Load("badRecord", Vec3{}, file); }, "x: expected a number"},
      {"float out of range", [&] { ZSV::Load("hugeFloat", 0.0f, file); }, "out of range"},
      {"date past year 9999", [&] { ZSV::Load("farDate", DateTime{}, file); }, "date out of range"},
      {"date before year 1", [&] { ZSV::Load("negativeDate", DateTime{}, file); }, "date out of range"},
  };
  for (auto& b : bad) {
    SCOPED_TRACE(b.name);
    // Caught by hand rather than with EXPECT_THROW, because the message has to be checked as well.
    // An exception of another type is not caught here and fails the test.
    try {
      b.load();
      ADD_FAILURE() << "no error";
    } catch (const zeve::zsv::SaveError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

// An asset the game no longer has drops what it names (a listed asset, a record whose identity it
// is) but only clears a record's other members.
TEST_F(ZsvValuesTest, UnknownAssetsAreSkippedWithAWarning) {
  Dishes()["Gone"] = Dish{"Gone"};
  auto goneKind = std::make_unique<Chair>();
  goneKind->name = "GoneKind";
  // The map owns the object; this pointer is valid until GoneKind is erased below and is not used
  // after that.
  Kind* gone = Kinds().emplace("GoneKind", std::move(goneKind)).first->second.get();
  ZSV::Save("dishes", std::vector<Dish*>{&Dishes()["Gone"], &Dishes()["Soup"]}, file);
  // Three records: one with an unknown dish but no kind, one whose kind will be unknown, and one
  // that is empty.
  ZSV::Save("placed", std::vector<Placed>{{nullptr, {1, 2, 3}, {}, {}, &Dishes()["Gone"], Job::Cook}, {gone, {}, {}, {}, nullptr, Job::Cook}, Placed{}}, file);
  ZSV::Save("one", &Dishes()["Gone"], file);
  Reopen();
  // Erased after the file is reopened but before any load, because names are looked up when a
  // value is loaded.
  Dishes().erase("Gone");  // removed from the game since
  Kinds().erase("GoneKind");
  zeve::LogCapture log;
  EXPECT_EQ(ZSV::Load("dishes", std::vector<Dish*>{}, file), (std::vector<Dish*>{&Dishes()["Soup"]}));
  const std::vector<Placed> placed = ZSV::Load("placed", std::vector<Placed>{}, file);
  ASSERT_EQ(placed.size(), 2u) << "the piece of an unknown kind is dropped";
  EXPECT_EQ(placed[0], (Placed{nullptr, {1, 2, 3}, {}, {}, nullptr, Job::Cook})) << "an unknown dish is cleared, the rest kept";
  // The second of the three saved records was dropped, so the empty third one moves up to index 1.
  EXPECT_EQ(placed[1], Placed{});
  EXPECT_TRUE(log.Contains("Placed.dish named that asset; it is cleared"));
  Dish* keep = &Dishes()["Salad"];
  // An entry naming an unknown asset acts like a missing key: the call returns false and the
  // caller's pointer stays as it was.
  EXPECT_FALSE(ZSV::LoadInto("one", keep, file));
  EXPECT_EQ(keep, &Dishes()["Salad"]);
  // Gone is named in the list, in the first record and under "one". GoneKind begins with the same
  // text, so the search counts it as well: 3 + 1 = 4.
  EXPECT_EQ(log.Count("does not have, skipped: Gone"), 4) << "three dishes and the kind";
}

}  // namespace

// A whole number too large for its stored type (a hostile or damaged file) is read as the
// type's limit, once warned per key, instead of failing the whole load over one value.
TEST_F(ZsvValuesTest, NumbersBeyondTheirTypeAreReadAsItsLimit) {
  using zeve::zsv::Json;
  // Widened to 64 bits before adding, since INT32_MAX + 1 would overflow an int. The results,
  // 2147483648 and -2147483649, each lie one step outside the range.
  const int64_t over = int64_t{INT32_MAX} + 1, under = int64_t{INT32_MIN} - 1;
  // The entry claims to be an int, so its type matches the request and the value is clamped. A
  // number stored as a long and read as an int throws instead.
  ZSV::SetEntry("int", Json{{"type", "int"}, {"value", over}}, file);
  ZSV::SetEntry("short", Json{{"type", "short"}, {"value", under}}, file);
  ZSV::SetEntry("list", Json{{"type", "list<int>"}, {"value", {1, over, under}}}, file);
  // A map is stored as an array of [key, value] pairs. Here the key is too large and the list
  // inside holds a number too small, so both levels must clamp.
  ZSV::SetEntry("map", Json{{"type", "map<int,list<int>>"}, {"value", Json::array({Json::array({over, Json::array({under})})})}}, file);
  ZSV::SetEntry("cell", Json{{"type", "record:Cell"}, {"value", {{"x", over}, {"y", 2}}}}, file);
  ZSV::SetEntry("long", Json{{"type", "long"}, {"value", over}}, file);
  ZSV::SetEntry("fine", Json{{"type", "int"}, {"value", -7}}, file);
  // Started before the file is reopened, so a warning is counted whether it comes from rereading
  // or from a load.
  zeve::LogCapture log;
  Reopen();
  EXPECT_EQ(ZSV::Load("int", 0, file), INT32_MAX);
  EXPECT_EQ(ZSV::Load("short", int16_t{0}, file), INT16_MIN);
  EXPECT_EQ(ZSV::Load("list", std::vector<int>{}, file), (std::vector<int>{1, INT32_MAX, INT32_MIN}));
  EXPECT_EQ(ZSV::Load("map", std::map<int, std::vector<int>>{}, file), (std::map<int, std::vector<int>>{{INT32_MAX, {INT32_MIN}}}));
  EXPECT_EQ(ZSV::Load("cell", Cell{}, file).x, INT32_MAX);
  EXPECT_EQ(ZSV::Load("long", int64_t{0}, file), over) << "a long holds it";
  EXPECT_EQ(ZSV::Load("fine", 0, file), -7);
  // The quotes belong to the search text, so a key matches by its whole name. The list and the map
  // each hold two numbers out of range but still warn once.
  for (const char* key : {"\"int\"", "\"short\"", "\"list\"", "\"map\"", "\"cell\""})
    EXPECT_EQ(log.Count(std::string("Key ") + key + " held a number too large"), 1) << key;
  // Five in all, so neither the long, which has room for the number, nor the ordinary int caused a
  // warning.
  EXPECT_EQ(log.Count("held a number too large"), 5);
}
