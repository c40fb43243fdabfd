// The Douyu client against a proxy this test starts on 127.0.0.1: the frames byte for byte, the
// room login on every link, heartbeats, reconnecting with longer waits, and what a hostile proxy
// may send. These tests also run under ThreadSanitizer (ctest -L tsan).
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Scripts/Twitch/Douyu/DouyuClient.h"
#include "Scripts/Twitch/Douyu/PacketUtil.h"
#include "tests/Scripts/Twitch/Douyu/DouyuPeer.h"

namespace {

using namespace std::chrono_literals;
using Douyu::ClientSettings;
using Douyu::DouyuClient;
using Douyu::Frame;
using Douyu::PacketUtil;
using douyutest::Clock;
using douyutest::DouyuPeer;

// Takes plain ints so the tests can list byte values in braces without a cast for each one; a
// value above 255 would keep only its low 8 bits.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

// Splits a number into four bytes, lowest first, as the length fields on the wire are written: 50
// gives 50, 0, 0, 0 and 2u << 20 gives 0, 0, 0x20, 0. The last shift needs no mask because an
// unsigned value shifted by 24 has at most 8 bits left.
std::vector<std::uint8_t> LE32(std::uint32_t v) { return Bytes({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24)}); }

// The 45 s heartbeat keeps beats out of tests that don't shorten it, so those can compare a link's
// frames exactly. The short reconnect waits keep the tests quick. The default room must stay 123,
// because kLogin and kJoin are written out for it.
ClientSettings Quick(int port, std::int32_t room = 123) {
  ClientSettings s;
  s.host = "127.0.0.1";
  s.port = port;
  s.roomId = room;
  s.heartbeatInterval = 45s;
  s.reconnect.base = 100ms;
  s.reconnect.cap = 800ms;
  return s;
}

// Polls a condition the client's threads change (the client has no events to wait on).
bool Eventually(const std::function<bool()>& done, std::chrono::seconds patience = douyutest::kPatience) {
  const auto end = Clock::now() + patience;
  // The condition is tested before the clock, so one that already holds returns at once. It may
  // run many times, so a condition with side effects has to gather its results outside itself, as
  // the frame-collecting test below does.
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Linux lists one entry per live thread of the process in this directory; names starting with a
// dot are the directory's own links and are skipped. If the directory can't be opened the count is
// 0.
int ThreadCount() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/task")) {
    while (dirent* e = readdir(dir)) count += e->d_name[0] != '.';
    closedir(dir);
  }
  return count;
}

const std::string kLogin = "type@=loginreq/roomid@=123/";
const std::string kJoin = "type@=joingroup/rid@=123/gid@=-9999/";

TEST(DouyuPacket, FramesAreTheProxysBytes) {
  ASSERT_EQ(PacketUtil::AssembleLoginStr(123), kLogin);
  ASSERT_EQ(kLogin.size(), 27u);
  // The length counts everything after its own first copy: 4 bytes for the second copy, 2 for the
  // type, 2 zeros, the body and the closing 0. So 27 + 9 = 36, and the whole frame is 36 + 4 = 40
  // bytes. The type 0xB1, 0x02 is 689, low byte first.
  Frame expected = Bytes({36, 0, 0, 0, 36, 0, 0, 0, 0xB1, 0x02, 0, 0});
  expected.insert(expected.end(), kLogin.begin(), kLogin.end());
  expected.push_back(0);
  EXPECT_EQ(PacketUtil::AssembleTransferData(kLogin), expected);
  EXPECT_EQ(expected.size(), 40u);

  EXPECT_EQ(PacketUtil::AssembleJoinGroupStr(123), kJoin);
  // The join text has 36 characters, so both lengths are 36 + 9 = 45.
  Frame join = Bytes({45, 0, 0, 0, 45, 0, 0, 0, 0xB1, 0x02, 0, 0});
  join.insert(join.end(), kJoin.begin(), kJoin.end());
  join.push_back(0);
  EXPECT_EQ(PacketUtil::AssembleTransferData(kJoin), join);

  EXPECT_EQ(PacketUtil::AssembleHeartbeatStr(1767000000), "type@=keeplive/tick@=1767000000/");
  const std::string beat = PacketUtil::AssembleHeartbeatStr();
  // Read after the heartbeat was built, so the second may have changed in between; the comparison
  // allows a difference of 2.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string prefix = "type@=keeplive/tick@=";
  ASSERT_EQ(beat.rfind(prefix, 0), 0u) << beat;
  EXPECT_NEAR(std::stoll(beat.substr(prefix.size())), now, 2);
  EXPECT_EQ(beat.back(), '/');
  // Room ids are 32-bit; the largest and a negative one write as decimal text.
  EXPECT_EQ(PacketUtil::AssembleLoginStr(2147483647), "type@=loginreq/roomid@=2147483647/");
}

