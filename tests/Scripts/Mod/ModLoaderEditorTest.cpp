// Customer mods: a good mod's look joins the customer draw and walks in, duplicates and a second
// load are skipped, and hostile mod folders are each refused with their log line while the
// other mods still load and the game goes on.
#include "Scripts/Mod/ModLoaderEditor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Location/LocationManager.h"
#include "support/TempDir.h"
#include "tests/Scripts/Character/Customer/CustomerWorld.h"

namespace {
namespace fs = std::filesystem;
using zeve::AssetDatabase;
using zeve::LogCapture;

// The fixture mod is only read; tests copy it or link to it and make their changes in a scratch
// folder.
fs::path SampleMod() { return zeve::Paths::ResourceRoot() / "tests/fixtures/Mods/Raccoon.customer"; }

// A scratch Mods folder.
struct Mods {
  Mods() { fs::create_directories(root); }
  // The target may lie several folders deep, as in "A/Raccoon.customer", since missing parents are
  // created first.
  void Sample(const std::string& as) {
    fs::create_directories(root / as);
    fs::copy(SampleMod(), root / as, fs::copy_options::recursive);
  }
  // Replaces a file that is already there, which lets a case start from a working Small mod and
  // then spoil its sprite set. Binary mode keeps the bytes as given.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  // A one-picture mod whose sprite set is `set`.
  void Small(const std::string& pack, const std::string& set) {
    fs::create_directories(root / pack);
    fs::copy_file(SampleMod() / "Idle_0.png", root / pack / "Idle_0.png");
    // The sprite set takes its name from this file, and so does the look when no names text gives
    // a main name.
    Write(pack + "/" + set + ".json", R"({"Idle": {"0": "Idle_0.png"}})");
  }
  zeve::test::TempDir dir;
  // Built from dir, so it has to be declared after it.
  fs::path root = dir / "Mods";
};

// The customer diner with a location whose list holds one look of the game.
struct ModWorld {
  // Assets go in from the inside out: the customer set refers to Fox and the location to the set,
  // so each finds its reference already present. The diner world w is a member and therefore
  // exists before these lines run.
  ModWorld() {
    Add(R"({"type": "CharacterDataSO", "name": "Fox", "fields": {"commandName": ["fox"]}})");
    Add(R"({"type": "CustomerSetSO", "name": "TownCustomers", "fields": {"customerList": [{"characterData": "Fox", "rate": 1}]}})");
    Add(R"({"type": "LocationDataSO", "name": "Town", "fields": {"locationName": "Town", "customerSetSO": "TownCustomers"}})");
    location = &w.world.Create("Location").AddComponent<LocationManager>();
    location->allLocationDataSo = {AssetDatabase::Find<LocationDataSO>("Town")};
    location->currentLocation = AssetDatabase::Find<LocationDataSO>("Town");
    loader = &w.world.Create("Mods").AddComponent<ModLoaderEditor>();
  }
  static void Add(const char* item) { EXPECT_NE(AssetDatabase::Add(nlohmann::json::parse(item), "test"), nullptr) << item; }
  CustomerSetSO& Set() { return *AssetDatabase::Find<CustomerSetSO>("TownCustomers"); }
  // Names in the order the looks were loaded, which the tests compare directly.
  std::vector<std::string> Looks() const {
    std::vector<std::string> out;
    for (const auto& look : loader->characters) out.push_back(look.name());
    return out;
  }

  customertest::CustomerWorld w;
  LocationManager* location = nullptr;
  ModLoaderEditor* loader = nullptr;
};

TEST(CustomerMods, AGoodModsLookJoinsTheDrawAndWalksInWearingItsPictures) {
  Mods mods;
  mods.Sample("Raccoon.customer");
  ModWorld m;
  LogCapture log;
  // Loading only fills the loader's own character list. The customer sets change later, when
  // JoinCustomerLists is called.
  m.loader->LoadMod(mods.root);
  ASSERT_EQ(m.Looks(), std::vector<std::string>{"Raccoon"});
  EXPECT_TRUE(log.Contains("✅ Loaded 1 characters from mods."));
  CharacterDataSO* look = m.loader->characters.front().get();
  EXPECT_EQ(look->commandName, (std::vector<std::string>{"raccoon", "coon", "Raccoon"}));
  // The guard turns a look without a sprite set into a failed assertion instead of a crash.
  const zeve::Sprite* still = look->spriteSetAsset() ? look->spriteSetAsset()->GetSprite("Idle", "0") : nullptr;
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->width(), 48);
  EXPECT_EQ(still->height(), 96);
  EXPECT_EQ(still->format(), zeve::Sprite::Format::Png);

  // Called twice on purpose: the set must end with two entries, Fox and Raccoon, not three.
  m.loader->JoinCustomerLists();
  m.loader->JoinCustomerLists();
  ASSERT_EQ(m.Set().customerList.size(), 2u) << "joined once";
  EXPECT_EQ(m.Set().customerList.back().characterData.get(), look);
  EXPECT_EQ(m.location->GetCharacterData("coon"), look) << "a viewer can ask for it by a chat name";

