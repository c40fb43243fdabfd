#pragma once
// Lets a world object post its own sounds by index, from animation or interface events that
// designers set. The object is its own emitter and may carry a switch (the character kind).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Audio/SonavoSwitch.h"

class PostSonavoEvent : public zeve::Behaviour {
 public:
  struct AudioPlay {
    std::string audioName;    // a label for designers
    std::string soundEvents;  // audio event
    std::uint32_t playingId = 0;
  };

  bool showDebug = false;
  SonavoSwitch CharactorSwitch;
  bool ActiveSwitchOnStart = false;
  bool ActiveSwitchOnEnable = false;
  std::vector<AudioPlay> soundEvents;
  ZEVE_FIELDS(showDebug, CharactorSwitch, ActiveSwitchOnStart, ActiveSwitchOnEnable, soundEvents)

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void PlaySonavoSFX(int index);
  void StopSonavoSFX(int index);

 private:
  void ApplySwitch();
  AudioPlay* Entry(int index, const char* what);
};

void from_json(const nlohmann::json& j, PostSonavoEvent::AudioPlay& a);
