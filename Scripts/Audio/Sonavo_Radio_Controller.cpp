/*
 * Plays songs from a list of stations and moves on when one ends. Every choice, whether by
 * station, click, next, previous or random, ends in PlaySong, which stops the current song and
 * leaves the new one to PostAtEndOfFrame. That coroutine loads the bank, posts the event and has
 * PrepareNextSong load the likely successor's bank early. OnSongEnd closes the circle by calling
 * PlaySong again, directly or through the next and random methods. playingID, awaitingEnd_ and
 * isFormNextOrPre together decide which end reports count.
 */
#include "Scripts/Audio/Sonavo_Radio_Controller.h"

#include <algorithm>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Audio/SonavoEmitter.h"

ZEVE_REGISTER_COMPONENT(Sonavo_Radio_Controller);

std::vector<Radio> Sonavo_Radio_Controller::DefaultRadios() {
  // One name yields both ids: "Radio_Jazz_01" is the bank, and "Play_Radio_Jazz_01" is the event.
  // The song's indexes are filled in by Start.
  auto song = [](const char* event, const char* name, int seconds) {
    RadioSong s;
    s.songEvent = std::string("Play_") + event;
    s.soundBank = event;
    s.songName = name;
    s.songLength = seconds;
    return s;
  };
  return {{RadioStation::Jazz, {song("Radio_Jazz_01", "Late Table", 65), song("Radio_Jazz_02", "Coffee Ring", 64)}},
          {RadioStation::Lofi, {song("Radio_Lofi_01", "Window Seat", 67), song("Radio_Lofi_02", "Rain on Glass", 66)}},
          {RadioStation::House, {song("Radio_House_01", "Night Shift", 62), song("Radio_House_02", "Sunrise Pour", 61)}},
          {RadioStation::CozyZeve,
           {song("Radio_CozyZeve_01", "Morning Crumbs", 65), song("Radio_CozyZeve_02", "Little Garden", 62)}}};
}

void Sonavo_Radio_Controller::Awake() {
  Singleton::Awake();
  SonavoEmitter::Register(gameObject());
}

void Sonavo_Radio_Controller::Start() {
  for (size_t r = 0; r < radios.size(); ++r)
    for (size_t s = 0; s < radios[r].radioSongs.size(); ++s) {
      // Indexes come from list positions, because the scene can replace the default stations.
      radios[r].radioSongs[s].songIndex = static_cast<int>(s);
      radios[r].radioSongs[s].radioIndex = static_cast<int>(r);
    }
  DebugLine("Sonavo_Radio_Controller Start");
  SelectRadio(selectedRadioStation);
  isPause = false;
  // Set after SelectRadio but still in time: the song is posted at the end of the frame, so
  // PrepareNextSong already sees isAll as true.
  isAll = true;
  previousRadioStation = selectedRadioStation;
}

// Releases both banks the radio may hold, the playing song's and the prepared one, and cancels a
// post still waiting.
void Sonavo_Radio_Controller::OnDestroy() {
  StopCurrentSong();
  ReleasePreparedBank();
  SonavoEmitter::Unregister(gameObject());  // drops the reports still owed to this radio
  Singleton::OnDestroy();
}

void Sonavo_Radio_Controller::DebugLine(const std::string& text) const {
  if (isDebugLog) zeve::Log::Error(text);
}

// Returns null for any index out of range, including the initial -1, so callers use it as their
// validity test. The pointer refers into radios and lasts only while those lists are unchanged.
const RadioSong* Sonavo_Radio_Controller::SongAt(int r, int s) const {
  if (r < 0 || r >= static_cast<int>(radios.size())) return nullptr;
  const auto& songs = radios[static_cast<size_t>(r)].radioSongs;
  if (s < 0 || s >= static_cast<int>(songs.size())) return nullptr;
  return &songs[static_cast<size_t>(s)];
}

// A station that does not exist counts as empty, so callers need no separate range check.
int Sonavo_Radio_Controller::SongCount(int r) const {
  if (r < 0 || r >= static_cast<int>(radios.size())) return 0;
  return static_cast<int>(radios[static_cast<size_t>(r)].radioSongs.size());
}

void Sonavo_Radio_Controller::MarkPlayerChange(bool isPress) {
  // Only a song whose end report is still on its way can send one to ignore.
  isFormNextOrPre = isPress && !awaitingEnd_.empty();
}

