#pragma once
// LightManager: tints the weather overlay sprite with a colour per time of day.
// Designer fields: "weatherColorList" (one colour per TimePeriod, Dawn first),
// "weatherSpriteRenderer" (scene path of the overlay), "fadeDuration" (seconds).
#include <vector>

#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class LightManager : public Singleton<LightManager> {
 public:
  std::vector<zeve::Color> weatherColorList;
  zeve::SceneRef<zeve::SpriteRenderer> weatherSpriteRenderer;
  float fadeDuration = 1;
  ZEVE_FIELDS(weatherColorList, weatherSpriteRenderer, fadeDuration)

  // Fades the overlay from its current colour to the period's colour over fadeDuration.
  // A fade still running is replaced by the new one.
  void ChangeLightSetting(TimePeriod timePeriod);
  // Sets the period's colour at once (the backdrop's first frame).
  void SetLightSettingNow(TimePeriod timePeriod);
  // Shows or hides the overlay's object.
  void SetWeatherFilter(bool value);

 private:
  const zeve::Color* ColorFor(TimePeriod timePeriod);
  zeve::TweenHandle fade_;
};
