#pragma once
// The page change of the tutorial and its celebration. The fade translation hands over at once (the
// next page's goal is live) and, after its delay, fades the content out, switches the picture and
// fades it in. A delay that ends during a fade-in switches when that fade-in ends; closing the
// overlay cancels what is pending.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Tween/Tween.h"

namespace zeve {
class CanvasGroup;
class ClipPlayer;
}  // namespace zeve

namespace UI {

class UITutorial;

class UITutorialTranslation : public zeve::Behaviour {
 public:
  zeve::Action<> onAfterTranslation;  // one-shot
  virtual void Translation() = 0;
  // Drops every delay and fade still to come.
  virtual void Cancel() {}

 protected:
  void CallAfterTranslation();
};

class UITotorialFadeTranslation : public UITutorialTranslation {
 public:
  zeve::SceneRef<UITutorial> uiTutorial;
  zeve::SceneRef<zeve::CanvasGroup> canvasGroup;
  float fadeDelayAfterCompleteDuration = 1;
  float fadeOutDuration = 0.5f, fadeInDuration = 0.5f;
  ZEVE_FIELDS(uiTutorial, canvasGroup, fadeDelayAfterCompleteDuration, fadeOutDuration, fadeInDuration)

  bool isFadingOut = false;

  void Translation() override;
  void Cancel() override;
  void OnDestroy() override;
  void DelayFade();
  void FadeOutThenFadeIn();
  void FadeIn();
  bool IsFading() const { return fade_.IsActive(); }

 private:
  UITutorial* Tutorial();
  void Fade(float to, float seconds, zeve::TweenAction onDone);
  zeve::TweenHandle fade_;
  std::vector<zeve::TweenHandle> delays_;
  bool switchAfterFadeIn_ = false;
};

class CelebrateTutorialAnimation : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  const zeve::Clip* celebrateAnimation = nullptr;
  const zeve::Clip* celebrateFinalAnimation = nullptr;
  const zeve::Clip* idleAnimation = nullptr;
  ZEVE_FIELDS(clipPlayer, celebrateAnimation, celebrateFinalAnimation, idleAnimation)

  void PlayCelebrate();       // with the "TutorialCelebrate" sound
  void PlayCelebrateFinal();  // with the "Unlock" sound
  void PlayIdle();

 private:
  void Play(const zeve::Clip* clip);
};

}  // namespace UI
