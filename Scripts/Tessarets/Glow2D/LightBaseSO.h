#pragma once
// LightBaseSO: a data asset holding one 2D light's placement and look. SetLight applies it to a
// light; SetValueToSo captures it from glow2DToSetSO. Kinds add their light type's settings.
// Tools and designers apply these; the game does not.
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/Light2D.h"

namespace Tessarets::Glow2D {

class LightBaseSO : public zeve::DataAsset {
 public:
  zeve::Vector2 localPosition;
  zeve::Quaternion localRotation;
  zeve::Vector3 localScale{1, 1, 1};
  zeve::Color color = zeve::Color::White();
  float intensity = 1;
  // The scene light a capture reads (set by code, not designer data).
  zeve::Ref<zeve::Light2D> glow2DToSetSO;
  ZEVE_ASSET_FIELDS(localPosition, localRotation, localScale, color, intensity)

  // Local position (z 0), rotation, scale, colour and intensity onto the light.
  virtual void SetLight(zeve::Light2D* light);
  // The same fields read back from glow2DToSetSO (nothing when it is unset).
  virtual void SetValueToSo();
  float GetIntensity() const { return intensity; }
  zeve::Color GetColor() const { return color; }
};

// Degrees about z of a rotation that turns about z only.
float ZDegrees(const zeve::Quaternion& q);

}  // namespace Tessarets::Glow2D
