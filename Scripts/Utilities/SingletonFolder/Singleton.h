#pragma once
// Base of every manager: the object publishes itself as T::Instance when it wakes and
// withdraws when it is destroyed. A second object of T simply takes over Instance. The pointer
// itself lives in the state home, so a reset of the home forgets it with the objects.
// Subclasses that override Awake or OnDestroy call the base step first.
#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"

template <class T>
class Singleton : public zeve::Behaviour {
 public:
  static inline T*& Instance = zeve::EngineState::Value<Singleton<T>, T*>();

  void Awake() override { Instance = static_cast<T*>(this); }
  void OnDestroy() override {
    // Only while it still names this object: destroying a replaced manager must not
    // strand the one that replaced it.
    if (Instance == static_cast<T*>(this)) Instance = nullptr;
  }
};
