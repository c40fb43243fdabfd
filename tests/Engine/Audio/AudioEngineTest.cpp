/*
 * Drives an AudioEngine through its calls and checks the ids, callbacks, positions, gains and log
 * lines that come back. Most tests build a RecordedEngine, post an event with a Reports listener,
 * move time with Frame and compare the result with the clip lengths in the test project. Reports
 * reach a listener during a render, so a test renders before it counts them. The last two tests
 * advance without Frame: one through Time::unscaledTime on a silent back end, the other by
 * stepping a TestWorld.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "tests/Engine/Audio/AudioTestProject.h"
#include "tests/support/TestWorld.h"

namespace zeve::test {
namespace {

// The listener points back at this object, so a Reports must stay alive and in place while an
// engine may still call it.
struct Reports {
  std::vector<AudioCallbackInfo> got;
  AudioCallback Listener() {
    return [this](const AudioCallbackInfo& i) { got.push_back(i); };
  }
  int Ends() const {
    int n = 0;
    for (const auto& i : got) n += i.type == AudioCallbackType::EndOfEvent;
    return n;
  }
};

// With this mask an event sends a Duration report besides its end report, and GetPlayPosition
// answers for it. Ends() therefore filters by type.
constexpr std::uint32_t kAll = kAudioEndOfEvent | kAudioDuration | kAudioPlayPosition;

// Each row gets a new engine, so no voice or queued report leaks into the next count. A lost
// report gives 0, and a stop that reports on top of the natural end gives 2.
TEST(AudioEngine, EveryWayAnEventStopsGivesExactlyOneEndReport) {
  struct Case {
    const char* what;
    const char* event;
    std::function<void(RecordedEngine&, PlayingId)> stop;
  };
  const Case cases[] = {
      {"ends by itself", "Play_Beep", [](RecordedEngine& r, PlayingId) { r.Frame(1100); }},
      {"stopped at once", "Play_Hum", [](RecordedEngine& r, PlayingId id) { r.engine->StopPlayingId(id); }},
      {"stopped with a fade", "Play_Hum", [](RecordedEngine& r, PlayingId id) { r.engine->StopPlayingId(id, 300); r.Frame(100); r.Frame(400); }},
      {"stopped twice", "Play_Hum", [](RecordedEngine& r, PlayingId id) { r.engine->StopPlayingId(id, 300); r.engine->StopPlayingId(id); }},
      {"stopped after it ended", "Play_Beep", [](RecordedEngine& r, PlayingId id) { r.Frame(1100); r.engine->StopPlayingId(id); }},
      {"ended, then stopped before the report went out",
       "Play_Beep", [](RecordedEngine& r, PlayingId id) { r.backend->AdvanceMs(1100); r.engine->StopPlayingId(id); }},
      {"stop action event", "Play_Hum", [](RecordedEngine& r, PlayingId) { r.engine->PostEvent("Stop_Hum"); r.Frame(300); }},
      {"bank unloaded", "Play_Song", [](RecordedEngine& r, PlayingId) { r.engine->UnloadBank("Song"); r.Frame(100); }},
      {"action on every instance", "Play_Hum",
       [](RecordedEngine& r, PlayingId) { r.engine->ExecuteActionOnEvent("Play_Hum", AudioEventAction::Stop, kGlobalEmitter); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedEngine r;
    r.engine->LoadBank("Song");
    Reports reports;
    PlayingId id = r.engine->PostEvent(c.event, kGlobalEmitter, kAudioEndOfEvent, reports.Listener());
    ASSERT_NE(id, kInvalidPlayingId);
    r.Frame(10);
    c.stop(r, id);
    // These 2500 ms let the longest fade in the table, 300 ms, run out and give a wrong second
    // report time to show up.
    for (int i = 0; i < 5; ++i) r.Frame(500);
    EXPECT_EQ(reports.Ends(), 1);
    EXPECT_FALSE(r.engine->IsPlaying(id));
  }
}

// An ended event's record and voice are reused by the next post; its id must stay dead.
TEST(AudioEngine, AnEndedEventsIdNeverReachesTheEventThatReusesItsRecord) {
  RecordedEngine r;
  Reports first, second;
  const PlayingId a = r.engine->PostEvent("Play_Beep", kGlobalEmitter, kAll, first.Listener());
  r.Frame(100);
  r.engine->StopPlayingId(a);  // stopped at once: it goes with its voice still listed
  // No time is added, but this render hands out the end report of a, so the post below comes after
  // a is gone.
  r.Frame(0);
  ASSERT_EQ(first.Ends(), 1);
  const PlayingId b = r.engine->PostEvent("Play_Hum", kGlobalEmitter, kAll, second.Listener());
  ASSERT_NE(b, a);
  // If the old id still led to the reused record, these calls would stop the hum, hold its
  // position or silence its reports, and the checks on b below would fail.
  r.engine->StopPlayingId(a);
  r.engine->Pause(a);
  r.engine->CancelCallbacks(a);
  EXPECT_FALSE(r.engine->IsPlaying(a));
  int pos = 0;
  EXPECT_FALSE(r.engine->GetPlayPosition(a, pos));
  r.Frame(0);
  r.Frame(300);
  ASSERT_TRUE(r.engine->GetPlayPosition(b, pos));
  EXPECT_NEAR(pos, 300, 12);
  EXPECT_EQ(first.Ends(), 1);
  EXPECT_EQ(second.Ends(), 0);
  ASSERT_FALSE(second.got.empty());
  EXPECT_EQ(second.got[0].eventName, "Play_Hum");
  EXPECT_EQ(second.got[0].playingId, b);
  r.engine->StopPlayingId(b);
  r.Frame(10);
  ASSERT_EQ(second.Ends(), 1);
  EXPECT_EQ(second.got.back().eventName, "Play_Hum");
  EXPECT_EQ(first.got.back().eventName, "Play_Beep");
}

TEST(AudioEngine, LoopsPlayOnUntilStopped) {
  RecordedEngine r;
  Reports reports;
  PlayingId id = r.engine->PostEvent("Play_Hum", kGlobalEmitter, kAll, reports.Listener());
  // 20 frames of 250 ms make 5000 ms, ten passes of the 500 ms hum. The position counts within the
  // current pass, so it stays below 500.
  for (int i = 0; i < 20; ++i) r.Frame(250);
  EXPECT_EQ(reports.Ends(), 0);
  int pos = -1;
  ASSERT_TRUE(r.engine->GetPlayPosition(id, pos));
  EXPECT_GE(pos, 0);
  EXPECT_LT(pos, 500);
}

TEST(AudioEngine, DurationComesFirstThenPositionFollowsTheClock) {
  RecordedEngine r;
  Reports reports;
  PlayingId id = r.engine->PostEvent("Play_Beep", kGlobalEmitter, kAll, reports.Listener());
  r.Frame(0);
  ASSERT_EQ(reports.got.size(), 1u);
  EXPECT_EQ(reports.got[0].type, AudioCallbackType::Duration);
  EXPECT_NEAR(reports.got[0].estimatedDurationMs, 1000, 1);
  EXPECT_FALSE(reports.got[0].looping);

  r.Frame(400);
  int pos = 0;
  ASSERT_TRUE(r.engine->GetPlayPosition(id, pos));
  EXPECT_NEAR(pos, 400, 2);

  r.engine->Pause(id);
  // Without the pause the position would be near 700 after this frame.
  r.Frame(300);
  r.engine->GetPlayPosition(id, pos);
  EXPECT_NEAR(pos, 410, 12);  // pausing ramps down over a few milliseconds, then holds

  r.engine->Resume(id);
  // From 800 the next 100 ms lead to about 900, and the 150 ms after that to 1050, past the beep's
  // 1000 ms end.
  r.engine->Seek(id, 800);
  r.Frame(100);
  r.engine->GetPlayPosition(id, pos);
  EXPECT_NEAR(pos, 900, 2);
  r.Frame(150);
  EXPECT_EQ(reports.Ends(), 1);
  EXPECT_FALSE(r.engine->GetPlayPosition(id, pos));
}

TEST(AudioEngine, PositionNeedsTheFlagAndPitchChangesTheEstimate) {
  RecordedEngine r;
  LogCapture log;
  Reports reports;
  // Drag maps 12 to a pitch of 12, which doubles the speed: the clip's own length stays 1000 ms
  // while the estimate becomes 1000 / 2 = 500 ms. Setting it before the post lets the first
  // Duration report include it.
  r.engine->SetGlobalParameter("Drag", 12);  // an octave up
  PlayingId id = r.engine->PostEvent("Play_Beep", kGlobalEmitter, kAudioDuration, reports.Listener());
  r.Frame(0);
  ASSERT_EQ(reports.got.size(), 1u);
  EXPECT_NEAR(reports.got[0].durationMs, 1000, 1);
  EXPECT_NEAR(reports.got[0].estimatedDurationMs, 500, 1);
  int pos = 0;
  EXPECT_FALSE(r.engine->GetPlayPosition(id, pos));
  EXPECT_TRUE(log.Contains("without kAudioPlayPosition"));
  r.Frame(510);
  EXPECT_FALSE(r.engine->IsPlaying(id));
}

TEST(AudioEngine, BadNamesAreLoggedAndRefused) {
  RecordedEngine r;
  LogCapture log;
  EXPECT_EQ(r.engine->PostEvent("Play_Nothing"), kInvalidPlayingId);
  EXPECT_EQ(r.engine->PostEvent("Play_Song"), kInvalidPlayingId);  // its bank is not loaded
  EXPECT_EQ(r.engine->PostEvent("Play_Beep", 42), kInvalidPlayingId);  // emitter not registered
  EXPECT_FALSE(r.engine->LoadBank("Nope"));
  EXPECT_FALSE(r.engine->UnloadBank("Song"));
  EXPECT_FALSE(r.engine->SetGlobalParameter("Loudness", 3));
  EXPECT_FALSE(r.engine->SetState("mood", "angry"));
  // The group and the value both exist; the unregistered emitter 42 makes this fail.
  EXPECT_FALSE(r.engine->SetSwitch("who", "cat", 42));
  r.engine->StopPlayingId(12345);
  EXPECT_TRUE(log.Contains("unknown event \"Play_Nothing\""));
  EXPECT_TRUE(log.Contains("needs bank \"Song\", which is not loaded"));
  EXPECT_TRUE(log.Contains("not registered"));
  EXPECT_TRUE(log.Contains("unknown bank \"Nope\""));
  EXPECT_TRUE(log.Contains("unknown game parameter \"Loudness\""));
}

TEST(AudioEngine, BanksAreCounted) {
  RecordedEngine r;
  EXPECT_TRUE(r.engine->LoadBank("Song"));
  EXPECT_TRUE(r.engine->LoadBank("Song"));
  // Two loads need two unloads: this one leaves a count of 1, so the bank stays and the post below
  // is accepted.
  EXPECT_TRUE(r.engine->UnloadBank("Song"));
  EXPECT_TRUE(r.engine->IsBankLoaded("Song"));
  EXPECT_NE(r.engine->PostEvent("Play_Song"), kInvalidPlayingId);
  EXPECT_TRUE(r.engine->UnloadBank("Song"));
  EXPECT_FALSE(r.engine->IsBankLoaded("Song"));
  EXPECT_EQ(r.engine->Mixer().VoiceCount(), 1);  // the song fades out after the unload...
  r.Frame(100);
  EXPECT_EQ(r.engine->Mixer().VoiceCount(), 0);  // ...and is gone with its clip
}

TEST(AudioEngine, ParametersMapOntoBusGainsWithinTheirRange) {
  RecordedEngine r;
  const AudioControls& c = r.engine->Controls();
  EXPECT_FLOAT_EQ(c.BusGain("Music"), 0.5f);
  // 40 maps to 0.4 on Master, so Music gets 0.5 * 0.4 = 0.2, and UI, with no volume of its own,
  // gets 0.4.
  r.engine->SetGlobalParameter("MasterVolume", 40);
  EXPECT_FLOAT_EQ(c.BusGain("Music"), 0.2f);
  EXPECT_FLOAT_EQ(c.BusGain("UI"), 0.4f);
  r.engine->SetGlobalParameter("MasterVolume", 250);  // clamped to the parameter's range
  float v = 0;
  r.engine->GetGlobalParameter("MasterVolume", v);
  EXPECT_FLOAT_EQ(v, 100);
  EXPECT_EQ(r.backend->Lines().back(), "parameter MasterVolume = 100");
}

TEST(AudioEngine, StatesAndSwitchesPickTheSound) {
  RecordedEngine r;
  r.engine->RegisterEmitter(7, "Dog");
  r.engine->RegisterEmitter(8, "Cat");
  r.engine->SetSwitch("who", "dog", 7);
  r.backend->Clear();
  // Only busy has a case in this event, so the first post falls to the default hum and the one
  // after SetState picks beep. Cat likewise gets hum, as the switch was set for Dog alone.
  r.engine->PostEvent("Play_Mood");
  r.engine->SetState("mood", "busy");
  r.engine->PostEvent("Play_Mood");
  r.engine->PostEvent("Play_Who", 7);
  r.engine->PostEvent("Play_Who", 8);
  std::vector<std::string> picked;
  for (const AudioCall& call : r.backend->Calls())
    if (call.kind == AudioCall::Kind::Post) picked.push_back(call.emitter + ":" + call.detail);
  EXPECT_EQ(picked, (std::vector<std::string>{"Global:hum", "Global:beep", "Dog:beep", "Cat:hum"}));
}

// The hum is still sounding and the beep already stopped when the emitter goes; neither may report
// afterwards.
TEST(AudioEngine, UnregisteringAnEmitterStopsItsEventsWithoutReports) {
  RecordedEngine r;
  Reports reports;
  r.engine->RegisterEmitter(9, "Radio");
  PlayingId id = r.engine->PostEvent("Play_Hum", 9, kAudioEndOfEvent, reports.Listener());
  PlayingId stopped = r.engine->PostEvent("Play_Beep", 9, kAudioEndOfEvent, reports.Listener());
  r.engine->StopPlayingId(stopped);  // its report is queued when the owner goes away
  r.engine->UnregisterEmitter(9);
  r.Frame(100);
  EXPECT_FALSE(r.engine->IsPlaying(id));
  EXPECT_EQ(reports.Ends(), 0);
  EXPECT_FALSE(r.engine->IsEmitterRegistered(9));
}

TEST(AudioEngine, ListenersMayPostAndCancelWhileReportsGoOut) {
  RecordedEngine r;
  Reports later;
  PlayingId second = kInvalidPlayingId;
  PlayingId third = r.engine->PostEvent("Play_Hum", kGlobalEmitter, kAudioEndOfEvent, later.Listener());
  r.engine->PostEvent("Play_Beep", kGlobalEmitter, kAudioEndOfEvent, [&](const AudioCallbackInfo&) {
    second = r.engine->PostEvent("Play_Beep", kGlobalEmitter, kAudioEndOfEvent, later.Listener());
    // Cancelling comes before stopping, or the hum's end report would also land in later.
    r.engine->CancelCallbacks(third);
    r.engine->StopPlayingId(third);
  });
  r.Frame(1100);
  EXPECT_TRUE(r.engine->IsPlaying(second));
  EXPECT_EQ(later.Ends(), 0);  // the stopped hum's report was cancelled
  // The second beep was posted during the previous render, so it needs its own 1000 ms. A count of
  // 2 would mean the hum had reported too.
  r.Frame(1100);
  EXPECT_EQ(later.Ends(), 1);
}

TEST(AudioEngine, TranscriptNamesEmittersAndIds) {
  RecordedEngine r;
  r.backend->Clear();
  r.engine->RegisterEmitter(3, "Speaker");
  PlayingId id = r.engine->PostEvent("Play_Hum", 3);
  r.engine->StopPlayingId(id, 250);
  r.engine->LoadBank("Song");
  EXPECT_EQ(r.backend->Transcript(), "register Speaker\npost Play_Hum on Speaker #" + std::to_string(id) + "\nstop #" +
                                         std::to_string(id) + " fade 250\nload bank Song");
}

}  // namespace
}  // namespace zeve::test

namespace zeve::test {
namespace {

TEST(SilentAudioBackend, TheFrameClockMovesVoicesWithTheGamesRealTime) {
  auto engine = std::make_unique<AudioEngine>(std::make_unique<SilentAudioBackend>(SilentAudioBackend::Clock::Frame));
  AudioProject project;
  project.LoadTexts(kTestProject, {kTestBank});
  ClipLibrary library;
  library.AddPatchText(kTestSounds);
  engine->Initialize(std::move(project), std::move(library));
  // This clock is shared by the whole program, so its value is kept here and put back at the end.
  const double start = Time::unscaledTime;
  int ends = 0;
  engine->PostEvent("Play_Beep", kGlobalEmitter, kAudioEndOfEvent, [&](const AudioCallbackInfo&) { ends++; });
  Time::unscaledTime = start + 0.6;
  engine->RenderAudio();
  engine->RenderAudio();  // a second render in the same frame adds no time
  // Had the second render counted the 0.6 s again, the total of 1.2 s would have passed the end of
  // the 1 s beep.
  EXPECT_EQ(ends, 0);
  Time::unscaledTime = start + 1.05;
  engine->RenderAudio();
  EXPECT_EQ(ends, 1);
  Time::unscaledTime = start;
}

// A scene with no script that pumps audio still gets its end reports from the frame loop.
TEST(AudioEngine, TheFrameLoopDeliversReportsOfTheInstalledEngine) {
  TestWorld w;
  RecordedEngine r;
  // Taken before Install moves the pointer out of r; after that r.engine is null and r.Frame can
  // no longer be used.
  AudioEngine& engine = *r.engine;
  AudioEngine::Install(std::move(r.engine));
  Reports reports;
  engine.PostEvent("Play_Beep", kGlobalEmitter, kAudioEndOfEvent, reports.Listener());
  // Only the fake clock moves here. Nothing renders until the world steps, so the report has to
  // come from the frame loop.
  r.backend->AdvanceMs(3000);
  w.Step(2);
  EXPECT_EQ(reports.Ends(), 1);
  AudioEngine::Uninstall();
}

}  // namespace
}  // namespace zeve::test
