/*
 * Registers and removes scene objects under the id from Of; removal does nothing when no engine is
 * running, as can happen at shutdown.
 */
#include "Scripts/Audio/SonavoEmitter.h"

#include "Engine/Core/Log.h"

void SonavoEmitter::Register(const zeve::GameObject& go) { zeve::AudioEngine::Get().RegisterEmitter(Of(go), go.name()); }

void SonavoEmitter::Unregister(const zeve::GameObject& go) {
  zeve::AudioEngine* engine = zeve::AudioEngine::Current();
  if (!engine) return;
  engine->UnregisterEmitter(Of(go));
  if (!engine->IsEmitterRegistered(Of(go))) zeve::Log::Info("Sonavo emitter unregistered: " + go.name());
}
