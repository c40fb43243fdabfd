/*
 * Tints the scene through one overlay sprite whose colour is picked by time of day, either faded
 * in or set at once. Both ways share fade_, so a new setting replaces a fade still running.
 */
#include "Scripts/Light/LightManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

// The enum's number is the list index, so the colours must follow the enum's order. The result
// points into weatherColorList.
const zeve::Color* LightManager::ColorFor(TimePeriod timePeriod) {
  int i = static_cast<int>(timePeriod);
  if (i < 0 || i >= static_cast<int>(weatherColorList.size())) {
    zeve::Log::Error(std::string("[LightManager] weatherColorList has no colour for ") + TimePeriodName(timePeriod) +
                     " (index " + std::to_string(i) + "); give it one colour per time of day");
    return nullptr;
  }
  return &weatherColorList[static_cast<size_t>(i)];
}

void LightManager::ChangeLightSetting(TimePeriod timePeriod) {
  zeve::SpriteRenderer* overlay = weatherSpriteRenderer.Get(*this);
  const zeve::Color* target = ColorFor(timePeriod);
  if (!overlay || !target) return;
  // Without this, the old and new fades would both write the overlay's colour.
  fade_.Kill();
  fade_ = zeve::Tween::Color(*overlay, *target, fadeDuration);
}

void LightManager::SetLightSettingNow(TimePeriod timePeriod) {
  zeve::SpriteRenderer* overlay = weatherSpriteRenderer.Get(*this);
  const zeve::Color* target = ColorFor(timePeriod);
  if (!overlay || !target) return;
  // A fade left running would overwrite the colour set on the next line.
  fade_.Kill();
  overlay->color = *target;
}

void LightManager::SetWeatherFilter(bool value) {
  if (zeve::SpriteRenderer* overlay = weatherSpriteRenderer.Get(*this)) overlay->gameObject().SetActive(value);
}

ZEVE_REGISTER_COMPONENT(LightManager);
