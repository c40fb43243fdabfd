#pragma once
// ParticleCloseWhenFinish: when its object is shown, waits the particle effect's duration plus
// its longest start lifetime (game seconds) and hides the object.
#include "Engine/Core/Component.h"

class ParticleCloseWhenFinish : public zeve::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;

 private:
  float remaining_ = 0;
};
