#pragma once
// SceneRef<T>: a designer reference to another object of the scene, written as a path:
//
//   "frontTransform": "World/Background/Front"   absolute: the object of that path (or, for a
//                                                  bare name, the first of that name) in the
//                                                  loaded scenes
//   "text": "./Holder/Text"                        relative: a child of the owner's object
//   "clipPlayer": "."                              the owner's own object
//
// T is GameObject, Transform or a component type (the first T on that object). The path is
// resolved on first use and the answer kept as a weak handle; a path that finds nothing is logged
// once and reads null. Code may also assign an object directly.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/GameObject.h"

namespace zeve {

namespace detail {
// The object a path names from `owner`; null (logged with the owner's path and `field`) when none.
GameObject* ResolveScenePath(const std::string& path, const Component& owner);
void ReportMissingComponent(const std::string& path, const Component& owner, const std::type_info& type);
}  // namespace detail

template <class T>
class SceneRef {
 public:
  SceneRef() = default;
  SceneRef(std::nullptr_t) {}
  explicit SceneRef(std::string path) : path_(std::move(path)) {}
  SceneRef(T* target) { *this = target; }  // NOLINT: implicit on purpose, like a pointer

  SceneRef& operator=(T* target) {
    path_.clear();
    resolved_ = true;
    if constexpr (std::is_same_v<T, Transform>)
      holder_ = target ? &target->gameObject() : nullptr;
    else
      holder_ = target;
    return *this;
  }

  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty() && !holder_; }

  // The target, resolving the path from `owner` the first time.
  T* Get(const Component& owner) {
    if (!resolved_) {
      resolved_ = true;
      if (!path_.empty()) Bind(detail::ResolveScenePath(path_, owner), owner);
    }
    return get();
  }
  // The target if already resolved or assigned (no lookup).
  T* get() const {
    if constexpr (std::is_same_v<T, Transform>) {
      GameObject* go = holder_.get();
      return go ? &go->transform() : nullptr;
    } else {
      return holder_.get();
    }
  }

 private:
  using Holder = std::conditional_t<std::is_same_v<T, Transform>, GameObject, T>;
  void Bind(GameObject* go, const Component& owner) {
    if (!go) return;
    if constexpr (std::is_same_v<Holder, GameObject>) {
      holder_ = go;
    } else {
      holder_ = go->GetComponent<T>();
      if (!holder_) detail::ReportMissingComponent(path_, owner, typeid(T));
    }
  }

  std::string path_;
  Ref<Holder> holder_;
  bool resolved_ = false;
};

// A template on the JSON type, so that only units that read one need the whole JSON library.
template <class BasicJsonType, class T>
void from_json(const BasicJsonType& j, SceneRef<T>& ref) {
  ref = j.is_null() ? SceneRef<T>() : SceneRef<T>(j.template get<std::string>());
}

}  // namespace zeve
