#pragma once
// A pointer driven by a script in world coordinates instead of a hand: each call queues the
// mouse event a player's mouse would make over that world point, seen through the world camera.
// Tests and the building debug tool use it; the events take effect at the next input update.
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/InputEvent.h"

namespace System {

class ScriptedPointer {
 public:
  // Through the input hub's camera, else the main camera; without one the calls log once and
  // do nothing.
  static void MoveTo(zeve::Vector3 world);
  static void Press(zeve::MouseButton button = zeve::MouseButton::Left);
  static void Release(zeve::MouseButton button = zeve::MouseButton::Left);
  // The screen point under a world point, as the pointer would stand there.
  static bool ScreenPoint(zeve::Vector3 world, zeve::Vector2& screen);

 private:
  struct Shared {
    zeve::Vector2 last{};
    bool reportedNoCamera = false;
    void Reset() { *this = Shared(); }
  };
  static inline zeve::Vector2& last_ = zeve::EngineState::Of<Shared>().last;
};

}  // namespace System
