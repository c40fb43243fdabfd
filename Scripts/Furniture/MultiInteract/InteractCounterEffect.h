#pragma once
// The little effect over a kitchen piece at work (counters, food passes, dish returns): each
// call plays its clip from the start, so a replay restarts it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteRenderer.h"

class InteractCounterEffect : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  zeve::SceneRef<zeve::SpriteRenderer> spriteRenderer;
  const zeve::Clip* jumpEffect = nullptr;
  const zeve::Clip* startEffect = nullptr;
  const zeve::Clip* idleEffect = nullptr;
  const zeve::Clip* finishEffect = nullptr;
  ZEVE_FIELDS(clipPlayer, spriteRenderer, jumpEffect, startEffect, idleEffect, finishEffect)

  // Takes its player's room for the four clips, so the first work of the day allocates nothing.
  void Awake() override;
  void PlayJumpAnimation() { Play(jumpEffect); }
  void PlayStartAnimation() { Play(startEffect); }
  void PlayIdleAnimation() { Play(idleEffect); }
  void PlayFinishAnimation() { Play(finishEffect); }
  void StopCurrentAnimation();
  // The effect's picture draws on this layer and order (its piece's row).
  void SetSorting(const std::string& layer, int order);

 private:
  void Play(const zeve::Clip* clip);
};
