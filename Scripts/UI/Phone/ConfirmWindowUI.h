#pragma once
// The shared yes/no window. A caller sets the question and the confirm action, then opens it:
//
//   window.SetConfirmText(question); window.AddListenerToOnClickConfirmButton(action); window.OpenWindow();
//
// It pops in from the middle of the screen (0.2 s) and out again (0.2 s) with both buttons dead
// meanwhile; confirm runs the caller's action and then closes, cancel only closes. While it is
// open the question and action stay as they are. A question asked while it is closing waits and
// opens once the close has finished. An instance used as a notice (text written straight into
// confirmText, then OpenWindow) closes on confirm with nothing else to run.
//
// panel left empty is the component's own object; hiding that object from outside closes it.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Text.h"

class CustomButton;

class ConfirmWindowUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel;
  zeve::SceneRef<zeve::Text> confirmText;  // the question
  zeve::SceneRef<CustomButton> confirmButton, cancelButton;
  zeve::SceneRef<zeve::GameObject> backgoundPanel;  // full-screen backdrop that blocks the interface
  ZEVE_FIELDS(panel, confirmText, confirmButton, cancelButton, backgoundPanel)

  void Awake() override;
  void OnDisable() override;

  // From OpenWindow until the end of the closing animation.
  bool IsOpen() const { return state_ != State::Closed; }
  bool IsClosing() const { return state_ == State::Closing; }

  void SetConfirmText(const std::string& value);
  // Replaces every confirm action by this one.
  void AddListenerToOnClickConfirmButton(std::function<void()> action);
  void OpenWindow();
  void CloseWindow();
  void ClickCancel() { CloseWindow(); }

 private:
  enum class State { Closed, Opening, Open, Closing };
  zeve::GameObject* Panel();
  std::string Question();  // for the log lines that say when the buttons answer and when it is gone
  void SetButtons(bool interactable);
  void ShowParts(bool shown);
  void Bind();
  void Finished();

  State state_ = State::Closed;
  zeve::TweenHandle tween_;
  zeve::Subscription close_;  // the one close added after the caller's action
  bool bound_ = false;
  // What arrived while closing, for the next opening.
  std::optional<std::string> pendingText_;
  std::optional<std::function<void()>> pendingAction_;
  bool pendingOpen_ = false;
};
