/*
 * Draws the dial's segments from the backdrop's period order and turns its hand by time.
 */
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Background/BackgroundManager.h"

ZEVE_REGISTER_COMPONENT(DayCircleUI);

zeve::Transform& DayCircleUI::Hand() {
  zeve::RectTransform* rt = hand.empty() ? nullptr : hand.Get(*this);
  return rt ? rt->transform() : transform();
}

void DayCircleUI::SetTimeImage() {
  const BackgroundManager* backdrop = BackgroundManager::Instance;
  if (!backdrop) return;
  const auto& order = backdrop->timePeriodList;
  for (size_t i = 0; i < openTimeImage.size() && i < order.size(); ++i) {
    const auto period = static_cast<size_t>(order[i]);
    // The period's numeric value is the index into the picture list, so the list must follow the
    // order of that enum.
    if (period >= backgroundSpriteList.size()) continue;
    if (zeve::Image* segment = openTimeImage[i].Get(*this)) segment->SetSprite(backgroundSpriteList[period]);
  }
}

void DayCircleUI::HalfCircleTimer(float currentTime, float openDuration) {
  // Written as a negation so that NaN is refused too.
  if (!(openDuration > 0)) return;
  // currentTime is the time left: with a duration of 120, 120 gives 90°, 30 gives -45° and 0 gives
  // -90°.
  Hand().localRotationZ = currentTime * 180.0f / openDuration - 90.0f;
}

void DayCircleUI::ResetHandClock() { Hand().localRotationZ = 90.0f; }