void Sonavo_Radio_Controller::SelectRadio(int station) {
  if (station == 0) {
    isAll = true;
    MarkPlayerChange(true);
    PlayRandomSong();
    return;
  }
  isAll = false;
  // Station 3 means radios[2]. Zero was handled above, and negative or too large numbers count 0
  // songs and end here, before any player change is marked.
  if (SongCount(station - 1) == 0) {
    zeve::Log::Warning("Sonavo_Radio_Controller: there is no station " + std::to_string(station) + " with songs");
    return;
  }
  MarkPlayerChange(true);
  PlaySong(station - 1, 0);
}

// Sets no ignore flag. StopCurrentSong clears playingID, so a later end report from the replaced
// song fails the id check in OnSongEnd.
void Sonavo_Radio_Controller::SelectRadio(RadioStation station) {
  for (size_t r = 0; r < radios.size(); ++r) {
    if (radios[r].station != station) continue;
    if (SongCount(static_cast<int>(r)) > 0) {
      PlaySong(static_cast<int>(r), 0);
      return;
    }
    // Only the first entry for a station is considered, even if it has no songs.
    break;
  }
  if (isDebugLog)
    zeve::Log::Error("Radio station not found.");
  else
    zeve::Log::Warning("Radio station not found.");
}

void Sonavo_Radio_Controller::SetRadioStation(RadioStation station) {
  selectedRadioStation = station;
  SelectRadio(station);
}

void Sonavo_Radio_Controller::PlaySongWithClick(int radioIndex, int songIndex) {
  if (!SongAt(radioIndex, songIndex)) {
    zeve::Log::Error("Sonavo_Radio_Controller: no song " + std::to_string(songIndex) + " on station " +
                     std::to_string(radioIndex));
    return;
  }
  MarkPlayerChange(true);
  PlaySong(radioIndex, songIndex);
}

bool Sonavo_Radio_Controller::NextAfter(int& r, int& s) const {
  const int n = static_cast<int>(radios.size());
  // Before anything has played the index is -1; starting from song -1 makes the first song of
  // station 0 the next one.
  if (r < 0 || r >= n) r = 0, s = -1;
  int nr = -1, ns = 0;
  if (s + 1 < SongCount(r)) {
    nr = r, ns = s + 1;
  } else if (isAll) {
    // Goes round the stations and skips empty ones. With four stations of two songs, (0, 1) leads
    // to (1, 0) and (3, 1) wraps to (0, 0). k reaches n, so a lone station with songs finds itself
    // again. With no stations the loop never runs, which avoids a modulo by zero.
    for (int k = 1; k <= n && nr < 0; ++k)
      if (SongCount((r + k) % n) > 0) nr = (r + k) % n;
  } else if (SongCount(r) > 0) {
    // Outside all-stations mode the station starts again from its first song.
    nr = r;
  }
  if (nr < 0) return false;
  r = nr, s = ns;
  return true;
}

// isLoop is not consulted, so pressing next leaves a looping song.
void Sonavo_Radio_Controller::PlayNextSong(bool isPress) {
  if (isRandom) {
    MarkPlayerChange(isPress);
    PlayRandomSong();
    return;
  }
  int r = currentRadioIndex, s = currentSongIndex;
  if (!NextAfter(r, s)) {
    zeve::Log::Warning("Sonavo_Radio_Controller: no song to play next");
    return;
  }
  MarkPlayerChange(isPress);
  PlaySong(r, s);
}

void Sonavo_Radio_Controller::PlayPreSong(bool isPress) {
  // In random mode: the song before the last random pick, once there has been one.
  if (isRandom && SongAt(previousRadioIndex, previousSongIndex)) {
    MarkPlayerChange(isPress);
    PlaySong(previousRadioIndex, previousSongIndex);
    return;
  }
  const int n = static_cast<int>(radios.size());
  int r = currentRadioIndex, s = currentSongIndex;
  if (r < 0 || r >= n) r = 0, s = 0;
  int nr = -1, ns = 0;
  if (s - 1 >= 0 && s - 1 < SongCount(r)) {
    nr = r, ns = s - 1;
  } else if (isAll) {
    // C++ gives a negative remainder for a negative number, hence the added n: from station 0 of
    // 4, -1 becomes 3.
    for (int k = 1; k <= n && nr < 0; ++k)
      if (SongCount(((r - k) % n + n) % n) > 0) nr = ((r - k) % n + n) % n;
    // Going backwards enters a station at its last song.
    if (nr >= 0) ns = SongCount(nr) - 1;
  } else if (SongCount(r) > 0) {
    nr = r, ns = SongCount(r) - 1;
  }
  if (nr < 0) {
    zeve::Log::Warning("Sonavo_Radio_Controller: no song to play before this one");
    return;
  }
  MarkPlayerChange(isPress);
  PlaySong(nr, ns);
}

