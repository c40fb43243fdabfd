/*
 * Posts one sound at the lifecycle moment chosen by play_on, or when PlaySingleSonavoSFX is
 * called, and keeps its id in playingID so that the stop options can end it. The emitter is
 * registered on waking and normally removed on destruction. A sound that starts on destruction
 * outlives the component, so its end callback removes the emitter instead.
 */
#include "Scripts/Audio/PostSonavoPlay.h"

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Audio/SonavoEmitter.h"

ZEVE_REGISTER_COMPONENT(PostSonavoPlay);

void PostSonavoPlay::Awake() { SonavoEmitter::Register(gameObject()); }

void PostSonavoPlay::Start() {
  if (play_on == PlayOn::Start) Post();
}

void PostSonavoPlay::OnEnable() {
  if (play_on == PlayOn::OnEnable) Post();
}

void PostSonavoPlay::OnDisable() {
  // The previous sound stops before a disable sound starts, so the new one is not cut at once.
  if (stopOnDisable) StopPlaying();
  if (play_on == PlayOn::OnDisable) Post();
}

void PostSonavoPlay::OnDestroy() {
  // This path returns early, so stopOnDestroy has no effect when the sound itself is played on
  // destruction.
  if (play_on == PlayOn::Destroy) {
    // The emitter stays registered until the sound has finished.
    const zeve::EmitterId emitter = SonavoEmitter::Of(gameObject());
    playingID = zeve::AudioEngine::Get().PostEvent(soundEvent, emitter, zeve::kAudioEndOfEvent,
                                                   [emitter](const zeve::AudioCallbackInfo&) {
                                                     // Runs after the object may be gone, so it captures
                                                     // only the emitter id and checks that an engine
                                                     // still exists.
                                                     if (zeve::AudioEngine* e = zeve::AudioEngine::Current())
                                                       e->UnregisterEmitter(emitter);
                                                   });
    // A failed post gives id 0 and no end callback, so the emitter has to be removed here.
    if (playingID == 0) SonavoEmitter::Unregister(gameObject());
    return;
  }
  if (stopOnDestroy) StopPlaying();
  SonavoEmitter::Unregister(gameObject());
}

void PostSonavoPlay::PlaySingleSonavoSFX() { Post(); }

void PostSonavoPlay::StopSoundOnAnimationEvent() {
  if (stopOnAnimationEvent) StopPlaying();
}

void PostSonavoPlay::Post() { playingID = zeve::AudioEngine::Get().PostEvent(soundEvent, SonavoEmitter::Of(gameObject())); }

void PostSonavoPlay::StopPlaying() {
  if (playingID != 0) zeve::AudioEngine::Get().StopPlayingId(playingID);
}
