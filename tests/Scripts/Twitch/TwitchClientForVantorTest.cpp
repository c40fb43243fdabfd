// The channel chat client against a real IRC server (ngircd) and a scripted one for what the
// real one never sends (message tags, the chat server's notices), all on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Twitch/ChatRelayReader.h"
#include "Scripts/Twitch/TwitchClientForVantor.h"
#include "Scripts/Twitch/TwitchLogin.h"
#include "tests/Scripts/Twitch/ChatWorld.h"
#include "tests/Scripts/Twitch/NetPeers.h"

namespace chattest {
namespace {

// Fixture for the channel client's tests. The client is a component on the game object that
// carries the chat command, so a chat line it reads reaches the same queue the tests inspect. A
// test starts a connection, steps the world, and compares `statuses`, the ordered history of what
// the client's callback reported, with the history it expects.
class ChannelChatTest : public ::testing::Test, public ChatWorld {
 protected:
  // The login name must stay "zevebot": the scripted servers address their welcome, JOIN and names
  // replies to that nick. A frame is stepped after the fields are set, before a test starts
  // connecting.
  void SetUp() override {
    client = &chat.command->gameObject().AddComponent<TwitchClientForVantor>();
    client->isExtenstion = false;
    client->chatLoginName = "zevebot";
    chat.world.Step();
  }
  // Runs even when a derived SetUp skips the test, and then `client` is still null. It is also
  // null after a test that destroyed the client itself. Disconnecting here comes before the
  // fixture's members go, among them `statuses`, which the callback writes to.
  void TearDown() override {
    if (client) client->Disconnect();
  }
  void Connect(int port, const std::string& channel, bool subscriberOnly = false) {
    ConnectTo("irc://127.0.0.1:" + std::to_string(port), channel, subscriberOnly);
  }
  // The address has to be set before StartConnect. The callback holds `this` and may run inside
  // the call itself: the refused-name test finds both its statuses without stepping a frame.
  void ConnectTo(const std::string& address, const std::string& channel, bool subscriberOnly = false) {
    client->chatAddress = address;
    TwitchClientData data;
    data.channelName = channel;
    data.isSubscriberOnly = subscriberOnly;
    client->StartConnect(data, [this](StreamStatus s) { statuses.push_back(s); });
  }
  // Counts statuses since the last clear, whatever they are. A first connection gives 2 (Waiting,
  // then its outcome), and a drop that is joined again brings the total to 4. An Error counts as
  // well, so tests compare the contents afterwards.
  bool StepUntilStatus(size_t count, double seconds = kPatienceSeconds) {
    return StepUntil(chat.world, [&] { return statuses.size() >= count; }, seconds);
  }

  ChatWorld& chat = *this;  // the world this fixture is, by its old name
  TwitchClientForVantor* client = nullptr;
  std::vector<StreamStatus> statuses;
};

// Whole histories rather than last states: comparing with == also catches a status that is
// repeated or comes in the wrong order.
const std::vector<StreamStatus> kJoined{StreamStatus::Waiting, StreamStatus::Connected};
const std::vector<StreamStatus> kFailed{StreamStatus::Waiting, StreamStatus::Error};

// --- the real server ---

class RealServerTest : public ChannelChatTest {
 protected:
  // The skip comes before the base SetUp, so no client exists in a skipped test. The client's
  // password is left to each test, since one of them needs a wrong one.
  void SetUp() override {
    if (IrcServer::Binary().empty()) GTEST_SKIP() << "ngircd is not installed (tools/install-deps.sh installs it)";
    ChannelChatTest::SetUp();
    ASSERT_TRUE(server.Start("sesame")) << "ngircd did not listen:\n" << server.Log();
  }
  // A fixture member, so it outlives the test body and TearDown: the client has disconnected
  // before the server is destroyed.
  IrcServer server;
};

TEST_F(RealServerTest, JoinsTheLowerCasedChannelAndItsLinesQueueViewers) {
  zeve::LogCapture log;
  client->chatLoginPassword = "sesame";
  Connect(server.port, "ZeveCafe");
  // The server sends a PING before its welcome and waits for the answer, so this also shows PONG.
  ASSERT_TRUE(StepUntilStatus(2));
  EXPECT_EQ(statuses, kJoined);
  EXPECT_TRUE(client->isConnecting);
  EXPECT_TRUE(TwitchClientForVantor::IsReadingTwitch());
  EXPECT_TRUE(log.Contains("Success: ค่าถูกเปลี่ยนแล้วภายใน "));
  EXPECT_FALSE(log.Contains("sesame"));  // the password never reaches the log

  LineSocket alice;
  ASSERT_TRUE(server.Enter(alice, "alice", "sesame", "#zevecafe"));
  alice.Send("PRIVMSG #zevecafe :!join");
  // An ordinary chat line between the two joins: it must not add a viewer, so the queue ends as
  // alice and bob.
  alice.Send("PRIVMSG #zevecafe :hello café");
  LineSocket bob;
  ASSERT_TRUE(server.Enter(bob, "bob", "sesame", "#zevecafe"));
  bob.Send("PRIVMSG #zevecafe :!join");
  ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames().size() == 2; }));
  EXPECT_EQ(chat.QueuedNames(), (std::vector<std::string>{"alice", "bob"}));
  EXPECT_EQ(chat.command->queueForTwitch[0]->platform, "twitch_account");

  client->Disconnect();  // leaves and closes the link that is open
  EXPECT_FALSE(client->IsChannelOpen());
  EXPECT_FALSE(TwitchClientForVantor::IsReadingTwitch());
  EXPECT_TRUE(alice.ReadUntil(":zevebot!"));  // its PART or QUIT reaches the channel
}

