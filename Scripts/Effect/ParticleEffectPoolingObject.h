#pragma once
// ParticleEffectPoolingObject: an effect that gives itself back when its particles stop
// (the first ParticleSystem on this object or below it).
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Effect/EffectPoolingObject.h"

class ParticleEffectPoolingObject : public EffectPoolingObject {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  zeve::Subscription stopped_;
};
