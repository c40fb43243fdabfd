/*
 * Keeps the mixer levels in step between designer data, saved preferences and the audio engine.
 * Start loads each key and sends its level out. After that, SetVolume is the path a change takes:
 * find the key, round and clamp the level, start or stop the layer if it is an ambience, then
 * Apply. SetMute moves the level through the slider callback, which comes back into SetVolume. For
 * a layer, isLoaded records whether its bank is held, so StartLayer and StopLayer can be called
 * repeatedly.
 */
#include "Scripts/Audio/SonavoVolume.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoEmitter.h"
#include "Scripts/Audio/SonavoPlaySound.h"

ZEVE_REGISTER_COMPONENT(SonavoVolume);

// Each key is read on its own, so one malformed value is logged and the remaining keys are still
// read.
void SonavoVolume::Deserialize(const nlohmann::json& fields) {
  // The generic parameter lets one lambda serve both key types; overload resolution picks the
  // matching from_json.
  auto read = [&](const char* name, auto& key) {
    if (!fields.is_object() || !fields.contains(name)) return;
    try {
      from_json(fields.at(name), key);
    } catch (const std::exception& e) {
      zeve::Log::Error(std::string("Designer value '") + name + "' is not readable: " + e.what());
    }
  };
  read("masterKey", masterKey);
  read("musicKey", musicKey);
  read("sfxKey", sfxKey);
  read("ambientKey", ambientKey);
  read("customAmbientKey", customAmbientKey);
  read("pomodoroKey", pomodoroKey);
  read("rainKey", rainKey);
  read("seaKey", seaKey);
  read("windKey", windKey);
  read("birdKey", birdKey);
  read("cricketKey", cricketKey);
  read("fireplaceKey", fireplaceKey);
  read("keyboardKey", keyboardKey);
  read("waterfallKey", waterfallKey);
}

// The emitter is registered here because Start may already post a layer's loop on it.
void SonavoVolume::Awake() {
  Singleton::Awake();
  SonavoEmitter::Register(gameObject());
}

void SonavoVolume::Start() {
  for (VolumeKey* k : {&masterKey, &musicKey, &sfxKey, &ambientKey, &customAmbientKey, &pomodoroKey}) SetupVolume(*k);
  for (AmbientVolumeKey* k : {&rainKey, &seaKey, &windKey, &birdKey, &cricketKey, &fireplaceKey, &keyboardKey, &waterfallKey})
    SetupAmbientVolume(*k);
}

// The loops end before their banks are unloaded. Current() is tested because the engine may be
// gone by now.
void SonavoVolume::OnDestroy() {
  SonavoEmitter::Unregister(gameObject());  // stops the layers' loops
  if (zeve::AudioEngine* audio = zeve::AudioEngine::Current())
    for (AmbientVolumeKey* k : {&rainKey, &seaKey, &windKey, &birdKey, &cricketKey, &fireplaceKey, &keyboardKey, &waterfallKey})
      if (k->isLoaded) {
        audio->UnloadBank(k->soundBank);
        k->isLoaded = false;
      }
  Singleton::OnDestroy();
}

// NaN and infinity give 0, which SetVolume then treats as muted.
int SonavoVolume::RoundHalfToEven(float value) {
  if (!std::isfinite(value)) return 0;
  const double v = value;
  const double down = std::floor(v);
  const double frac = v - down;
  // For 2.5, down is 2 and even, so 2 stays. For -2.5, down is -3 and fmod gives -1, so the result
  // is -2.
  double r = frac < 0.5 ? down : frac > 0.5 ? down + 1 : (std::fmod(down, 2.0) == 0 ? down : down + 1);
  // Bounding the value first keeps the cast to int defined for huge floats.
  r = std::clamp(r, -1e6, 1e6);
  return static_cast<int>(r);
}

VolumeKey* SonavoVolume::KeyFor(SoundType t) {
  switch (t) {
    case SoundType::Master: return &masterKey;
    case SoundType::Music: return &musicKey;
    case SoundType::Sfx: return &sfxKey;
    case SoundType::Ambient: return &ambientKey;
    case SoundType::CustomAmbient: return &customAmbientKey;
    case SoundType::Pomodoro: return &pomodoroKey;
  }
  // Reached when an integer outside the enumeration was cast to it.
  return nullptr;
}

AmbientVolumeKey* SonavoVolume::KeyFor(AmbientSound a) {
  switch (a) {
    case AmbientSound::Rain: return &rainKey;
    case AmbientSound::Sea: return &seaKey;
    case AmbientSound::Wind: return &windKey;
    case AmbientSound::Bird: return &birdKey;
    case AmbientSound::Cricket: return &cricketKey;
    case AmbientSound::Fireplace: return &fireplaceKey;
    case AmbientSound::Keyboard: return &keyboardKey;
    case AmbientSound::Waterfall: return &waterfallKey;
  }
  return nullptr;
}

// A value outside the enumeration is the caller's mistake: logged, and the call does nothing.
VolumeKey* SonavoVolume::NeedKey(SoundType soundType, const char* operation) {
  VolumeKey* key = KeyFor(soundType);
  if (!key)
    zeve::Log::Error(std::string("SonavoVolume.") + operation + ": soundType " +
                     std::to_string(static_cast<int>(soundType)) + " is out of range");
  return key;
}

