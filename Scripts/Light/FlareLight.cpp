/*
 * Tweens the flare light's colour and intensity independently of each other, so both fades can run
 * at once with different durations; without a flare light a call does nothing.
 */
#include "Scripts/Light/FlareLight.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Tween/Tween.h"

ZEVE_REGISTER_COMPONENT(FlareLight);

void FlareLight::ChangeFlareLightColor(zeve::Color newColor, float duration) {
  zeve::Light2D* light = flareLight.Get(*this);
  if (!light) return;
  zeve::Tween::To([light] { return light->color; }, [light](zeve::Color c) { light->color = c; }, newColor, duration,
                  light);
}

// newIntensity is the end value itself, not an amount to add as in ChangeWindowLight.
void FlareLight::ChangeFlareLightIntensity(float newIntensity, float duration) {
  zeve::Light2D* light = flareLight.Get(*this);
  if (!light) return;
  zeve::Tween::To([light] { return light->intensity; }, [light](float v) { light->intensity = v; }, newIntensity,
                  duration, light);
}
