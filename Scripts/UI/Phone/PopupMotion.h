#pragma once
// The pop-in and pop-out of the interface's small windows: a uniform scale on real time (a
// paused world does not freeze a question), and the centre of the screen.
#include <functional>

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"

namespace zeve {
class RectTransform;
}

namespace PopupMotion {

constexpr float kPopSeconds = 0.2f;

// Scales `go` uniformly from its current scale to `to`; the tween dies with the object.
zeve::TweenHandle ScaleTo(zeve::GameObject& go, float to, float seconds, zeve::Ease ease, std::function<void()> onDone = {});
void SetScale(zeve::GameObject& go, float scale);
// Anchors and pivot at the middle of the parent, no offset: the middle of the screen for a
// window that is a child of a full-screen canvas.
void Centre(zeve::RectTransform& rt);

}  // namespace PopupMotion
