/*
 * Restarts a countdown at each enabling: a duration of 2 and a longest lifetime of 1.5 hide the
 * object after 3.5 seconds. Without a ParticleSystem the first Update hides it.
 */
#include "Scripts/Effect/ParticleCloseWhenFinish.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/ParticleSystem.h"

void ParticleCloseWhenFinish::OnEnable() {
  const zeve::ParticleSystem* ps = gameObject().GetComponent<zeve::ParticleSystem>();
  remaining_ = ps ? ps->duration + ps->startLifetime.max : 0;
}

void ParticleCloseWhenFinish::Update() {
  remaining_ -= zeve::Time::deltaTime;
  if (remaining_ <= 0) gameObject().SetActive(false);
}

ZEVE_REGISTER_COMPONENT(ParticleCloseWhenFinish);
