/*
 * Drives a SonavoVolume in a recorded audio world and compares what one level change leaves behind
 * in four places: the key fields of the control, the global parameter held by the audio engine,
 * the recorded posts and bank calls, and the stored prefs. The fixture builds the components,
 * steps once and empties the recorder, so the counts in a test cover its own calls. SetMute works
 * through the same levels as SetVolume and hands the new one to a slider callback. Ambient layers
 * go further than sound types: their level also decides whether a bank is loaded and a loop plays.
 */
#include "Scripts/Audio/SonavoVolume.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "tests/Scripts/Audio/AudioWorld.h"

namespace zeve::test {
namespace {

struct VolumeTest : ::testing::Test, public AudioWorld {
  AudioWorld& w = *this;  // the world this fixture is, by its old name
  SonavoVolume* volume = nullptr;
  void SetUp() override { Start(); }
  // The recorder is emptied after the step, not before it, so whatever the components send while
  // starting stays out of the counts. The test of refused values relies on this when it expects no
  // calls.
  void Start() {
    w.Create("SoundPlayer").AddComponent<SonavoPlaySound>();
    volume = &w.Create("Volume").AddComponent<SonavoVolume>();
    w.Step();
    w.recorder().Clear();
  }
  float Parameter(const std::string& name) {
    // Starts at -1, a level outside 0 to 100, so a parameter that was not written cannot pass for
    // a muted 0.
    float v = -1;
    w.audio().GetGlobalParameter(name, v);
    return v;
  }
};

TEST_F(VolumeTest, LevelsRoundHalvesToEvenAndZeroMeansMuted) {
  struct Case {
    float in;
    int stored;
    bool muted;
  } const cases[] = {{49.5f, 50, false}, {50.5f, 50, false}, {2.5f, 2, false}, {3.5f, 4, false},
                     {0.4f, 0, true},    {99.6f, 100, false}, {-3, 0, true},    {180, 100, false}};
  // The mute flag follows the rounded level, not the input: 0.4 is above zero but is stored as 0
  // and so counts as muted. Inputs beyond the range are clamped, -3 to 0 and 180 to 100, and the
  // engine gets the stored number rather than the raw one.
  for (const Case& c : cases) {
    volume->SetVolume(SoundType::Music, c.in);
    EXPECT_EQ(volume->musicKey.volume, c.stored) << c.in;
    EXPECT_EQ(volume->musicKey.isMute, c.muted) << c.in;
    EXPECT_FLOAT_EQ(volume->GetVolume(SoundType::Music), static_cast<float>(c.stored));
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), static_cast<float>(c.stored));
  }
}

TEST_F(VolumeTest, EndsOfTheSliderPlayTheLimitSoundAndTheMiddleTicks) {
  volume->SetVolume(SoundType::Sfx, 0);
  volume->SetVolume(SoundType::Sfx, 100);
  w.Step(1000);
  volume->SetVolume(SoundType::Sfx, 40);
  EXPECT_EQ(w.Posts("Play_UI_Limit"), 2);
  EXPECT_EQ(w.Posts("Play_UI_Slider"), 1);
}

TEST_F(VolumeTest, MuteRemembersTheLevelAndUnmuteRestoresIt) {
  float slider = -1;
  // Calls back into SetVolume from within SetMute, so muting at 60 also runs SetVolume with 0. The
  // remembered 60 has to survive that nested call, or unmuting would have nothing to return to.
  auto moveSlider = [&](float v) {
    slider = v;
    volume->SetVolume(SoundType::Master, v);  // what the settings app's slider does
  };
  volume->SetVolume(SoundType::Master, 60);
  volume->SetMute(SoundType::Master, moveSlider);
  EXPECT_EQ(slider, 0);
  EXPECT_TRUE(volume->masterKey.isMute);
  EXPECT_EQ(volume->masterKey.muteValue, 60);
  EXPECT_FLOAT_EQ(Parameter("MasterVolume"), 0);
  volume->SetMute(SoundType::Master, moveSlider);
  EXPECT_EQ(slider, 60);
  EXPECT_FALSE(volume->masterKey.isMute);
  EXPECT_FLOAT_EQ(Parameter("MasterVolume"), 60);

  // Sliding to 0 mutes without touching the remembered level; unmuting brings that level back.
  volume->SetVolume(SoundType::Master, 30);
  // The step down to 30 is not remembered either. Only SetMute recorded a level here, which is why
  // unmuting gives 60 and not 30.
  volume->SetVolume(SoundType::Master, 0);
  EXPECT_TRUE(volume->masterKey.isMute);
  EXPECT_EQ(volume->masterKey.muteValue, 60);
  volume->SetMute(SoundType::Master, moveSlider);
  EXPECT_EQ(slider, 60);
}