  // Only the mod's look is drawn now: the group's customer walks in wearing it.
  m.Set().customerList.front().rate = 0;
  // A door, a table and a settled room come first, then a group size of exactly one and a pool of
  // one customer. With Fox at rate 0 the draw can only give Raccoon.
  m.w.Put<customertest::DoorFurniture>("121_Door", {0, 0});
  m.w.Table({6, 1});
  m.w.Settle();
  m.w.customers->minCustomerPerGroup = m.w.customers->maxCustomerPerGroup = 1;
  m.w.Pool(1);
  m.w.customers->RandomCustomerToCustomerGroup();
  while (m.w.customers->isActivatingCustomer) m.w.customers->ActivateCustomer();
  ASSERT_FALSE(m.w.board->receiveList.empty());
  CustomerBehavior* customer = m.w.board->receiveList.back()->customerList.front().customer.get();
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(customer->characterData, look);
  bool loaded = false;
  // The callback has to run inside this call, because loaded is checked on the next line without
  // stepping the world.
  look->LoadAssetReference(customer, [&](bool ok) { loaded = ok; });
  EXPECT_TRUE(loaded) << "a mod look's pictures are in memory already";
  m.w.world.Step(3);
}

// Mods are found at any depth below the root, and a look is told apart by its name, not its
// folder. The first Raccoon is kept and the second logs one warning.
TEST(CustomerMods, DuplicatesAreSkippedAndASecondLoadAddsNothing) {
  Mods mods;
  mods.Sample("A/Raccoon.customer");
  mods.Sample("B.customer");  // the same sprite set again
  mods.Small("Deep/er/Otter.customer", "Otter");  // no names text
  ModWorld m;
  LogCapture log;
  m.loader->LoadMod(mods.root);
  EXPECT_EQ(m.Looks(), (std::vector<std::string>{"Raccoon", "Otter"}));
  EXPECT_EQ(log.Count("⚠️ Character 'Raccoon' already loaded. Skipping duplicate."), 1);
  EXPECT_TRUE(log.Contains("⚠️ No JSON file found in Otter.customer"));
  EXPECT_TRUE(m.loader->characters.back()->commandName.empty());
  EXPECT_TRUE(log.Contains("✅ Loaded 2 characters from mods."));

  log.Clear();
  m.loader->LoadMod(mods.root);
  EXPECT_EQ(m.Looks().size(), 2u);
  // Three folders, three warnings: both Raccoons and the Otter are known by now. The closing line
  // still says 2 because it counts the looks held, not those newly added.
  EXPECT_EQ(log.Count("already loaded. Skipping duplicate."), 3);
  EXPECT_TRUE(log.Contains("✅ Loaded 2 characters from mods."));

  // Cleared again so that the missing folder's line cannot be confused with earlier output.
  log.Clear();
  m.loader->LoadMod(mods.root / "none");
  EXPECT_TRUE(log.Contains("❌ Mods folder not found: " + (mods.root / "none").string()));
}

