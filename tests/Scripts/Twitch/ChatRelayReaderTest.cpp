// The local relays against a real WebSocket client (Python's websockets) on 127.0.0.1.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Twitch/ChatRelayReader.h"
#include "Scripts/Twitch/TwitchClientForVantor.h"
#include "tests/Scripts/Twitch/ChatWorld.h"
#include "tests/Scripts/Twitch/NetPeers.h"

namespace chattest {
namespace {

const std::string kHandshake = R"({"username":"Server For QuilloryZeve","message":"Connected"})";
const std::string kOtherHandshake = R"({"username":"Server For QuilloryZeve StreamElement","message":"Connected"})";

std::string RelayLine(const std::string& user, const std::string& text, const std::string& extra = "") {
  return R"({"username":")" + user + R"(","message":")" + text + "\"" + extra + "}";
}

class RelayTest : public ::testing::Test, public ChatWorld {
 protected:
  void SetUp() override {
    if (!HavePythonWebsockets()) GTEST_SKIP() << "/usr/bin/python3 with websockets is not installed";
    relay = &command->gameObject().AddComponent<StreamlabChatReader>();
    relay->port = 0;  // any free port
    relay->handshakeTimeout = 1000;
    world.Step();  // Start: the server object exists, not listening
  }
  void Listen(bool onlySubscribed = false) {
    relay->StartSever([this](StreamStatus s) { statuses.push_back(s); }, onlySubscribed);
    ASSERT_TRUE(relay->IsListening());
    port = std::to_string(relay->ListeningPort());
  }
  // Runs one client to its end, stepping the game meanwhile, then lets posted records land.
  std::string Run(std::vector<std::string> args) {
    args.insert(args.begin(), port);
    RelayClient client(args);
    EXPECT_TRUE(StepUntil(world, [&] { return client.done(); })) << "the client never ended";
    world.Step(3);
    return client.output();
  }

  zeve::LogCapture startLog;  // from before the relay's Start
  StreamlabChatReader* relay = nullptr;
  std::vector<StreamStatus> statuses;
  std::string port;
};

TEST_F(RelayTest, HandshakeConnectsLinesJoinAndTheRelayLeavingIsReported) {
  zeve::LogCapture log;
  Listen();
  RelayClient client({port, "--hold", "30", kHandshake, RelayLine("Ann", "!join"), "{not json", RelayLine("Bo", "!join")});
  ASSERT_TRUE(StepUntil(world, [&] { return QueuedNames().size() == 2; }));
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Ann", "Bo"}));  // bad JSON stopped nothing
  EXPECT_TRUE(log.Contains("❌ Error parsing message: "));
  EXPECT_TRUE(log.Contains("Hello"));
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Connected}));
  EXPECT_TRUE(relay->isConnecting);

  // A second tool while the first is connected is turned away.
  EXPECT_EQ(Run({kHandshake}), "refused 409\n");

  relay->StopSever();  // closes the held client; stopping reports nothing
  ASSERT_TRUE(StepUntil(world, [&] { return client.done(); }));
  EXPECT_FALSE(relay->isConnecting);
  EXPECT_FALSE(relay->source().IsConnected());
  EXPECT_EQ(statuses.size(), 2u);
}

// A tool connects as soon as it reads where the relay serves, so the line comes once the socket
// listens, with the port it listens on.
TEST_F(RelayTest, ItSaysWhereItServesOnceItListens) {
  EXPECT_FALSE(startLog.Contains(" serves ws://"));  // Start made the server, not the socket
  Listen();
  EXPECT_EQ(startLog.Count("✅ Streamlabs relay serves ws://127.0.0.1:" + port + "/chat"), 1);
  EXPECT_EQ(Run({kHandshake}), "open\nheld\n");
}

