/*
 * Checks the designer asset database from JSON text to typed, linked objects. Three small asset
 * types, one derived from another, are registered, written as files or parsed from strings,
 * loaded, and looked up by name and type. Loading returns a count of problems, and the tests pair
 * that count with the logged text and with what is still usable afterwards. References hold names
 * and are looked up in the current database, which is why they survive reloads. The database is
 * shared static state, so pointers taken from it last only until the next load or clear.
 */
#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/OrderedMap.h"
#include "support/TestWorld.h"

using zeve::AssetDatabase;
using zeve::DataAssetRef;
using zeve::LogCapture;

namespace data_test {

enum class Shelf { Dry, Cold, Frozen };
// An enum value is written as its string. With this macro a string missing from the list reads as
// the first pair, here Dry, without an exception.
NLOHMANN_JSON_SERIALIZE_ENUM(Shelf, {{Shelf::Dry, "Dry"}, {Shelf::Cold, "Cold"}, {Shelf::Frozen, "Frozen"}})

class DataTestIngredient : public zeve::DataAsset {
 public:
  // The default differs from the prices in the test files, so a price of 5 shows that the field
  // was not read.
  int price = 5;
  bool isUnlock = false;
  Shelf shelf = Shelf::Dry;
  // Only the fields listed here are read from the file and put back by a reset. A new member left
  // out of the list keeps whatever the running game gave it.
  ZEVE_ASSET_FIELDS(price, isUnlock, shelf)
};
ZEVE_REGISTER_ASSET(DataTestIngredient);

class DataTestDish : public zeve::DataAsset {
 public:
  int level = 1;
  DataAssetRef<DataTestIngredient> mainIngredient;
  std::vector<DataAssetRef<DataTestIngredient>> extras;
  // Written in JSON as a list of key and value objects, because a key is itself a reference and
  // the designer's order is kept.
  zeve::OrderedMap<DataAssetRef<DataTestIngredient>, int> amounts;
  int timesServed = 0;  // live only, not designer data
  ZEVE_ASSET_FIELDS(level, mainIngredient, extras, amounts)
};
ZEVE_REGISTER_ASSET(DataTestDish);

class DataTestSpecialDish : public DataTestDish {
 public:
  float spice = 0.5f;
  // Naming the base brings its listed fields along, so a special dish also reads level from its
  // file and gets it back on a reset.
  ZEVE_ASSET_FIELDS_WITH_BASE(DataTestDish, spice)
};
ZEVE_REGISTER_ASSET(DataTestSpecialDish);

}  // namespace data_test

namespace {
using namespace data_test;

// Files are written under Data/Assets, and that folder appears only with the first Write. The
// missing-folder test relies on this by writing nothing.
class AssetDatabaseTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override { ResourceFolder(); }
  void Write(const std::string& relative, const std::string& text) { WriteResource("Data/Assets/" + relative, text); }
};

// Flour leaves out isUnlock on purpose: the reset test needs a field that falls back to its
// default and not to a file value.
const char* kPantry = R"({"assets": [
  {"type": "DataTestIngredient", "name": "Flour", "fields": {"price": 3, "shelf": "Dry"}},
  {"type": "DataTestIngredient", "name": "Milk", "fields": {"price": 4, "isUnlock": true, "shelf": "Cold"}}
]})";

// A file may hold one asset directly, without the "assets" list. The null in extras is a valid
// empty reference, not an error.
const char* kPancake = R"({"type": "DataTestDish", "name": "Pancake", "fields": {
  "level": 2, "mainIngredient": "Flour", "extras": ["Milk", null],
  "amounts": [{"key": "Flour", "value": 2}, {"key": "Milk", "value": 1}]}})";

