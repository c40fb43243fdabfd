#include "Scripts/Effect/AnimationPoolingObject.h"

#include "Engine/Core/ComponentFactory.h"

void AnimationPoolingObject::PrepareInPool() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  ReturnOnClipEvent(player);
  if (!player) return;
  player->Prepare(player->clip);
  player->Prepare(animation);
}

void AnimationPoolingObject::OnEnable() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  ReturnOnClipEvent(player);
  if (player) player->Play(animation);
}

ZEVE_REGISTER_COMPONENT(AnimationPoolingObject);
