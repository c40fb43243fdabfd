#pragma once
// A self-creating manager base that survives scene unloads. Reading Instance finds the first
// object of T in the loaded scenes (inactive ones too, which it activates) or creates one
// named "<full type name>(Instance)". A later duplicate destroys itself when it wakes.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TypeName.h"

namespace detail {
// False outside a running game (before the frame loop starts or after it stops).
bool GameIsRunning();
void SetGameIsRunning(bool running);
}  // namespace detail

template <class T>
class SingletonDontDestroyOnLoad : public zeve::Behaviour {
 public:
  static T* Instance() {
    if (!detail::GameIsRunning()) return nullptr;
    if (instance_) return instance_;
    for (zeve::Scene* scene : zeve::SceneManager::LoadedScenes()) {
      for (const auto& root : scene->roots()) {
        if (T* found = root->template GetComponentInChildren<T>(true)) {
          instance_ = found;
          if (!found->gameObject().activeInHierarchy()) {
            for (zeve::GameObject* g = &found->gameObject(); g; g = g->parent()) g->SetActive(true);
          }
          return instance_;
        }
      }
    }
    auto& go = zeve::SceneManager::ActiveScene().CreateGameObject(zeve::DottedTypeName<T>() + "(Instance)");
    instance_ = &go.template AddComponent<T>();
    return instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }

  void Awake() override {
    if (Instance() == static_cast<T*>(this)) {
      zeve::SceneManager::DontDestroyOnLoad(gameObject());
    } else {
      zeve::Object::Destroy(&gameObject());
    }
  }
  void OnDestroy() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline T*& instance_ = zeve::EngineState::Value<SingletonDontDestroyOnLoad<T>, T*>();
};
