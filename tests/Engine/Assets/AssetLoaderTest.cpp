/*
 * Runs the asset loader against a temporary resource folder and checks when requests complete, who
 * holds an asset and when it is freed. A request is decoded on a worker thread and its callback
 * runs in a later world step, so most tests load, settle, then look at the result. Holds are
 * counted per key and owner, and the asset leaves memory with the last of them. Two asset types
 * are registered here just to observe the loader: one counts its decodes, the other records the
 * threads it passes through. The remaining tests cover loading without a loader object and the
 * rules for valid keys.
 */
#include "Engine/Assets/AssetLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Engine/Assets/AssetKey.h"
#include "Engine/Assets/JsonAsset.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Paths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TempDir;
using zeve::test::TestWorld;

namespace {

// A type whose decodes are counted, to see how often a file is really read.
struct CountedAsset {
  std::string text;
};
// Atomic because the worker raises it while the test reads it from the main thread.
std::atomic<int> g_decodes{0};

// A type finished on the main thread, like a texture made from decoded pixels.
struct StagedPixels {
  // What the worker hands to the main-thread step. It carries the id of the decoding thread along,
  // so that the finished texture can report both threads.
  std::string bytes;
  std::thread::id decodedOn;
};
struct StagedTexture {
  std::string bytes;
  std::thread::id decodedOn;
  std::thread::id finishedOn;
};

// Used only through its typeid, to ask for a type that has no decoder.
struct NeverRegistered {};

class AssetLoaderTest : public ::testing::Test, public TestWorld {
 protected:
  void SetUp() override {
    ResourceFolder();
    // Starts with the three bytes of a UTF-8 byte-order mark. The last escape ends before the "h"
    // because that is not a hex digit. The CR LF pair is there to show that line ends are left as
    // they are.
    Write("Data/Text/hello.txt", "\xEF\xBB\xBFhello\r\nworld");
    Write("Data/Table.json", R"({"a": 1})");
    Write("Data/Broken.json", R"({"a": )");
    Write("Assets/pic.raw", "pixels");
    // The counter is global and would otherwise carry over from the previous test.
    g_decodes = 0;
    AssetTypes::Register<CountedAsset>("CountedAsset", [](const std::filesystem::path& file, std::string& error) {
      ++g_decodes;
      auto text = TextAsset::Decode(file, error);
      // A null result passes on the failure, with the reason TextAsset::Decode put in error.
      return text ? std::make_unique<CountedAsset>(CountedAsset{text->text}) : nullptr;
    });
    // Registered in two steps: the first function reads the file and produces pixels, the second
    // turns them into the texture. Each notes the thread it runs on.
    AssetTypes::RegisterStaged<StagedTexture, StagedPixels>(
        "StagedTexture",
        [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<StagedPixels> {
          auto text = TextAsset::Decode(file, error);
          if (!text) return nullptr;
          return std::make_unique<StagedPixels>(StagedPixels{text->text, std::this_thread::get_id()});
        },
        [](StagedPixels& pixels, std::string&) {
          return std::make_unique<StagedTexture>(
              StagedTexture{pixels.bytes, pixels.decodedOn, std::this_thread::get_id()});
        });
  }

  void Write(const std::string& rel, const std::string& text) { WriteResource(rel, text); }
  // Lets the worker finish and the next frame hand its results over.
  void Settle(AssetLoader& loader) {
    // Both steps are needed, in this order. WaitIdle only lets the worker finish; the callbacks
    // run during the world step, so stepping first could find nothing to deliver.
    loader.WaitIdle();
    world.Step();
  }

  const TempDir& dir = folder();
  // Only the addresses matter; the values are never read.
  int ownerA = 0, ownerB = 0;  // owners are identities only
};

TEST_F(AssetLoaderTest, TextLoadsOnTheWorkerAndCompletesOnALaterFrame) {
  AssetLoader loader;
  TextAsset* got = nullptr;
  int calls = 0;
  loader.Load<TextAsset>("Data/Text/hello.txt", &ownerA, [&](TextAsset* t) {
    got = t;
    calls++;
  });
  EXPECT_EQ(calls, 0) << "a file not yet in memory never completes inside Load";
  EXPECT_TRUE(loader.IsLoading("Data/Text/hello.txt"));
  Settle(loader);
  ASSERT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->text, "hello\r\nworld") << "the byte-order mark is dropped, the rest kept";
  // A completed load leaves its requester with one hold, which it has to release itself.
  EXPECT_EQ(loader.HoldCount("Data/Text/hello.txt", &ownerA), 1);
  EXPECT_EQ(loader.Find("Data/Text/hello.txt").As<TextAsset>(), got);

