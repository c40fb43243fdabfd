#include "Scripts/Building/UI/UIBuilding.h"

#include "Engine/Core/ComponentFactory.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBuilding);

bool UIBuilding::IsPanelShown() const {
  if (panel.empty()) return false;
  const zeve::GameObject* go = gameObject().FindChild(panel);
  if (!go) go = zeve::GameObject::Find(panel);
  return go && go->activeInHierarchy();
}

}  // namespace UI
