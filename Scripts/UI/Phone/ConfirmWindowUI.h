#pragma once
// The shared yes/no window: a question, the confirm button's one action, open and close.
// Callers set the question and the action while the window is closed, then open it: confirm runs
// the action and closes the window, cancel only closes it. A window used as a notice (no action)
// closes on confirm.
#include <functional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Text.h"

class CustomButton;

class ConfirmWindowUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> confirmText;  // the question
  zeve::SceneRef<CustomButton> confirmButton, cancelButton;
  ZEVE_FIELDS(confirmText, confirmButton, cancelButton)

  void Start() override;
  void OnDestroy() override;

  bool IsOpen() const { return gameObject().activeSelf(); }
  // Only while closed.
  void SetConfirmText(const std::string& value);
  // Only while closed: the confirm button's action becomes `action` alone.
  void AddListenerToOnClickConfirmButton(std::function<void()> action);
  // Shows the window unless it is open already.
  void OpenWindow();
  void CloseWindow();
  void ClickConfirm();
  void ClickCancel() { CloseWindow(); }

 private:
  std::function<void()> onConfirm_;
  zeve::Action<>::Token confirmToken_ = 0, cancelToken_ = 0;
};
