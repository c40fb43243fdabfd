/*
 * Declares the shape settings of a point light as asset fields, with overrides that copy them to
 * and from a light.
 */
#pragma once
// PointLightSO: a round light or cone.
#include "Scripts/Tessarets/Glow2D/LightBaseSO.h"

namespace Tessarets::Glow2D {

class PointLightSO : public LightBaseSO {
 public:
  float pointLightInnerRadius = 0;
  float pointLightOuterRadius = 1;
  float pointLightInnerAngle = 360;
  float pointLightOuterAngle = 360;
  float fallOffStrength = 0.5f;
  // A new member must be listed here as well to count as an asset field.
  ZEVE_ASSET_FIELDS_WITH_BASE(LightBaseSO, pointLightInnerRadius, pointLightOuterRadius, pointLightInnerAngle,
                              pointLightOuterAngle, fallOffStrength)

  void SetLight(zeve::Light2D* light) override;
  void SetValueToSo() override;
};

}  // namespace Tessarets::Glow2D
