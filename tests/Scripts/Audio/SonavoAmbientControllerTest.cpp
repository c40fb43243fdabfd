/*
 * Checks how the ambient sound of a season is started, faded and replaced by that of another.
 * Begin spawns the controller and runs its first frame; a test then calls AmbientPlay and steps
 * on, because the global parameter GC_Season_Ambient moves a little each frame. Results are read
 * from the controller's current bank and playing id, and from the order of calls in the recorder.
 */
#include "Scripts/Audio/SonavoAmbientController.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Save/SaveSystem.h"
#include "tests/Scripts/Audio/AudioWorld.h"

namespace zeve::test {
namespace {

using Season = SonavoAmbientController::Season;

struct AmbientTest : ::testing::Test, public AudioWorld {
  AudioWorld& w = *this;  // the world this fixture is, by its old name
  SonavoAmbientController* ambient = nullptr;
  void Begin(const std::string& fields = "{}") {
    ambient = &w.Spawn<SonavoAmbientController>("SonavoAmbientController", fields);
    w.Step();
  }
  float Parameter() {
    // If the lookup leaves v untouched the result is -1, which cannot be mistaken for a fade value
    // between 0 and 1.
    float v = -1;
    w.audio().GetGlobalParameter("GC_Season_Ambient", v);
    return v;
  }
};

TEST_F(AmbientTest, TheStartSeasonPlaysAndRisesTowardTheTarget) {
  Begin();
  EXPECT_EQ(w.Posts("Play_Season_Summer"), 1);
  EXPECT_EQ(ambient->currentBank, "Season_Summer");
  // Thirty frames of 1/60 s make half a second and reach about 0.5, a rise of roughly 1 per
  // second. The 60 frames after that would carry it to about 1.5 if it did not stop at the target.
  w.Step(1000.0 / 60, 30);
  EXPECT_NEAR(Parameter(), 0.5f, 0.03f);
  w.Step(1000.0 / 60, 60);
  EXPECT_FLOAT_EQ(Parameter(), 1.0f);  // lands on the target and stays
  EXPECT_TRUE(w.audio().IsPlaying(ambient->currentPlayingID));
}

TEST_F(AmbientTest, TheFadeReachesZeroBeforeTheOldSoundStops) {
  Begin();
  w.Step(1000.0 / 60, 120);
  const PlayingId summer = ambient->currentPlayingID;
  // Drops the start-up calls, so that steps[0] below belongs to the switch to Winter.
  w.recorder().Clear();
  ambient->AmbientPlay(Season::Winter);
  float last = Parameter();
  for (int frame = 0; frame < 30 && w.audio().IsPlaying(summer); ++frame) {
    w.Step();
    if (w.audio().IsPlaying(summer)) {
      EXPECT_LE(Parameter(), last);
      last = Parameter();
    }
  }
  EXPECT_FALSE(w.audio().IsPlaying(summer));
  // Of the parameter writes only those of 0 are kept, which lets the sequence be read by position:
  // fade finished, old sound stopped, old bank unloaded, new bank loaded, new sound posted.
  std::vector<std::string> steps;
  for (const AudioCall& c : w.recorder().Calls())
    if (c.kind != AudioCall::Kind::SetParameter || c.value == 0) steps.push_back(c.ToString());
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps[0], "parameter GC_Season_Ambient = 0");
  EXPECT_EQ(steps[1], "stop #" + std::to_string(summer));
  EXPECT_EQ(steps[2], "unload bank Season_Summer");
  EXPECT_EQ(steps[3], "load bank Season_Winter");
  EXPECT_EQ(steps[4].rfind("post Play_Season_Winter on SonavoAmbientController", 0), 0u);
  EXPECT_EQ(ambient->currentBank, "Season_Winter");
}

TEST_F(AmbientTest, ASwitchDuringASwitchReplacesItAndTheNewSeasonStillFadesIn) {
  Begin();
  w.Step(1000.0 / 60, 120);
  ambient->AmbientPlay(Season::Winter);
  w.Step();
  ambient->AmbientPlay(Season::Winter);  // the day's background asks again while the first fades out
  w.Step(1000.0 / 60, 180);
  EXPECT_FLOAT_EQ(Parameter(), 1.0f);
  EXPECT_EQ(w.Posts("Play_Season_Winter"), 1);
}

TEST_F(AmbientTest, ASeasonWithoutAPairLeavesTheAmbienceSilent) {
  LogCapture log;
  Begin(R"({"seasonEvents": [
    {"season": "Summer", "ambientEvent": "Play_Season_Rainy", "soundBank": "Season_Rainy"},
    {"season": "Summer", "ambientEvent": "Play_Season_Summer", "soundBank": "Season_Summer"},
    {"season": "Winter", "ambientEvent": "Play_Season_Winter"}]})");
  EXPECT_EQ(w.Posts("Play_Season_Summer"), 1);  // the later pair of a repeated season
  ambient->AmbientPlay(Season::Fall);
  w.Step(1000.0 / 60, 5);
  // Fall has no pair in the list; id 0 and an empty bank name are how the controller shows
  // silence.
  EXPECT_EQ(ambient->currentPlayingID, 0u);
  EXPECT_EQ(ambient->currentBank, "");
  EXPECT_FALSE(w.audio().IsBankLoaded("Season_Summer"));
  ambient->AmbientPlay(Season::Winter);  // a pair without a bank; its bank is not loaded
  ambient->AmbientPlay(Season::Summer);
  w.Step(1000.0 / 60, 5);
  EXPECT_EQ(ambient->currentBank, "Season_Summer");
  // Neither the silence after Fall nor the Winter pair without a bank may lead to unloading a bank
  // that is not loaded, which would log this line.
  EXPECT_FALSE(log.Contains("is not loaded; nothing to unload"));
}

TEST_F(AmbientTest, TheSwitchIsLoggedWithTheDebugSwitch) {
  Begin();
  LogCapture log;
  Save::SaveSystem::IsShowDebug = true;
  ambient->AmbientPlay(Season::Rainy);
  EXPECT_TRUE(log.Contains("Season AmbientRainy"));
}

}  // namespace
}  // namespace zeve::test