TEST_F(VolumeTest, LevelsAreStoredUnderTheControlNameAndReadBackAtStart) {
  volume->SetVolume(SoundType::Pomodoro, 33);
  volume->SetVolume(AmbientSound::Wind, 12);
  EXPECT_EQ(Prefs::GetInt("PomodoroVolume-volume"), 33);
  EXPECT_EQ(Prefs::GetInt("PomodoroVolume-isMute"), 0);
  EXPECT_TRUE(Prefs::HasKey("PomodoroVolume-muteValue"));
  // The key is built from the control name, which for the Wind layer contains Snow, while its bank
  // and events say Wind. Changing a control name would orphan the levels already stored under it.
  EXPECT_EQ(Prefs::GetInt("GC_Ambient_Intensity_Snow-volume"), 12);

  Prefs::SetInt("MusicVolume-volume", 250);  // damaged by hand
  Prefs::SetInt("SFXVolume-volume", -9);
  Prefs::SetInt("MusicVolume-muteValue", 400);
  // The bad values are written after the first manager stored its own and before the second one
  // exists, so the second must repair them while reading: 250 and 400 become 100, -9 becomes 0.
  ResetServices(Scope::NewRun);
  Object::Destroy(&volume->gameObject());
  w.Step();
  EXPECT_FALSE(w.audio().IsBankLoaded("Wind"));  // a destroyed manager lets its layers go
  w.recorder().Clear();
  volume = &w.Create("Volume2").AddComponent<SonavoVolume>();
  w.Step();
  EXPECT_EQ(volume->pomodoroKey.volume, 33);
  EXPECT_EQ(volume->musicKey.volume, 100);
  EXPECT_EQ(volume->musicKey.muteValue, 100);
  EXPECT_EQ(volume->sfxKey.volume, 0);
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 100);
  EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 0);
  EXPECT_FLOAT_EQ(Parameter("AmbientVolume"), 75);  // never stored: the default
  EXPECT_TRUE(volume->windKey.isLoaded);               // a stored layer above 0 plays at start
  EXPECT_EQ(w.Posts("Play_Wind"), 1);
}

TEST_F(VolumeTest, AnAmbienceBankLivesOnlyWhileItsLevelIsAboveZero) {
  volume->SetVolume(AmbientSound::Rain, 30);
  EXPECT_TRUE(w.audio().IsBankLoaded("Rain"));
  volume->SetVolume(AmbientSound::Rain, 40);
  EXPECT_FLOAT_EQ(Parameter("GC_Ambient_Intensity_Rain"), 40);
  volume->SetVolume(AmbientSound::Rain, 0);
  EXPECT_FALSE(w.audio().IsBankLoaded("Rain"));
  EXPECT_FALSE(volume->rainKey.isLoaded);
  // Going from 30 to 40 only moves the parameter, so two levels above zero still give one load and
  // one play.
  EXPECT_EQ(w.Posts("Play_Rain"), 1);
  EXPECT_EQ(w.Posts("Stop_Rain"), 1);
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::LoadBank, "Rain"), 1);
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::UnloadBank, "Rain"), 1);
  w.Step(1500);
  EXPECT_EQ(w.audio().Mixer().VoiceCount(), 0);  // the loop faded out and is gone
}

TEST_F(VolumeTest, MutingALayerStopsItAndUnmutingStartsItAgain) {
  volume->SetVolume(AmbientSound::Fireplace, 50);
  // An empty callback is allowed, so the layer has to stop and start without a slider passing the
  // level back.
  volume->SetMute(AmbientSound::Fireplace, {});
  EXPECT_FALSE(w.audio().IsBankLoaded("Fireplace"));
  volume->SetMute(AmbientSound::Fireplace, {});
  EXPECT_TRUE(w.audio().IsBankLoaded("Fireplace"));
  EXPECT_EQ(w.Posts("Play_Fireplace"), 2);
  EXPECT_EQ(w.Posts("Stop_Fireplace"), 1);
}

TEST_F(VolumeTest, ValuesOutsideTheEnumerationsAreRefusedWithAnError) {
  LogCapture log;
  volume->SetVolume(static_cast<SoundType>(9), 50);
  volume->SetVolume(static_cast<AmbientSound>(-1), 50);
  volume->SetMute(static_cast<SoundType>(6), {});
  EXPECT_EQ(volume->GetVolume(static_cast<SoundType>(9)), 0);
  EXPECT_EQ(volume->GetVolume(static_cast<AmbientSound>(8)), 0);
  // Three calls used a bad sound type and two a bad ambient sound, yet the counts are 2 and 1: the
  // setters log an error, while GetVolume just returns 0.
  EXPECT_EQ(log.Count("soundType"), 2);
  EXPECT_EQ(log.Count("ambientSound"), 1);
  EXPECT_EQ(w.recorder().Calls().size(), 0u);
}

}  // namespace
}  // namespace zeve::test
