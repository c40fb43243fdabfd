/*
 * Forwards clip, order and visibility requests to three referenced components and skips any that
 * resolve to null; the order is stored even without a renderer.
 */
#include "Scripts/Bubble/BubbleAnimation.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(BubbleAnimation);

void BubbleAnimation::Play(const zeve::Clip* clip) {
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this)) player->Play(clip);
}

void BubbleAnimation::SetSpriteRendererLayer(int layer) {
  spriteLayer = layer;
  if (zeve::SpriteRenderer* sr = spriteRenderer.Get(*this)) sr->sortingOrder = layer;
}

void BubbleAnimation::SetShown(bool shown) {
  if (zeve::GameObject* bubble = bubbleObject.Get(*this)) bubble->SetActive(shown);
}
