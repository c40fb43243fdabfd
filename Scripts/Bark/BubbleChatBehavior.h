#pragma once
// The picture bubble over a character. For now whether it shows and whether a talk picture was
// chosen; the pictures and their placing come with the bubbles.
#include "Engine/Core/Component.h"

class BubbleChatBehavior : public zeve::Behaviour {
 public:
  bool isShowing = false;
  bool hasTalkSprite = false;

  void SetTalkContextSprite() { hasTalkSprite = true; }
  void PlayStartAnimation() { isShowing = true; }
  void PlayEndAnimation() { isShowing = false; }
};
