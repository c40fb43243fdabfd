// Where the café stands: the weighted customer draw, the character a chat viewer asks for, and
// the saved location with its fallback.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Save/SaveKeys.h"
#include "support/TempDir.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

namespace {

// Hill's rates are 1, 0, 1 and 2, a total of 4, with the zero-rate Ghost between two entries that
// can be drawn. Crab belongs to Sea alone, which tells a lookup across locations from a draw at
// Hill. Void has a customer set with nothing in it.
const char* kLocationAssets = R"({"assets": [
  {"type": "CharacterDataSO", "name": "Bunny", "fields": {"customerName": "Customer/Bunny", "commandName": ["rabbit"]}},
  {"type": "CharacterDataSO", "name": "Fox", "fields": {"customerName": "Customer/Fox", "commandName": ["лиса"]}},
  {"type": "CharacterDataSO", "name": "Bear", "fields": {"customerName": "Customer/Bear"}},
  {"type": "CharacterDataSO", "name": "Crab", "fields": {"customerName": "Customer/Crab", "commandName": ["Mr. Pinch"]}},
  {"type": "CharacterDataSO", "name": "Ghost", "fields": {"customerName": "Customer/Ghost"}},
  {"type": "CustomerSetSO", "name": "HillSet", "fields": {"customerList": [
    {"characterData": "Bunny", "rate": 1}, {"characterData": "Ghost", "rate": 0},
    {"characterData": "Fox", "rate": 1}, {"characterData": "Bear", "rate": 2}]}},
  {"type": "CustomerSetSO", "name": "SeaSet", "fields": {"customerList": [{"characterData": "Crab", "rate": 1}]}},
  {"type": "CustomerSetSO", "name": "EmptySet", "fields": {"customerList": []}},
  {"type": "LocationDataSO", "name": "Hill", "fields": {"locationName": "Hill", "customerSetSO": "HillSet"}},
  {"type": "LocationDataSO", "name": "Sea", "fields": {"locationName": "Sea", "customerSetSO": "SeaSet"}},
  {"type": "LocationDataSO", "name": "Void", "fields": {"locationName": "Void", "customerSetSO": "EmptySet"}}
]})";

// One run of the game with a LocationManager standing at Hill. The slot, the texts and the assets
// are prepared before save.Start, so the manager finds them when it wakes.
class LocationWorld {
 public:
  // savedLocation: written into the current slot (of this version) before the run starts.
  explicit LocationWorld(const std::string& savedLocation = "") {
    if (!savedLocation.empty()) {
      zeve::zsv::SaveSettings file(Save::SaveSystem::GetSaveFileName(Save::SaveSystem::Slot), "tulipbox");
      // The cached copy is dropped before writing, so nothing left by an earlier run gets in, and
      // dropped again after storing, so the run has to read the stored slot.
      zeve::ZSV::RemoveCachedFile(file);
      zeve::ZSV::Save(Save::SaveKeys::SaveVersionKey(), std::string("1.0"), file);
      zeve::ZSV::Save(Save::SaveKeys::kCurrentLocation, savedLocation, file);
      zeve::ZSV::StoreCachedFile(file);
      zeve::ZSV::RemoveCachedFile(file);
    }
    std::ofstream(texts / "en.json") << R"({"code": "en", "terms": {"Customer/Bunny": "Bunny", "Customer/Fox": "Fox",
      "Customer/Bear": "Bear", "Customer/Crab": "Crab", "Customer/Ghost": "Ghost"}})";
    zeve::Localization::LoadFrom(texts.path());
    EXPECT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(kLocationAssets)), 0);
    save.Start([this] {
      zeve::GameObject& go = save.world.Create("LocationManager");
      // The object stays inactive while the component is added and filled in, so the manager first
      // wakes at SetActive(true), with its location list and starting location already set.
      go.SetActive(false);
      locations = &go.AddComponent<LocationManager>();
      locations->allLocationDataSo = {Find("Hill"), Find("Sea"), Find("Void")};
      locations->currentLocation = Find("Hill");  // the starting location
      go.SetActive(true);
    });
  }
  static LocationDataSO* Find(const std::string& name) { return zeve::AssetDatabase::Find<LocationDataSO>(name); }
  static CharacterDataSO* Character(const std::string& name) {
    return zeve::AssetDatabase::Find<CharacterDataSO>(name);
  }

  // Declared before save, so the folder is removed only after the world has been destroyed.
  zeve::test::TempDir texts;
  savetest::SaveWorld save;
  LocationManager* locations = nullptr;
};

