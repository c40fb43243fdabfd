#pragma once
// A light with a flare: besides the main light's fade, the flare's colour and intensity fade to
// new values over a duration (game time, the tweens' default ease).
#include "Scripts/Light/LightBase.h"

class FlareLight : public LightBase {
 public:
  zeve::SceneRef<zeve::Light2D> flareLight;
  ZEVE_FIELDS_WITH_BASE(LightBase, flareLight)

  void ChangeFlareLightColor(zeve::Color newColor, float duration);
  void ChangeFlareLightIntensity(float newIntensity, float duration);
};
