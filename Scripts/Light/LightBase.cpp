/*
 * Turns a relative change into a fixed end value when called: a light at 0.75 given -0.25 fades to
 * 0.5.
 */
#include "Scripts/Light/LightBase.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Tween/Tween.h"

ZEVE_REGISTER_COMPONENT(LightBase);

void LightBase::ChangeWindowLight(float intensity, float duration) {
  zeve::Light2D* light = mainLight.Get(*this);
  if (!light) return;
  zeve::Tween::To([light] { return light->intensity; }, [light](float v) { light->intensity = v; },
                  light->intensity + intensity, duration, light);
}
