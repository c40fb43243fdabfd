#include "Scripts/UI/Phone/ConfirmWindowUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"

ZEVE_REGISTER_COMPONENT(ConfirmWindowUI);

void ConfirmWindowUI::OpenWindow() {
  if (!IsOpen()) gameObject().SetActive(true);
}