// The waits after a drop, fast enough for a test; the backoff's own shape is tested on its own.
void FastRetries(TwitchClientForVantor& client) {
  // By the table in ReconnectDelayTest these give nominal waits of 0.1, 0.2 and then 0.4 s, and
  // jitter can shorten each to half. Several tries therefore fit into a second or two.
  client.reconnectFirstDelay = 0.1f;
  client.reconnectMaxDelay = 0.4f;
}

// The status count follows the story: 2 once joined, 3 when the server stops, 4 when it is back, 5
// when it stops again. The password is set once, so the rejoin shows that the client kept what it
// needs to log in again.
TEST_F(RealServerTest, AServerRestartedMidStreamIsJoinedAgainAndTheQueueKept) {
  zeve::LogCapture log;
  FastRetries(*client);
  client->chatLoginPassword = "sesame";
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntilStatus(2));
  LineSocket alice;
  ASSERT_TRUE(server.Enter(alice, "alice", "sesame", "#zevecafe"));
  alice.Send("PRIVMSG #zevecafe :!join");
  ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames().size() == 1; }));

  server.Stop();
  // While the server is down the client keeps trying, and the viewers it had stay queued.
  ASSERT_TRUE(StepUntil(chat.world, [&] { return log.Count("again (try ") >= 3; }));
  EXPECT_TRUE(client->IsRejoining());
  EXPECT_TRUE(client->isConnecting);
  EXPECT_TRUE(TwitchClientForVantor::IsReadingTwitch());
  // At least three tries have been logged by now, yet the drop added a single Waiting: failed
  // tries are logged and not reported as statuses.
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Connected, StreamStatus::Waiting}));

  // The client was given its address once, so it can get back in only if the relaunched server
  // listens on the same port.
  ASSERT_TRUE(server.Launch()) << server.Log();
  ASSERT_TRUE(StepUntilStatus(4));
  EXPECT_EQ(statuses.back(), StreamStatus::Connected);
  EXPECT_FALSE(client->IsRejoining());
  EXPECT_TRUE(log.Contains("✅ Twitch chat: back in #zevecafe"));
  EXPECT_FALSE(log.Contains("sesame"));  // nor on any try after the drop
  LineSocket bob;
  ASSERT_TRUE(server.Enter(bob, "bob", "sesame", "#zevecafe"));
  bob.Send("PRIVMSG #zevecafe :!join");
  ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames().size() == 2; }));
  EXPECT_EQ(chat.QueuedNames(), (std::vector<std::string>{"alice", "bob"}));

  // Only the streamer ends it: disconnecting while it waits to try again ends the tries.
  server.Stop();
  ASSERT_TRUE(StepUntil(chat.world, [&] { return client->IsRejoining(); }));
  client->Disconnect();
  const int tries = log.Count("again (try ");
  // Two seconds is five times the longest wait of 0.4 s, so a try left pending after Disconnect
  // would show up in the count.
  chat.world.StepSeconds(2);
  EXPECT_EQ(log.Count("again (try "), tries);
  EXPECT_FALSE(client->IsChannelOpen());
  EXPECT_FALSE(TwitchClientForVantor::IsReadingTwitch());
  // The fifth is the Waiting of the second drop; Disconnect adds no status of its own.
  EXPECT_EQ(statuses.size(), 5u);
}

