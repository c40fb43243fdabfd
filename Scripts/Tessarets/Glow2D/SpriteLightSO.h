#pragma once
// SpriteLightSO: a light shaped by a picture (its cookie).
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/Glow2D/LightBaseSO.h"

namespace Tessarets::Glow2D {

class SpriteLightSO : public LightBaseSO {
 public:
  const zeve::Sprite* lightSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(LightBaseSO, lightSprite)

  void SetLight(zeve::Light2D* light) override;
  void SetValueToSo() override;
};

}  // namespace Tessarets::Glow2D