TEST(LocationManagerTest, WeightedDrawFollowsTheRates) {
  LocationWorld w;
  // A fixed seed makes the counts repeatable. Of 4000 draws Bear should get about 2000 and Bunny
  // and Fox about 1000 each, with a tolerance of 200 either way.
  zeve::Random::Seed(7);
  std::map<std::string, int> counts;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    CharacterDataSO* c = w.locations->RandomCharacterData();
    ASSERT_NE(c, nullptr);
    ++counts[c->name()];
  }
  EXPECT_EQ(w.locations->totalWeight, 4.0f);
  EXPECT_NEAR(counts["Bear"], kDraws / 2, kDraws / 20) << "rates 1, 1 and 2: the third about half the time";
  EXPECT_NEAR(counts["Bunny"], kDraws / 4, kDraws / 20);
  EXPECT_NEAR(counts["Fox"], kDraws / 4, kDraws / 20);
  EXPECT_EQ(counts["Ghost"], 0) << "a rate of 0 is only hit on the exact start of its span";
}

// The rates are laid end to end and the point is measured from the start; an entry owns its span
// including the far end. With rates 1, 1 and 2, point 1 is still Bunny, 1.5 is Fox, and everything
// past 2 up to 4 is Bear.
TEST(LocationManagerTest, DrawPointsFallOnTheirEntries) {
  LocationWorld w;
  auto list = [&](std::vector<float> rates) {
    // Names repeat every three entries, so the six-rate list at the end of the test also finishes
    // on Bear.
    const char* names[] = {"Bunny", "Fox", "Bear"};
    std::vector<CustomerRate> out;
    for (size_t i = 0; i < rates.size(); ++i) out.push_back({w.Character(names[i % 3]), rates[i]});
    return out;
  };
  struct Case {
    std::vector<float> rates;
    float point;
    const char* character;
  };
  // A zero-rate entry has no width: with 1, 0, 1 the point 1 goes to Bunny and 1.01 straight to
  // Bear. It can still win at point 0 when it comes first, as in the rows starting with 0. An
  // empty list gives null.
  const Case cases[] = {
      {{1, 1, 2}, 0, "Bunny"},   {{1, 1, 2}, 1, "Bunny"},   {{1, 1, 2}, 1.5f, "Fox"},
      {{1, 1, 2}, 2.01f, "Bear"}, {{1, 1, 2}, 4, "Bear"},    {{0, 1}, 0, "Bunny"},
      {{1, 0, 1}, 1.01f, "Bear"},  {{1, 0, 1}, 1, "Bunny"},   {{0, 0}, 0, "Bunny"},
      {{}, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rates " << c.rates.size() << " at " << c.point);
    float point = c.point;
    EXPECT_EQ(LocationManager::PickAt(list(c.rates), point), c.character ? w.Character(c.character) : nullptr);
  }
  // The very top of a range whose running subtraction rounds past the last rate.
  const std::vector<float> rates = {0.62f, 1.37f, 0.47f, 2.59f, 1.04f, 2.58f};
  // Summed as floats in list order. Taking the rates off again one by one rounds differently, so
  // what remains at the end may be slightly more than the last rate; the last entry must be given
  // then, not null.
  float total = 0;
  for (float r : rates) total += r;
  EXPECT_EQ(LocationManager::PickAt(list(rates), total), w.Character("Bear"));
}

TEST(LocationManagerTest, DrawWithoutCustomersLogsAndGivesNone) {
  LocationWorld w;
  // Two ways to have nobody to draw: a location whose list is empty, and a name that no location
  // asset carries, which leaves currentLocation unset.
  for (const char* where : {"Void", ""}) {
    SCOPED_TRACE(where);
    w.locations->currentLocation = w.Find(where);
    zeve::LogCapture log;
    EXPECT_EQ(w.locations->RandomCharacterData(), nullptr);
    EXPECT_TRUE(log.Contains("Random character failed"));
  }
}

// A typed name is compared with both the customer's name and its command names, ignoring case,
// outer spaces and the dot of "Mr. Pinch". Cyrillic letters count here, so "лиса" finds Fox. A
// name nobody has still yields a customer, never null.
TEST(LocationManagerTest, ViewerCharacterLookup) {
  LocationWorld w;
  struct Case {
    const char* typed;
    const char* character;  // null: a random customer of the current location
  };
  const Case cases[] = {
      {"fox", "Fox"},         {"Fox", "Fox"},          {"  FOX ", "Fox"},        {"rabbit", "Bunny"},
      {"RABBIT", "Bunny"},    {"лиса", "Fox"},         {"crab", "Crab"},         {"mr pinch", "Crab"},
      {"MR. PINCH", "Crab"},  {"nobody", nullptr},     {"", nullptr},            {"ゴースト", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CharacterDataSO* got = w.locations->GetCharacterData(c.typed);
    ASSERT_NE(got, nullptr);
    if (c.character) {
      EXPECT_EQ(got, w.Character(c.character)) << "found in any location, the café standing at Hill";
    } else {
      // The draw may give Bunny, Fox or Bear, so the test rules out the two that cannot come: Crab
      // is not in Hill's list and Ghost has rate 0.
      EXPECT_NE(got, w.Character("Crab")) << "a random customer of the current location";
      EXPECT_NE(got, w.Character("Ghost"));
    }
  }
}

TEST(LocationManagerTest, SavedLocationAndItsFallback) {
  LocationWorld w;
  Save::SaveSystem& saves = *w.save.saves;
  w.locations->SetCurrentLocationNoTransition(w.Find("Sea"));
  w.locations->Save(false);
  EXPECT_EQ(saves.LoadData<std::string>(Save::SaveKeys::kCurrentLocation, ""), "Sea");

  struct Case {
    const char* stored;  // null: the key is missing
    const char* location;
    bool warned;
  };
  // Hill is both the starting location and the first in the list; an unknown, empty or missing
  // name must end there with a warning.
  const Case cases[] = {{"Sea", "Sea", false}, {"Moon", "Hill", true}, {"", "Hill", true}, {nullptr, "Hill", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    saves.SetNewSave();  // an empty file in memory
    if (c.stored) saves.SaveData(Save::SaveKeys::kCurrentLocation, std::string(c.stored));
    // Starting from Sea makes the fallback visible: a Load that left the location alone would fail
    // the three Hill rows.
    w.locations->currentLocation = w.Find("Sea");
    zeve::LogCapture log;
    w.locations->Load();
    EXPECT_EQ(w.locations->currentLocation.get(), w.Find(c.location));
    EXPECT_EQ(log.Contains("Can't Found currentLocation"), c.warned);
  }
  saves.SetNewSave();
  // The key holds a string in normal use, so a stored number must make Load throw instead of
  // quietly falling back to Hill.
  saves.SaveData(Save::SaveKeys::kCurrentLocation, 42);
  EXPECT_ANY_THROW(w.locations->Load()) << "a key of another type goes to the save system's fallback";
}

}  // namespace

namespace {

TEST(LocationManagerTest, ResetGoesBackToTheSlotsSavedLocation) {
  for (const char* saved : {"", "Void"}) {
    SCOPED_TRACE(saved);
    // Void differs from both the starting Hill and the Sea set below, so ending there proves that
    // the name came from the slot. With no save written, the café has to stay at Sea.
    LocationWorld w(saved);
    w.locations->currentLocation = w.Find("Sea");  // the new-game page moved the café
    w.locations->ResetCurrentLocation();
    EXPECT_EQ(w.locations->currentLocation.get(), w.Find(*saved ? saved : "Sea"))
        << "without a save of this version nothing changes";
  }
}

}  // namespace
