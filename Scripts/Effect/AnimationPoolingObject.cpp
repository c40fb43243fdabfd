/*
 * Plays its clip afresh at each enabling; the player's "ReturnToPool" event then sends the effect
 * back to its pool.
 */
#include "Scripts/Effect/AnimationPoolingObject.h"

#include "Engine/Core/ComponentFactory.h"

void AnimationPoolingObject::PrepareInPool() {
  PrepareToShow(clipPlayer.Get(*this), animation);
}

void AnimationPoolingObject::OnEnable() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  ReturnOnClipEvent(player);
  if (player) player->Play(animation);
}

ZEVE_REGISTER_COMPONENT(AnimationPoolingObject);
