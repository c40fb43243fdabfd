#pragma once
// The café's radio: stations of songs, each song an audio event in its own bank, played one
// after another, at random or in a loop, with next, previous, pause, seek, duration and
// position for the radio app, which listens to onPlayNextSong.
//
// A song the player replaces still sends its end report; isFormNextOrPre makes the radio
// ignore exactly that one, and a report from a song that is no longer current never moves it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Audio/Radio.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class Sonavo_Radio_Controller : public Singleton<Sonavo_Radio_Controller> {
 public:
  std::vector<Radio> radios = DefaultRadios();
  RadioStation selectedRadioStation = RadioStation::Jazz;
  RadioStation previousRadioStation = RadioStation::Jazz;
  std::uint32_t playingID = 0;
  int currentRadioIndex = -1;
  int currentSongIndex = -1;
  int previousSongIndex = -1;
  int previousRadioIndex = -1;
  bool isDebugLog = false;  // diagnostic lines, written at error level
  bool isFormNextOrPre = false;
  bool isLoop = false;
  bool isRandom = false;
  bool isPause = false;
  bool isAll = false;
  std::string songName;
  int currentSongDuration = 0;  // ms, from the engine's duration report
  zeve::Action<> onPlayNextSong;
  ZEVE_FIELDS(radios, selectedRadioStation, isDebugLog, isLoop, isRandom)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // 0: all-stations mode and a random song; n: the first song of radios[n - 1].
  void SelectRadio(int station);
  void SelectRadio(RadioStation station);
  void SetRadioStation(RadioStation station);
  void PlaySongWithClick(int radioIndex, int songIndex);
  void PlayNextSong(bool isPress);
  void PlayPreSong(bool isPress);
  void PlayRandomSong();
  // Stops the current song at once and starts the new one at the end of the frame.
  void PlaySong(int radioIndex, int songIndex);
  void PauseCurrentSong();
  void Seek(float percent);
  int GetDuration() const;         // whole seconds
  int GetCurrentPosition() const;  // whole seconds
  void GetCurrentIndex(int& radioIndex, int& songIndex) const;
  const std::vector<RadioSong>* GetRadio(RadioStation radioStation) const;
  const std::string& GetCurrentSong() const { return songName; }
  void OnSongEnd(const zeve::AudioCallbackInfo& info);

  static std::vector<Radio> DefaultRadios();

 private:
  zeve::Routine PostAtEndOfFrame(int radioIndex, int songIndex);
  void StopCurrentSong();
  // The song after (r, s) in the stations' order; false when there is none.
  bool NextAfter(int& r, int& s) const;
  // A random song other than (lastR, lastS) unless it is the only one.
  bool PickRandom(int lastR, int lastS, int& r, int& s) const;
  void PrepareNextSong();
  void ReleasePreparedBank();
  const RadioSong* SongAt(int radioIndex, int songIndex) const;
  int SongCount(int radioIndex) const;
  void MarkPlayerChange(bool isPress);
  void DebugLine(const std::string& text) const;

  std::string loadedBank_;                 // the bank of the song now playing
  std::set<zeve::PlayingId> awaitingEnd_;  // posted songs whose end report has not come yet
  zeve::RoutineHandle pendingPost_ = 0;
  std::string preparedBank_;  // the next song's bank, loaded ahead while this one plays
  int queuedRadioIndex_ = -1, queuedSongIndex_ = -1;  // the next song when it ends on its own
};
