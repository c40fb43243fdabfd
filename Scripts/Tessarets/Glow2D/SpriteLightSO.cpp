/*
 * Passes a sprite between the asset and a light's cookie, after the base class has copied its own
 * settings.
 */
#include "Scripts/Tessarets/Glow2D/SpriteLightSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Glow2D {

void SpriteLightSO::SetLight(zeve::Light2D* light) {
  if (!light) return;
  light->lightType = zeve::LightType::Sprite;
  LightBaseSO::SetLight(light);
  light->lightCookieSprite = lightSprite;
  light->SetEnabled(true);
}

void SpriteLightSO::SetValueToSo() {
  LightBaseSO::SetValueToSo();
  // Without a light, lightSprite keeps its value.
  if (zeve::Light2D* light = glow2DToSetSO.get()) lightSprite = light->lightCookieSprite;
}

ZEVE_REGISTER_ASSET(SpriteLightSO);

}  // namespace Tessarets::Glow2D