  EXPECT_TRUE(loader.Release("Data/Text/hello.txt", &ownerA));
  EXPECT_EQ(loader.ResidentCount(), 0u) << "the last release frees the asset";
  EXPECT_FALSE(loader.Find("Data/Text/hello.txt"));
}

TEST_F(AssetLoaderTest, RequestsInFlightShareOneDecodeAndHoldsCountPerOwner) {
  AssetLoader loader;
  std::vector<CountedAsset*> seen;
  auto keep = [&](CountedAsset* a) { seen.push_back(a); };
  // All three requests are made before the worker's result is delivered, so they join one load.
  // Each still adds its own hold: one for A, two for B.
  loader.Load<CountedAsset>("Data/Text/hello.txt", &ownerA, keep);
  loader.Load<CountedAsset>("Data/Text/hello.txt", &ownerB, keep);
  loader.Load<CountedAsset>("Data/Text/hello.txt", &ownerB, keep);
  Settle(loader);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(g_decodes.load(), 1);
  EXPECT_TRUE(seen[0] && seen[0] == seen[1] && seen[1] == seen[2]);
  EXPECT_EQ(loader.HoldCount("Data/Text/hello.txt", &ownerA), 1);
  EXPECT_EQ(loader.HoldCount("Data/Text/hello.txt", &ownerB), 2);

  // In memory: the next request completes before Load returns.
  bool now = false;
  // This completes at once, yet it also counts as a hold. A now has two, which is the count left
  // after B lets go of everything.
  loader.Load<CountedAsset>("Data/Text/hello.txt", &ownerA, [&](CountedAsset* a) { now = a == seen[0]; });
  EXPECT_TRUE(now);

  loader.ReleaseAll(&ownerB);
  EXPECT_EQ(loader.HoldCount("Data/Text/hello.txt"), 2);
  loader.ReleaseAll(&ownerA);
  EXPECT_EQ(loader.ResidentCount(), 0u);
  EXPECT_EQ(g_decodes.load(), 1);
}

TEST_F(AssetLoaderTest, AMainThreadStepRunsOnTheMainThread) {
  AssetLoader loader;
  StagedTexture* tex = nullptr;
  loader.Load<StagedTexture>("Assets/pic.raw", &ownerA, [&](StagedTexture* t) { tex = t; });
  Settle(loader);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->bytes, "pixels");
  // The decode must run off the main thread and the finishing step on it; the test itself runs on
  // the main thread.
  EXPECT_NE(tex->decodedOn, std::this_thread::get_id());
  EXPECT_EQ(tex->finishedOn, std::this_thread::get_id());
}

TEST_F(AssetLoaderTest, FailuresAreLoggedReportedAsNullAndHoldNothing) {
  AssetLoader loader;
  // Keeps the table in memory as text, so that the "other type" case below asks for the same key
  // as JSON. The empty callback is allowed: a caller may want only the hold.
  loader.Load<TextAsset>("Data/Table.json", &ownerA, {});
  Settle(loader);

  struct Case {
    const char* what;
    std::function<void(AssetLoader::Done)> load;
    // True where the request is refused inside Load, before any file is read. False where the
    // failure is found by the worker and so reported a frame later.
    bool atOnce;
    const char* logged;
  };
  const Case cases[] = {
      {"escaping key", [&](auto d) { loader.Load("Data/../secret.txt", typeid(TextAsset), &ownerB, d); }, true, "\"..\""},
      {"absolute key", [&](auto d) { loader.Load("/etc/hostname", typeid(TextAsset), &ownerB, d); }, true, "relative"},
      {"unknown type", [&](auto d) { loader.Load("Data/Text/hello.txt", typeid(NeverRegistered), &ownerB, d); }, true, "registered"},
      {"other type", [&](auto d) { loader.Load("Data/Table.json", typeid(JsonAsset), &ownerB, d); }, true, "loaded as TextAsset"},
      {"missing file", [&](auto d) { loader.Load("Data/Nope.txt", typeid(TextAsset), &ownerB, d); }, false, "cannot read"},
      {"broken JSON", [&](auto d) { loader.Load("Data/Broken.json", typeid(JsonAsset), &ownerB, d); }, false, "not valid JSON"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a message from an earlier one cannot pass for this one.
    LogCapture log;
    int calls = 0;
    bool gotNull = false;
    c.load([&](AssetHandle h) {
      calls++;
      gotNull = !h;
    });
    EXPECT_EQ(calls, c.atOnce ? 1 : 0) << c.what;
    Settle(loader);
    // Checked again after settling: a request refused at once must not be reported a second time
    // by a later frame.
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_TRUE(gotNull) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what << ": " << log.Text();
  }
  for (const char* key : {"Data/Nope.txt", "Data/Broken.json"}) EXPECT_EQ(loader.HoldCount(key, &ownerB), 0) << key;
  EXPECT_EQ(loader.HoldCount("Data/Table.json", &ownerB), 0);
  EXPECT_EQ(loader.HoldCount("Data/Table.json", &ownerA), 1) << "a refused request leaves the other owner's asset alone";
}

TEST_F(AssetLoaderTest, ReleasingDuringTheLoadWithdrawsThatRequest) {
  AssetLoader loader;
  std::vector<std::string> heard;
  // Makes a callback that notes who was called and whether it got an asset, so one list shows both
  // the results and their order.
  auto note = [&](const char* who) { return [&heard, who](TextAsset* t) { heard.push_back(std::string(who) + (t ? ":ok" : ":null")); }; };

  // Alone: the finished load is dropped and its requester hears null.
  loader.Load<TextAsset>("Data/Text/hello.txt", &ownerA, note("A"));
  // Release returns true although nothing has been delivered yet: a pending request counts as
  // something its owner can let go.
  EXPECT_TRUE(loader.Release("Data/Text/hello.txt", &ownerA));
  Settle(loader);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:null"}));
  EXPECT_EQ(loader.ResidentCount(), 0u);

  // Shared: only the owner that let go hears null; the other keeps the asset.
  heard.clear();
  loader.Load<TextAsset>("Data/Text/hello.txt", &ownerA, note("A"));
  loader.Load<TextAsset>("Data/Text/hello.txt", &ownerB, note("B"));
  loader.Release("Data/Text/hello.txt", &ownerA);
  Settle(loader);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:null", "B:ok"}));
  EXPECT_EQ(loader.HoldCount("Data/Text/hello.txt"), 1);

  LogCapture log;
  EXPECT_FALSE(loader.Release("Data/Text/hello.txt", &ownerA)) << "a second release by the same owner is refused";
  EXPECT_TRUE(log.Contains("does not hold it"));
  EXPECT_EQ(loader.HoldCount("Data/Text/hello.txt", &ownerB), 1);
}

TEST_F(AssetLoaderTest, CompletionsOfADestroyedLoaderAreDropped) {
  int calls = 0;
  {
    // The loader dies at the end of this block, after the worker is done but before the step that
    // would deliver the results. The counter is declared outside, so a late callback would still
    // be seen.
    AssetLoader loader;
    loader.Load<TextAsset>("Data/Text/hello.txt", &ownerA, [&](TextAsset*) { calls++; });
    loader.Initialize([&](bool) { calls++; });
    loader.WaitIdle();
  }
  world.Step();
  EXPECT_EQ(calls, 0);
}

TEST_F(AssetLoaderTest, InitializeReportsWhetherTheResourceFoldersExist) {
  AssetLoader loader;
  std::vector<bool> results;
  loader.Initialize([&](bool ok) { results.push_back(ok); });
  Settle(loader);
  // A folder with neither Data nor Assets in it. The root is switched only after the first check
  // has settled, so that one still sees the real folders.
  TempDir empty;
  Paths::SetResourceRoot(empty.path());
  LogCapture log;
  loader.Initialize([&](bool ok) { results.push_back(ok); });
  Settle(loader);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("ZEVE_ROOT"));
}

