#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"

ZEVE_REGISTER_COMPONENT(DayCircleUI);

void DayCircleUI::HalfCircleTimer(float currentTime, float openDuration) {
  if (!(openDuration > 0)) return;
  transform().localRotationZ = currentTime * 180.0f / openDuration - 90.0f;
}

void DayCircleUI::ResetHandClock() { transform().localRotationZ = 90.0f; }
