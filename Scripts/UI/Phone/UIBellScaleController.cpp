/*
 * Applies the interface size to the indicators and the padding strip, and runs the timed "saving"
 * text as a coroutine.
 */
#include "Scripts/UI/Phone/UIBellScaleController.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBellScaleController);

namespace {
// An object under the owner wins over one of the same path elsewhere in the scene.
zeve::GameObject* Find(const zeve::Component& owner, const std::string& path) {
  if (path.empty()) return nullptr;
  zeve::GameObject* go = owner.gameObject().FindChild(path);
  return go ? go : zeve::GameObject::Find(path);
}
}  // namespace

void UIBellScaleController::SetUISize(float size) {
  for (auto& ref : uiBells)
    if (zeve::RectTransform* rt = ref.Get(*this)) rt->transform().localScale = {size, size, size};
}

void UIBellScaleController::SetPadding(bool isActive) {
  if (zeve::RectTransform* rt = padding.empty() ? nullptr : padding.Get(*this)) rt->gameObject().SetActive(isActive);
}

void UIBellScaleController::SetPaddingSize(float scale) {
  zeve::RectTransform* rt = padding.empty() ? nullptr : padding.Get(*this);
  if (!rt) return;
  // Scaling starts from the recorded size, so calls don't compound: 100 by 40 at 0.5 gives 50 by
  // 20, and a later 1.0 gives 100 by 40 again.
  if (paddingOriginalSize.x == -1 && paddingOriginalSize.y == -1) paddingOriginalSize = rt->sizeDelta();
  rt->SetSizeDelta({paddingOriginalSize.x * scale, paddingOriginalSize.y * scale});
}

void UIBellScaleController::ShowSavingUI() {
  // An older run left going would hide the text too early.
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