// Draws a station first and a song within it second. With even draws over stations of 2 and 8
// songs, each song of the first has a chance of 1 in 4, each of the second 1 in 16.
bool Sonavo_Radio_Controller::PickRandom(int lastR, int lastS, int& r, int& s) const {
  std::vector<int> pool;  // stations to draw from; empty ones are left out
  if (isAll) {
    for (int k = 0; k < static_cast<int>(radios.size()); ++k)
      if (SongCount(k) > 0) pool.push_back(k);
  } else {
    // Before any song has played, station 0 is used.
    const int k = lastR >= 0 ? lastR : 0;
    if (SongCount(k) > 0) pool.push_back(k);
  }
  int total = 0;
  for (int k : pool) total += SongCount(k);
  if (total == 0) return false;
  if (total == 1) {  // nothing else to pick: the only song plays again
    r = pool.front(), s = 0;
    return true;
  }
  // Redraw while the pick is the song just played; with two songs or more this ends quickly,
  // and the bound keeps a bad generator from spinning forever.
  for (int tries = 0; tries < 64; ++tries) {
    r = pool[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(pool.size())))];
    s = zeve::Random::Range(0, SongCount(r));
    if (r != lastR || s != lastS) return true;
  }
  // Takes the first song in order that differs from the last one; with a total of two or more
  // there is one.
  for (int k : pool)
    for (int j = 0; j < SongCount(k); ++j)
      if (k != lastR || j != lastS) {
        r = k, s = j;
        return true;
      }
  return false;
}

void Sonavo_Radio_Controller::PlayRandomSong() {
  DebugLine("PlayNextSong");
  // Saved before the pick so PlayPreSong can return here. Only one step back is remembered.
  previousRadioIndex = currentRadioIndex;
  previousSongIndex = currentSongIndex;
  int r = 0, s = 0;
  if (!PickRandom(previousRadioIndex, previousSongIndex, r, s)) {
    zeve::Log::Warning("Sonavo_Radio_Controller: no song to pick at random");
    return;
  }
  PlaySong(r, s);
}

void Sonavo_Radio_Controller::PrepareNextSong() {
  // The song that follows on its own is chosen now and its bank loaded, so its sound is made
  // while this one plays and the change has no gap.
  int r = currentRadioIndex, s = currentSongIndex;
  // In loop mode r and s keep the current song, so it is queued as its own successor.
  bool known = isLoop || (isRandom ? PickRandom(currentRadioIndex, currentSongIndex, r, s) : NextAfter(r, s));
  queuedRadioIndex_ = known ? r : -1;
  queuedSongIndex_ = known ? s : -1;
  const RadioSong* next = known ? SongAt(r, s) : nullptr;
  ReleasePreparedBank();
  zeve::AudioEngine* audio = zeve::AudioEngine::Current();
  // The current song's bank is not loaded a second time, and preparedBank_ is set only on success,
  // so each successful load is matched by one unload.
  if (next && audio && next->soundBank != loadedBank_ && audio->LoadBank(next->soundBank)) preparedBank_ = next->soundBank;
}

void Sonavo_Radio_Controller::ReleasePreparedBank() {
  if (preparedBank_.empty()) return;
  if (zeve::AudioEngine* audio = zeve::AudioEngine::Current()) audio->UnloadBank(preparedBank_);
  preparedBank_.clear();
}

void Sonavo_Radio_Controller::StopCurrentSong() {
  zeve::AudioEngine* audio = zeve::AudioEngine::Current();
  // Cancels a song chosen earlier in the same frame that has not been posted yet.
  if (pendingPost_) StopCoroutine(pendingPost_);
  pendingPost_ = 0;
  if (!audio) return;
  if (playingID != 0) audio->StopPlayingId(playingID);
  playingID = 0;
  if (!loadedBank_.empty()) audio->UnloadBank(loadedBank_);
  loadedBank_.clear();
}

void Sonavo_Radio_Controller::PlaySong(int radioIndex, int songIndex) {
  // Checked before stopping anything, so a bad index leaves the current song playing.
  if (!SongAt(radioIndex, songIndex)) {
    zeve::Log::Error("Sonavo_Radio_Controller: no song " + std::to_string(songIndex) + " on station " +
                     std::to_string(radioIndex));
    return;
  }
  StopCurrentSong();
  // The indexes change at once, while songName and playingID follow when the song is posted.
  currentRadioIndex = radioIndex;
  currentSongIndex = songIndex;
  // Only the last choice of a frame is posted.
  pendingPost_ = StartCoroutine(PostAtEndOfFrame(radioIndex, songIndex));
}