TEST(DouyuPacket, ReadsReceivedFramesAndPairs) {
  // Turns an assembled frame into the form ExtractStrFromData takes, which starts at the second
  // length. lengthDelta makes that field disagree with the real size: "type@=x/" leaves 17 bytes,
  // and a delta of 1 makes the field claim 18.
  auto received = [](const std::string& body, int lengthDelta = 0) {
    Frame f = PacketUtil::AssembleTransferData(body);
    f.erase(f.begin(), f.begin() + 4);  // as kept: the n bytes after the length
    const std::uint32_t n = std::uint32_t(f.size()) + lengthDelta;
    for (int i = 0; i < 4; ++i) f[i] = std::uint8_t(n >> (8 * i));
    return f;
  };
  EXPECT_EQ(PacketUtil::ExtractStrFromData(received("type@=chatmsg/txt@=hi/")), "type@=chatmsg/txt@=hi/");
  EXPECT_EQ(PacketUtil::ExtractStrFromData(received("")), "");
  EXPECT_EQ(PacketUtil::ExtractStrFromData(received("type@=x/", 1)), "") << "a length that is not the frame's";
  // Here the length field does match the 4 bytes present, but there is no room for a type or a
  // closing 0, so the result must still be empty.
  EXPECT_EQ(PacketUtil::ExtractStrFromData(Bytes({4, 0, 0, 0})), "");
  EXPECT_EQ(PacketUtil::ExtractStrFromData({}), "");
  // 0xC3 opens a two-byte character, but "(" can't continue it, so only 0xC3 is replaced and "("
  // survives. 0xFF is never valid in UTF-8, and 0x01 is the control character that disappears. EF
  // BF BD is the replacement character U+FFFD.
  const std::string bad = PacketUtil::ExtractStrFromData(received("txt@=\xC3(\xFF\x01/"));
  EXPECT_EQ(bad, "txt@=\xEF\xBF\xBD(\xEF\xBF\xBD/") << "malformed bytes are replaced, control characters dropped";

  using Dict = std::map<std::string, std::string>;
  struct Case {
    const char* text;
    Dict pairs;
  } cases[] = {
      {"type@=chatmsg/nn@=viewer/txt@=hello/", {{"type", "chatmsg"}, {"nn", "viewer"}, {"txt", "hello"}}},
      {"a@=1/a@=2/", {{"a", "2"}}},                      // a later key wins
      {"a@=1//b@=/@=c/", {{"a", "1"}, {"b", ""}, {"", "c"}}},  // empty pieces and parts kept
      {"x@=1@=2/plain/y@A=3", {}},                       // not exactly two parts
      {"txt@=a@Sb@/c", {{"txt", "a@Sb@"}}},              // no unescaping
      {"", {}},
  };
  // Whole maps are compared, so a pair the parser should have skipped fails the case just as a
  // missing one does.
  for (const Case& c : cases) EXPECT_EQ(PacketUtil::ParseStrToDict(c.text), c.pairs) << c.text;
}

