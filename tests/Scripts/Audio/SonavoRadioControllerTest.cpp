/*
 * Runs a radio of stations and songs on the fake clock and checks which song is current, which
 * banks are loaded and which events were posted. RadioTest starts the default radio in SetUp,
 * while OddRadioTest leaves SetUp empty so that its tests can call Begin with their own JSON. A
 * test asks for a change and then steps, because the song is posted at the end of a frame and
 * reports of duration and end go out in the render after it. An Index is station and song, both
 * counted from zero, with -1, -1 for no song.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Audio/Sonavo_Radio_Controller.h"
#include "tests/Scripts/Audio/AudioWorld.h"

namespace zeve::test {
namespace {

using Index = std::pair<int, int>;

struct RadioTest : ::testing::Test, public AudioWorld {
  AudioWorld& w = *this;  // the world this fixture is, by its old name
  Sonavo_Radio_Controller* radio = nullptr;
  int started = 0;

  void Begin(const std::string& fields = "{}") {
    radio = &w.Spawn<Sonavo_Radio_Controller>("Sonavo_Radio_Controller", fields);
    // Attached before the first frame, because the first song starts in that frame and would
    // otherwise go uncounted.
    radio->onPlayNextSong.Add([this] { started++; });
    w.Step();
  }
  void SetUp() override { Begin(); }
  Index Current() const {
    Index i;
    radio->GetCurrentIndex(i.first, i.second);
    return i;
  }
  const std::string& EventOf(Index i) const {
    return radio->radios[static_cast<size_t>(i.first)].radioSongs[static_cast<size_t>(i.second)].songEvent;
  }
  // Lets the current song run out by itself, then the frame in which the next one is posted.
  void FinishSong() {
    // The duration is in milliseconds, and the extra 50 take the clock past the end. The render
    // comes after the frame, so the end is reported too late for that same frame to post the next
    // song.
    w.Step(radio->currentSongDuration + 50.0);
    w.Step();
  }
};

TEST_F(RadioTest, StartsOnTheChosenStationInAllStationsMode) {
  EXPECT_EQ(Current(), Index(0, 0));
  EXPECT_TRUE(radio->isAll);
  EXPECT_EQ(radio->songName, "Late Table");
  EXPECT_EQ(w.Posts("Play_Radio_Jazz_01"), 1);
  EXPECT_TRUE(w.audio().IsBankLoaded("Radio_Jazz_01"));
  EXPECT_EQ(radio->GetDuration(), 65);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(radio->radios[2].radioSongs[1].radioIndex, 2);
  EXPECT_EQ(radio->radios[2].radioSongs[1].songIndex, 1);
}

TEST_F(RadioTest, NextAndPreviousWrapAtTheEnds) {
  // Four stations of two songs make {3, 1} the last song. Next from there goes to {0, 0} when all
  // stations play, but back to {3, 0} when the radio keeps to one station.
  struct Case {
    bool all;
    Index from;
    bool next;
    Index to;
  } const cases[] = {
      {true, {3, 1}, true, {0, 0}},  {false, {3, 1}, true, {3, 0}},  {true, {0, 0}, false, {3, 1}},
      {false, {0, 0}, false, {0, 1}}, {true, {1, 1}, true, {2, 0}},  {true, {2, 0}, false, {1, 1}},
      {false, {1, 0}, true, {1, 1}},  {false, {2, 1}, false, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.all ? "all" : "single") << " from " << c.from.first << "," << c.from.second
                                    << (c.next ? " next" : " previous"));
    radio->isAll = c.all;
    radio->PlaySongWithClick(c.from.first, c.from.second);
    w.Step();
    // Taken after the starting song was posted, since the recorder keeps its totals over all rows
    // and an earlier row may already have posted the target.
    const int before = w.Posts(EventOf(c.to));
    c.next ? radio->PlayNextSong(true) : radio->PlayPreSong(true);
    w.Step();
    EXPECT_EQ(Current(), c.to);
    EXPECT_EQ(w.Posts(EventOf(c.to)), before + 1);
  }
}

TEST_F(RadioTest, APlayersNextIgnoresExactlyOneEndReport) {
  // Replacing a song makes the old one report its end as well. isFormNextOrPre marks that report
  // as expected; if it were taken for a natural end, the radio would move on again, from {0, 1} to
  // {1, 0}.
  radio->PlayNextSong(true);
  w.Step();
  EXPECT_EQ(Current(), Index(0, 1));
  EXPECT_FALSE(radio->isFormNextOrPre);  // the replaced song's report came and was ignored
  EXPECT_EQ(w.Posts("Play_Radio_Jazz_02"), 1);
  w.Step(1000, 3);
  EXPECT_EQ(Current(), Index(0, 1));
  FinishSong();  // a song that ends by itself moves the radio on
  EXPECT_EQ(Current(), Index(1, 0));
  // The first song, the player's next and the song that followed by itself.
  EXPECT_EQ(started, 3);
  EXPECT_FALSE(w.audio().IsBankLoaded("Radio_Jazz_02"));
}

TEST_F(RadioTest, SeveralChangesInOneFrameLeaveOneSongPlaying) {
  radio->PlayNextSong(true);
  radio->PlayNextSong(true);
  radio->PlaySongWithClick(2, 1);
  w.Step();
  EXPECT_EQ(Current(), Index(2, 1));
  // The first next leads to Jazz_02, but only the last choice of the frame is posted, so that song
  // is never heard.
  EXPECT_EQ(w.Posts("Play_Radio_Jazz_02"), 0);
  EXPECT_EQ(w.audio().Mixer().VoiceCount(), 1);
  // Moving on from {2, 1} to {3, 0} shows that no ignored report is left over from the replaced
  // songs; one too many would swallow this natural end.
  FinishSong();
  EXPECT_EQ(Current(), Index(3, 0));
}

TEST_F(RadioTest, LoopModeStartsTheFinishedSongAgain) {
  radio->isLoop = true;
  FinishSong();
  FinishSong();
  EXPECT_EQ(Current(), Index(0, 0));
  // One post at the start and one after each of the two finishes. The position under 100 ms then
  // shows that the song began again from its start.
  EXPECT_EQ(w.Posts("Play_Radio_Jazz_01"), 3);
  int pos = -1;
  ASSERT_TRUE(w.audio().GetPlayPosition(radio->playingID, pos));
  EXPECT_LT(pos, 100);
}

TEST_F(RadioTest, RandomPlayNeverRepeatsTheSongJustPlayed) {
  for (bool all : {true, false}) {
    Random::Seed(99);
    radio->isAll = all;
    radio->isRandom = true;
    radio->PlaySongWithClick(1, 0);
    w.Step();
    // With one station the pool is just two songs, so ruling out the song just played leaves a
    // single choice and the two must alternate.
    for (int i = 0; i < 25; ++i) {
      const Index before = Current();
      FinishSong();
      EXPECT_NE(Current(), before);
      if (!all) {
        EXPECT_EQ(Current().first, 1);
      }
      EXPECT_EQ(Index(radio->previousRadioIndex, radio->previousSongIndex), before);
    }
  }
}

// The song that follows is loaded while this one plays (its sound is made ahead, so the change
// has no gap), and it is the one that then plays. Only that one waits beside the song playing:
// the bank of a song left behind is let go (unless it is the one chosen to come next).
TEST_F(RadioTest, TheNextSongIsLoadedWhileThisOnePlays) {
  for (bool random : {false, true}) {
    Random::Seed(5);
    radio->isRandom = random;
    radio->PlaySongWithClick(0, 0);
    w.Step();
    for (int i = 0; i < 6; ++i) {
      auto loaded = [&](Index at) {
        return w.audio().IsBankLoaded(radio->radios[static_cast<size_t>(at.first)].radioSongs[static_cast<size_t>(at.second)].soundBank);
      };
      const Index playing = Current();
      int loadedBanks = 0;
      Index ready{-1, -1};
      // Scans the default four stations of two songs for loaded banks other than the playing
      // song's. Exactly one is required, which makes ready unambiguous and lets it be compared
      // with the song that really follows.
      for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 2; ++s)
          if (Index(r, s) != playing && loaded({r, s})) ++loadedBanks, ready = {r, s};
      ASSERT_EQ(loadedBanks, 1) << (random ? "random" : "in order") << " after song " << i;
      FinishSong();
      EXPECT_EQ(Current(), ready);
    }
  }
}

TEST_F(RadioTest, SelectingAStationByNumber) {
  // Station numbers count from 1, so 2 selects index 1, and 0 is left to mean all stations. A
  // number past the last station is only logged.
  radio->SelectRadio(2);
  w.Step();
  EXPECT_EQ(Current(), Index(1, 0));
  EXPECT_FALSE(radio->isAll);
  radio->SelectRadio(0);
  w.Step();
  EXPECT_TRUE(radio->isAll);
  EXPECT_NE(Current(), Index(1, 0));
  LogCapture log;
  radio->SelectRadio(9);
  EXPECT_TRUE(log.Contains("no station 9"));
}

TEST_F(RadioTest, DurationStaysThePreviousSongsUntilTheNewReportArrives) {
  radio->PlaySongWithClick(2, 1);  // 61 s
  // Steps the inner world directly, because AudioWorld's Step would also render and so deliver the
  // new duration at once.
  w.world.Step();                 // posted at the end of the frame, not yet rendered
  EXPECT_EQ(radio->GetDuration(), 65);
  RenderAudioFrame();
  EXPECT_EQ(radio->GetDuration(), 61);
}

TEST_F(RadioTest, PauseHoldsThePositionAndSeekMovesIt) {
  // Half of 65 s is 32.5 s, and one second more gives 33.5, read as 33. The pause holds that
  // through the 5 s step, and two seconds after resuming it is 35.5, read as 35.
  radio->Seek(0.5f);
  w.Step(1000);
  EXPECT_EQ(radio->GetCurrentPosition(), 33);
  // PauseCurrentSong applies whatever isPause says, so the same call pauses and resumes, and the
  // flag has to be changed first.
  radio->isPause = true;
  radio->PauseCurrentSong();
  w.Step(5000);
  EXPECT_EQ(radio->GetCurrentPosition(), 33);
  radio->isPause = false;
  radio->PauseCurrentSong();
  w.Step(2000);
  EXPECT_EQ(radio->GetCurrentPosition(), 35);
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::Pause), 1);
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::Seek), 1);
}

TEST_F(RadioTest, GetRadioFindsTheFirstStationOfAKind) {
  ASSERT_NE(radio->GetRadio(RadioStation::House), nullptr);
  EXPECT_EQ(radio->GetRadio(RadioStation::House)->at(1).songName, "Sunrise Pour");
  // CozyZeve is the last default station, so removing it leaves no station of that kind to find.
  radio->radios.pop_back();
  EXPECT_EQ(radio->GetRadio(RadioStation::CozyZeve), nullptr);
}

TEST_F(RadioTest, DestroyingTheRadioStopsItsSong) {
  // Copied now, because the radio cannot be read once it is destroyed.
  const PlayingId song = radio->playingID;
  Object::Destroy(&radio->gameObject());
  w.Step();
  EXPECT_FALSE(w.audio().IsPlaying(song));
  w.Step();
  EXPECT_EQ(w.audio().Mixer().VoiceCount(), 0);
  EXPECT_FALSE(w.audio().IsBankLoaded("Radio_Jazz_01"));
  // 70 s outlasts the 65 s song, so an end report still tied to the destroyed radio would arrive
  // in this step.
  w.Step(70000);  // no report reaches the destroyed radio
}

struct OddRadioTest : RadioTest {
  void SetUp() override {}
};

TEST_F(OddRadioTest, SmallAndEmptyStationsNeitherHangNorIndexOutOfRange) {
  LogCapture log;
  Begin(R"({"selectedRadioStation": "Jazz", "isDebugLog": true, "radios": [
    {"station": "Jazz", "radioSongs": []},
    {"station": "Lofi", "radioSongs": [{"songEvent": "Play_Radio_Lofi_01", "soundBank": "Radio_Lofi_01", "songName": "Only"}]},
    {"station": "House", "radioSongs": []}]})");
  EXPECT_TRUE(log.Contains("Sonavo_Radio_Controller Start"));
  EXPECT_TRUE(log.Contains("Radio station not found."));
  // The chosen Jazz station exists but is empty, so nothing starts. Going back from -1, -1 must
  // then still find the only song, at {1, 0}.
  EXPECT_EQ(Current(), Index(-1, -1));
  radio->PlayPreSong(true);  // before anything played, in all-stations mode
  w.Step();
  EXPECT_EQ(Current(), Index(1, 0));
  radio->PlayNextSong(true);  // the empty stations are passed over
  w.Step();
  EXPECT_EQ(Current(), Index(1, 0));

  radio->isRandom = true;
  radio->PlayPreSong(true);  // no random pick yet: the station order decides
  w.Step();
  EXPECT_EQ(Current(), Index(1, 0));
  FinishSong();  // one song in the pool: it plays again
  EXPECT_EQ(Current(), Index(1, 0));
  radio->isAll = false;
  radio->SelectRadio(1);
  // Number 1 is the empty Jazz station at index 0, which is refused just like a number that does
  // not exist.
  EXPECT_TRUE(log.Contains("no station 1 with songs"));
}

TEST_F(OddRadioTest, AStationThatIsNotThereLeavesTheRadioSilent) {
  LogCapture log;
  Begin(R"({"selectedRadioStation": "CozyZeve", "radios": [{"station": "Jazz", "radioSongs": [
    {"songEvent": "Play_Radio_Jazz_01", "soundBank": "Radio_Jazz_01", "songName": "A"}]}]})");
  EXPECT_TRUE(log.Contains("Radio station not found."));
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::Post), 0);
  // No song was ever posted, so pausing and seeking have nothing to act on; they must return
  // quietly and leave the position at 0.
  radio->PauseCurrentSong();
  radio->Seek(0.3f);
  EXPECT_EQ(radio->GetCurrentPosition(), 0);
}

}  // namespace
}  // namespace zeve::test
