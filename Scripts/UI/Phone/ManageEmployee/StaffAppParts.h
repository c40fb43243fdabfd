/*
 * Looks up scene references and switches objects on or off, taking an empty reference or a null
 * object as nothing to do.
 */
#pragma once
// Small helpers shared by the employee app's pieces.
#include <type_traits>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"

namespace staffapp {

template <class T>
T* Get(const zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  // The cast lets callers pass a const reference although the lookup is made on a non-const one.
  return ref.empty() ? nullptr : const_cast<zeve::SceneRef<T>&>(ref).Get(owner);
}
inline void Show(zeve::GameObject* go, bool shown) {
  // An object already in the wanted state is left alone.
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}
template <class T>
void Show(const zeve::SceneRef<T>& ref, const zeve::Component& owner, bool shown) {
  if (T* c = Get(ref, owner)) {
    if constexpr (std::is_same_v<T, zeve::GameObject>)
      Show(c, shown);
    else
      Show(&c->gameObject(), shown);
  }
}

}  // namespace staffapp