TEST(DouyuClient, LogsIntoTheRoomThenBeatsAtTheInterval) {
  DouyuPeer peer;
  ClientSettings settings = Quick(peer.port());
  settings.heartbeatInterval = 150ms;
  DouyuClient client(settings);
  client.Start();
  // Five frames are the login, the join and three beats, which gives two gaps to measure.
  ASSERT_TRUE(peer.WaitFor([](const auto& cs) { return !cs.empty() && cs[0]->frames.size() >= 5; }));
  client.Stop();
  const std::vector<std::string> bodies = peer.Bodies(0);
  EXPECT_EQ(bodies[0], kLogin);
  EXPECT_EQ(bodies[1], kJoin);
  std::vector<Clock::time_point> beats = peer.Read([](const auto& cs) {
    std::vector<Clock::time_point> at;
    for (const auto& r : cs[0]->frames)
      if (r.body.rfind("type@=keeplive/tick@=", 0) == 0) at.push_back(r.at);
    return at;
  });
  ASSERT_GE(beats.size(), 2u);
  // The times are arrivals at the peer, so a late beat followed by a punctual one shortens the
  // gap; 120 ms leaves 30 ms for that. There is no upper bound, since a busy machine may delay any
  // beat.
  for (size_t i = 1; i < beats.size(); ++i) EXPECT_GE(beats[i] - beats[i - 1], 120ms) << "beat " << i;
  for (size_t i = 2; i < bodies.size(); ++i) EXPECT_EQ(bodies[i].rfind("type@=keeplive/", 0), 0u) << bodies[i];
  EXPECT_EQ(peer.malformed(), 0);
}

TEST(DouyuClient, KeepsTheProxysFramesForWhoeverReadsThem) {
  DouyuPeer peer([](DouyuPeer::Connection& c) {
    // Chat goes out only once the login and the join have arrived; false means the link ended
    // first.
    if (!c.WaitFrames(2)) return;
    c.SendFrame("type@=chatmsg/nn@=Mika/txt@=hello café/");
    c.SendFrame("type@=chatmsg/nn@=Ren/txt@=!join/");
  });
  DouyuClient client(Quick(peer.port()));
  client.Start();
  std::vector<Frame> frames;
  ASSERT_TRUE(Eventually([&] {
    // The two frames may turn up in different polls, so they collect in a vector that outlives
    // each call.
    for (Frame& f : client.TakeMessages()) frames.push_back(std::move(f));
    return frames.size() >= 2;
  }));
  const auto first = PacketUtil::ParseStrToDict(PacketUtil::ExtractStrFromData(frames[0]));
  EXPECT_EQ(first.at("type"), "chatmsg");
  EXPECT_EQ(first.at("nn"), "Mika");
  EXPECT_EQ(first.at("txt"), "hello café");
  EXPECT_EQ(PacketUtil::ParseStrToDict(PacketUtil::ExtractStrFromData(frames[1])).at("txt"), "!join");
}

TEST(DouyuClient, ReconnectsAfterTheBaseWaitThenTwiceItAndLogsInEachTime) {
  zeve::LogCapture log;
  DouyuPeer peer([](DouyuPeer::Connection& c) {
    // Every link is closed right after its login, so the client has to reconnect each time. A link
    // that got as far as logging in does not reset the wait: the second one is still doubled, from
    // 200 to 400 ms.
    if (c.WaitFrames(2)) c.Close();
  });
  ClientSettings settings = Quick(peer.port());
  settings.reconnect.base = 200ms;
  DouyuClient client(settings);
  client.Start();
  ASSERT_TRUE(peer.WaitFor([](const auto& cs) { return cs.size() >= 3 && cs[2]->frames.size() >= 2; }));
  client.Stop();
  const auto accepted = peer.Read([](const auto& cs) {
    std::vector<Clock::time_point> at;
    for (const auto& c : cs) at.push_back(c->acceptedAt);
    return at;
  });
  // Only lower bounds are checked, each 10 ms under the configured wait, because connecting and
  // logging in can only add time.
  EXPECT_GE(accepted[1] - accepted[0], 190ms);
  EXPECT_GE(accepted[2] - accepted[1], 390ms);
  // Exact equality also shows that no heartbeat or repeated login slipped in on any link.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(peer.Bodies(i), (std::vector<std::string>{kLogin, kJoin})) << "link " << i;
  EXPECT_TRUE(log.Contains("again in 0.2 s"));
  EXPECT_TRUE(log.Contains("again in 0.4 s"));
}

