#include "Scripts/Utilities/Extension/ListExtension.h"

namespace Utilities::Extension {

bool ListExtension::IsBeingDestroyed(const zeve::GameObject& gameObject) {
  // Destroying an object marks only it until the end of the frame; its children follow it.
  for (const zeve::GameObject* g = &gameObject; g; g = g->parent())
    if (g->IsDestroying()) return true;
  return false;
}

bool ListExtension::IsBeingDestroyed(const zeve::Component& component) {
  return component.IsDestroying() || IsBeingDestroyed(component.gameObject());
}

}  // namespace Utilities::Extension
