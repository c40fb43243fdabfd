#include "Scripts/UI/Phone/UIBellScaleController.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBellScaleController);

namespace {
zeve::GameObject* Find(const zeve::Component& owner, const std::string& path) {
  if (path.empty()) return nullptr;
  zeve::GameObject* go = owner.gameObject().FindChild(path);
  return go ? go : zeve::GameObject::Find(path);
}
}  // namespace

void UIBellScaleController::ShowSavingUI() {
  if (showing_) StopCoroutine(showing_);
  showing_ = isActiveAndEnabled() ? StartCoroutine(ShowSaving()) : 0;
}

zeve::Routine UIBellScaleController::ShowSaving() {
  zeve::GameObject* text = Find(*this, savingText);
  if (!text) co_return;
  text->SetActive(true);
  co_await zeve::WaitForSecondsRealtime{savingDelay};
  text->SetActive(false);
}

}  // namespace UI
