/*
 * Drives an AssetryManager through loads, releases, clearing and existence checks, and compares
 * its answers with the holds and resident assets its loader reports. Requests carry a callback
 * from Note, which appends a line to heard for each answer, so comparing that vector checks
 * outcome and order together. Requests made before MakeReady wait in the manager; later ones are
 * answered by the next Settle, or inside the call itself when the asset is already in memory or
 * the key is refused. The last two tests step the world directly, since they follow the manager
 * through scene changes.
 */
#include "Engine/Assets/JsonAsset.h"
#include "Scripts/Assetry/AssetryManager.h"

#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/SceneManager.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

using namespace zeve;

namespace {

class AssetryManagerTest : public zeve::test::AssetryFixture {
 protected:
  // The recorded line is who, then ok or fail, then the text or a dash for a null asset, so a load
  // of Red.txt noted as "a" gives "a:ok:red". The callback captures this, so the fixture has to
  // outlive the requests that hold it.
  std::function<void(bool, TextAsset*)> Note(const std::string& who) {
    return [this, who](bool ok, TextAsset* t) { heard.push_back(who + ":" + (ok ? "ok" : "fail") + ":" + (t ? t->text : "-")); };
  }
  std::vector<std::string> heard;
};

const AssetKey kRed("Data/Looks/Red.txt");
const AssetKey kBlue("Data/Looks/Blue.txt");

TEST_F(AssetryManagerTest, LoadsAskedForBeforeReadyStartInOrderOnceReady) {
  manager->LoadObject<TextAsset>(kBlue, Note("1"));
  manager->LoadObject<TextAsset>(kRed, Note("2"));
  EXPECT_FALSE(manager->ready());
  MakeReady();
  // MakeReady ends with a Settle, but that one only brings the loader's start-up answer. The two
  // queued loads begin from there and need the second Settle below.
  EXPECT_TRUE(heard.empty()) << "they start only when the loader is ready";
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"1:ok:blue", "2:ok:red"}));
}

TEST_F(AssetryManagerTest, UnloadingARequestThatWaitsForReadyWithdrawsIt) {
  int holder = 0;
  manager->LoadObject<TextAsset>(kRed, Note("withdrawn"), &holder);
  manager->LoadObject<TextAsset>(kRed, Note("kept"));
  // The holder pointer picks which of the two waiting requests is withdrawn; the one made without
  // a holder stays queued. The failure is heard before any frame has run.
  manager->UnloadAsset(kRed, &holder);
  EXPECT_EQ(heard, (std::vector<std::string>{"withdrawn:fail:-"}));
  MakeReady();
  Settle();
  EXPECT_EQ(heard.back(), "kept:ok:red");
  EXPECT_EQ(manager->assetLoader()->HoldCount(kRed.key(), &holder), 0);
  EXPECT_EQ(manager->assetLoader()->HoldCount(kRed.key()), 1);
}

TEST_F(AssetryManagerTest, RequestsInFlightShareOneLoadAndALoadedAssetAnswersAtOnce) {
  MakeReady();
  manager->LoadObject<TextAsset>(kRed, Note("a"));
  manager->LoadObject<TextAsset>(kRed, Note("b"));
  EXPECT_TRUE(manager->assetLoader()->IsLoading(kRed.key()));
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:ok:red", "b:ok:red"}));
  EXPECT_EQ(manager->LoadedCount(), 1u);

  manager->LoadObject<TextAsset>(kRed, Note("c"));
  EXPECT_EQ(heard.back(), "c:ok:red") << "answered before LoadObject returned";
  EXPECT_EQ(manager->assetLoader()->HoldCount(kRed.key()), 3) << "each answer is a hold";

  // Three answers left three holds, so red stays loaded until the third release: the count is
  // still 1 at the top of i = 0, 1 and 2, and 0 after the loop.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(manager->LoadedCount(), 1u) << i;
    manager->UnloadAsset(kRed);
  }
  EXPECT_EQ(manager->LoadedCount(), 0u);
  EXPECT_EQ(manager->assetLoader()->ResidentCount(), 0u);
  manager->UnloadAsset(kRed);  // one too many: nothing left to give back, nothing said
}

TEST_F(AssetryManagerTest, AReleaseDuringTheLoadStoresNothingAndTheRequesterHearsAFailure) {
  MakeReady();
  manager->LoadObject<TextAsset>(kRed, Note("first"));
  manager->UnloadAsset(kRed);
  manager->LoadObject<TextAsset>(kRed, Note("again"));  // a fresh request while the old load still runs
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"first:fail:-", "again:ok:red"}));
  // One hold, not two: the request released during its load must leave none behind, or red would
  // stay resident after its remaining owner let go.
  EXPECT_EQ(manager->assetLoader()->HoldCount(kRed.key()), 1);

  heard.clear();
  manager->LoadObject<TextAsset>(kBlue, Note("blue"));
  manager->UnloadAsset(kBlue);
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"blue:fail:-"}));
  EXPECT_EQ(manager->LoadedCount(), 1u) << "only red is stored";
  EXPECT_EQ(manager->assetLoader()->ResidentCount(), 1u);
}

