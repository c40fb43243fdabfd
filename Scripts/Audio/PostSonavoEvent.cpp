/*
 * Registers the object as an audio emitter when it wakes, then plays and stops entries of its
 * sound list by index. Each entry remembers the playing id of its own latest post, and that id is
 * what a later stop uses. The character switch is set on the same emitter, at start, on enable or
 * both, and a switch that is not set is skipped.
 */
#include "Scripts/Audio/PostSonavoEvent.h"

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoEmitter.h"

ZEVE_REGISTER_COMPONENT(PostSonavoEvent);

void from_json(const nlohmann::json& j, PostSonavoEvent::AudioPlay& a) {
  a.audioName = j.value("audioName", "");
  a.soundEvents = j.value("soundEvents", "");
}

void PostSonavoEvent::Awake() {
  SonavoEmitter::Register(gameObject());
  if (showDebug) zeve::Log::Info("PostSonavoEvent registered " + gameObject().name());
}

void PostSonavoEvent::Start() {
  if (ActiveSwitchOnStart) ApplySwitch();
}

void PostSonavoEvent::OnEnable() {
  if (ActiveSwitchOnEnable) ApplySwitch();
}

void PostSonavoEvent::OnDestroy() { SonavoEmitter::Unregister(gameObject()); }

void PostSonavoEvent::ApplySwitch() {
  if (CharactorSwitch.IsSet())
    zeve::AudioEngine::Get().SetSwitch(CharactorSwitch.group, CharactorSwitch.value, SonavoEmitter::Of(gameObject()));
}

// Turns an index from designer data into an entry, or logs an error and returns null. With three
// sounds, 0 to 2 pass, while -1 and 3 are refused, so callers must test the result.
PostSonavoEvent::AudioPlay* PostSonavoEvent::Entry(int index, const char* what) {
  if (index >= 0 && index < static_cast<int>(soundEvents.size())) return &soundEvents[static_cast<size_t>(index)];
  zeve::Log::Error(std::string("PostSonavoEvent.") + what + " on " + gameObject().name() + ": no sound at index " +
                   std::to_string(index) + " (it has " + std::to_string(soundEvents.size()) + ")");
  return nullptr;
}

void PostSonavoEvent::PlaySonavoSFX(int index) {
  AudioPlay* e = Entry(index, "PlaySonavoSFX");
  if (!e) return;
  if (showDebug) zeve::Log::Info("PostSonavoEvent play " + std::to_string(index) + " on " + gameObject().name());
  // A second play of the same index replaces the id, so a stop then reaches the newer sound.
  e->playingId = zeve::AudioEngine::Get().PostEvent(e->soundEvents, SonavoEmitter::Of(gameObject()));
}

void PostSonavoEvent::StopSonavoSFX(int index) {
  AudioPlay* e = Entry(index, "StopSonavoSFX");
  // An id of 0 means that nothing was posted for this entry, so there is nothing to stop.
  if (!e || e->playingId == 0) return;
  if (showDebug) zeve::Log::Info("PostSonavoEvent stop " + std::to_string(index) + " on " + gameObject().name());
  zeve::AudioEngine::Get().StopPlayingId(e->playingId);
}
