#pragma once
// The HUD's day circle: a half dial whose segments show the backdrop's times of day in their
// order, and a clock hand that turns from 90° at the start of an Open phase to -90° when it runs
// out. The hand is `hand`, or this object when none is given.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

class DayCircleUI : public zeve::Behaviour {
 public:
  std::vector<zeve::SceneRef<zeve::Image>> openTimeImage;  // one segment per entry of the period order
  std::vector<const zeve::Sprite*> backgroundSpriteList;    // one per time of day: Dawn, Day, Dusk, Night
  zeve::SceneRef<zeve::RectTransform> hand;
  ZEVE_FIELDS(openTimeImage, backgroundSpriteList, hand)

  void Start() override { SetTimeImage(); }

  // Segment i shows the picture of the backdrop's i-th time of day. Segments past the order's end
  // and periods without a picture keep what they show.
  void SetTimeImage();
  // Hand at currentTime × 180 / openDuration − 90 degrees. An openDuration that is not above 0
  // gives no angle, so the hand stays where it is.
  void HalfCircleTimer(float currentTime, float openDuration);
  // Hand back to the start of a day (90°).
  void ResetHandClock();

 private:
  zeve::Transform& Hand();
};
