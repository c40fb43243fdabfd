#pragma once
// The sound player: every short sound of the game is a value of a sound enumeration, played
// under its key ("SoundUI.Select") from one table of designer entries. All of them come from
// this object's own emitter, so nothing is positional. When the scene gives no entries, the
// table is read from Data/Audio/SoundPlayer.json.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Audio/AudioPlay.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class SonavoPlaySound : public Singleton<SonavoPlaySound> {
 public:
  std::map<std::string, std::string, std::less<>> soundMap;  // key -> audio event, built when the object wakes
  std::vector<AudioPlay<SoundUI>> SoundUIEvent;
  std::vector<AudioPlay<SoundMaterial>> soundMaterialEvent;
  std::vector<AudioPlay<SoundDiner>> SoundDinerEvent;
  std::vector<AudioPlay<SoundKitchen>> soundKitchenEvent;
  std::vector<AudioPlay<SoundFarm>> soundFarmEvent;
  std::vector<AudioPlay<SoundAnimalFeed>> soundAnimalFeed;
  std::vector<AudioPlay<SoundAnimalReady>> soundAnimalReady;
  std::vector<AudioPlay<SoundAnimalCollect>> soundAnimalCollect;
  std::vector<AudioPlay<SoundPomodoro>> soundPomodoro;
  std::vector<AudioPlay<SoundAlert>> soundAlert;
  bool isPlaying = false;  // the last posted sound has not reported its end
  bool showDebug = false;
  ZEVE_FIELDS(SoundUIEvent, soundMaterialEvent, SoundDinerEvent, soundKitchenEvent, soundFarmEvent, soundAnimalFeed,
              soundAnimalReady, soundAnimalCollect, soundPomodoro, soundAlert, showDebug)

  void Awake() override;
  void OnDestroy() override;

  void Play(const std::string& soundName);
  void Play(SoundUI sound);
  void Play(SoundMaterial sound);
  void Play(SoundDiner sound);
  void Play(SoundKitchen sound);
  void Play(SoundFarm sound);
  void Play(SoundAnimalFeed sound);
  void Play(SoundAnimalReady sound);
  void Play(SoundAnimalCollect sound);
  void Play(SoundAlert sound);
  void PlayPomodoroSound(int soundIndex);
  void PlayAlertSound(int soundIndex);
  // Plays the interface sound only while no earlier sound is still playing (slider ticks).
  void PlayVolume(SoundUI sound);
  void SetRTPCValueDrag(int dragTile);
  void CallBackFunction(const zeve::AudioCallbackInfo& info);

 private:
  void BuildTable();
  template <class E>
  void AddEntries(const std::vector<AudioPlay<E>>& entries);
  template <class E>
  void PlayUnlessNone(E sound);
  void PlayKey(std::string_view soundName);
  std::string keyScratch_;  // a key for a value outside its enumeration
};