TEST_F(RealServerTest, AServerThatStopsAnsweringIsFoundByItsMissingPongAndJoinedAgain) {
  zeve::LogCapture log;
  FastRetries(*client);
  // One second of silence brings a PING and two more without an answer end the link, so the drop
  // is noticed about three seconds after the server falls quiet.
  client->pingAfterSilence = 1;
  client->pongTimeout = 2;
  client->chatLoginPassword = "sesame";
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntilStatus(2));

  server.Pause();  // the link stays open; nothing comes back
  ASSERT_TRUE(StepUntil(chat.world, [&] { return log.Contains("no answer to PING within 2 seconds"); }));
  EXPECT_TRUE(client->IsRejoining());
  // Resumed only after the client has given up the old link, so the fourth status must come from a
  // new join and not from the paused link coming back to life.
  server.Resume();
  ASSERT_TRUE(StepUntilStatus(4));
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Connected, StreamStatus::Waiting,
                                                 StreamStatus::Connected}));
  LineSocket alice;
  ASSERT_TRUE(server.Enter(alice, "alice", "sesame", "#zevecafe"));
  alice.Send("PRIVMSG #zevecafe :!join");
  ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames().size() == 1; }));
}

TEST_F(RealServerTest, AWrongPasswordIsAnErrorAndTheLinkCloses) {
  zeve::LogCapture log;
  client->chatLoginPassword = "not-sesame";
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntilStatus(2));
  // A refusal before the first join ends in Error and clears isConnecting. Losing a link that had
  // joined goes back to Waiting with isConnecting still true, as the restart test shows.
  EXPECT_EQ(statuses, kFailed);
  EXPECT_FALSE(client->isConnecting);
  EXPECT_FALSE(client->IsChannelOpen());
  EXPECT_FALSE(log.Contains("not-sesame"));
}

// --- the real server over TLS ---

class TlsServerTest : public ChannelChatTest {
 protected:
  void SetUp() override {
    if (IrcServer::Binary().empty()) GTEST_SKIP() << "ngircd is not installed (tools/install-deps.sh installs it)";
    ChannelChatTest::SetUp();
    // TLS is enabled before Start, so the server already has its certificate when it launches.
    // Start's port stays in use too: the test's viewer enters over plain IRC.
    ASSERT_TRUE(server.EnableTls()) << "no certificate";
    ASSERT_TRUE(server.Start("sesame")) << "ngircd did not listen:\n" << server.Log();
    client->chatLoginPassword = "sesame";
  }
  IrcServer server;
};

TEST_F(TlsServerTest, TheChannelIsReadOverTlsOnlyFromAServerWhoseCertificateAndNameAreTrusted) {
  struct Case {
    std::string host;
    bool trusted;
    bool joins;
  } cases[] = {
      {"localhost", true, true},
      {"localhost", false, false},  // the system does not know the test's certificate
      {"127.0.0.1", true, false},   // the certificate names another host
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + (c.trusted ? " trusted" : " untrusted"));
    // Captured anew for each case, so the failure text looked for below cannot come from an
    // earlier one. The client and the fixture are reused, which is why `statuses` is cleared too.
    zeve::LogCapture log;
    statuses.clear();
    client->chatTrustFile = c.trusted ? server.certPath.string() : "";
    ConnectTo("ircs://" + c.host + ":" + std::to_string(server.tlsPort), "zevecafe");
    ASSERT_TRUE(StepUntilStatus(2));
    EXPECT_EQ(statuses, c.joins ? kJoined : kFailed);
    if (!c.joins) {
      EXPECT_TRUE(log.Contains("TLS with " + c.host + " failed"));
      continue;
    }
    LineSocket alice;  // on the plain port: the server relays between the two
    ASSERT_TRUE(server.Enter(alice, "alice", "sesame", "#zevecafe"));
    alice.Send("PRIVMSG #zevecafe :!join");
    // The queue is not cleared between cases. That works because a single case joins; with a
    // second joining case this wait would already hold from the first one's viewer.
    ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames().size() == 1; }));
    EXPECT_FALSE(log.Contains("sesame"));
    client->Disconnect();
  }
}