TEST_F(AssetDatabaseTest, LoadsNestedFoldersAndLooksUpByType) {
  Write("Food/pantry.json", kPantry);
  Write("Food/Dishes/pancake.json", kPancake);
  Write("Food/Dishes/crepe.json", R"({"type": "DataTestSpecialDish", "name": "Crepe", "fields": {"spice": 2}})");
  Write("Food/readme.txt", "not an asset");
  ASSERT_EQ(AssetDatabase::LoadAll(), 0);
  // Flour, Milk, Pancake and Crepe. The text file is passed over and does not count as a problem.
  EXPECT_EQ(AssetDatabase::Count(), 4u);

  DataTestIngredient* milk = AssetDatabase::Get<DataTestIngredient>("Milk");
  ASSERT_NE(milk, nullptr);
  EXPECT_EQ(milk->name(), "Milk");
  EXPECT_EQ(milk->typeName(), "DataTestIngredient");
  EXPECT_EQ(milk->price, 4);
  EXPECT_TRUE(milk->isUnlock);
  EXPECT_EQ(milk->shelf, Shelf::Cold);

  // Kinds are found through their base type; load order is file path, then position.
  std::vector<DataTestDish*> dishes = AssetDatabase::All<DataTestDish>();
  ASSERT_EQ(dishes.size(), 2u);
  // The path Food/Dishes/crepe.json sorts before Food/Dishes/pancake.json, although Pancake was
  // written to disk first.
  EXPECT_EQ(dishes[0]->name(), "Crepe");
  EXPECT_EQ(dishes[1]->name(), "Pancake");
  EXPECT_FLOAT_EQ(AssetDatabase::Get<DataTestSpecialDish>("Crepe")->spice, 2.0f);
  EXPECT_EQ(AssetDatabase::All<DataTestSpecialDish>().size(), 1u);

  // Find is for names that may be absent and stays silent. Get logs why it returns null, and for a
  // name held by another type it says which type that is.
  LogCapture log;
  EXPECT_EQ(AssetDatabase::Find<DataTestDish>("Nope"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(AssetDatabase::Get<DataTestDish>("Milk"), nullptr);
  EXPECT_TRUE(log.Contains("'Milk' is a DataTestIngredient"));
  EXPECT_EQ(AssetDatabase::Get<DataTestDish>("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("No asset named 'Nope'"));
}

// pancake.json sorts before pantry.json, so the dish is read before its ingredients exist.
// References therefore can't be settled while their own file is being read.
TEST_F(AssetDatabaseTest, ReferencesResolveByName) {
  Write("pantry.json", kPantry);
  Write("pancake.json", kPancake);
  ASSERT_EQ(AssetDatabase::LoadAll(), 0);
  auto* pancake = AssetDatabase::Get<DataTestDish>("Pancake");
  auto* flour = AssetDatabase::Get<DataTestIngredient>("Flour");
  auto* milk = AssetDatabase::Get<DataTestIngredient>("Milk");
  ASSERT_TRUE(pancake && flour && milk);
  EXPECT_EQ(pancake->mainIngredient.get(), flour);
  ASSERT_EQ(pancake->extras.size(), 2u);
  EXPECT_EQ(pancake->extras[0].get(), milk);
  // A null entry keeps its place in the list, so the positions of its neighbours match the file.
  EXPECT_TRUE(pancake->extras[1].empty());
  EXPECT_FALSE(pancake->extras[1]);
  ASSERT_EQ(pancake->amounts.size(), 2u);
  EXPECT_EQ(pancake->amounts.entries()[0].key.get(), flour);
  // Find on the map returns a pointer to the value. The key is built from a pointer here and still
  // matches the key read from a name.
  EXPECT_EQ(*pancake->amounts.Find(DataAssetRef<DataTestIngredient>(milk)), 1);
}

// Each dish has one bad reference, which gives the count of 3. They cover a missing name, an
// existing asset of the wrong type and a bad map key. The logged path leads to the exact place:
// Stew's first extra is fine, so its error names extras[1].
TEST_F(AssetDatabaseTest, BadReferencesNameTheAssetAndField) {
  Write("pantry.json", kPantry);
  Write("dishes.json", R"({"assets": [
    {"type": "DataTestDish", "name": "Soup", "fields": {"mainIngredient": "Salt"}},
    {"type": "DataTestDish", "name": "Stew", "fields": {"extras": ["Milk", "Soup"]}},
    {"type": "DataTestDish", "name": "Tart", "fields": {"amounts": [{"key": "Butter", "value": 1}]}}
  ]})");
  LogCapture log;
  EXPECT_EQ(AssetDatabase::LoadAll(), 3);
  struct Case {
    const char* asset;
    const char* fragment;
  } cases[] = {
      {"asset 'Soup'", "field 'mainIngredient', names 'Salt', but no asset has that name (wanted a data_test.DataTestIngredient)"},
      {"asset 'Stew'", "field 'extras[1]', names asset 'Soup' (DataTestDish, dishes.json), not a data_test.DataTestIngredient"},
      {"asset 'Tart'", "field 'amounts[0].key', names 'Butter'"},
  };
  for (const Case& c : cases) {
    // Finds the line by its cause and then looks for the asset name in that same line, so two
    // unrelated lines can't pass together.
    int line = log.IndexOf(c.fragment);
    ASSERT_GE(line, 0) << c.fragment << "\n" << log.Text();
    EXPECT_NE(log.Lines()[line].text.find(c.asset), std::string::npos) << log.Lines()[line].text;
    EXPECT_EQ(log.Lines()[line].level, zeve::LogLevel::Error);
  }
  // The rest of the load stands; a bad reference reads null.
  auto* stew = AssetDatabase::Get<DataTestDish>("Stew");
  ASSERT_NE(stew, nullptr);
  EXPECT_EQ(stew->extras[0].get(), AssetDatabase::Get<DataTestIngredient>("Milk"));
  EXPECT_EQ(stew->extras[1].get(), nullptr);
  EXPECT_EQ(AssetDatabase::Get<DataTestDish>("Soup")->mainIngredient.get(), nullptr);
}

// Names are unique across all types, not per type: the second Egg is a dish and is still refused.
// Since a.json sorts before b.json, the ingredient stays.
TEST_F(AssetDatabaseTest, DuplicateNameKeepsTheFirstInPathOrder) {
  Write("a.json", R"({"type": "DataTestIngredient", "name": "Egg", "fields": {"price": 1}})");
  Write("b.json", R"({"type": "DataTestDish", "name": "Egg"})");
  LogCapture log;
  EXPECT_EQ(AssetDatabase::LoadAll(), 1);
  EXPECT_TRUE(log.Contains("b.json: asset name 'Egg' is already used by asset 'Egg' (DataTestIngredient, a.json)"))
      << log.Text();
  EXPECT_EQ(AssetDatabase::Count(), 1u);
  ASSERT_NE(AssetDatabase::Find<DataTestIngredient>("Egg"), nullptr);
  EXPECT_EQ(AssetDatabase::Find<DataTestIngredient>("Egg")->price, 1);
}

TEST_F(AssetDatabaseTest, MalformedDataIsReportedAndSkipped) {
  struct Case {
    const char* file;
    const char* text;
    const char* fragment;
  } cases[] = {
      {"broken.json", R"({"type": "DataTestIngredient", "name": )", "broken.json is not valid JSON"},
      {"empty.json", "", "empty.json is not valid JSON"},
      {"noname.json", R"({"type": "DataTestIngredient", "fields": {}})", "needs a non-empty string \"type\" and \"name\""},
      {"numname.json", R"({"type": "DataTestIngredient", "name": 7})", "needs a non-empty string"},
      {"unknown.json", R"({"type": "Spaceship", "name": "Zed"})", "unknown type 'Spaceship'"},
      {"fields.json", R"({"type": "DataTestIngredient", "name": "Odd", "fields": [1, 2]})", "\"fields\" of asset 'Odd'"},
      {"list.json", R"({"assets": {"type": "DataTestIngredient"}})", "\"assets\" must be a list"},
      {"entry.json", R"({"assets": [42]})", "an asset must be an object"},
  };
  for (const Case& c : cases) Write(c.file, c.text);
  Write("good.json", R"({"type": "DataTestIngredient", "name": "Salt", "fields": {"price": 1}})");
  LogCapture log;
  // Each of the eight files counts as exactly one problem, and none of them stops good.json from
  // loading.
  EXPECT_EQ(AssetDatabase::LoadAll(), static_cast<int>(std::size(cases)));
  for (const Case& c : cases) EXPECT_TRUE(log.Contains(c.fragment)) << c.fragment << "\n" << log.Text();
  // Only Salt is held. Odd had a usable type and name, but a "fields" that is not an object keeps
  // the whole asset out.
  EXPECT_EQ(AssetDatabase::Count(), 1u);
  EXPECT_NE(AssetDatabase::Find<DataTestIngredient>("Salt"), nullptr);
}

// One unreadable field is milder than a malformed asset: it counts as a problem, yet the asset
// loads. The price stays at its default of 5, and isUnlock, which comes after it, is still read.
TEST_F(AssetDatabaseTest, UnreadableFieldKeepsDefaultAndNamesTheAsset) {
  Write("x.json", R"({"type": "DataTestIngredient", "name": "Sugar", "fields": {"price": "cheap", "isUnlock": true}})");
  LogCapture log;
  EXPECT_EQ(AssetDatabase::LoadAll(), 1);
  EXPECT_TRUE(log.Contains("'price' is not readable"));
  EXPECT_TRUE(log.Contains("come from asset 'Sugar'"));
  auto* sugar = AssetDatabase::Get<DataTestIngredient>("Sugar");
  ASSERT_NE(sugar, nullptr);
  EXPECT_EQ(sugar->price, 5);
  EXPECT_TRUE(sugar->isUnlock);
}

TEST_F(AssetDatabaseTest, MissingFolderLoadsNothing) {
  LogCapture log;
  EXPECT_EQ(AssetDatabase::LoadAll(), 0);
  // A missing folder is logged but not counted as a problem, so the load returns 0.
  EXPECT_EQ(AssetDatabase::Count(), 0u);
  EXPECT_TRUE(log.Contains("No asset folder"));
}

// A reset writes into the existing objects, so pointers held by a running game stay valid. Fields
// in the file get the file's value, listed fields absent from it get the type's default, and
// unlisted ones are left alone.
TEST_F(AssetDatabaseTest, ResetPutsDesignerValuesBackAndKeepsIdentity) {
  Write("pantry.json", kPantry);
  Write("pancake.json", kPancake);
  Write("crepe.json", R"({"type": "DataTestSpecialDish", "name": "Crepe", "fields": {"level": 3, "spice": 2}})");
  ASSERT_EQ(AssetDatabase::LoadAll(), 0);
  auto* flour = AssetDatabase::Get<DataTestIngredient>("Flour");
  auto* milk = AssetDatabase::Get<DataTestIngredient>("Milk");
  auto* pancake = AssetDatabase::Get<DataTestDish>("Pancake");
  auto* crepe = AssetDatabase::Get<DataTestSpecialDish>("Crepe");

  // A game in progress: fields the designer set and fields left at their defaults both change.
  flour->price = 99;
  flour->isUnlock = true;  // not in the file: must fall back to the default
  pancake->level = 7;
  pancake->mainIngredient = milk;
  pancake->extras.clear();
  pancake->amounts[DataAssetRef<DataTestIngredient>(milk)] = 50;
  pancake->timesServed = 12;
  crepe->level = 9;
  crepe->spice = 0;

  ASSERT_TRUE(AssetDatabase::ResetToDesigner(*flour));
  EXPECT_EQ(flour->price, 3);
  EXPECT_FALSE(flour->isUnlock);
  EXPECT_EQ(pancake->level, 7);  // only the asked-for asset

  AssetDatabase::ResetAllToDesigner();
  // The same address as before: the asset was refilled, not replaced.
  EXPECT_EQ(AssetDatabase::Get<DataTestDish>("Pancake"), pancake);
  EXPECT_EQ(pancake->name(), "Pancake");
  EXPECT_EQ(pancake->level, 2);
  // The game had pointed this at Milk; the reset brings back the file's Flour.
  EXPECT_EQ(pancake->mainIngredient.get(), flour);
  ASSERT_EQ(pancake->extras.size(), 2u);
  EXPECT_EQ(pancake->extras[0].get(), milk);
  // The live 50 goes back to the file's 1, so the map is restored along with the plain fields.
  EXPECT_EQ(*pancake->amounts.Find(DataAssetRef<DataTestIngredient>(milk)), 1);
  EXPECT_EQ(pancake->timesServed, 12);  // not designer data
  EXPECT_EQ(crepe->level, 3);           // base fields of a kind
  EXPECT_FLOAT_EQ(crepe->spice, 2.0f);
  EXPECT_TRUE(milk->isUnlock);
}

// This asset is built on the stack and was never loaded, so there are no designer values to
// restore. The refusal must leave its fields as they were.
TEST_F(AssetDatabaseTest, ResetOfAnAssetTheDatabaseDoesNotHoldIsRefused) {
  DataTestIngredient stray;
  stray.price = 42;
  LogCapture log;
  EXPECT_FALSE(AssetDatabase::ResetToDesigner(stray));
  EXPECT_TRUE(log.Contains("not an asset loaded by the database"));
  EXPECT_EQ(stray.price, 42);
  EXPECT_EQ(AssetDatabase::DesignerFields(stray), nullptr);
}

TEST_F(AssetDatabaseTest, ReferencesFollowAReloadAndClear) {
  ASSERT_EQ(AssetDatabase::LoadJson(nlohmann::json::parse(kPantry)), 0);
  // One reference is made from a name and the other from a pointer. Both must keep the name,
  // because the objects behind them go away in the reload.
  DataAssetRef<DataTestIngredient> held(std::string("Milk"));
  DataAssetRef<DataTestIngredient> fromPointer(AssetDatabase::Get<DataTestIngredient>("Flour"));
  EXPECT_EQ(held->price, 4);
  EXPECT_EQ(fromPointer.name(), "Flour");

  // The old assets are freed by the reload; the references find the new ones.
  ASSERT_EQ(AssetDatabase::LoadJson(nlohmann::json::parse(
                R"({"assets": [{"type": "DataTestIngredient", "name": "Milk", "fields": {"price": 8}},
                               {"type": "DataTestIngredient", "name": "Flour", "fields": {"price": 9}}]})")),
            0);
  // The new prices of 8 and 9 show that both references reached the new objects and not the freed
  // ones.
  EXPECT_EQ(held->price, 8);
  EXPECT_EQ(fromPointer->price, 9);
  AssetDatabase::Clear();
  // With the database empty, a reference reads as null instead of keeping the last object it
  // found.
  EXPECT_FALSE(held);
  EXPECT_EQ(fromPointer.get(), nullptr);
}

TEST_F(AssetDatabaseTest, AnAssetAddedAtRunTimeJoinsUnlessItWouldBreakTheLoadedOnes) {
  ASSERT_EQ(AssetDatabase::LoadJson(nlohmann::json::parse(kPantry)), 0);
  // Made before any asset has this name. It reads empty for now and must not remember that miss
  // once Waffle is added.
  DataAssetRef<DataTestDish> later(std::string("Waffle"));
  EXPECT_FALSE(later);
  auto* waffle = dynamic_cast<DataTestDish*>(AssetDatabase::Add(
      nlohmann::json::parse(R"({"type": "DataTestDish", "name": "Waffle", "fields": {"level": 4, "mainIngredient": "Milk"}})"),
      "test"));
  ASSERT_TRUE(waffle);
  EXPECT_EQ(later.get(), waffle) << "references made before it find it";
  EXPECT_EQ(waffle->mainIngredient.get(), AssetDatabase::Get<DataTestIngredient>("Milk"));
  // The JSON given to Add becomes the asset's designer values, so a reset returns the level to 4,
  // not to the class default of 1.
  waffle->level = 9;
  EXPECT_TRUE(AssetDatabase::ResetToDesigner(*waffle));
  EXPECT_EQ(waffle->level, 4);

  // Add is stricter than a load. There, a bad field or a missing reference still leaves the asset
  // in place; here either one keeps it out entirely.
  const char* refused[] = {
      R"({"type": "DataTestIngredient", "name": "Flour", "fields": {"price": 1}})",   // a taken name
      R"({"type": "NoSuchType", "name": "Odd"})",
      R"({"type": "DataTestDish", "name": "Bad", "fields": {"level": "high"}})",      // a type error
      R"({"type": "DataTestDish", "name": "Lost", "fields": {"mainIngredient": "Salt"}})",
  };
  for (const char* item : refused) {
    // A new capture for each item, so every refusal has to log a reason of its own.
    LogCapture log;
    EXPECT_EQ(AssetDatabase::Add(nlohmann::json::parse(item), "test"), nullptr) << item;
    EXPECT_GT(log.Lines().size(), 0u) << item;
  }
  EXPECT_EQ(AssetDatabase::Get<DataTestIngredient>("Flour")->price, 3);
  EXPECT_EQ(AssetDatabase::FindAny("Bad"), nullptr);
  EXPECT_EQ(AssetDatabase::FindAny("Lost"), nullptr);
  // The two pantry items and Waffle: the refused ones left nothing behind.
  EXPECT_EQ(AssetDatabase::Count(), 3u);
}

// Four entries give three keys. The second Frozen, with 9, is logged and dropped, so 3 stays, and
// Cold without a value gets 0.
TEST(OrderedMapTest, ReadsInDesignerOrderAndKeepsTheFirstOfARepeatedKey) {
  LogCapture log;
  auto map = nlohmann::json::parse(R"([{"key": "Frozen", "value": 3}, {"key": "Dry", "value": 1},
                                       {"key": "Frozen", "value": 9}, {"key": "Cold"}])")
                 .get<zeve::OrderedMap<Shelf, int>>();
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.entries()[0].key, Shelf::Frozen);
  EXPECT_EQ(map.entries()[1].key, Shelf::Dry);
  EXPECT_EQ(*map.Find(Shelf::Frozen), 3);
  EXPECT_EQ(*map.Find(Shelf::Cold), 0);
  EXPECT_TRUE(log.Contains("repeats the key \"Frozen\""));
  using ShelfMap = zeve::OrderedMap<Shelf, int>;
  // Written out and read back, the map must equal itself, order and enum strings included.
  EXPECT_EQ(nlohmann::json(map).get<ShelfMap>(), map);

  // A plain object, an entry without a key and an entry that is not an object all throw, unlike a
  // missing value or a repeated key.
  for (const char* bad : {R"({"Dry": 1})", R"([{"value": 1}])", R"([3])"})
    EXPECT_THROW(nlohmann::json::parse(bad).get<ShelfMap>(), nlohmann::json::exception) << bad;
}

}  // namespace