TEST_F(RelayTest, APeerThatLeavesAfterItsHandshakeIsWaitedForAgainAsAtTheStart) {
  zeve::LogCapture log;
  Listen();
  EXPECT_EQ(Run({kHandshake}), "open\nheld\n");
  ASSERT_TRUE(StepUntil(world, [&] { return statuses.size() == 3; }));
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Connected, StreamStatus::Waiting}));
  EXPECT_TRUE(log.Contains("⚠️ Streamlabs relay: the relay disconnected ("));
  EXPECT_FALSE(relay->source().IsConnected());
  EXPECT_TRUE(relay->IsListening());
  // Gone again, and this time it does not come back within the handshake's wait.
  relay->handshakeTimeout = 5;
  Run({kHandshake, RelayLine("Cy", "!join")});
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Cy"}));
  ASSERT_TRUE(StepUntil(world, [&] { return statuses.size() == 5; }));
  EXPECT_EQ(statuses.back(), StreamStatus::Waiting);
  zeve::Time::timeScale = 0;  // real time, as at the start
  world.StepSeconds(4.5f);  // less what the frames since the drop took
  EXPECT_EQ(statuses.back(), StreamStatus::Waiting);
  world.StepSeconds(1);
  zeve::Time::timeScale = 1;
  EXPECT_EQ(statuses.back(), StreamStatus::Error);
  EXPECT_TRUE(log.Contains("Error: Timeout - ค่าไม่เปลี่ยนภายใน 5 วินาที"));
  // The relay listens on: the tool is let in when it does come back.
  ASSERT_TRUE(relay->IsListening());
  EXPECT_EQ(Run({kHandshake, RelayLine("Dee", "!join")}), "open\nheld\n");
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Cy", "Dee"}));
  ASSERT_GE(statuses.size(), 7u);
  EXPECT_EQ(statuses[6], StreamStatus::Connected);
}

TEST_F(RelayTest, NoHandshakeInTenSecondsOfRealTimeIsAnErrorEvenWhilePaused) {
  relay->handshakeTimeout = 10;
  zeve::Time::timeScale = 0;  // the game is paused; the wait still runs
  Listen();
  world.StepSeconds(9.9f);
  EXPECT_TRUE(relay->IsListening());
  zeve::LogCapture log;
  world.StepSeconds(0.2f);
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting, StreamStatus::Error}));
  EXPECT_TRUE(log.Contains("Error: Timeout - ค่าไม่เปลี่ยนภายใน 10 วินาที"));
  zeve::Time::timeScale = 1;
  // Still listening: a tool that comes late is let in, and pressing start again waits anew.
  EXPECT_TRUE(relay->IsListening());
  EXPECT_EQ(Run({kHandshake}), "open\nheld\n");
  ASSERT_TRUE(StepUntil(world, [&] { return statuses.size() == 4; }));  // it came, and left
  EXPECT_EQ(statuses[2], StreamStatus::Connected);
  world.StepSeconds(10.1f);
  EXPECT_EQ(statuses.back(), StreamStatus::Error);
  relay->StartSever([this](StreamStatus s) { statuses.push_back(s); }, false);
  EXPECT_EQ(statuses.back(), StreamStatus::Waiting);
}

// A peer that connects and never introduces itself (silent, chatting, or another tool's handshake)
// is closed once the handshake's wait is over; the relay listens on and the tool then gets in.
TEST_F(RelayTest, APeerWithoutTheHandshakeIsClosedInTimeAndTheToolGetsInAfterIt) {
  relay->handshakeTimeout = 1;
  zeve::LogCapture log;
  Listen();
  const std::vector<std::string> held{"--hold", "30"};
  const std::vector<std::vector<std::string>> peers{
      held, {"--hold", "30", RelayLine("Chatty", "!join")}, {"--hold", "30", kOtherHandshake}};
  int tries = 0;
  for (const std::vector<std::string>& peer : peers) {
    SCOPED_TRACE(peer.size());
    ++tries;
    EXPECT_EQ(Run(peer), "open\nclosed 1008\n");
    EXPECT_EQ(log.Count("⚠️ Streamlabs relay refused a connection: no handshake within 1 seconds"), tries);
    ASSERT_TRUE(relay->IsListening());
    const std::string name = "Tool" + std::to_string(tries);
    EXPECT_EQ(Run({kHandshake, RelayLine(name, "!join")}), "open\nheld\n");
    EXPECT_EQ(QueuedNames().back(), name);
  }
  EXPECT_EQ(QueuedNames().size(), peers.size());  // Chatty's line came before any handshake

  // A connection that never even asks for the upgrade is closed the same way.
  LineSocket bare;
  ASSERT_TRUE(bare.Connect(relay->ListeningPort()));
  EXPECT_TRUE(bare.ReadUntilClosed());
  ASSERT_TRUE(StepUntil(world, [&] { return log.Count("no handshake within 1 seconds") == tries + 1; }));
}

