#pragma once
// A 2D light whose brightness scene events and clips fade: ChangeWindowLight adds to its
// intensity over a duration (game time, the tweens' default ease).
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Light2D.h"

class LightBase : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Light2D> mainLight;
  ZEVE_FIELDS(mainLight)

  // Fades the light from its intensity now to that plus `intensity`.
  void ChangeWindowLight(float intensity, float duration);
};