// Each case sets one bad mod beside the good Raccoon and loads both. The pipes have no writer, so
// opening one for reading would block and hang the test; the loader has to check the file type
// before it opens anything.
TEST(CustomerMods, HostileModsAreRefusedWithTheirLineWhileTheOthersLoad) {
  std::string deep;
  // Two hundred arrays inside each other: valid JSON, refused purely for its depth.
  for (int i = 0; i < 200; ++i) deep = "[" + deep + "]";
  struct Case {
    const char* name;
    std::function<void(Mods&)> make;  // builds Bad.customer (or its stand-in)
    std::vector<std::string> lines;   // fragments the log must hold
    // 1 means the bad mod is refused whole and Raccoon stands alone; 2 means only its names were
    // dropped and the look was kept.
    size_t looks;                     // looks loaded with the good mod
  } cases[] = {
      {"a picture path climbing out", [](Mods& m) { m.Small("Bad.customer", "Bad");
         // The path leads to a picture that really exists in the good mod, so the refusal is about
         // leaving the folder, not about a missing file.
         m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "../Good.customer/Idle_0.png"}})"); },
       {"not a file of the mod folder", "❌ Failed to load AssetPack: "}, 1},
      {"an absolute picture path", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "/etc/hostname.png"}})"); },
       {"not a file of the mod folder", "❌ Failed to load AssetPack: "}, 1},
      {"a picture reached through a link", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "pic.png"}})");
         // The link's target is a proper PNG, so only the link itself can be the reason for
         // refusing.
         fs::create_symlink(SampleMod() / "Idle_0.png", m.root / "Bad.customer/pic.png"); },
       {"symbolic link", "❌ Failed to load AssetPack: "}, 1},
      {"a mod folder that is a link", [](Mods& m) { fs::create_directory_symlink(SampleMod(), m.root / "Bad.customer"); },
       {"links are not followed", "❌ Failed to load AssetPack: "}, 1},
      {"a mod that is a plain file", [](Mods& m) { m.Write("Bad.customer", "not a folder"); },
       {"a mod is a folder", "❌ Failed to load AssetPack: "}, 1},
      {"a huge sprite set", [](Mods& m) { m.Write("Bad.customer/Bad.json", "{\"Idle\": {\"0\": \"" + std::string(300000, 'a') + "\"}}"); },
       {"too large", "❌ Failed to load AssetPack: "}, 1},
      {"a deeply nested sprite set", [deep](Mods& m) { m.Write("Bad.customer/Bad.json", deep); },
       {"nested deeper", "❌ Failed to load AssetPack: "}, 1},
      {"a category of the wrong type", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": ["Idle_0.png"]})"); },
       {"is not an object", "❌ Failed to load AssetPack: "}, 1},
      {"a picture of the wrong type", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": 5}})"); },
       {"does not name a picture", "❌ Failed to load AssetPack: "}, 1},
      {"a missing picture", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "none.png"}})"); },
       {"no such file", "❌ Failed to load AssetPack: "}, 1},
      {"a picture that is not a PNG", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "pic.svg"}})");
         m.Write("Bad.customer/pic.svg", "<svg width='9999' height='9999'/>"); },
       {"mod pictures are PNG files", "❌ Failed to load AssetPack: "}, 1},
      {"a picture declaring a huge size", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "pic.png"}})");
         // The explicit length of 29 is needed: without it the string would end at the first zero
         // byte.
         m.Write("Bad.customer/pic.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\0\0\0\0\0", 29)); },
       {"more than the 1024", "❌ Failed to load AssetPack: "}, 1},
      {"a picture that is a pipe", [](Mods& m) { m.Write("Bad.customer/Bad.json", R"({"Idle": {"0": "pic.png"}})");
         ::mkfifo((m.root / "Bad.customer/pic.png").c_str(), 0600); },
       {"not a regular file", "❌ Failed to load AssetPack: "}, 1},
      {"a sprite set that is a pipe", [](Mods& m) { fs::create_directories(m.root / "Bad.customer");
         ::mkfifo((m.root / "Bad.customer/Bad.json").c_str(), 0600); },
       {"not a regular file", "❌ Failed to load AssetPack: "}, 1},
      {"no sprite set", [](Mods& m) { m.Write("Bad.customer/readme.txt", "pictures only"); },
       {"⚠️ No SpriteSetAsset found in Bad.customer"}, 1},
      {"names of the wrong types", [](Mods& m) { m.Small("Bad.customer", "Badger");
         // The sprite set is sound and named Badger, so a names text with wrong types costs only
         // the chat names.
         m.Write("Bad.customer/additionalnames.json", R"({"mainName": 5, "names": "badger"})"); },
       {"⚠️ Failed to parse JSON in Bad.customer"}, 2},
      {"names that are not JSON", [](Mods& m) { m.Small("Bad.customer", "Badger");
         // Same outcome for text that does not parse. The capitals in this file name also show
         // that the names text is found whatever its case.
         m.Write("Bad.customer/AdditionalNames.json", R"({"mainName": "Badger", )"); },
       {"⚠️ Failed to parse JSON in Bad.customer"}, 2},
      {"a look named like one of the game's", [](Mods& m) { m.Small("Bad.customer", "Vixen");
         // The main name replaces the set's name Vixen, and the game already has a Fox. The whole
         // mod is refused, since a second Fox would make lookups by name ambiguous.
         m.Write("Bad.customer/additionalnames.json", R"({"mainName": "Fox", "names": []})"); },
       {"already taken", "❌ Failed to load AssetPack: "}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mods mods;
    mods.Sample("Good.customer");
    // The folders are complete before the world and the log capture start, so the log holds only
    // what loading wrote.
    c.make(mods);
    ModWorld m;
    LogCapture log;
    m.loader->LoadMod(mods.root);
    for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Text();
    EXPECT_EQ(m.loader->characters.size(), c.looks) << log.Text();
    // Looked up in the asset database, not just in the loader's list, so the good mod's look must
    // be registered there too.
    EXPECT_NE(AssetDatabase::Find<CharacterDataSO>("Raccoon"), nullptr);
    if (c.looks == 2) {
      CharacterDataSO* badger = AssetDatabase::Find<CharacterDataSO>("Badger");
      ASSERT_NE(badger, nullptr);
      EXPECT_TRUE(badger->commandName.empty()) << "the names are dropped, the look kept";
    }
    // The game's own look must still be found after every case, above all the one that tried to
    // take its name.
    EXPECT_NE(AssetDatabase::Find<CharacterDataSO>("Fox"), nullptr);
    // Joining and stepping afterwards shows that a refused mod leaves nothing half-built that
    // would break the customer lists or the running world.
    m.loader->JoinCustomerLists();
    m.w.world.Step(2);  // the game goes on
  }
}

}  // namespace
