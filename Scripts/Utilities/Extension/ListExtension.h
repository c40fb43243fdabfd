#pragma once
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"

namespace Utilities::Extension {

class ListExtension {
 public:
  // An element at a uniformly drawn index (zeve::Random). An empty list is a caller's error:
  // logged, and a default value (null for pointers) comes back.
  template <class T>
  static T GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) {
      zeve::Log::Error("GetRandomItem: the list is empty; check it has items before drawing");
      return T{};
    }
    return list[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(list.size())))];
  }

  // Removes, from the last element to the first, every null element; for components and game
  // objects also those already destroyed or whose game object is being destroyed. A raw pointer
  // to an object that is already freed cannot be told apart: keep lists that live across frames
  // as zeve::Ref<T>.
  template <class T>
  static std::vector<T*>& RemoveNulls(std::vector<T*>& list) {
    for (size_t i = list.size(); i-- > 0;)
      if (IsGone(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return list;
  }
  template <class T>
  static std::vector<zeve::Ref<T>>& RemoveNulls(std::vector<zeve::Ref<T>>& list) {
    for (size_t i = list.size(); i-- > 0;)
      if (IsGone(list[i].get())) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return list;
  }

 private:
  template <class T>
  static bool IsGone(const T* item) {
    if (!item) return true;
    if constexpr (std::is_base_of_v<zeve::Component, T>)
      return IsBeingDestroyed(static_cast<const zeve::Component&>(*item));
    else if constexpr (std::is_base_of_v<zeve::GameObject, T>)
      return IsBeingDestroyed(static_cast<const zeve::GameObject&>(*item));
    else
      return false;
  }
  static bool IsBeingDestroyed(const zeve::Component& component);
  static bool IsBeingDestroyed(const zeve::GameObject& gameObject);
};

}  // namespace Utilities::Extension
