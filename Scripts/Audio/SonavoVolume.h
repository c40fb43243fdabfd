#pragma once
// The volume manager: six channels (SoundType) and eight ambience layers (AmbientSound), each
// stored in the device's preferences and sent to the audio engine as a game parameter. A
// layer's bank is loaded and its loop plays only while its level is above 0.
//
// Designer values: the keys' NameOfControl (parameter name and preference stem) and, for the
// layers, soundBank. The defaults below match Data/Audio.
#include <functional>

#include "Scripts/Audio/AmbientSound.h"
#include "Scripts/Audio/AmbientVolumeKey.h"
#include "Scripts/Audio/SoundType.h"
#include "Scripts/Audio/VolumeKey.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class SonavoVolume : public Singleton<SonavoVolume> {
 public:
  // Moves the settings app's slider; the slider then calls SetVolume as the player would.
  using Slider = std::function<void(float)>;

  VolumeKey masterKey{"MasterVolume"};
  VolumeKey musicKey{"MusicVolume"};
  VolumeKey sfxKey{"SFXVolume"};
  VolumeKey ambientKey{"AmbientVolume"};
  VolumeKey customAmbientKey{"CustomAmbientVolume"};
  VolumeKey pomodoroKey{"PomodoroVolume"};
  AmbientVolumeKey rainKey{"GC_Ambient_Intensity_Rain", "Rain"};
  AmbientVolumeKey seaKey{"GC_Ambient_Intensity_Sea", "Sea"};
  AmbientVolumeKey windKey{"GC_Ambient_Intensity_Snow", "Wind"};
  AmbientVolumeKey birdKey{"GC_Ambient_Intensity_Bird", "Bird"};
  AmbientVolumeKey cricketKey{"GC_Ambient_Intensity_Cricket", "Cricket"};
  AmbientVolumeKey fireplaceKey{"GC_Ambient_Intensity_Fireplace", "Fireplace"};
  AmbientVolumeKey keyboardKey{"GC_Ambient_Intensity_Keyboard", "Keyboard"};
  AmbientVolumeKey waterfallKey{"GC_Ambient_Intensity_Waterfall", "Waterfall"};
  // Fields missing from the scene keep the values above.
  void Deserialize(const nlohmann::json& fields) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  float GetVolume(SoundType soundType) const;        // 0 for a value outside the enumeration
  float GetVolume(AmbientSound ambientSound) const;  // 0 for a value outside the enumeration
  // The level is rounded to a whole number (halves to even) and kept within 0..100.
  void SetVolume(SoundType soundType, float volume);
  void SetVolume(AmbientSound ambientSound, float volume);
  void SetMute(SoundType soundType, const Slider& slider);
  void SetMute(AmbientSound ambientSound, const Slider& slider);
  void SetupVolume(VolumeKey& key);
  void SetupAmbientVolume(AmbientVolumeKey& key);

  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  static int RoundHalfToEven(float value);

 private:
  VolumeKey* KeyFor(SoundType soundType);
  AmbientVolumeKey* KeyFor(AmbientSound ambientSound);
  VolumeKey* NeedKey(SoundType soundType, const char* operation);
  AmbientVolumeKey* NeedKey(AmbientSound ambientSound, const char* operation);
  void StartLayer(AmbientVolumeKey& key);
  void StopLayer(AmbientVolumeKey& key);
  void Apply(VolumeKey& key);  // the feedback sound, the preferences and the game parameter
};
