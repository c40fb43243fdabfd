#pragma once
// The money or star bubble of a visited café: its idle and pop clips, its picture's order and
// whether the bubble shows.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteRenderer.h"

class BubbleAnimation : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  zeve::SceneRef<zeve::GameObject> bubbleObject;
  zeve::SceneRef<zeve::SpriteRenderer> spriteRenderer;
  bool isStar = false;  // a star bubble, else a money bubble
  int spriteLayer = 10;
  const zeve::Clip* moneyIdleBubble = nullptr;
  const zeve::Clip* moneyPopBubble = nullptr;
  const zeve::Clip* starIdleBubble = nullptr;
  const zeve::Clip* starPopBubble = nullptr;
  ZEVE_FIELDS(clipPlayer, bubbleObject, spriteRenderer, isStar, spriteLayer, moneyIdleBubble, moneyPopBubble,
              starIdleBubble, starPopBubble)

  void PlayIdleAnimation() { Play(isStar ? starIdleBubble : moneyIdleBubble); }
  void PlayPopAnimation() { Play(isStar ? starPopBubble : moneyPopBubble); }
  // Remembers the order and gives it to the picture.
  void SetSpriteRendererLayer(int layer);
  void ShowBubble() { SetShown(true); }
  void HideBubble() { SetShown(false); }

 private:
  void Play(const zeve::Clip* clip);
  void SetShown(bool shown);
};
