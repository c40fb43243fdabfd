/*
 * Carries a point light's radii, angles and falloff between the asset and a zeve::Light2D.
 * SetLight sets the type, lets LightBaseSO write its part and then adds these values; SetValueToSo
 * reads them back from the light in glow2DToSetSO.
 */
#include "Scripts/Tessarets/Glow2D/PointLightSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Glow2D {

void PointLightSO::SetLight(zeve::Light2D* light) {
  if (!light) return;
  light->lightType = zeve::LightType::Point;
  LightBaseSO::SetLight(light);
  light->pointLightInnerRadius = pointLightInnerRadius;
  light->pointLightOuterRadius = pointLightOuterRadius;
  light->pointLightInnerAngle = pointLightInnerAngle;
  light->pointLightOuterAngle = pointLightOuterAngle;
  light->falloffIntensity = fallOffStrength;
  // Switched on last, when the values above are already in place.
  light->SetEnabled(true);
}

void PointLightSO::SetValueToSo() {
  LightBaseSO::SetValueToSo();
  zeve::Light2D* light = glow2DToSetSO.get();
  if (!light) return;
  pointLightInnerRadius = light->pointLightInnerRadius;
  pointLightOuterRadius = light->pointLightOuterRadius;
  pointLightInnerAngle = light->pointLightInnerAngle;
  pointLightOuterAngle = light->pointLightOuterAngle;
  fallOffStrength = light->falloffIntensity;
}

ZEVE_REGISTER_ASSET(PointLightSO);

}  // namespace Tessarets::Glow2D
