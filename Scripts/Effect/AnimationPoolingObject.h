#pragma once
// AnimationPoolingObject: an effect that plays a clip each time it is shown.
// Designer fields: "key", "clipPlayer" (default "." : this object), "animation" (clip name).
#include "Engine/Core/SceneRef.h"
#include "Scripts/Effect/EffectPoolingObject.h"

class AnimationPoolingObject : public EffectPoolingObject {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer{std::string(".")};
  const zeve::Clip* animation = nullptr;
  ZEVE_FIELDS_WITH_BASE(EffectPoolingObject, clipPlayer, animation)

  void PrepareInPool() override;
  void OnEnable() override;
};