// --- no server needed ---

TEST(ReconnectDelayTest, DoublesFromTheFirstWaitUpToTheMostWithJitterTakingUpToHalf) {
  struct Case {
    double first, max;
    std::vector<double> nominal;  // tries 0, 1, 2 ...
  } cases[] = {
      {1, 60, {1, 2, 4, 8, 16, 32, 60, 60, 60}},
      {0.1, 0.4, {0.1, 0.2, 0.4, 0.4}},
      {5, 3, {3, 3}},
  };
  for (const Case& c : cases) {
    for (size_t tries = 0; tries < c.nominal.size(); ++tries) {
      SCOPED_TRACE(std::to_string(c.first) + " try " + std::to_string(tries));
      const int n = static_cast<int>(tries);
      // The wait is half the nominal value plus the jitter's share of the other half. For first 1,
      // max 60 and try 3 the nominal value is 8: jitter 0 gives 4, 0.5 gives 6, and 0.999999 stays
      // just under 8. A first wait above the maximum is cut to it, so 5 with a maximum of 3 starts
      // at 3.
      EXPECT_DOUBLE_EQ(TwitchClientForVantor::ReconnectDelay(n, c.first, c.max, 0), c.nominal[tries] / 2);
      EXPECT_DOUBLE_EQ(TwitchClientForVantor::ReconnectDelay(n, c.first, c.max, 0.5), c.nominal[tries] * 0.75);
      EXPECT_LT(TwitchClientForVantor::ReconnectDelay(n, c.first, c.max, 0.999999), c.nominal[tries]);
    }
  }
  EXPECT_DOUBLE_EQ(TwitchClientForVantor::ReconnectDelay(1000, 1, 60, 0), 30);  // no overflow far out
}

TEST_F(ChannelChatTest, TypedChannelNamesThatCouldInjectAreRefused) {
  struct Case {
    std::string typed;
    // Accepted names come back in lower case. A line break would end the JOIN line and let the
    // remainder pass as a command of its own, a comma separates channels in a JOIN, and the '#' is
    // not part of what is typed.
    std::string name;  // empty: refused
  } cases[] = {
      {"ZeveCafe", "zevecafe"}, {"zeve_cafe_2", "zeve_cafe_2"}, {"zeve\r\nPRIVMSG #x :hi", ""}, {"zeve\n", ""},
      {"two words", ""},        {"a,b", ""},                    {"#zeve", ""},                  {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TwitchClientForVantor::ChannelName(c.typed), c.name) << c.typed;
  // No frame is stepped before the checks, so the refusal has to happen inside StartConnect, ahead
  // of any attempt to reach the port.
  Connect(FreePort(), "zeve\r\nQUIT");
  EXPECT_EQ(statuses, kFailed);
  EXPECT_FALSE(client->IsChannelOpen());
}

TEST_F(ChannelChatTest, ExtensionModeWithoutTheBackendsAddressFailsAtOnceAndAddsItsLoginHandlerOnce) {
  zeve::LogCapture log;
  client->isExtenstion = true;
  // OnLogin is shared by all clients, so the test measures the change in its handler count rather
  // than an absolute number.
  const size_t before = TwitchLogin::OnLogin.Count();
  client->StartConnect({}, [this](StreamStatus s) { statuses.push_back(s); });
  client->StartConnect({}, [this](StreamStatus s) { statuses.push_back(s); });
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Error, StreamStatus::Waiting,
                                                 StreamStatus::Error}));
  EXPECT_EQ(log.Count("❌ The extension backend's address is not set"), 2);
  EXPECT_EQ(TwitchLogin::OnLogin.Count(), before + 1);
  // A frame runs after Destroy before the event is raised, and `client` is cleared so that
  // TearDown does not call Disconnect on a destroyed component.
  zeve::Object::Destroy(client);
  chat.world.Step();
  client = nullptr;
  TwitchLogin::OnLogin.Invoke();  // a handler must not outlive its client
}

