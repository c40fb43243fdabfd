#pragma once
// Runtime: the frame loop's state — live behaviours, deferred destroys and the frame order:
//
//   poll hook → posted tasks → scene loads → Start → Update → (new behaviours join)
//   → routines → LateUpdate → late hook (tweens) → render hook → end-of-frame routines
//   → deferred destroys (repeated until nothing new is destroyed)
//
// Structural changes never happen inside a walk: objects created during a frame join after
// Update, Destroy only marks, and the flush is the single place where objects die.
#include <cstdint>
#include <vector>

#include "Engine/Core/Action.h"

namespace zeve {

class Behaviour;
class GameObject;
class Object;

class Runtime {
 public:
  // Runs one frame with `unscaledDelta` seconds of real time (clamped to Time::maximumDeltaTime).
  static void Step(float unscaledDelta);
  // Destroys every scene and object, stops all routines and resets time (tests, shutdown).
  static void Reset();

  static Action<>& PollHook();    // start of the frame: platform events
  static Action<>& LateHook();    // after LateUpdate: tweens and other per-frame engine work
  static Action<>& RenderHook();  // drawing

  // Sends the application callbacks to every awoken behaviour.
  static void SendQuit();
  static void SendPause(bool paused);
  static void SendFocus(bool focused);

  static size_t BehaviourCount();
  static void FlushDestroyed();

  // Object lifecycle plumbing (GameObject, Component and Behaviour call these).
  static void Register(Object& obj);
  static void Unregister(Object& obj);
  static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
  static void MarkForDestroy(Object& obj, float delay);
  static void Activate(GameObject& go);    // object became active in the hierarchy
  static void Deactivate(GameObject& go);  // object stopped being active in the hierarchy
  static void Awaken(Behaviour& b);        // a live behaviour on an active object
  static void EnableChanged(Behaviour& b);
  static void Forget(Behaviour& b);        // behaviour is being deleted
};

}  // namespace zeve
