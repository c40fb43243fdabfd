#pragma once
// AnimationTextPoolingObject: an effect with a text (the money amount). When shown it moves
// holdRandom to a random local offset within ±randomPosition and plays fadeAnimation; given
// back, its text is cleared.
// Designer fields: "key", "clipPlayer" (default "."), "holdRandom", "text", "randomPosition",
// "fadeAnimation".
#include <string>

#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/TextRenderer.h"
#include "Scripts/Effect/EffectPoolingObject.h"

class AnimationTextPoolingObject : public EffectPoolingObject {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer{std::string(".")};
  zeve::SceneRef<zeve::Transform> holdRandom;
  zeve::SceneRef<zeve::TextRenderer> text;
  zeve::Vector2 randomPosition;
  const zeve::Clip* fadeAnimation = nullptr;
  ZEVE_FIELDS_WITH_BASE(EffectPoolingObject, clipPlayer, holdRandom, text, randomPosition, fadeAnimation)

  void SetText(const std::string& value);
  // The text shown now ("" without a text renderer).
  const std::string& GetText();
  void ReturnToPool() override;
  void PrepareInPool() override;
  void OnEnable() override;
};