// All the cases end in the same failed history, so the logged text is what tells them apart: with
// either address empty the client reports it as not set, and with both present it gets past that
// check to "not available".
TEST_F(ChannelChatTest, ExtensionModeNeedsBothBackendAddresses) {
  struct Case {
    const char* fields;
    const char* logged;
  } cases[] = {
      {R"({"twitchAuthUrl":"","webSocketAuthUrl":""})", "❌ The extension backend's address is not set"},
      {R"({"twitchAuthUrl":"https://backend.example/login","webSocketAuthUrl":""})", "❌ The extension backend's address is not set"},
      {R"({"twitchAuthUrl":"https://backend.example/login","webSocketAuthUrl":"wss://backend.example/ws"})", "not available"},
  };
  client->isExtenstion = true;
  for (const Case& c : cases) {
    zeve::LogCapture log;
    auto& login = chat.world.Spawn<TwitchLogin>("TwitchLogin", c.fields);
    chat.world.Step();
    statuses.clear();
    client->StartConnect({}, [this](StreamStatus s) { statuses.push_back(s); });
    EXPECT_EQ(statuses, kFailed) << c.fields;
    EXPECT_TRUE(log.Contains(c.logged)) << c.fields;
    // Removed and stepped before the next case, so that StartConnect there finds that case's login
    // component and not this one.
    zeve::Object::Destroy(&login.gameObject());
    chat.world.Step();
  }
}

// --- the scripted server ---

// Plays the chat server's side up to the join, then `after`.
std::function<void(LineSocket&)> Welcome(std::vector<std::string>* heard, std::function<void(LineSocket&)> after) {
  // `heard` is a pointer the script writes through, so its vector must live as long as the script
  // runs. It stays empty if the client hangs up early; otherwise it is filled before the JOIN
  // reply goes out, so a test that has waited for the join finds it complete.
  return [heard, after](LineSocket& peer) {
    std::vector<std::string> lines;
    if (!peer.ReadUntil("USER ", &lines)) return;
    peer.Send(":tmi.test 001 zevebot :Welcome, GLHF!");
    if (!peer.ReadUntil("JOIN #zevecafe", &lines)) return;
    *heard = lines;
    peer.Send(":zevebot!zevebot@zevebot.tmi.test JOIN #zevecafe");
    peer.Send(":zevebot.tmi.test 353 zevebot = #zevecafe :zevebot");
    after(peer);
    // Holds the link open until the client closes it, which is why the tests built on this script
    // disconnect before their server goes out of scope.
    peer.ReadUntilClosed();
  };
}

TEST_F(ChannelChatTest, TaggedLinesGiveNameSubscriberAndIdAndTheFilterKeepsSubscribers) {
  for (bool subscriberOnly : {false, true}) {
    SCOPED_TRACE(subscriberOnly);
    chat.command->ClearQueue();
    statuses.clear();
    std::vector<std::string> heard;
    std::string pong;
    ScriptedIrcServer server(Welcome(&heard, [&](LineSocket& peer) {
      peer.Send("PING :tmi.test");
      std::vector<std::string> seen;
      if (peer.ReadUntil("PONG", &seen)) pong = seen.back();
      // In a tag value `\s` stands for a space, so this viewer is queued as "Mika Chan".
      peer.Send(R"(@badges=subscriber/12,premium/1;display-name=Mika\sChan;user-id=42 :mika!mika@mika.tmi.test PRIVMSG #zevecafe :!join)");
      // A founder badge does not count as a subscriber here: Nono is queued without the filter and
      // missing with it.
      peer.Send(R"(@badges=founder/0;display-name=Nono;user-id=7 :nono!nono@nono.tmi.test PRIVMSG #zevecafe :!join)");
      // An empty display name falls back to the nick in the prefix, "plain".
      peer.Send(R"(@badges=;display-name=;user-id=9 :plain!plain@plain.tmi.test PRIVMSG #zevecafe :!join)");
      peer.Send(R"(@badges=subscriber/1;display-name=Elsewhere :x!x@x.tmi.test PRIVMSG #other :!join)");
      // Lines are read in order: once this one has joined, every line above has been dealt with.
      peer.Send(R"(@badges=subscriber/3;display-name=Last :last!last@last.tmi.test PRIVMSG #zevecafe :!join)");
    }));
    Connect(server.port, "ZeveCafe", subscriberOnly);
    ASSERT_TRUE(StepUntil(chat.world, [&] {
      const std::vector<std::string> names = chat.QueuedNames();
      return !names.empty() && names.back() == "Last";
    }));
    const std::vector<std::string> all{"Mika Chan", "Nono", "plain", "Last"};
    EXPECT_EQ(chat.QueuedNames(), (subscriberOnly ? std::vector<std::string>{"Mika Chan", "Last"} : all));
    // Mika is first in both passes, because she is sent first and passes the filter.
    EXPECT_EQ(chat.command->queueForTwitch[0]->userID, "42");
    EXPECT_TRUE(chat.command->queueForTwitch[0]->isSubscriber);
    EXPECT_EQ(statuses, kJoined);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "CAP REQ :twitch.tv/tags twitch.tv/commands");
    EXPECT_EQ(pong, "PONG :tmi.test");
    client->Disconnect();
  }
}

TEST_F(ChannelChatTest, TriesThatAreNotLetInAreGivenUpAndTheClientTriesAgain) {
  zeve::LogCapture log;
  FastRetries(*client);
  client->channelTimeout = 1;  // the first join and each try after a drop
  std::vector<std::string> heard;
  std::atomic<int> reached{0};
  // Four connections are played in turn, with `index` counting from 0: a join that is called off,
  // two tries that fail in different ways, and one that gets back in.
  ScriptedIrcServer server(4, [&](LineSocket& peer, int index) {
    reached = index;
    std::vector<std::string> lines;
    switch (index) {
      case 0:  // joined, then the chat server's own call to come back
        Welcome(&heard, [](LineSocket& p) { p.Send(":tmi.test RECONNECT"); })(peer);
        break;
      case 1:  // the name is still taken by the link just left
        peer.ReadUntil("USER ");
        peer.Send(":tmi.test 433 * zevebot :Nickname is already in use");
        peer.ReadUntilClosed();
        break;
      case 2:  // welcomed and answered, never joined
        peer.ReadUntil("USER ");
        peer.Send(":tmi.test 001 zevebot :Welcome");
        peer.ReadUntilClosed();
        break;
      default:
        Welcome(&heard, [](LineSocket& p) {
          p.Send(R"(@display-name=Back :back!back@back.tmi.test PRIVMSG #zevecafe :!join)");
        })(peer);
    }
  });
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames() == std::vector<std::string>{"Back"}; }));
  // The last index reached, so the client needed exactly three new connections after the first.
  EXPECT_EQ(reached, 3);
  EXPECT_TRUE(log.Contains("lost the link (the chat server asked for a new connection)"));
  EXPECT_TRUE(log.Contains("lost the link (the server says the name zevebot is taken)"));
  EXPECT_TRUE(log.Contains("lost the link (no join within 1 s)"));
  // The two failed tries between the drop and the rejoin leave no trace in the statuses.
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Connected, StreamStatus::Waiting,
                                                 StreamStatus::Connected}));
  client->Disconnect();
}

