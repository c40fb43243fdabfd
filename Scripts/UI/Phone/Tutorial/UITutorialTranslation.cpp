/*
 * Changes the tutorial's picture with a fade and plays its celebration clips. Translation reports
 * the page as done at once and starts a delay; when that ends, DelayFade looks at the single fade
 * slot and starts a fade-out, cuts one short or queues a switch. Cancel drops all pending steps.
 * The celebration class shares no state with the fade.
 */
#include "Scripts/UI/Phone/Tutorial/UITutorialTranslation.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SoundEnums.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(UITotorialFadeTranslation);
ZEVE_REGISTER_COMPONENT(CelebrateTutorialAnimation);

// Clearing after the call makes a subscription last for one translation; whoever wants the next
// one has to add itself again.
void UITutorialTranslation::CallAfterTranslation() {
  onAfterTranslation.Invoke();
  onAfterTranslation.Clear();
}

UITutorial* UITotorialFadeTranslation::Tutorial() { return uiTutorial.empty() ? nullptr : uiTutorial.Get(*this); }

void UITotorialFadeTranslation::Translation() {
  CallAfterTranslation();
  // Asked after the callbacks, since they may just have ended the tutorial.
  UITutorial* tutorial = Tutorial();
  if (tutorial && !tutorial->IsRunning()) return;  // that was the last page: nothing more to show
  // Delays can run side by side when pages complete quickly, so finished handles are dropped here
  // to keep the list short.
  std::erase_if(delays_, [](const zeve::TweenHandle& h) { return !h.IsActive(); });
  delays_.push_back(zeve::Tween::Custom(nullptr, [](float) {}, fadeDelayAfterCompleteDuration, this)
                        .SetUpdate(true)
                        .OnComplete([this] { DelayFade(); }));
}

void UITotorialFadeTranslation::Cancel() {
  for (zeve::TweenHandle& h : delays_) h.Kill();
  delays_.clear();
  fade_.Kill();
  isFadingOut = false;
  switchAfterFadeIn_ = false;
  // A fade stopped halfway would leave the content dim.
  if (zeve::CanvasGroup* group = canvasGroup.empty() ? nullptr : canvasGroup.Get(*this)) group->alpha = 1;
}

void UITotorialFadeTranslation::OnDestroy() {
  // Only the timers: the faded group may already be gone.
  for (zeve::TweenHandle& h : delays_) h.Kill();
  fade_.Kill();
}

void UITotorialFadeTranslation::Fade(float to, float seconds, zeve::TweenAction onDone) {
  zeve::CanvasGroup* group = canvasGroup.empty() ? nullptr : canvasGroup.Get(*this);
  fade_.Kill();
  if (!group) {
    // Nothing to fade: the steps still follow each other over the same time.
    fade_ = zeve::Tween::Custom(nullptr, [](float) {}, seconds, this).SetUpdate(true).OnComplete(std::move(onDone));
    return;
  }
  // The group may go while the tween runs, so both callbacks check this reference.
  zeve::Ref<zeve::CanvasGroup> g(group);
  fade_ = zeve::Tween::To([g] { return g ? g->alpha : 1.0f; },
                          [g](float a) {
                            if (g) g->alpha = a;
                          },
                          to, seconds, this)
              .SetUpdate(true)
              .OnComplete(std::move(onDone));
}

// With the default times, a page done at 0 s fades out from 1.0 to 1.5 and in until 2.0. If
// another is done at 0.3, its delay ends at 1.3, so the fade-out is cut and the switch happens
// there. Done at 0.7, its delay ends at 1.7 during the fade-in, and the switch waits until 2.0.
void UITotorialFadeTranslation::DelayFade() {
  if (!fade_.IsActive()) {
    FadeOutThenFadeIn();
    return;
  }
  if (isFadingOut) {
    fade_.Kill();
    isFadingOut = false;
    if (zeve::CanvasGroup* group = canvasGroup.empty() ? nullptr : canvasGroup.Get(*this)) group->alpha = 0;
    if (UITutorial* tutorial = Tutorial()) tutorial->CloseOldPageAndOpenCurrentPage();
    FadeIn();
    return;
  }
  // A fade-in is showing an older picture: the newer one follows when it ends.
  switchAfterFadeIn_ = true;
}

void UITotorialFadeTranslation::FadeOutThenFadeIn() {
  isFadingOut = true;
  Fade(0, fadeOutDuration, [this] {
    isFadingOut = false;
    if (UITutorial* tutorial = Tutorial()) tutorial->CloseOldPageAndOpenCurrentPage();
    FadeIn();
  });
}

void UITotorialFadeTranslation::FadeIn() {
  Fade(1, fadeInDuration, [this] {
    if (UITutorial* tutorial = Tutorial())
      zeve::Log::Info("[UITutorial]Page " + std::to_string(tutorial->currentPage) + " faded in");
    // Reading and clearing the flag together gives one switch, however many delays ended during
    // this fade-in.
    if (!std::exchange(switchAfterFadeIn_, false)) return;
    if (UITutorial* tutorial = Tutorial()) tutorial->CloseOldPageAndOpenCurrentPage();
  });
}

// ---- celebration ----

void CelebrateTutorialAnimation::Play(const zeve::Clip* clip) {
  zeve::ClipPlayer* player = clipPlayer.empty() ? nullptr : clipPlayer.Get(*this);
  if (player && clip) player->Play(clip);
}

void CelebrateTutorialAnimation::PlayCelebrate() {
  zeve::Log::Info("[UITutorial]Celebrate");
  if (SonavoPlaySound* sounds = SonavoPlaySound::Instance) sounds->Play(SoundUI::TutorialCelebrate);
  Play(celebrateAnimation);
}

void CelebrateTutorialAnimation::PlayCelebrateFinal() {
  zeve::Log::Info("[UITutorial]Final celebration");
  if (SonavoPlaySound* sounds = SonavoPlaySound::Instance) sounds->Play(SoundUI::Unlock);
  Play(celebrateFinalAnimation);
}

void CelebrateTutorialAnimation::PlayIdle() { Play(idleAnimation); }

}  // namespace UI
