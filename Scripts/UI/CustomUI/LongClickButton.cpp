/*
 * Update counts the time held and raises onLongClick at each full period; OnPointerUp raises it
 * only if none was reached.
 */
#include "Scripts/UI/CustomUI/LongClickButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"

ZEVE_REGISTER_COMPONENT(LongClickButton);

bool LongClickButton::OnPointerDown(zeve::PointerEventData&) {
  holdTimer = 0;
  isClick = true;
  isFirstTime = false;
  return true;
}

void LongClickButton::Update() {
  if (!isClick) return;
  holdTimer += zeve::Time::deltaTime;
  if (holdTimer >= requiredHoldDuration) {
    // Any surplus is dropped: reaching 0.52 of 0.5 seconds restarts from 0, not 0.02.
    holdTimer = 0;
    isFirstTime = true;
    onLongClick.Invoke();
  }
}

void LongClickButton::OnPointerUp(zeve::PointerEventData&) {
  isClick = false;
  if (!isFirstTime) onLongClick.Invoke();
}
