/*
 * Checks how a sound value becomes a key, is looked up in soundMap and is posted as an event. The
 * fixture adds a player with its default table, steps once so that it starts, and clears the
 * recorder so that counts begin at zero. The table test spawns its player from JSON instead, to
 * see how repeated entries are merged.
 */
#include "Scripts/Audio/SonavoPlaySound.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "tests/Scripts/Audio/AudioWorld.h"

namespace zeve::test {
namespace {

struct PlaySoundTest : ::testing::Test, public AudioWorld {
  AudioWorld& w = *this;  // the world this fixture is, by its old name
  SonavoPlaySound* player = nullptr;
  void SetUp() override {
    player = &w.Create("SoundPlayer").AddComponent<SonavoPlaySound>();
    w.Step();
    w.recorder().Clear();
  }
  int AllPosts() const { return w.recorder().Count(AudioCall::Kind::Post); }
};

TEST_F(PlaySoundTest, NoneValuesAndUndefinedNumbersPostNothing) {
  LogCapture log;
  player->Play(SoundUI::None);
  player->Play(SoundMaterial::None);
  player->Play(SoundDiner::None);
  player->Play(SoundKitchen::None);
  player->Play(SoundFarm::None);
  player->Play(SoundAnimalFeed::None);
  player->Play(SoundAnimalReady::None);
  player->Play(SoundAnimalCollect::None);
  player->Play(SoundAlert::None);
  // 7, -1 and 4 lie outside the defined values and are dropped without a log line, unlike a
  // defined value that has no entry in the table.
  player->PlayPomodoroSound(7);
  player->PlayPomodoroSound(-1);
  player->PlayAlertSound(4);
  EXPECT_EQ(AllPosts(), 0);
  EXPECT_EQ(log.Text(), "");

  player->PlayAlertSound(3);  // None is a defined alert value: it is looked up like any other
  EXPECT_EQ(AllPosts(), 0);
  EXPECT_TRUE(log.Contains("Sound not found: SoundAlert.None"));
}

TEST_F(PlaySoundTest, KeysKeepTheirSpellingAndReachTheirEvents) {
  // Event strings have to match the audio data letter for letter, so FrigdeInteract and
  // ClickHavest stay spelled as they are; changing one side alone would leave the sound unfound.
  struct Case {
    std::function<void()> play;
    const char* event;
  };
  const Case cases[] = {
      {[&] { player->Play(SoundKitchen::FrigdeInteract); }, "Play_Kitchen_FrigdeInteract"},
      {[&] { player->Play(SoundFarm::ClickHavest); }, "Play_Farm_ClickHavest"},
      {[&] { player->Play(SoundUI::Deselect); }, "Play_UI_Deselect"},
      {[&] { player->Play(SoundMaterial::Carpet); }, "Play_Mat_Carpet"},
      {[&] { player->Play(SoundAnimalCollect::DefaultClick); }, "Play_AnimalCollect_DefaultClick"},
      {[&] { player->PlayPomodoroSound(0); }, "Play_Pomodoro_AnalogueAlarm"},
      {[&] { player->PlayAlertSound(1); }, "Play_Alert_Moodeng"},
      {[&] { player->Play(SoundAlert::Squid); }, "Play_Alert_Squid"},
  };
  for (const Case& c : cases) {
    c.play();
    // The recorder is not cleared between cases. A count of 1 holds because each case names a
    // different event, and a new case that reuses one would break it.
    EXPECT_EQ(w.Posts(c.event), 1) << c.event;
  }
  EXPECT_EQ(player->soundMap.size(), 109u);  // every value but the None ones
}

TEST_F(PlaySoundTest, AMissingKeyIsAnErrorLine) {
  LogCapture log;
  // Star is a valid value whose entry is taken away here, so the typed call and the plain string
  // below both end in the same missing-key line.
  player->soundMap.erase("SoundUI.Star");
  player->Play(SoundUI::Star);
  player->Play("SoundUI.Nope");
  EXPECT_EQ(AllPosts(), 0);
  EXPECT_EQ(log.Count("Sound not found: SoundUI.Star"), 1);
  EXPECT_EQ(log.Count("Sound not found: SoundUI.Nope"), 1);
}

TEST_F(PlaySoundTest, SliderTicksWaitForTheLastSoundToEnd) {
  player->Play(SoundUI::Select);
  EXPECT_TRUE(player->isPlaying);
  player->PlayVolume(SoundUI::Slider);
  EXPECT_EQ(w.Posts("Play_UI_Slider"), 0);
  w.Step(1000);  // the select sound is shorter than a second
  EXPECT_FALSE(player->isPlaying);
  player->PlayVolume(SoundUI::Slider);
  // One and not two: the tick refused while the select sound was running is dropped, not kept for
  // later.
  EXPECT_EQ(w.Posts("Play_UI_Slider"), 1);
}

TEST_F(PlaySoundTest, DragLengthIsAGameParameter) {
  player->SetRTPCValueDrag(6);
  float v = 0;
  ASSERT_TRUE(w.audio().GetGlobalParameter("GC_UI_DragLenth", v));
  EXPECT_FLOAT_EQ(v, 6);
}

TEST(SonavoPlaySoundTable, TheLaterEntryOfARepeatedKeyWins) {
  AudioWorld w;
  auto& player = w.Spawn<SonavoPlaySound>("SonavoPlaySound", R"({
    "SoundUIEvent": [{"SoundName": "Pop", "SoundEvents": "Play_UI_Pop"}, {"SoundName": 19, "SoundEvents": "Play_UI_Star"}],
    "soundAlert": [{"SoundName": "None", "SoundEvents": "Play_Alert_Chicken"}]})");
  w.Step();
  // Three entries make two keys. The number 19 and the name "Pop" stand for the same value, so the
  // later Play_UI_Star replaces Play_UI_Pop; the alert's None is the second key, and having an
  // entry is what lets alert 3 post below.
  EXPECT_EQ(player.soundMap.size(), 2u);  // scene entries replace the default table
  player.Play(SoundUI::Pop);
  player.PlayAlertSound(3);
  EXPECT_EQ(w.Posts("Play_UI_Star"), 1);
  EXPECT_EQ(w.Posts("Play_UI_Pop"), 0);
  EXPECT_EQ(w.Posts("Play_Alert_Chicken"), 1);
}

}  // namespace
}  // namespace zeve::test