zeve::Routine Sonavo_Radio_Controller::PostAtEndOfFrame(int radioIndex, int songIndex) {
  co_await zeve::EndOfFrame{};
  // Cleared first, so a later StopCurrentSong does not try to stop a routine that has passed its
  // wait.
  pendingPost_ = 0;
  // Looked up again after the wait, since radios may have changed in the meantime.
  const RadioSong* song = SongAt(radioIndex, songIndex);
  if (!song) co_return;
  zeve::AudioEngine& audio = zeve::AudioEngine::Get();
  if (audio.LoadBank(song->soundBank)) loadedBank_ = song->soundBank;
  ReleasePreparedBank();  // after the load above, so a prepared song's sound is kept
  playingID = audio.PostEvent(song->songEvent, SonavoEmitter::Of(gameObject()),
                              zeve::kAudioEndOfEvent | zeve::kAudioDuration | zeve::kAudioPlayPosition,
                              [this](const zeve::AudioCallbackInfo& info) { OnSongEnd(info); });
  if (playingID != 0) awaitingEnd_.insert(playingID);
  songName = song->songName;
  isPause = false;
  // Runs after loadedBank_ is set, because it compares the next song's bank with it.
  PrepareNextSong();
  onPlayNextSong.Invoke();
}

void Sonavo_Radio_Controller::OnSongEnd(const zeve::AudioCallbackInfo& info) {
  if (info.type == zeve::AudioCallbackType::Duration) {
    // A duration from a song already replaced must not overwrite the current one.
    if (info.playingId == playingID) currentSongDuration = static_cast<int>(info.estimatedDurationMs);
    return;
  }
  awaitingEnd_.erase(info.playingId);
  // Uses up the flag on one report, that of the song the player replaced.
  if (isFormNextOrPre) {
    isFormNextOrPre = false;
    return;
  }
  if (info.playingId != playingID) return;
  // The queued pick is played rather than a new draw, because its bank is the one already loaded.
  // The previous indexes are stored here since this path bypasses PlayRandomSong.
  if (isRandom && !isLoop && SongAt(queuedRadioIndex_, queuedSongIndex_)) {
    previousRadioIndex = currentRadioIndex;
    previousSongIndex = currentSongIndex;
    PlaySong(queuedRadioIndex_, queuedSongIndex_);
  } else if (isRandom)
    PlayRandomSong();
  else if (isLoop)
    PlaySong(currentRadioIndex, currentSongIndex);
  else
    PlayNextSong(false);
}

// Does not toggle anything: it applies the isPause value the caller has set beforehand.
void Sonavo_Radio_Controller::PauseCurrentSong() {
  if (playingID == 0) return;
  if (isPause)
    zeve::AudioEngine::Get().Pause(playingID);
  else
    zeve::AudioEngine::Get().Resume(playingID);
}

void Sonavo_Radio_Controller::Seek(float percent) {
  percent = std::clamp(percent, 0.0f, 1.0f);
  // With a duration of 65000 ms, 0.25 seeks to 16250 ms.
  const int position = static_cast<int>(static_cast<float>(currentSongDuration) * percent);
  zeve::Log::Info("Sonavo_Radio_Controller Seek " + std::to_string(percent) + " to " + std::to_string(position) + " ms");
  if (playingID != 0) zeve::AudioEngine::Get().Seek(playingID, position);
}

int Sonavo_Radio_Controller::GetDuration() const { return currentSongDuration / 1000; }

int Sonavo_Radio_Controller::GetCurrentPosition() const {
  int ms = 0;
  if (playingID == 0 || !zeve::AudioEngine::Get().GetPlayPosition(playingID, ms)) return 0;
  return ms / 1000;
}

// Both are -1 until a song has been chosen.
void Sonavo_Radio_Controller::GetCurrentIndex(int& radioIndex, int& songIndex) const {
  radioIndex = currentRadioIndex;
  songIndex = currentSongIndex;
}

// Returns null for an unknown station. The pointer leads into radios, so it should not be kept
// across changes to that list.
const std::vector<RadioSong>* Sonavo_Radio_Controller::GetRadio(RadioStation radioStation) const {
  for (const Radio& r : radios)
    if (r.station == radioStation) return &r.radioSongs;
  return nullptr;
}
