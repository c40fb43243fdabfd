/*
 * Builds the windows' scaling on one tween whose getter reads localScale.x and whose setter goes
 * through SetScale.
 */
#include "Scripts/UI/Phone/PopupMotion.h"

#include "Engine/UI/RectTransform.h"

namespace PopupMotion {

zeve::TweenHandle ScaleTo(zeve::GameObject& go, float to, float seconds, zeve::Ease ease, std::function<void()> onDone) {
  // The tween's callbacks hold this reference instead of `go`: once the object is gone they read 1
  // and write nothing.
  zeve::Ref<zeve::GameObject> ref(&go);
  return zeve::Tween::To([ref] { return ref ? ref->transform().localScale.x : 1.0f; },
                         [ref](float s) {
                           if (ref) SetScale(*ref, s);
                         },
                         to, seconds, &go)
      .SetEase(ease)
      .SetUpdate(true)
      .OnComplete(std::move(onDone));
}

void SetScale(zeve::GameObject& go, float scale) { go.transform().localScale = {scale, scale, 1}; }

void Centre(zeve::RectTransform& rt) {
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({0, 0});
}

}  // namespace PopupMotion