// Message tags may take 8191 bytes from '@' to the space after them, and the whole line 8703 with
// its CR LF (the rest takes what the tags leave); the scripted server writes each line with CR LF.
TEST_F(ChannelChatTest, LinesUpToTheLengthIrcAllowsAreReadAndLongerOnesDroppedWithTheLinkKept) {
  zeve::LogCapture log;
  // A join from `name` whose tags part (0: none) and rest, line end included, take these bytes;
  // the user part of the prefix pads the rest and a tag nobody reads pads the tags.
  const auto line = [](const std::string& name, size_t tags, size_t rest) {
    std::string head;
    if (tags > 0) {
      head = "@display-name=" + name + ";pad=";
      // Pads the tags part to exactly `tags` bytes, its closing space included. For "Short" with
      // 40 the head is 24 bytes, so 15 x's and the space follow. `tags` must exceed the head's
      // length, or the unsigned subtraction wraps to a huge count.
      head += std::string(tags - head.size() - 1, 'x') + " ";
    }
    const std::string start = ":" + name + "!", end = "@u.tmi.test PRIVMSG #zevecafe :!join";
    // The 2 is the CR LF that the server adds. For "TagsOver" with 100, the start takes 10 bytes
    // and the end 36, which leaves 52 u's. `rest` needs to cover those fixed parts for the same
    // reason as above.
    return head + start + std::string(rest - 2 - start.size() - end.size(), 'u') + end;
  };
  const size_t tags = zeve::IrcClient::kMaxTagsBytes, rest = zeve::IrcClient::kMaxRestBytes;
  struct Case {
    std::string name;
    size_t tags, rest;
    bool read;
  } cases[] = {
      {"Longest", tags, rest, true},         // 8703 bytes in all
      {"TagsOver", tags + 1, 100, false},
      {"RestOver", tags, rest + 1, false},
      {"Plain", 0, rest, true},
      {"PlainLong", 0, tags + rest, true},  // a long chat message without tags
      {"PlainOver", 0, tags + rest + 1, false},
      {"Short", 40, rest + 1000, true},  // 500 characters of multi-byte text
      {"ShortLongest", 40, tags + rest - 40, true},
      {"ShortOver", 40, tags + rest - 39, false},
      {"Far", 5 * tags, 5 * rest, false},
  };
  std::vector<std::string> heard;
  ScriptedIrcServer server(Welcome(&heard, [&](LineSocket& peer) {
    for (const Case& c : cases) peer.Send(line(c.name, c.tags, c.rest));
    peer.Send(R"(@display-name=Last :last!last@last.tmi.test PRIVMSG #zevecafe :!join)");
  }));
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntil(chat.world, [&] {
    const std::vector<std::string> names = chat.QueuedNames();
    return !names.empty() && names.back() == "Last";
  }));
  std::vector<std::string> read;
  int dropped = 0;
  for (const Case& c : cases) {
    if (c.read) read.push_back(c.name);
    else ++dropped;
  }
  read.push_back("Last");
  // The order matters as much as the names: a line that follows a dropped one must be read from
  // its own start.
  EXPECT_EQ(chat.QueuedNames(), read);
  // An exact count, so a long line is reported once however long it is. "Far" has 43515 bytes,
  // about five times the limit, and still counts as one.
  EXPECT_EQ(log.Count("❌ IRC: dropped a line longer than IRC allows (8191 bytes of tags, 8703 in all)"), dropped);
  EXPECT_EQ(statuses, kJoined);
  EXPECT_TRUE(client->IsChannelOpen());
  EXPECT_FALSE(client->IsRejoining());
  client->Disconnect();
}

