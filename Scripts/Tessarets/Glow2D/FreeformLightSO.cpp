/*
 * Extends the base light's apply and capture with a polygon outline and its falloff. SetLight also
 * makes the light freeform and switches it on once the other settings are in place.
 */
#include "Scripts/Tessarets/Glow2D/FreeformLightSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Glow2D {

void FreeformLightSO::SetLight(zeve::Light2D* light) {
  if (!light) return;
  light->lightType = zeve::LightType::Freeform;
  LightBaseSO::SetLight(light);
  light->shapeLightFalloffSize = fallOff;
  light->falloffIntensity = fallOffStrength;
  light->shapePath = shapePath;
  light->SetEnabled(true);
}

void FreeformLightSO::SetValueToSo() {
  LightBaseSO::SetValueToSo();
  zeve::Light2D* light = glow2DToSetSO.get();
  // The base call returns quietly on an unset light, so the reference is tested again here.
  if (!light) return;
  fallOff = light->shapeLightFalloffSize;
  fallOffStrength = light->falloffIntensity;
  shapePath = light->shapePath;
}

ZEVE_REGISTER_ASSET(FreeformLightSO);

}  // namespace Tessarets::Glow2D
