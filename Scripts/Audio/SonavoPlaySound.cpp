/*
 * Looks up a sound key in one table and posts the matching audio event from this object's emitter.
 * The table is built on waking from the designer lists, or from a JSON file when all the lists are
 * empty. The typed Play overloads turn an enumeration value into its key and meet the string
 * version in PlayKey. All sounds share the flag isPlaying, which PlayKey sets, the end callback
 * clears and PlayVolume reads to hold back repeats.
 */
#include "Scripts/Audio/SonavoPlaySound.h"

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Scripts/Audio/SonavoEmitter.h"

ZEVE_REGISTER_COMPONENT(SonavoPlaySound);

void SonavoPlaySound::Awake() {
  Singleton::Awake();
  SonavoEmitter::Register(gameObject());
  BuildTable();
}

void SonavoPlaySound::OnDestroy() {
  SonavoEmitter::Unregister(gameObject());
  Singleton::OnDestroy();
}

template <class E>
void SonavoPlaySound::AddEntries(const std::vector<AudioPlay<E>>& entries) {
  for (const AudioPlay<E>& e : entries) soundMap[e.GetKeyToMap()] = e.SoundEvents;  // a later entry wins
  // Keys carry their type name, as in "SoundUI.Select", so equal value names in two enumerations
  // do not collide in the shared map.
  SoundKeyView(E{}, keyScratch_);  // builds the type's keys now, not at its first sound in play
}

void SonavoPlaySound::BuildTable() {
  // One filled list is enough to keep the file from being read, so scene entries and file entries
  // are not merged. A new sound list must be added to this test as well as to the AddEntries calls
  // below.
  const bool noEntries = SoundUIEvent.empty() && soundMaterialEvent.empty() && SoundDinerEvent.empty() &&
                         soundKitchenEvent.empty() && soundFarmEvent.empty() && soundAnimalFeed.empty() &&
                         soundAnimalReady.empty() && soundAnimalCollect.empty() && soundPomodoro.empty() && soundAlert.empty();
  if (noEntries) {
    std::string text;
    const auto file = zeve::Paths::DataPath("Audio/SoundPlayer.json");
    try {
      std::string why;
      nlohmann::json doc;
      if (!zeve::ReadJsonFile(file, doc, &why)) throw std::runtime_error(why);
      zeve::FieldSource source(file.string());
      Deserialize(doc);
    } catch (const std::exception& e) {
      // A failed read is only logged. The table is still built from the entries at hand, and a key
      // that is missing from it is reported by PlayKey when it is asked for.
      zeve::Log::Error("SonavoPlaySound: cannot read " + file.string() + ": " + e.what());
    }
  }
  soundMap.clear();
  AddEntries(SoundUIEvent);
  AddEntries(soundMaterialEvent);
  AddEntries(SoundDinerEvent);
  AddEntries(soundKitchenEvent);
  AddEntries(soundFarmEvent);
  AddEntries(soundAnimalFeed);
  AddEntries(soundAnimalReady);
  AddEntries(soundAnimalCollect);
  AddEntries(soundPomodoro);
  AddEntries(soundAlert);
}

void SonavoPlaySound::Play(const std::string& soundName) { PlayKey(soundName); }

void SonavoPlaySound::PlayKey(std::string_view soundName) {
  if (showDebug) zeve::Log::Info("play " + std::string(soundName));
  // The map's std::less<> comparator lets find take the string_view directly, without building a
  // string for each sound.
  auto it = soundMap.find(soundName);
  if (it == soundMap.end()) {
    zeve::Log::Error("Sound not found: " + std::string(soundName));
    return;
  }
  const zeve::PlayingId id = zeve::AudioEngine::Get().PostEvent(
      it->second, SonavoEmitter::Of(gameObject()), zeve::kAudioEndOfEvent,
      [this](const zeve::AudioCallbackInfo& info) { CallBackFunction(info); });
  // A post that failed never reports an end, so it must not hold the slider ticks back.
  if (id != zeve::kInvalidPlayingId) isPlaying = true;
}

template <class E>
void SonavoPlaySound::PlayUnlessNone(E sound) {
  // None is a valid way to say no sound, so it returns quietly instead of logging a missing key.
  if (sound != E::None) PlayKey(SoundKeyView(sound, keyScratch_));
}

void SonavoPlaySound::Play(SoundUI sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundMaterial sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundDiner sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundKitchen sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundFarm sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundAnimalFeed sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundAnimalReady sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundAnimalCollect sound) { PlayUnlessNone(sound); }
void SonavoPlaySound::Play(SoundAlert sound) { PlayUnlessNone(sound); }

void SonavoPlaySound::PlayPomodoroSound(int soundIndex) {
  // The number is checked before the cast, so a value outside the enumeration plays nothing and
  // logs nothing.
  if (IsDefinedSound<SoundPomodoro>(soundIndex)) PlayKey(SoundKeyView(static_cast<SoundPomodoro>(soundIndex), keyScratch_));
}

void SonavoPlaySound::PlayAlertSound(int soundIndex) {
  if (IsDefinedSound<SoundAlert>(soundIndex)) PlayKey(SoundKeyView(static_cast<SoundAlert>(soundIndex), keyScratch_));
}

void SonavoPlaySound::PlayVolume(SoundUI sound) {
  // Dragging a slider may call this many times during one sound: the first call plays and the
  // others are dropped until an end is reported. Sounds from the other Play methods hold it back
  // too.
  if (!isPlaying) PlayKey(SoundKeyView(sound, keyScratch_));
}

void SonavoPlaySound::SetRTPCValueDrag(int dragTile) {
  zeve::AudioEngine::Get().SetGlobalParameter("GC_UI_DragLenth", static_cast<float>(dragTile));
}

void SonavoPlaySound::CallBackFunction(const zeve::AudioCallbackInfo& info) {
  // Other callback types leave the flag alone, so only a reported end lets PlayVolume sound again.
  if (info.type == zeve::AudioCallbackType::EndOfEvent) isPlaying = false;
}
