/*
 * Runs single and grouped loads of on-demand assets and checks who keeps an asset in memory and
 * which callbacks are heard. Use is counted on two levels: a data asset lists the objects using
 * it, and the loader counts holds on the file behind it, so a file goes only when the last data
 * asset naming it lets go. Groups go through the manager, which starts their items on the next
 * frame and reports completion once. The tests call MakeReady before the first load, and Settle
 * lets pending loads answer.
 */
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Scripts/Assetry/OnDemandAsset.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

using namespace zeve;

namespace {

// A data asset with one on-demand text, the way outfit parts hold their sprites.
class Look : public IAssetryLoad {
 public:
  explicit Look(const std::string& key) : reference(key) {}
  AssetKey reference;
  OnDemandAsset<TextAsset> text;

  // Gives out the live list by reference, so the tests see users come and go without asking for it
  // again.
  std::vector<Ref<Object>>& ObjectUseAsset() override { return text.users(); }
  void SetObjectUseAsset(std::vector<Ref<Object>> users) override { text.SetUsers(std::move(users)); }
  void LoadAssetReference(Object* user, AssetLoadCallback cb) override { text.Load(reference, user, std::move(cb)); }
  void UnloadAssetReference(Object* user, AssetLoadCallback cb) override { text.Unload(user, std::move(cb)); }
  // The number is ignored; this loads just as LoadAssetReference does.
  void TestLoadAsset(int, Object* user, AssetLoadCallback cb) override { text.Load(reference, user, std::move(cb)); }
  void Checking() override {}
};

// An item that answers its load as told, possibly more than once.
class ScriptedItem : public IAssetryLoad {
 public:
  explicit ScriptedItem(std::vector<bool> answers) : answers_(std::move(answers)) {}
  std::vector<Ref<Object>>& ObjectUseAsset() override { return users_; }
  void SetObjectUseAsset(std::vector<Ref<Object>> users) override { users_ = std::move(users); }
  void LoadAssetReference(Object*, AssetLoadCallback cb) override {
    // Answers inside the call itself, before LoadAssetReference returns, and records no user. A
    // group therefore has to cope with an item that reports while it is still being started.
    for (bool a : answers_) cb(a);
  }
  void UnloadAssetReference(Object*, AssetLoadCallback) override {}
  void TestLoadAsset(int, Object*, AssetLoadCallback) override {}
  void Checking() override {}

