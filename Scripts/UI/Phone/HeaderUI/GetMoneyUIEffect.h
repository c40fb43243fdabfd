#pragma once
// One floating amount over a counter: shown, it restarts its rise-and-fade clip; at the clip's
// end it hides and goes back to its pool. Without a clip it stays up fallbackSeconds.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/UI/Text.h"

class GetMoneyUIEffectManager;

class GetMoneyUIEffect : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> text;
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  const zeve::Clip* effect = nullptr;  // the rise-and-fade
  float fallbackSeconds = 1;
  ZEVE_FIELDS(text, clipPlayer, effect, fallbackSeconds)

  zeve::Ref<GetMoneyUIEffectManager> getMoneyUIEffectManager;  // its pool

  void Awake() override;
  void OnEnable() override;

  void PlayAnimation();
  void OnAnimationEnd();
  void SetText(const std::string& value);

 private:
  zeve::Routine EndWithoutClip();
  bool listening_ = false;
};