// A server that sends PINGs and never reads the PONGs: once they pile up past a cap the link is
// dropped and joined again after the backoff. Short PONGs reach the cap on lines first, the longest
// a PING can ask for the cap on bytes.
TEST_F(ChannelChatTest, AServerThatStopsReadingIsDroppedOnceWhatWaitsToGoOutPassesItsCapAndJoinedAgain) {
  struct Case {
    // The 8 taken from the maximum is "PING :" (6 bytes) and CR LF (2), so the second case sends a
    // line of exactly the allowed length.
    size_t pingBytes;
    bool byLines;
  } cases[] = {{100, true}, {zeve::IrcClient::kMaxRestBytes - 8, false}};
  const std::string full = "(" + std::to_string(zeve::IrcClient::kMaxOutgoingLines) + " lines, ";
  FastRetries(*client);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pingBytes);
    zeve::LogCapture log;
    chat.command->ClearQueue();
    statuses.clear();
    std::vector<std::string> heard;
    // Written on the server's thread and read by the test, hence atomic.
    std::atomic<bool> closed{false};
    ScriptedIrcServer server(
        2,
        [&](LineSocket& peer, int index) {
          if (index == 0)
            return Welcome(&heard, [&](LineSocket& p) { closed = p.FloodUntilClosed("PING :" + std::string(c.pingBytes, 'p')); })(peer);
          Welcome(&heard, [](LineSocket& p) { p.Send(R"(@display-name=Back :back!back@back.tmi.test PRIVMSG #zevecafe :!join)"); })(peer);
        },
        4096);
    Connect(server.port, "zevecafe");
    ASSERT_TRUE(StepUntil(chat.world, [&] { return chat.QueuedNames() == std::vector<std::string>{"Back"}; }));
    EXPECT_TRUE(closed);  // the client closed the link, not the script's patience
    EXPECT_TRUE(log.Contains("lost the link (the server stopped reading what the game sends ("));
    // The count in the message equals the line cap in the short-PING case alone. With long PINGs
    // the byte cap is met first, while fewer lines are waiting.
    EXPECT_EQ(log.Contains(full), c.byLines) << log.Text();
    EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Connected, StreamStatus::Waiting,
                                                   StreamStatus::Connected}));
    client->Disconnect();
  }
}

