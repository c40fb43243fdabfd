#include "Scripts/UI/Phone/ConfirmWindowUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(ConfirmWindowUI);

void ConfirmWindowUI::Start() {
  if (CustomButton* b = confirmButton.Get(*this)) confirmToken_ = b->onClick.Add([this] { ClickConfirm(); });
  if (CustomButton* b = cancelButton.Get(*this)) cancelToken_ = b->onClick.Add([this] { ClickCancel(); });
}

void ConfirmWindowUI::OnDestroy() {
  if (CustomButton* b = confirmButton.get()) b->onClick.Remove(confirmToken_);
  if (CustomButton* b = cancelButton.get()) b->onClick.Remove(cancelToken_);
}

void ConfirmWindowUI::SetConfirmText(const std::string& value) {
  if (IsOpen()) return;
  if (zeve::Text* text = confirmText.Get(*this)) text->SetText(value);
}

void ConfirmWindowUI::AddListenerToOnClickConfirmButton(std::function<void()> action) {
  if (!IsOpen()) onConfirm_ = std::move(action);
}

void ConfirmWindowUI::OpenWindow() {
  if (!IsOpen()) gameObject().SetActive(true);
}

void ConfirmWindowUI::CloseWindow() {
  if (IsOpen()) gameObject().SetActive(false);
}

void ConfirmWindowUI::ClickConfirm() {
  // One confirm, one run: a later notice on this window must not repeat the action.
  std::function<void()> action = std::move(onConfirm_);
  onConfirm_ = nullptr;
  if (action) action();
  CloseWindow();
}