TEST_F(AssetLoaderTest, LocationsAndLoadNowStayInsideTheResourceFolders) {
  EXPECT_EQ(AssetLoader::Locations("Data/Text/hello.txt"), std::vector<std::filesystem::path>{dir / "Data/Text/hello.txt"});
  EXPECT_TRUE(AssetLoader::Locations("Data/Text/none.txt").empty());
  // The file does exist, next to Data, so the empty result below comes from refusing the key and
  // not from a missing file.
  Write("outside.txt", "secret");
  EXPECT_TRUE(AssetLoader::Locations("Data/../outside.txt").empty());

  std::string error;
  // Loads on the spot: no loader object, no owner and no world step. The caller owns the result.
  auto json = AssetLoader::LoadNow<JsonAsset>("Data/Table.json", &error);
  ASSERT_NE(json, nullptr) << error;
  EXPECT_EQ(json->json["a"], 1);
  EXPECT_EQ(AssetLoader::LoadNow<TextAsset>("Data/../outside.txt", &error), nullptr);
  EXPECT_NE(error.find(".."), std::string::npos);
}

TEST(AssetKeyTest, KeysMustStayInsideDataOrAssets) {
  struct Case {
    const char* key;
    bool valid;
  };
  // A ".." is refused only as a whole path segment, so "Data/a..b.txt" is fine. The folder name is
  // case-sensitive and must be followed by a slash and a file name; empty segments, "." and
  // backslashes are refused.
  const Case cases[] = {
      {"Data/Text/Words.txt", true}, {"Assets/Sprites/Cup.svg", true}, {"Data/a..b.txt", true},
      {"", false},                   {"Words.txt", false},             {"data/Words.txt", false},
      {"/Data/Words.txt", false},    {"Data/../Save/x", false},        {"Data/Text/..", false},
      {"Data/./x.txt", false},       {"Data//x.txt", false},           {"Data/", false},
      {"Data\\x.txt", false},        {"Assets", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(AssetKey::IsValidKey(c.key, &why), c.valid) << c.key;
    EXPECT_EQ(why.empty(), c.valid) << c.key << " needs a reason when refused";
  }
  // A key is read from a JSON string, and null gives an empty key instead of an error.
  AssetKey ref = nlohmann::json("Data/Text/Words.txt").get<AssetKey>();
  EXPECT_EQ(ref.key(), "Data/Text/Words.txt");
  EXPECT_TRUE(nlohmann::json(nullptr).get<AssetKey>().empty());
}

}  // namespace
