#pragma once
// The input system: takes the engine's input events, keeps the device state and drives every
// enabled action of every asset.
//
// Each frame, once, at the start of the frame: Update(). It clears the last frame's deltas,
// runs pending initial-state checks, then applies the queued events in time order up to the
// clock's now, firing hold timers that fall due in between, and finally the timers due by now.
// Events stamped later than now wait for a later update. Main thread only; Update must not be
// called from an input callback.
#include <functional>

#include "Engine/Core/Action.h"
#include "Engine/Core/EngineState.h"

#include "Engine/Core/Math.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Input/InputEvent.h"

namespace zeve {

class InputAction;

class InputSystem {
 public:
  static void Queue(const InputEvent& e);
  static void Update();

  // Seconds on the input clock. The default clock is the process's steady clock; tests and the
  // frame loop may supply their own (an empty function restores the default).
  static double Now();
  static void SetClock(std::function<double()> clock);

  // The hold time of a Hold interaction that names none, in seconds.
  static float defaultHoldTime();
  static void SetDefaultHoldTime(float seconds);
  // Actuation from which a button counts as pressed.
  static float defaultPressPoint();

  static const InputDevices& devices();
  // Where the player points: the primary touch while a finger is on the screen, else the mouse.
  static Vector2 PointerPosition();
  // Every event as it is applied, in time order (the interface's event system listens).
  static inline Action<const InputEvent&>& onEvent = EngineState::Kept<InputSystem, Action<const InputEvent&>>();

  // Once at start-up: the clock becomes the frame's real time (Time::unscaledTime) and Update
  // runs in the frame's poll hook. Queue each frame's platform events before Runtime::Step.
  static void AttachToFrameLoop();
  static void DetachFromFrameLoop();

  // Forgets queued events, device state, the clock and the settings (tests). Actions of live
  // assets stay registered.
  static void Reset();

 private:
  friend class InputAction;
  static void Register(InputAction* action);
  static void Unregister(InputAction* action);
  static void RequestInitialCheck(InputAction* action);
  static void Dispatch(double time);
  static void FireTimersUntil(double time);
};

}  // namespace zeve
