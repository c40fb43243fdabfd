/*
 * Gives pooled effects their way back: a clip event or a subclass calls ReturnToPool, which hands
 * the effect to the manager under its key, or just hides it when there is no manager.
 */
#include "Scripts/Effect/EffectPoolingObject.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Effect/EffectPoolingManager.h"

void EffectPoolingObject::ReturnToPool() {
  if (EffectPoolingManager::Instance) {
    EffectPoolingManager::Instance->ReturnToPool(key, this);
    return;
  }
  zeve::Log::Warning("[EffectPoolingObject] no EffectPoolingManager to take back " + gameObject().Path() +
                     "; hiding it");
  gameObject().SetActive(false);
}

void EffectPoolingObject::ReturnOnClipEvent(zeve::ClipPlayer* player) {
  // Both PrepareInPool and OnEnable can lead here; the check stops a second subscription to the
  // same player, so one event causes one return.
  if (!player || listening_.get() == player) return;
  listening_ = player;
  onEvent_ = player->onEvent.Subscribe([this](const std::string& name) {
    if (name == "ReturnToPool") ReturnToPool();
  });
}

void EffectPoolingObject::PrepareToShow(zeve::ClipPlayer* player, const zeve::Clip* shown) {
  ReturnOnClipEvent(player);
  if (!player) return;
  player->Prepare(player->clip);
  player->Prepare(shown);
}

void EffectPoolingObject::OnDestroy() {
  onEvent_.Reset();
  listening_.reset();
}

ZEVE_REGISTER_COMPONENT(EffectPoolingObject);