TEST_F(AssetryManagerTest, BadReferencesFailAtOnceEvenBeforeReady) {
  LogCapture log;
  // An empty key, one that climbs out with "..", an absolute path and one that does not begin with
  // Data/. No frame runs in this test, so the four failures must come from inside LoadObject.
  for (const char* key : {"", "Data/../Save/slot.zsv", "/etc/passwd", "Looks/Red.txt"})
    manager->LoadObject<TextAsset>(AssetKey(key), Note(key));
  EXPECT_EQ(heard.size(), 4u);
  for (const std::string& h : heard) EXPECT_NE(h.find(":fail:-"), std::string::npos) << h;
  EXPECT_EQ(log.Count("cannot load"), 4);
}

TEST_F(AssetryManagerTest, AMissingFileFailsAndIsNotStored) {
  MakeReady();
  manager->LoadObject<TextAsset>(AssetKey("Data/Looks/None.txt"), Note("none"));
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"none:fail:-"}));
  EXPECT_EQ(manager->LoadedCount(), 0u);
}

TEST_F(AssetryManagerTest, AnAssetInMemoryAsAnotherTypeAnswersSuccessWithoutAnObject) {
  MakeReady();
  manager->LoadObject<TextAsset>(AssetKey("Data/Table.json"), Note("text"));
  Settle();
  LogCapture log;
  bool success = false;
  // A non-null start value that is never dereferenced, so the null check below proves that the
  // callback wrote to json.
  JsonAsset* json = reinterpret_cast<JsonAsset*>(1);
  manager->LoadTemplate(AssetKey("Data/Table.json"), [&](bool ok, JsonAsset* j) {
    success = ok;
    json = j;
  });
  EXPECT_TRUE(success);
  EXPECT_EQ(json, nullptr);
  EXPECT_TRUE(log.Contains("in memory as TextAsset"));
}

TEST_F(AssetryManagerTest, UnloadingWhatWasNeverLoadedDoesNothing) {
  MakeReady();
  LogCapture log;
  manager->UnloadAsset(kRed);
  manager->UnloadAsset(AssetKey("Data/../x"));
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(AssetryManagerTest, ClearReleasesEverythingAndLoadsUnderWayFail) {
  MakeReady();
  manager->LoadObject<TextAsset>(kRed, Note("red"));
  Settle();
  manager->LoadObject<TextAsset>(kBlue, Note("blue"));
  // Red is held and blue is still loading at this point. Red's hold goes at once, while blue's
  // requester hears a failure and its asset must not be stored after the clear.
  manager->Clear();
  EXPECT_EQ(manager->assetLoader()->ResidentCount(), 0u);
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"red:ok:red", "blue:fail:-"}));
  EXPECT_EQ(manager->LoadedCount(), 0u);
}

TEST_F(AssetryManagerTest, CheckItAssetExistsFindsOnlyRealFilesInside) {
  struct Case {
    const char* key;
    bool exists;
  };
  Write("Secret.txt", "x");
  for (const Case& c : {Case{"Data/Looks/Red.txt", true}, Case{"Data/Looks/None.txt", false}, Case{"", false},
                        Case{"Data/../Secret.txt", false}}) {
    int calls = 0;
    // Starts as the opposite of the expected result, so a callback that never runs cannot pass by
    // luck. No Settle follows, which means the answer has to arrive before the call returns.
    bool answer = !c.exists;
    manager->CheckItAssetExists(AssetKey(c.key), [&](bool found) {
      calls++;
      answer = found;
    });
    EXPECT_EQ(calls, 1) << c.key;
    EXPECT_EQ(answer, c.exists) << c.key;
  }
}

TEST_F(AssetryManagerTest, TheManagerOutlivesItsScene) {
  Scene& interfaceScene = SceneManager::CreateScene("Interface");
  AssetryManager& kept = interfaceScene.CreateGameObject("Loader").AddComponent<AssetryManager>();
  world.Step();
  EXPECT_EQ(AssetryManager::Instance, &kept);
  SceneManager::UnloadSceneAsync("Interface");
  world.Step(2);
  EXPECT_EQ(SceneManager::GetSceneByName("Interface"), nullptr);
  // An assertion rather than an expectation: had the manager gone with its scene, kept would be a
  // dangling reference on the next line.
  ASSERT_EQ(AssetryManager::Instance, &kept);
  EXPECT_EQ(kept.gameObject().scene()->name(), SceneManager::kDontDestroyOnLoad);
}

TEST_F(AssetryManagerTest, ASceneFileNamesTheManagerByItsClassName) {
  Write("Data/Scenes/Boot.json", R"({"objects":[{"name":"Assetry","components":[{"type":"AssetryManager"}]}]})");
  SceneManager::LoadSceneAsync("Boot");
  world.Step(3);
  ASSERT_NE(AssetryManager::Instance, nullptr);
  // Instance may already point to the fixture's manager, so being non-null is not enough; it has
  // to be another object, the one built from the type name in the scene file.
  EXPECT_NE(AssetryManager::Instance, manager);
}

}  // namespace
