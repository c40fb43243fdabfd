#pragma once
// Plays one sound of a world object or prop at a moment designers choose: when the scene
// starts, when enabled or disabled, when destroyed, or when an animation event calls it.
#include <cstdint>
#include "Engine/Core/JsonMacros.h"
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

enum class PlayOn : std::int32_t { Start = 0, Destroy = 1, OnEnable = 2, OnDisable = 3, OnCall = 4 };
NLOHMANN_JSON_SERIALIZE_ENUM(PlayOn, {{PlayOn::Start, "Start"},
                                      {PlayOn::Destroy, "Destroy"},
                                      {PlayOn::OnEnable, "OnEnable"},
                                      {PlayOn::OnDisable, "OnDisable"},
                                      {PlayOn::OnCall, "OnCall"}})

class PostSonavoPlay : public zeve::Behaviour {
 public:
  std::string soundEvent;
  PlayOn play_on = PlayOn::Start;
  bool stopOnDestroy = false;
  bool stopOnDisable = false;
  bool stopOnAnimationEvent = false;
  std::uint32_t playingID = 0;
  ZEVE_FIELDS(soundEvent, play_on, stopOnDestroy, stopOnDisable, stopOnAnimationEvent)

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PlaySingleSonavoSFX();
  void StopSoundOnAnimationEvent();

 private:
  void Post();
  void StopPlaying();
};
