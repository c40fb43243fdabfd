#pragma once
// FreeformLightSO: a polygon light with a soft edge.
#include <vector>

#include "Scripts/Tessarets/Glow2D/LightBaseSO.h"

namespace Tessarets::Glow2D {

class FreeformLightSO : public LightBaseSO {
 public:
  float fallOff = 0;          // soft edge width
  float fallOffStrength = 0;  // falloff intensity
  std::vector<zeve::Vector3> shapePath;
  ZEVE_ASSET_FIELDS_WITH_BASE(LightBaseSO, fallOff, fallOffStrength, shapePath)

  void SetLight(zeve::Light2D* light) override;
  void SetValueToSo() override;
};

}  // namespace Tessarets::Glow2D