 private:
  std::vector<bool> answers_;
  std::vector<Ref<Object>> users_;
};

class AssetGroupLoadTest : public zeve::test::AssetryFixture {
 protected:
  Object& App(const char* name) { return world.Create(name); }
  // Builds a callback that writes its label and result to heard, so one list shows both the order
  // and the number of calls. It keeps the bare pointer and the fixture's address: pass string
  // literals, and do not let it outlive the test.
  std::function<void(bool)> Note(const char* what) {
    return [this, what](bool ok) { heard.push_back(std::string(what) + (ok ? ":ok" : ":fail")); };
  }
  // Ready, with one look and two users asking for it.
  void TwoUsersAsk() {
    MakeReady();
    red.LoadAssetReference(&shop, Note("shop"));
    red.LoadAssetReference(&book, Note("book"));
  }
  std::vector<std::string> heard;
  Look red{"Data/Looks/Red.txt"};
  // Created while the fixture is being constructed. That works because world comes from the base
  // fixture, which is complete before these members.
  Object& shop = App("Shop");
  Object& book = App("Book");
};

TEST_F(AssetGroupLoadTest, AGroupWithOneFailureLogsOneErrorThenCompletesOnce) {
  MakeReady();
  Look missing("Data/Looks/Gone.txt"), blue("Data/Looks/Blue.txt");
  LogCapture log;
  int completions = 0;
  // Starts at -1 so that a completion that never ran cannot look like one that saw no errors.
  int errorsAtCompletion = -1;
  manager->LoadAllAssets(&shop, {&red, &missing, &blue}, [&] {
    completions++;
    // Counted inside the completion, which is what proves the order; a count taken afterwards
    // could not tell which came first.
    errorsAtCompletion = log.Count("Group loading finished with errors.");
  });
  EXPECT_FALSE(red.text.IsLoading()) << "items start on the next frame";
  world.Step();
  EXPECT_TRUE(red.text.IsLoading());
  Settle();
  world.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(errorsAtCompletion, 1) << "the error line comes before the completion";
  EXPECT_EQ(log.Count("Group loading finished with errors."), 1);
  // The missing item between them does not stop the other two from loading.
  ASSERT_TRUE(red.text.IsLoaded() && blue.text.IsLoaded());
  EXPECT_EQ(red.text.asset()->text, "red");
  EXPECT_EQ(red.ObjectUseAsset().size(), 1u);
  EXPECT_EQ(red.ObjectUseAsset()[0].get(), &shop);
}

TEST_F(AssetGroupLoadTest, EveryKindOfItemLetsItsGroupComplete) {
  MakeReady();
  Object& app = App("App");
  struct Case {
    const char* what;
    std::vector<IAssetryLoad*> items;
    bool failed;
  };
  Look bad("Data/../Looks/Red.txt"), blank(""), green("Data/Looks/Green.txt");
  // The group with twice listed two times gets four reports for two items. Counting bare reports
  // would finish it after the first item alone. For firstFails the first answer, a failure, is the
  // one that stands.
  ScriptedItem twice({true, true}), firstFails({false, true});
  const Case cases[] = {
      {"empty list", {}, false},
      {"bad keys", {&bad, &blank}, true},
      {"a missing entry", {&green, nullptr}, true},
      {"double reports", {&twice, &twice}, false},
      {"a late success after a failure", {&firstFails}, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    int completions = 0;
    manager->LoadAllAssets(&app, c.items, [&] { completions++; });
    // Settling several times leaves room for a second completion to show up, which the exact count
    // of 1 would catch.
    for (int i = 0; i < 3; ++i) Settle();
    EXPECT_EQ(completions, 1) << c.what;
    EXPECT_EQ(log.Count("Group loading finished with errors."), c.failed ? 1 : 0) << c.what;
  }
}

TEST_F(AssetGroupLoadTest, AGroupWhoseOwnerIsDestroyedFirstNeverCompletes) {
  MakeReady();
  GameObject& app = world.Create("App");
  int completions = 0;
  manager->LoadAllAssets(&app, {&red}, [&] { completions++; });
  // The owner goes before the next frame, when the items would have started, so red is not even
  // requested.
  Object::Destroy(&app);
  for (int i = 0; i < 3; ++i) Settle();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(red.text.IsLoading() || red.text.IsLoaded());
}

TEST_F(AssetGroupLoadTest, AnAssetIsReleasedWhenItsLastUserLetsGo) {
  TwoUsersAsk();
  Settle();
  // The asset is already loaded, so the answer comes within the call, with no Settle in between.
  // Shop is already on the list and is not added again.
  red.LoadAssetReference(&shop, Note("shop again"));
  EXPECT_EQ(heard, (std::vector<std::string>{"shop:ok", "book:ok", "shop again:ok"}));
  EXPECT_EQ(red.ObjectUseAsset().size(), 2u) << "a user is recorded once";

  // Book still uses the asset, so nothing is freed and the callback given here stays silent.
  red.UnloadAssetReference(&shop, Note("unload shop"));
  EXPECT_TRUE(red.text.IsLoaded());
  EXPECT_EQ(manager->LoadedCount(), 1u);
  red.UnloadAssetReference(&book, Note("unload book"));
  EXPECT_FALSE(red.text.IsLoaded());
  EXPECT_EQ(manager->LoadedCount(), 0u);
  EXPECT_EQ(heard.back(), "unload book:ok");
  EXPECT_EQ(heard.size(), 4u) << "only the release that freed the asset calls back";
}

TEST_F(AssetGroupLoadTest, TwoDataAssetsNamingOneFileKeepItUntilBothLetGo) {
  MakeReady();
  Look cap("Data/Looks/Red.txt"), scarf("Data/Looks/Red.txt");
  // The same user asks through both data assets. Each keeps its own user list, so letting go of
  // one says nothing about the other.
  cap.LoadAssetReference(&shop, {});
  scarf.LoadAssetReference(&shop, {});
  Settle();
  ASSERT_TRUE(cap.text.IsLoaded() && scarf.text.IsLoaded());
  EXPECT_EQ(cap.text.asset(), scarf.text.asset()) << "one copy in memory";

  cap.UnloadAssetReference(&shop, {});
  ASSERT_TRUE(scarf.text.IsLoaded());
  EXPECT_EQ(manager->assetLoader()->Find("Data/Looks/Red.txt").As<TextAsset>(), scarf.text.asset());
  EXPECT_EQ(scarf.text.asset()->text, "red");
  scarf.UnloadAssetReference(&shop, {});
  EXPECT_EQ(manager->LoadedCount(), 0u);
  EXPECT_EQ(manager->assetLoader()->ResidentCount(), 0u);

  // One lets go while both wait: only its own request is withdrawn.
  bool capOk = true, scarfOk = false;
  // The flags start at the opposite of what is expected, so each callback must really run for the
  // checks to pass.
  cap.LoadAssetReference(&shop, [&](bool ok) { capOk = ok; });
  scarf.LoadAssetReference(&shop, [&](bool ok) { scarfOk = ok; });
  cap.UnloadAssetReference(&shop, {});
  Settle();
  EXPECT_FALSE(capOk);
  EXPECT_TRUE(scarfOk && scarf.text.IsLoaded());
  EXPECT_EQ(manager->assetLoader()->HoldCount("Data/Looks/Red.txt"), 1);
}

TEST_F(AssetGroupLoadTest, ADestroyedUserDoesNotKeepTheAssetAlive) {
  MakeReady();
  GameObject& gone = world.Create("Gone");
  Object& stays = App("Stays");
  red.LoadAssetReference(&gone, {});
  red.LoadAssetReference(&stays, {});
  Settle();
  // The destroyed object never calls UnloadAssetReference. When the other user lets go, the entry
  // it left behind must not count as a user.
  Object::Destroy(&gone);
  world.Step();
  red.UnloadAssetReference(&stays, {});
  EXPECT_FALSE(red.text.IsLoaded());
  EXPECT_EQ(manager->LoadedCount(), 0u);
}

TEST_F(AssetGroupLoadTest, LettingGoDuringTheLoadWithdrawsThatUser) {
  TwoUsersAsk();
  red.UnloadAssetReference(&shop, {});
  // The withdrawn user hears a failure at once, before the load has answered, while book's request
  // goes on waiting.
  EXPECT_EQ(heard, (std::vector<std::string>{"shop:fail"}));
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"shop:fail", "book:ok"}));
  EXPECT_EQ(red.ObjectUseAsset().size(), 1u);

  // The last waiting user lets go: the asset is dropped on arrival, a new request starts afresh.
  red.UnloadAssetReference(&book, {});
  heard.clear();
  red.LoadAssetReference(&shop, Note("shop"));
  // Two callbacks follow in order: shop's pending load fails first, then the release reports ok,
  // since no user is left.
  red.UnloadAssetReference(&shop, Note("released"));
  red.LoadAssetReference(&book, Note("book"));
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"shop:fail", "released:ok", "book:ok"}));
  EXPECT_TRUE(red.text.IsLoaded());
  // Two requests were made for the file, but the abandoned one must not leave its hold behind, or
  // the file could never be unloaded.
  EXPECT_EQ(manager->assetLoader()->HoldCount("Data/Looks/Red.txt"), 1);
}

}  // namespace