AmbientVolumeKey* SonavoVolume::NeedKey(AmbientSound ambientSound, const char* operation) {
  AmbientVolumeKey* key = KeyFor(ambientSound);
  if (!key)
    zeve::Log::Error(std::string("SonavoVolume.") + operation + ": ambientSound " +
                     std::to_string(static_cast<int>(ambientSound)) + " is out of range");
  return key;
}

// The cast only gives access to the non-const KeyFor; nothing is modified. An unknown value is not
// logged here, unlike in NeedKey.
float SonavoVolume::GetVolume(SoundType soundType) const {
  const VolumeKey* k = const_cast<SonavoVolume*>(this)->KeyFor(soundType);
  return k ? static_cast<float>(k->volume) : 0.0f;
}

float SonavoVolume::GetVolume(AmbientSound ambientSound) const {
  const VolumeKey* k = const_cast<SonavoVolume*>(this)->KeyFor(ambientSound);
  return k ? static_cast<float>(k->volume) : 0.0f;
}

// The isLoaded test keeps a drag from 30 to 40 from starting the loop twice. For soundBank "Rain"
// the bank is loaded first and then "Play_Rain" is posted.
void SonavoVolume::StartLayer(AmbientVolumeKey& key) {
  if (key.isLoaded) return;
  zeve::AudioEngine& audio = zeve::AudioEngine::Get();
  audio.LoadBank(key.soundBank);
  key.isLoaded = true;
  audio.PostEvent("Play_" + key.soundBank, SonavoEmitter::Of(gameObject()));
}

void SonavoVolume::StopLayer(AmbientVolumeKey& key) {
  if (!key.isLoaded) return;
  zeve::AudioEngine& audio = zeve::AudioEngine::Get();
  // The stop event is posted while the bank is still loaded.
  audio.PostEvent("Stop_" + key.soundBank, SonavoEmitter::Of(gameObject()));
  audio.UnloadBank(key.soundBank);
  key.isLoaded = false;
}

void SonavoVolume::Apply(VolumeKey& key) {
  if (SonavoPlaySound* player = SonavoPlaySound::Instance) {
    // The limit test reads the new level, so callers must set key.volume before Apply.
    if (key.CheckIsLimit())
      player->Play(SoundUI::Limit);
    else
      player->PlayVolume(SoundUI::Slider);
  }
  key.Save();
  zeve::AudioEngine::Get().SetGlobalParameter(key.NameOfControl, static_cast<float>(key.volume));
}

void SonavoVolume::SetVolume(SoundType soundType, float volume) {
  VolumeKey* key = NeedKey(soundType, "SetVolume");
  if (!key) return;
  // 57.5 becomes 58, 100.7 becomes 101 and is cut to 100, and 0.5 becomes 0, which also sets
  // isMute below.
  key->volume = std::clamp(RoundHalfToEven(volume), 0, 100);
  key->isMute = key->volume == 0;
  Apply(*key);
}

void SonavoVolume::SetVolume(AmbientSound ambientSound, float volume) {
  AmbientVolumeKey* key = NeedKey(ambientSound, "SetVolume");
  if (!key) return;
  key->volume = std::clamp(RoundHalfToEven(volume), 0, 100);
  key->isMute = key->volume == 0;
  if (key->volume != 0)
    StartLayer(*key);
  else
    StopLayer(*key);
  Apply(*key);
}

// Toggles on isMute. The level itself changes only through the slider's call to SetVolume.
void SonavoVolume::SetMute(SoundType soundType, const Slider& slider) {
  VolumeKey* key = NeedKey(soundType, "SetMute");
  if (!key) return;
  if (key->isMute) {
    key->isMute = false;
    if (slider) slider(static_cast<float>(key->muteValue));
  } else {
    // Taken before the slider moves, since SetVolume(0) overwrites volume. At level 70, muteValue
    // keeps 70 for the later unmute.
    key->muteValue = key->volume;
    if (slider) slider(0.0f);
    key->isMute = true;
  }
  // Needed when slider is empty, because then Apply does not run and nothing else saves the key.
  key->Save();
}

void SonavoVolume::SetMute(AmbientSound ambientSound, const Slider& slider) {
  AmbientVolumeKey* key = NeedKey(ambientSound, "SetMute");
  if (!key) return;
  if (key->isMute) {
    key->isMute = false;
    if (slider) slider(static_cast<float>(key->muteValue));
    // Does nothing if the slider's SetVolume has already started the layer.
    StartLayer(*key);
  } else {
    key->muteValue = key->volume;
    if (slider) slider(0.0f);
    key->isMute = true;
    StopLayer(*key);
  }
  key->Save();
}

// Unlike Apply, this plays no feedback sound and saves nothing, so startup stays silent in the
// interface.
void SonavoVolume::SetupVolume(VolumeKey& key) {
  key.Load();
  zeve::AudioEngine::Get().SetGlobalParameter(key.NameOfControl, static_cast<float>(key.volume));
}

void SonavoVolume::SetupAmbientVolume(AmbientVolumeKey& key) {
  SetupVolume(key);
  if (key.volume > 0)
    StartLayer(key);
  else
    StopLayer(key);
}
