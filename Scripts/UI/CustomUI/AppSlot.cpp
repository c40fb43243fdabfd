/*
 * Switches a phone slot between its usable and its locked look and shows, hides or reports its
 * "new" mark; a part that is not set is skipped.
 */
#include "Scripts/UI/CustomUI/AppSlot.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(AppSlot);

void AppSlot::SetInteractable(bool value) {
  if (value || unInteractableIcon)
    if (zeve::Image* icon = image.Get(*this)) icon->SetSprite(value ? interactableIcon : unInteractableIcon);
  if (CustomButton* b = button.Get(*this)) b->SetInteractable(value);
}

void AppSlot::SetNotification(bool value) {
  if (zeve::GameObject* mark = newNotificationObject.Get(*this)) mark->SetActive(value);
}

bool AppSlot::HasNotification() {
  zeve::GameObject* mark = newNotificationObject.Get(*this);
  // Asks for the mark's own flag, so the answer does not depend on whether the grid around it is
  // shown.
  return mark && mark->activeSelf();
}
