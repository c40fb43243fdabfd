#pragma once
// Scene objects as audio emitters: registered under the object's name, keyed by the object's
// slot and generation, so an object made later in the same memory is a different emitter.
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/GameObject.h"

class SonavoEmitter {
 public:
  static zeve::EmitterId Of(const zeve::GameObject& go) {
    return (static_cast<zeve::EmitterId>(go.generation()) << 32) | go.slot();
  }
  static void Register(const zeve::GameObject& go);
  // Unregisters and logs "Sonavo emitter unregistered: <name>" once the engine no longer knows it.
  static void Unregister(const zeve::GameObject& go);
};
