/*
 * Returns an effect when its particles stop. The subscription is made in Awake, not at each
 * showing, so a reused effect still returns once per stop; OnDestroy drops it after the base class
 * has released its own.
 */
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
  stopped_ = ps->onStopped.Subscribe([this] { ReturnToPool(); });
}

void ParticleEffectPoolingObject::OnDestroy() {
  EffectPoolingObject::OnDestroy();
  stopped_.Reset();
}

ZEVE_REGISTER_COMPONENT(ParticleEffectPoolingObject);