TEST(DouyuClient, WaitsLongerWhileNoProxyAnswersUpToTheCap) {
  zeve::LogCapture log;
  int port = 0;
  {
    // Leaving this scope closes the listening socket, so later connections to the port are
    // refused.
    DouyuPeer gone;  // a port that was free a moment ago
    port = gone.port();
  }
  ClientSettings settings = Quick(port);
  settings.reconnect.base = 20ms;
  settings.reconnect.cap = 80ms;
  DouyuClient client(settings);
  client.Start();
  // The waits run 20, 40, 80 and 80 ms. A second line with 0.08 s is needed to show the cap
  // holding, because uncapped doubling would have reached 0.16 s there.
  ASSERT_TRUE(Eventually([&] { return log.Count("again in 0.08 s") >= 2; }));
  client.Stop();
  const std::string text = log.Text();
  const size_t first = text.find("again in 0.02 s"), second = text.find("again in 0.04 s"), third = text.find("again in 0.08 s");
  // A text that isn't found has the position npos, the largest size_t, so a missing first or
  // second wait fails the comparison too.
  EXPECT_TRUE(first < second && second < third) << text;
  EXPECT_FALSE(log.Contains("again in 0.16 s"));
  EXPECT_EQ(client.messages().connects(), 0);
}

// What a hostile or broken proxy may send on the first link; each case ends with the client
// still running (it logs into the room again on a second link) and only whole, capped frames kept.
TEST(DouyuClient, SurvivesWhatAHostileProxySends) {
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<std::uint8_t> noise(4096);
  for (auto& b : noise) b = std::uint8_t(random());
  // Byte 3 is the highest byte of the little-endian length, so the noise announces at least
  // 0xF0000000 bytes whatever the other three hold.
  noise[3] = 0xF0;  // its first length is far past the cap

  // The smallest whole frame: the length 9 twice, then type, zeros and closing 0 with no body
  // between them, as 4 + 2 + 2 + 1 = 9.
  std::vector<std::uint8_t> empty = LE32(9);
  for (auto b : LE32(9)) empty.push_back(b);
  for (int b : {0xB2, 0x02, 0, 0, 0}) empty.push_back(std::uint8_t(b));

  // Announces 50 bytes but delivers 10, so the link ends in the middle of a frame.
  std::vector<std::uint8_t> cut = LE32(50);
  for (int i = 0; i < 10; ++i) cut.push_back('x');

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool closes;   // the server closes after sending (otherwise the client must)
    size_t kept;   // frames the client keeps
    const char* logged;
  } cases[] = {
      {"n = 0xFFFFFFFF", LE32(0xFFFFFFFF), false, 0, "frame of 4294967295 bytes"},
      {"n = 2 MiB", LE32(2u << 20), false, 0, "frame of 2097152 bytes"},
      {"n = 3", [] { auto b = LE32(3); b.insert(b.end(), {1, 2, 3}); return b; }(), false, 0, "frame of 3 bytes"},
      {"n = 9, an empty body", empty, true, 1, "connecting"},
      {"a frame cut short", cut, true, 0, "connecting"},
      {"random bytes", noise, false, 0, "closing the link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zeve::LogCapture log;
    DouyuPeer peer([&c](DouyuPeer::Connection& link) {
      // Only the first link misbehaves; later ones stay open and quiet, so the client can settle
      // on the second.
      if (link.index > 0 || !link.WaitFrames(2)) return;
      link.SendRaw(c.bytes);
      if (c.closes) link.Close();
    });
    DouyuClient client(Quick(peer.port()));
    client.Start();
    ASSERT_TRUE(peer.WaitFor([](const auto& cs) { return cs.size() >= 2 && cs[1]->frames.size() >= 2; }));
    // The peer also sets clientClosed after shutting the link down itself, so the flag says
    // something about the client only in the cases where the server keeps the link open.
    EXPECT_TRUE(peer.Read([](const auto& cs) { return cs[0]->clientClosed; }) || c.closes);
    const std::vector<Frame> kept = client.TakeMessages();
    ASSERT_EQ(kept.size(), c.kept);
    if (c.kept == 1) {
      EXPECT_EQ(PacketUtil::ExtractStrFromData(kept[0]), "");
    }
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    client.Stop();
  }
}