// The Streamer.bot relay logs each frame and each line, but only those that passed every check.
TEST_F(RelayTest, TheStreamerBotRelayLogsNoTextOfAFrameItRefused) {
  StreamerBotChatReader& bot = command->gameObject().AddComponent<StreamerBotChatReader>();
  bot.port = 0;
  bot.handshakeTimeout = 1000;
  world.Step();
  bot.StartSever(nullptr, true);  // subscribers only
  zeve::LogCapture log;
  const std::string kept = RelayLine("Kept", "!join", R"(,"isSubscriber":true)");
  RelayClient tool({std::to_string(bot.ListeningPort()), R"({"username":"Server For QuilloryZeve StreamBot","message":"Connected"})",
                    R"({"username":"SECRET-open-string)",  // the parser would quote it
                    R"({"username":"SECRET-control)" + std::string("\x01") + R"("})",
                    R"({"a":{"b":{"c":{"d":{"e":"SECRET-deep"}}}}})",
                    RelayLine("SECRET-big", std::string(17000, 'b')),
                    RelayLine("SECRET-free", "SECRET-free says hi"),  // not a subscriber
                    kept});
  ASSERT_TRUE(StepUntil(world, [&] { return tool.done() && !QueuedNames().empty(); }));
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Kept"}));
  EXPECT_EQ(log.Count("❌ Error parsing message: "), 4);
  EXPECT_FALSE(log.Contains("SECRET")) << log.Text();
  EXPECT_TRUE(log.Contains("💬 Streamer.bot relay frame: " + kept));
  EXPECT_GT(log.IndexOf("💬 Streamer.bot relay frame: " + kept), log.IndexOf("Hello"));
}

TEST_F(RelayTest, AnotherToolsHandshakeIsNoHandshakeHereButAChatLine) {
  zeve::LogCapture log;
  Listen();
  Run({kOtherHandshake, RelayLine("Early", "!join")});
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting}));
  EXPECT_TRUE(QueuedNames().empty());  // nothing dispatches before the handshake
  Run({kHandshake, kOtherHandshake});
  EXPECT_TRUE(log.Contains("💬 Server For QuilloryZeve StreamElement: Connected"));
}

TEST_F(RelayTest, StartingAgainWhileListeningOnlyTakesTheNewFilter) {
  Listen();
  relay->StartSever([this](StreamStatus s) { statuses.push_back(s); }, true);
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Waiting}));
  Run({kHandshake, RelayLine("Sub", "!join", R"(,"isSubscriber":"true")"), RelayLine("Num", "!join", R"(,"isSubscriber":1)"),
       RelayLine("Free", "!join", R"(,"isSubscriber":false)"), RelayLine("Quiet", "hello")});
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Sub", "Num"}));
}

TEST_F(RelayTest, RequestsThatAreNotTheToolAreRefused) {
  Listen();
  struct Case {
    std::vector<std::string> args;
    std::string expect;
  } cases[] = {
      {{"--origin", "https://pages.example"}, "refused 403\n"},  // a web page elsewhere
      {{"--origin", "http://localhost"}, "open\nheld\n"},
      {{"--path", "/other"}, "refused 404\n"},
      {{"--path", "/chat?v=1"}, "open\nheld\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.args), c.expect) << c.args[0] << " " << c.args[1];
}

TEST_F(RelayTest, AnOversizedFrameClosesThatPeerOnly) {
  Listen();
  EXPECT_EQ(Run({kHandshake, "--big", "70000"}), "open\nclosed 1009\n");
  EXPECT_TRUE(relay->IsListening());
  Run({kHandshake, RelayLine("After", "!join")});
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"After"}));
}

TEST_F(RelayTest, ABusyPortIsAnError) {
  ScriptedIrcServer holder([](LineSocket&) {});  // anything listening on the port
  StreamlabChatReader& other = command->gameObject().AddComponent<StreamlabChatReader>();
  other.port = holder.port;
  world.Step();
  zeve::LogCapture log;
  other.StartSever([this](StreamStatus s) { statuses.push_back(s); }, false);
  EXPECT_FALSE(other.IsListening());
  EXPECT_EQ(statuses, (std::vector<StreamStatus>{StreamStatus::Error}));
  EXPECT_TRUE(log.Contains("cannot listen on 127.0.0.1:" + std::to_string(holder.port)));
  LineSocket wake;  // lets the holder's thread end
  wake.Connect(holder.port);
}

}  // namespace
}  // namespace chattest