TEST_F(ChannelChatTest, TheChatServersRefusalNoticeIsAnError) {
  std::vector<std::string> heard;
  ScriptedIrcServer server([&](LineSocket& peer) {
    peer.ReadUntil("NICK", &heard);
    peer.Send(":tmi.test NOTICE * :Login authentication failed");
    // The script keeps the link open after its notice, so the Error does not come from the server
    // hanging up.
    peer.ReadUntilClosed();
  });
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntilStatus(2));
  EXPECT_EQ(statuses, kFailed);
  EXPECT_FALSE(client->IsChannelOpen());
}

TEST_F(ChannelChatTest, NoJoinInFiveSecondsOfRealTimeIsAnErrorAndDisconnects) {
  std::atomic<bool> welcomed{false}, closed{false};
  ScriptedIrcServer server([&](LineSocket& peer) {
    peer.ReadUntil("USER ");
    peer.Send(":tmi.test 001 zevebot :Welcome");  // and never the names list
    welcomed = true;
    closed = peer.ReadUntilClosed();
  });
  Connect(server.port, "zevecafe");
  // Waits in real time without stepping frames, so the five seconds measured below do not start to
  // run out while the script is still getting to its welcome.
  for (int i = 0; i < kPatienceSeconds * 100 && !welcomed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(welcomed);
  // Scaled time now stands still, so the timeout can fire only if it runs on unscaled time. The
  // steps of 4.9 and 0.2 s put the checks on either side of 5 s. The scale is global, so it is set
  // back to 1 for later tests.
  zeve::Time::timeScale = 0;
  chat.world.StepSeconds(4.9f);
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting}));
  chat.world.StepSeconds(0.2f);
  zeve::Time::timeScale = 1;
  EXPECT_EQ(statuses, kFailed);
  EXPECT_FALSE(client->IsChannelOpen());
  // The script sets `closed` as its last act, so its thread has to finish before the value is
  // read.
  server.Join();
  EXPECT_TRUE(closed);  // the server saw the link go
}

TEST_F(ChannelChatTest, RelaysDropForwardedTwitchLinesOnlyWhileTheChannelIsRead) {
  if (!HavePythonWebsockets()) GTEST_SKIP() << "/usr/bin/python3 with websockets is not installed";
  StreamlabChatReader& relay = chat.command->gameObject().AddComponent<StreamlabChatReader>();
  // Port 0 asks the system for a free port; ListeningPort tells which one it gave.
  relay.port = 0;
  relay.handshakeTimeout = 1000;
  chat.world.Step();
  relay.StartSever(nullptr, false);
  const std::string port = std::to_string(relay.ListeningPort());
  const auto send = [&](const std::vector<std::string>& frames) {
    std::vector<std::string> args{port, R"({"username":"Server For QuilloryZeve","message":"Connected"})"};
    args.insert(args.end(), frames.begin(), frames.end());
    RelayClient tool(args);
    ASSERT_TRUE(StepUntil(chat.world, [&] { return tool.done(); }));
    // The tool can be finished before the game has handled its last message, so a few more frames
    // run before the queue is checked.
    chat.world.Step(3);
  };
  const std::string twitchLine = R"({"username":"Tw","message":"!join","platform":"twitch_account"})";
  const std::string otherLine = R"({"username":"Yt","message":"!join","platform":"youtube"})";

  std::vector<std::string> heard;
  ScriptedIrcServer server(Welcome(&heard, [](LineSocket&) {}));
  Connect(server.port, "zevecafe");
  ASSERT_TRUE(StepUntilStatus(2));
  send({twitchLine, otherLine});
  // The Twitch line was sent first, so once "Yt" is queued, "Tw" has been dropped and is not
  // merely late. After Disconnect the same line is let through.
  EXPECT_EQ(chat.QueuedNames(), (std::vector<std::string>{"Yt"}));

  client->Disconnect();
  send({twitchLine});
  EXPECT_EQ(chat.QueuedNames(), (std::vector<std::string>{"Yt", "Tw"}));
}

}  // namespace
}  // namespace chattest