TEST(DouyuClient, KeepsTheNewestFramesOfABurstWithOneWarning) {
  zeve::LogCapture log;
  constexpr int kBurst = 2000;
  DouyuPeer peer([](DouyuPeer::Connection& c) {
    if (!c.WaitFrames(2)) return;
    std::vector<std::uint8_t> burst;
    for (int i = 0; i < kBurst; ++i) {
      const Frame f = PacketUtil::AssembleTransferData("type@=chatmsg/i@=" + std::to_string(i) + "/txt@=\xFF\xFE/");
      // The burst is put together first and sent in one go, so frames reach the client faster than
      // the test takes them.
      burst.insert(burst.end(), f.begin(), f.end());
    }
    c.SendRaw(burst);
  });
  DouyuClient client(Quick(peer.port()));
  client.Start();
  // Waits on the count of received frames, not on the queue, which stops growing at its limit
  // while frames are still coming in.
  ASSERT_TRUE(Eventually([&] { return client.messages().received() >= kBurst; }));
  EXPECT_EQ(client.messages().QueueSize(), Douyu::MessageWorker::kMaxQueuedFrames);
  const std::vector<Frame> kept = client.TakeMessages();
  ASSERT_EQ(kept.size(), 1024u);
  const auto first = PacketUtil::ParseStrToDict(PacketUtil::ExtractStrFromData(kept.front()));
  // Of frames 0 to 1999 the last 1024 remain, so the oldest one kept is 2000 - 1024 = 976.
  EXPECT_EQ(first.at("i"), std::to_string(kBurst - 1024));
  EXPECT_EQ(first.at("txt"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "invalid UTF-8 comes out replaced";
  // 976 frames were dropped, yet the warning may appear only once.
  EXPECT_EQ(log.Count("dropping the oldest"), 1);
  EXPECT_EQ(client.messages().connects(), 1) << "a burst is no reason to drop the link";
}

// Stop returns within a second whatever the workers wait for, and leaves no thread behind.
TEST(DouyuClient, StopsWithinASecondWhateverTheWorkersWaitFor) {
  struct Case {
    const char* name;
    bool peerListens;
  } cases[] = {{"blocked in a read, the heartbeat waiting 45 s", true}, {"waiting to reconnect", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted before the peer exists, because the peer runs threads of its own. Both it and the
    // client must be gone before the count is compared again.
    const int threadsBefore = ThreadCount();
    zeve::LogCapture log;
    auto peer = std::make_unique<DouyuPeer>();
    const int port = peer->port();
    if (!c.peerListens) peer.reset();
    ClientSettings settings = Quick(port);
    // Far longer than the second Stop is allowed, so Stop has to interrupt the wait and can't just
    // sit it out.
    settings.reconnect.base = 30s;
    {
      DouyuClient client(settings);
      client.Start();
      if (c.peerListens) {
        ASSERT_TRUE(peer->WaitFor([](const auto& cs) { return !cs.empty() && cs[0]->frames.size() >= 2; }));
      } else {
        // The log line shows that the client has reached its reconnect wait, the state this case
        // wants Stop to meet.
        ASSERT_TRUE(Eventually([&] { return log.Contains("again in 30 s"); }));
      }
      const auto start = Clock::now();
      client.Stop();
      EXPECT_LT(Clock::now() - start, 1s);
    }
    if (c.peerListens) {
      // Checked while the peer is still running, since its destructor shuts the links down itself
      // and makes WaitFor return false.
      EXPECT_TRUE(peer->WaitFor([](const auto& cs) { return cs[0]->clientClosed; }));
      peer.reset();
    }
    EXPECT_EQ(ThreadCount(), threadsBefore);
  }
}

}  // namespace
