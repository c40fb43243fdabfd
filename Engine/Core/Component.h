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
  bool isActiveAndEnabled() const;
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
  std::int32_t runtimeIndex_ = -1;
};

}  // namespace zeve
