/*
 * Drives one clip player and one sprite for the effect. Awake prepares the four clips, the public
 * calls each pick one for Play, and SetSorting places the picture in its row. A missing player or
 * sprite makes the call do nothing.
 */
#include "Scripts/Furniture/MultiInteract/InteractCounterEffect.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(InteractCounterEffect);

void InteractCounterEffect::Awake() {
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this))
    for (const zeve::Clip* clip : {jumpEffect, startEffect, idleEffect, finishEffect}) player->Prepare(clip);
}

void InteractCounterEffect::Play(const zeve::Clip* clip) {
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this)) player->Play(clip);
}

void InteractCounterEffect::StopCurrentAnimation() {
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this)) player->Stop();
}

void InteractCounterEffect::SetSorting(const std::string& layer, int order) {
  zeve::SpriteRenderer* sprite = spriteRenderer.Get(*this);
  if (!sprite) return;
  sprite->SetSortingLayerName(layer);
  sprite->sortingOrder = order;
}
