#pragma once
// A character's path follower: its speed, whether it may move, and the cell-sharing check.
// Walking itself comes with the path followers.
#include "Engine/Core/Component.h"

class AIMove : public zeve::Behaviour {
 public:
  float speed = 1;
  bool canMove = true;  // off: stands still and skips its per-frame grid work

  void SetCanMove(bool value) { canMove = value; }
  // The cell under the follower holds more than one registered follower; false off the grid.
  bool CheckIsHaveTwoAiInGrid() const;
};
