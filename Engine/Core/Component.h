#pragma once
// Component: something attached to a GameObject. Behaviour: a component with the frame callbacks.
//
// Lifecycle, in engine order (tested in tests/Engine/Core/LifecycleTest.cpp):
//   Awake      once, when its object is first live and active (also when the behaviour is disabled)
//   OnEnable   each time it becomes enabled while its object is active in the hierarchy
//   Start      once, on the first frame it is enabled, before its first Update
//   Update     each frame while enabled; behaviours created during a frame join after that frame's Update
//   LateUpdate each frame, after routines
//   OnDisable  when it is disabled, its object deactivated, or before OnDestroy
//   OnDestroy  once, when it or its object is destroyed (at the end of the frame)
// OnApplicationQuit / OnApplicationPause(bool) / OnApplicationFocus(bool) go to every awoken behaviour.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace zeve {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // Designer values from a scene file or template; called before Awake.
  virtual void Deserialize(const nlohmann::json& fields);
  // Names Deserialize reads (see ZEVE_FIELDS); false when they are not known.
  static bool ZeveListFields(std::vector<std::string>&) { return false; }
  virtual bool IsBehaviour() const { return false; }

 private:
  friend class GameObject;
  friend class Runtime;
  friend struct RuntimeAccess;
  GameObject* owner_ = nullptr;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && enabledCalled_ && !destroyedCalled_; }
  bool IsBehaviour() const override { return true; }

  // Runs the routine now up to its first wait; it dies with this behaviour or when it is disabled.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class Runtime;
  friend class GameObject;
  friend struct RuntimeAccess;
  friend class SceneBuilder;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyedCalled_ = false;
  // Per-frame callbacks the type overrides (see detail::FrameHooksOf); every one until known.
  std::uint8_t frameHooks_ = 0xFF;
  // Places in the runtime's lists: every live behaviour, those with Update, those with LateUpdate.
  std::int32_t runtimeIndex_[3] = {-1, -1, -1};
};

namespace detail {
enum FrameHook : std::uint8_t { kHookUpdate = 1, kHookLateUpdate = 2 };

// The frame loop calls only behaviours whose type overrides the callback: most types override
// neither, and a call into an empty one each frame adds up. A name the check cannot see (an
// overload, a private override) counts as overridden.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kHookUpdate;
  } else {
    hooks |= kHookUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kHookLateUpdate;
  } else {
    hooks |= kHookLateUpdate;
  }
  return hooks;
}
}  // namespace detail

}  // namespace zeve
