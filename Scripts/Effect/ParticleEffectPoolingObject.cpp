#include "Scripts/Effect/ParticleEffectPoolingObject.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

void ParticleEffectPoolingObject::Awake() {
  zeve::ParticleSystem* ps = gameObject().GetComponentInChildren<zeve::ParticleSystem>(true);
  if (!ps) {
    zeve::Log::Error("[ParticleEffectPoolingObject] " + gameObject().Path() +
                     " has no ParticleSystem; it will never go back to its pool");
    return;
  }
  particles_ = ps;
  token_ = ps->onStopped.Add([this] { ReturnToPool(); });
}

void ParticleEffectPoolingObject::OnDestroy() {
  EffectPoolingObject::OnDestroy();
  if (zeve::ParticleSystem* ps = particles_.get()) ps->onStopped.Remove(token_);
}

ZEVE_REGISTER_COMPONENT(ParticleEffectPoolingObject);
