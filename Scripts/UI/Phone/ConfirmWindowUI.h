#pragma once
// The shared yes/no window: a question text and opening it. Its buttons arrive with the phone.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Text.h"

class ConfirmWindowUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> confirmText;  // the question
  ZEVE_FIELDS(confirmText)

  bool IsOpen() const { return gameObject().activeSelf(); }
  // Shows the window unless it is open already.
  void OpenWindow();
};
