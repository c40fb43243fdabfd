/*
 * Copies placement, colour and intensity between a light asset and a scene light, in either
 * direction. The asset stores rotation as a quaternion and the light as degrees about z, so each
 * direction converts.
 */
#include "Scripts/Tessarets/Glow2D/LightBaseSO.h"

#include <cmath>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Glow2D {

// z and w hold the sine and cosine of half the angle, hence the doubling: equal positive values
// give 45, so 90 degrees.
float ZDegrees(const zeve::Quaternion& q) { return 2 * std::atan2(q.z, q.w) * 180.0f / 3.14159265358979f; }

void LightBaseSO::SetLight(zeve::Light2D* light) {
  if (!light) return;
  zeve::Transform& t = light->transform();
  t.localPosition = {localPosition.x, localPosition.y, 0};
  t.localRotationZ = ZDegrees(localRotation);
  t.localScale = localScale;
  light->color = color;
  light->intensity = intensity;
}

void LightBaseSO::SetValueToSo() {
  zeve::Light2D* light = glow2DToSetSO.get();
  if (!light) return;
  const zeve::Transform& t = light->transform();
  localPosition = {t.localPosition.x, t.localPosition.y};
  localRotation = zeve::Quaternion::EulerZ(t.localRotationZ);
  localScale = t.localScale;
  color = light->color;
  intensity = light->intensity;
}

ZEVE_REGISTER_ASSET(LightBaseSO);

}  // namespace Tessarets::Glow2D
