// The game's network client against a real zeve-online on 127.0.0.1, started and stopped by pid.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Online/Core/Crypto.h"
#include "Engine/Online/HttpServices.h"
#include "support/OnlineServer.h"
#include "support/TestWorld.h"

namespace online {
namespace {

// An empty component, there so that one test can bind a call to an object with a lifetime and then
// destroy it.
struct Row : zeve::Component {};

// The tests run on the game's main thread here and must step frames themselves, because nothing
// else moves the world. Until does the stepping, Wait builds on Until to turn one callback into a
// return value, and Ready chains Waits. Servers and clients are locals of each test body, so they
// go before the world and the directory, which are members.
class HttpServicesTest : public ::testing::Test {
 protected:
  // Steps frames until `done` holds (or 20 s of real time pass, a failure).
  bool Until(const std::function<bool()>& done) {
    // A steady clock, so a change to the computer's clock can neither cut the wait short nor
    // stretch it.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the deadline: one that already holds steps no frame, and one
    // that the last frame made true still counts.
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      world.Step();
      // Gives the server's process and the network time to work. Without the pause the loop would
      // spin through frames at full speed.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs one request to its answer, recording on which thread each answer ran.
  template <class T, class Start>
  Result<T> Wait(Start start) {
    // Empty means no answer yet, which differs from an answer that holds an error.
    std::optional<Result<T>> out;
    // The Call must have a name, since a dropped one never answers. Declared after `out`, it is
    // destroyed first, so after a timeout no late answer can write to an `out` that is gone.
    Call call = start([&](Result<T> r) {
      threads.push_back(std::this_thread::get_id());
      out.emplace(std::move(r));
    });
    EXPECT_TRUE(Until([&] { return out.has_value(); }));
    // EXPECT_TRUE above has marked the failure but does not return. This error gives the caller a
    // Result to look at instead of an empty optional.
    if (!out) return Error{ErrorKind::Transport, 0, "no answer in time"};
    return std::move(*out);
  }
  // The game's chain: core, sign-in, friends, chat, chat login.
  void Ready(HttpServices& s) {
    // Every step needs the one before it. A failed ASSERT_TRUE returns from Ready alone: the later
    // steps are skipped, the test is marked as failed, and its body goes on.
    ASSERT_TRUE((Wait<Done>([&](auto cb) { return s.Initialize(cb); })).ok());
    auto signedIn = Wait<Done>([&](auto cb) { return s.SignInAnonymously(cb); });
    ASSERT_TRUE(signedIn.ok()) << signedIn.error().Describe();
    ASSERT_TRUE((Wait<Done>([&](auto cb) { return s.InitializeFriends(cb); })).ok());
    ASSERT_TRUE((Wait<Done>([&](auto cb) { return s.InitializeChat(true, cb); })).ok());
    ASSERT_TRUE((Wait<Done>([&](auto cb) { return s.LoginChat("me", true, cb); })).ok());
  }

  zeve::test::TestWorld world;
  zeve::test::TempDir dir;
  // Filled by Wait and by the message subscription, and compared with the test's own thread at the
  // end of the first test.
  std::vector<std::thread::id> threads;
};

TEST_F(HttpServicesTest, TwoPlayersBefriendWriteAndShareACafe) {
  zeve::test::OnlineServer server(dir / "online.sqlite3");
  // Each directory holds its own key, so two directories give two players. The restart test uses
  // one directory twice to get the same player back.
  HttpServices a(server.url(), dir / "a"), b(server.url(), dir / "b");
  Ready(a);
  Ready(b);
  EXPECT_TRUE(a.IsReachable());
  EXPECT_NE(a.PlayerId(), b.PlayerId());
  auto bName = Wait<std::string>([&](auto cb) { return b.UpdatePlayerName("Bob", cb); });
  ASSERT_TRUE(bName.ok());
  // The server adds a discriminator of its own choice after the '#', so only the first four
  // characters can be known here. The full name from the answer is what the friend request below
  // needs.
  EXPECT_EQ(bName.value().substr(0, 4), "Bob#");

  auto asked = Wait<Relationship>([&](auto cb) { return a.AddFriendByName(bName.value(), cb); });
  ASSERT_TRUE(asked.ok()) << asked.error().Describe();
  EXPECT_EQ(a.Lists().outgoing.size(), 1u);  // the mirror moved with the answer
  ASSERT_TRUE(Until([&] { return b.Lists().incoming.size() == 1; }));  // and the other side's by push
  auto again = Wait<Relationship>([&](auto cb) { return a.AddFriendById(b.PlayerId(), cb); });
  // The service's own number reaches the caller unchanged: 24003 means that the relationship
  // exists already.
  EXPECT_EQ(again.error().kind, ErrorKind::Friends);
  EXPECT_EQ(again.error().code, 24003);
  // Adding someone whose request is waiting accepts it, so the answer is Friend and not a second
  // request.
  auto accepted = Wait<Relationship>([&](auto cb) { return b.AddFriendById(a.PlayerId(), cb); });
  EXPECT_EQ(accepted.value().type, RelationshipType::Friend);
  // The call was b's, so a learns of it by push and needs frames to pass before its list changes.
  ASSERT_TRUE(Until([&] { return a.Lists().friends.size() == 1; }));

  std::vector<DirectMessage> received;
  int frameOfArrival = -1;
  // Subscribed before the message is sent, so its arrival cannot be missed.
  auto sub = b.DirectMessageReceived.Subscribe([&](const DirectMessage& m) {
    received.push_back(m);
    threads.push_back(std::this_thread::get_id());
  });
  auto sent = Wait<SentMessage>([&](auto cb) { return a.SendDirectMessage(b.PlayerId(), "VR,5,0", cb); });
  ASSERT_TRUE(sent.ok());
  // The sender's answer and the receiver's push travel on different connections. One being back
  // says nothing about the other.
  ASSERT_TRUE(Until([&] { return !received.empty(); }));
  (void)frameOfArrival;
  EXPECT_EQ(received[0].text, "VR,5,0");
  EXPECT_EQ(received[0].id, sent.value().messageId);
  // PlayerId() is text while a message carries a number, hence the conversion.
  EXPECT_EQ(received[0].senderId, std::stoll(a.PlayerId()));
  auto history = Wait<std::vector<DirectMessage>>([&](auto cb) { return b.History(a.PlayerId(), 10, cb); });
  ASSERT_EQ(history.value().size(), 1u);
  // fromSelf depends on who reads: the same message is false in b's history and true in a's.
  EXPECT_FALSE(history.value()[0].fromSelf);
  auto own = Wait<std::vector<DirectMessage>>([&](auto cb) { return a.History(b.PlayerId(), 10, cb); });
  EXPECT_TRUE(own.value()[0].fromSelf);

  std::string cafe(1u << 20, '\0');
  // 31 is odd, so i * 31 runs through all 256 byte values before it repeats: 0, 31, 62, up to 248,
  // then 279, which is kept as 23. NULs and bytes that are not UTF-8 must therefore survive the
  // trip.
  for (std::size_t i = 0; i < cafe.size(); ++i) cafe[i] = static_cast<char>(i * 31);
  ASSERT_TRUE((Wait<Done>([&](auto cb) { return a.PutPublic("saveFile", cafe, cb); })).ok());
  auto got = Wait<std::optional<std::string>>([&](auto cb) { return b.GetPublic(a.PlayerId(), "saveFile", cb); });
  ASSERT_TRUE(got.ok() && got.value());
  // Compared inside EXPECT_TRUE, so a mismatch does not print two strings of 1 MiB.
  EXPECT_TRUE(*got.value() == cafe);
  EXPECT_TRUE((Wait<bool>([&](auto cb) { return b.ExistsPublic(a.PlayerId(), "saveFile", cb); })).value());
  EXPECT_FALSE((Wait<bool>([&](auto cb) { return a.ExistsPublic(b.PlayerId(), "saveFile", cb); })).value());
  // A key nobody wrote is a successful answer holding an empty optional, not an error.
  EXPECT_FALSE((Wait<std::optional<std::string>>([&](auto cb) { return a.GetPublic(b.PlayerId(), "saveFile", cb); }))
                   .value()
                   .has_value());

  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_TRUE(server.Stop());
}

TEST_F(HttpServicesTest, ACallDroppedMidFlightNeverAnswers) {
  zeve::test::OnlineServer server(dir / "online.sqlite3");
  HttpServices a(server.url(), dir / "a");
  Ready(a);
  // Stored first so that the reads below have a whole 1 MiB to bring back.
  ASSERT_TRUE((Wait<Done>([&](auto cb) { return a.PutPublic("saveFile", std::string(1u << 20, 'c'), cb); })).ok());
  int late = 0;
  {
    // The Call dies at the closing brace, before any frame is stepped, which withdraws the
    // callback.
    Call dropped = a.GetPublic(a.PlayerId(), "saveFile", [&](Result<std::optional<std::string>>) { ++late; });
  }
  Row& row = world.Add<Row>("row");
  // Nobody keeps this Call. Bind hands its lifetime to the row, so the row's end must cancel the
  // answer.
  a.GetPublic(a.PlayerId(), "saveFile", [&row, &late](Result<std::optional<std::string>>) {
     row.SetName("answered");  // a freed row would be touched here
     ++late;
   }).Bind(zeve::Ref<Row>(&row));
  zeve::Object::Destroy(&row);
  world.Step();
  // Requests are answered in order: once this one is back, the two before it have been too.
  ASSERT_TRUE((Wait<bool>([&](auto cb) { return a.ExistsPublic(a.PlayerId(), "saveFile", cb); })).ok());
  // Two more frames, so that an answer already handed to the main thread would have run before the
  // count is read.
  world.Step(2);
  EXPECT_EQ(late, 0);
  // A client destroyed with requests under way answers nothing.
  {
    HttpServices gone(server.url(), dir / "a");
    // Detach frees the request from any Call, so only the client's own end can silence it.
    // LocalServices differs: there a detached completion still runs after its client has gone.
    gone.Initialize([&](Result<Done>) { ++late; }).Detach();
  }
  world.Step(3);
  EXPECT_EQ(late, 0);
}

TEST_F(HttpServicesTest, PlainHttpOnlyToThisComputerOrALan) {
  struct Row {
    const char* address;
    bool usable;
  };
  // Plain http passes for loopback and private addresses only, and a public one needs https. The
  // last two rows have a LAN host, yet fail for their scheme and for the user name in the address.
  for (const Row& row : std::vector<Row>{{"", false},
                                         {"http://127.0.0.1:7450", true},
                                         {"http://localhost:7450", true},
                                         {"http://192.168.1.20:7450", true},
                                         {"http://10.1.2.3:7450", true},
                                         {"http://[::1]:7450", true},
                                         {"http://93.184.216.34:7450", false},
                                         {"http://8.8.8.8", false},
                                         {"https://zeve.example.org", true},
                                         {"ftp://192.168.1.20", false},
                                         {"http://user@192.168.1.20", false}}) {
    EXPECT_EQ(HttpServices::AddressProblem(row.address).empty(), row.usable) << row.address;
  }
  // No server runs in this test. Both clients must still answer through the callback, or Wait
  // would time out.
  HttpServices offline("", dir / "a");
  auto none = Wait<Done>([&](auto cb) { return offline.Initialize(cb); });
  EXPECT_EQ(none.error().text, "no online server is set");
  HttpServices publicPlain("http://93.184.216.34:7450", dir / "a");
  auto refused = Wait<Done>([&](auto cb) { return publicPlain.Initialize(cb); });
  EXPECT_EQ(refused.error().kind, ErrorKind::Transport);
  EXPECT_NE(refused.error().text.find("https://"), std::string::npos);
  EXPECT_FALSE(publicPlain.IsReachable());
}

TEST_F(HttpServicesTest, TheKeyIsTheUsersAlone) {
  zeve::test::OnlineServer server(dir / "online.sqlite3");
  std::string id;
  {
    // The first client creates the key file and is gone before the file's mode is changed.
    HttpServices a(server.url(), dir / "a");
    Ready(a);
    id = a.PlayerId();
  }
  const auto key = HttpServices::KeyPath(dir / "a", server.url());
  struct stat st {};
  ASSERT_EQ(::stat(key.c_str(), &st), 0);
  // The mask strips the file type bits: 0100600 & 0777 leaves 0600, read and write for the owner
  // alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::chmod(key.c_str(), 0644);
  // The capture starts before the second client exists, so all that client logs is in it.
  zeve::LogCapture log;
  HttpServices b(server.url(), dir / "a");
  // Initialize still succeeds with a key file others can read; the refusal comes at sign-in.
  ASSERT_TRUE((Wait<Done>([&](auto cb) { return b.Initialize(cb); })).ok());
  auto refused = Wait<Done>([&](auto cb) { return b.SignInAnonymously(cb); });
  EXPECT_EQ(refused.error().kind, ErrorKind::Auth);
  EXPECT_TRUE(log.Contains("may be read by others"));
  EXPECT_FALSE(b.IsSignedIn());
  // Never in the log: the secret's bytes, or the token.
  std::string secret;
  ASSERT_TRUE(zeve::ReadFileBytes(key, secret));
  EXPECT_FALSE(log.Contains(ToHex(secret)));
}

TEST_F(HttpServicesTest, AfterARestartTheSamePlayerComesBack) {
  auto server = std::make_unique<zeve::test::OnlineServer>(dir / "online.sqlite3");
  // Client a keeps the URL it was built with, so the second server must take the same port to be
  // found again.
  const int port = server->port();
  HttpServices a(server->url(), dir / "a");
  Ready(a);
  const std::string id = a.PlayerId();
  int lost = 0;
  auto sub = a.ChatLoginLost.Subscribe([&] { ++lost; });
  ASSERT_TRUE(server->Stop());
  ASSERT_TRUE(Until([&] { return lost == 1; }));
  EXPECT_FALSE(a.IsChatLoggedIn());
  // The new server is built before the assignment destroys the old one, so the old one must have
  // been stopped by then to free the port. The same database file brings back the players and
  // their sessions.
  server = std::make_unique<zeve::test::OnlineServer>(dir / "online.sqlite3", port);
  ASSERT_TRUE(Until([&] { return a.IsChatLoggedIn(); }));  // the push link came back by itself
  // The test has not signed a in again, so this call shows that the client still works after the
  // restart.
  auto name = Wait<std::string>([&](auto cb) { return a.GetPlayerName(true, cb); });
  EXPECT_TRUE(name.ok());
  // A new client with the same directory and URL finds the same key, and so becomes the same
  // player.
  HttpServices again(server->url(), dir / "a");
  Ready(again);
  EXPECT_EQ(again.PlayerId(), id);
  EXPECT_TRUE(server->Stop());
}

}  // namespace
}  // namespace online
