// The Douyu manager as a scene would hold it: designer values, the refusals that start nothing,
// and a client that stops when its object goes.
#include <gtest/gtest.h>

#include <chrono>

#include "Engine/Core/Log.h"
#include "Scripts/Twitch/Douyu/DouyuManager.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Twitch/Douyu/DouyuPeer.h"

namespace {

using douyutest::DouyuPeer;

TEST(DouyuManager, StartsNothingWithoutAProxyOrARoom) {
  zeve::test::TestWorld world;
  // Spawned without any fields, so the checks below pin the component's own defaults.
  auto& shipped = world.Spawn<DouyuManager>("DouyuManager");
  world.Step();
  EXPECT_EQ(shipped.roomId, 0);
  EXPECT_EQ(shipped.heartbeatInterval, 45);
  EXPECT_EQ(shipped.barrageHost, "");
  EXPECT_EQ(shipped.barragePort, 8601);
  struct Case {
    const char* fields;
    const char* why;
  } cases[] = {
      {R"({})", "❌ Douyu: the chat proxy's address is not set; the client does not start"},
      {R"({"barrageHost":"127.0.0.1"})", "❌ Douyu: no room is set (room 0); the client does not start"},
      {R"({"barrageHost":"127.0.0.1","roomId":5,"barragePort":70000})", "port 70000 is not a port"},
      {R"({"barrageHost":"127.0.0.1","roomId":5,"heartbeatInterval":0})", "heartbeat interval 0"},
  };
  // Each case sets what the earlier ones lacked, so just one reason to refuse is left: first the
  // address, then the room, then the port, and last the interval, which runs with the default
  // port.
  for (const Case& c : cases) {
    // A fresh capture for each case keeps a message from an earlier one from satisfying the check.
    zeve::LogCapture log;
    auto& douyu = world.Spawn<DouyuManager>("DouyuManager", c.fields);
    world.Step();
    douyu.StartClient();
    EXPECT_TRUE(log.Contains(c.why)) << c.fields << "\n" << log.Text();
    EXPECT_FALSE(douyu.IsRunning()) << c.fields;
    // The refusal has to come before any attempt to connect, not after a failed one.
    EXPECT_FALSE(log.Contains("connecting")) << c.fields;
  }
}

TEST(DouyuManager, JoinsTheRoomSetBeforeStartingAndStopsWhenItsObjectGoes) {
  zeve::test::TestWorld world;
  DouyuPeer peer([](DouyuPeer::Connection& c) {
    if (c.WaitFrames(2)) c.SendFrame("type@=chatmsg/nn@=Mika/txt@=hi/");
  });
  // No roomId is given, so the room is still 0 and starting now would be refused.
  auto& douyu = world.Spawn<DouyuManager>("DouyuManager", R"({"barrageHost":"127.0.0.1","barragePort":)" +
                                                              std::to_string(peer.port()) + "}");
  world.Step();
  // Must come before StartClient, which reads the room for the login; both frames checked below
  // carry 77.
  douyu.SetRoomId(77);
  douyu.StartClient();  // returns at once: the worker connects
  EXPECT_TRUE(douyu.IsRunning());
  ASSERT_TRUE(peer.WaitConnections(1));
  ASSERT_TRUE(peer.WaitFor([](const auto& cs) { return cs[0]->frames.size() >= 2; }));
  EXPECT_EQ(peer.Bodies(0)[0], "type@=loginreq/roomid@=77/");
  EXPECT_EQ(peer.Bodies(0)[1], "type@=joingroup/rid@=77/gid@=-9999/");
  std::vector<Douyu::Frame> frames;
  const auto end = std::chrono::steady_clock::now() + douyutest::kPatience;
  // The loop ends at the first batch that isn't empty, or at the deadline, where the size check
  // below reports the failure. The peer sends a single frame, so one batch holds everything.
  while (frames.empty() && std::chrono::steady_clock::now() < end) {
    frames = douyu.TakeMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Douyu::PacketUtil::ParseStrToDict(Douyu::PacketUtil::ExtractStrFromData(frames[0])).at("nn"), "Mika");

  // Captured only from here on, so the stop message must come from destroying the object.
  zeve::LogCapture log;
  // douyu is a reference into this object and must not be used after the step.
  zeve::Object::Destroy(&douyu.gameObject());
  world.Step();
  EXPECT_TRUE(log.Contains("Douyu: the client has stopped"));
  // The peer's reader thread notices the closed link in its own time, so this waits for the flag
  // and doesn't read it once.
  EXPECT_TRUE(peer.WaitFor([](const auto& cs) { return cs[0]->clientClosed; }));
}

}  // namespace
