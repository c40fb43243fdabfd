// The in-process online services: answers on the main thread after their latency, calls that
// outlive their callers, injected failures and pushes on the service's event path.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "Engine/Core/Component.h"
#include "Online/Local/LocalServices.h"
#include "support/TestWorld.h"

namespace online {
namespace {

struct Row : zeve::Component {};

class LocalServicesTest : public ::testing::Test {
 protected:
  // Signs a client in as the game's chain does, answer by answer.
  void Ready(LocalServices& s) {
    auto step = [&](auto&& start) {
      bool ok = false;
      Call c = start([&](Result<Done> r) { ok = r.ok(); });
      world.Step();
      ASSERT_TRUE(ok);
    };
    step([&](auto cb) { return s.Initialize(cb); });
    step([&](auto cb) { return s.SignInAnonymously(cb); });
    step([&](auto cb) { return s.InitializeFriends(cb); });
    step([&](auto cb) { return s.InitializeChat(true, cb); });
    step([&](auto cb) { return s.LoginChat("me", true, cb); });
  }

  zeve::test::TestWorld world;
  LocalHub hub;
};

TEST_F(LocalServicesTest, AnswersComeOnTheMainThreadOnceTheirLatencyHasPassed) {
  auto a = hub.Client();
  Ready(*a);
  a->SetLatency(200);
  std::optional<std::thread::id> ranOn;
  std::optional<Result<std::string>> name;
  Call call = a->GetPlayerName(true, [&](Result<std::string> r) {
    ranOn = std::this_thread::get_id();
    name.emplace(r);
  });
  world.Step(3);
  EXPECT_FALSE(name);
  hub.Advance(199);
  world.Step();
  EXPECT_FALSE(name);
  hub.Advance(1);
  EXPECT_FALSE(name);  // handed over, not yet run
  world.Step();
  ASSERT_TRUE(name && name->ok());
  EXPECT_EQ(name->value().rfind("Guest", 0), 0u);
  EXPECT_EQ(*ranOn, std::this_thread::get_id());
}

TEST_F(LocalServicesTest, AnswersForWhatIsGoneAreDropped) {
  auto a = hub.Client();
  Ready(*a);
  int calls = 0;
  {
    Call dropped = a->GetPlayerName(true, [&](Result<std::string>) { ++calls; });
  }
  a->SetLatency(10);
  Row& row = world.Add<Row>("row");
  auto* counter = &calls;
  a->ExistsPublic(a->PlayerId(), "saveFile", [&row, counter](Result<bool>) {
     row.SetName("answered");  // would touch a freed row
     ++*counter;
   }).Bind(zeve::Ref<Row>(&row));
  zeve::Object::Destroy(&row);
  world.Step();  // the row is gone at the frame's end
  hub.Advance(10);
  world.Step(2);
  EXPECT_EQ(calls, 0);
  a->SetLatency(0);

  // A bound call whose owner lives, and a detached one, still run.
  Row& alive = world.Add<Row>("alive");
  a->ExistsPublic(a->PlayerId(), "saveFile", [&](Result<bool>) { ++calls; }).Bind(zeve::Ref<Row>(&alive));
  a->ExistsPublic(a->PlayerId(), "saveFile", [&](Result<bool>) { ++calls; }).Detach();
  world.Step();
  EXPECT_EQ(calls, 2);

  // A client that goes before its answers leaves nothing behind to run.
  {
    auto b = hub.Client();
    Ready(*b);
    b->SetLatency(50);
    b->RefreshLists([&](Result<Done>) { ++calls; }).Detach();
  }
  hub.Advance(50);
  world.Step();
  EXPECT_EQ(calls, 3);  // its completion is the caller's and still runs; the gone client is not touched
}

TEST_F(LocalServicesTest, InjectedFailuresAndTheOfflineSwitch) {
  auto a = hub.Client(), b = hub.Client();
  Ready(*a);
  Ready(*b);
  auto attempt = [&] {
    std::optional<Result<Relationship>> out;
    Call c = a->AddFriendById(b->PlayerId(), [&](Result<Relationship> r) { out.emplace(r); });
    world.Step();
    return *out;
  };
  a->FailNext(LocalOp::AddFriendById, code::kOutgoingFull);
  auto refused = attempt();
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, ErrorKind::Friends);
  EXPECT_EQ(refused.error().code, code::kOutgoingFull);
  a->FailNext(LocalOp::AddFriendById, 0);
  EXPECT_EQ(attempt().error().kind, ErrorKind::Transport);
  a->SetReachable(false);
  EXPECT_FALSE(a->IsReachable());
  EXPECT_EQ(attempt().error().kind, ErrorKind::Transport);
  a->SetReachable(true);
  EXPECT_TRUE(attempt().ok());  // a failure lasts as long as it was set for
  EXPECT_EQ(attempt().error().code, code::kRelationshipExists);

  std::optional<Result<Done>> steam;
  Call c = a->SignInWithSteam("ticket", "id", "app", [&](Result<Done> r) { steam.emplace(r); });
  world.Step();
  EXPECT_EQ(steam->error().kind, ErrorKind::Auth);
  EXPECT_EQ(steam->error().text, "unsupported");
}

TEST_F(LocalServicesTest, PushesAndMirrorsFollowTheService) {
  auto a = hub.Client(), b = hub.Client();
  Ready(*a);
  Ready(*b);
  int bListChanges = 0;
  std::vector<DirectMessage> received;
  auto s1 = b->FriendsChanged.Subscribe([&] { ++bListChanges; });
  auto s2 = b->DirectMessageReceived.Subscribe([&](const DirectMessage& m) { received.push_back(m); });

  bool mirrorBeforeCompletion = false;
  Call add = a->AddFriendById(b->PlayerId(), [&](Result<Relationship> r) {
    ASSERT_TRUE(r.ok());
    mirrorBeforeCompletion = a->Lists().outgoing.size() == 1;
  });
  EXPECT_TRUE(b->Lists().incoming.empty());
  world.Step();
  EXPECT_TRUE(mirrorBeforeCompletion);
  EXPECT_EQ(bListChanges, 1);
  ASSERT_EQ(b->Lists().incoming.size(), 1u);
  EXPECT_EQ(b->Lists().incoming[0].id, a->Id());

  Call send = a->SendDirectMessage(b->PlayerId(), "VR,5,0", [](Result<SentMessage> r) { ASSERT_TRUE(r.ok()); });
  EXPECT_TRUE(received.empty());
  world.Step();  // the frame after it reached the client
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "VR,5,0");
  EXPECT_EQ(received[0].senderId, a->Id());

  // A dropped link ends the login; nothing more is delivered until the next login.
  int lost = 0;
  auto s3 = b->ChatLoginLost.Subscribe([&] { ++lost; });
  b->DropChatLink();
  EXPECT_FALSE(b->IsChatLoggedIn());
  Call again = a->SendDirectMessage(b->PlayerId(), "EM,1,hi", [](Result<SentMessage>) {});
  world.Step();
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(received.size(), 1u);
}

}  // namespace
}  // namespace online
