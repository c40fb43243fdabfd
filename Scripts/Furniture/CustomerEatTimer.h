#pragma once
// The eating timer of one seat: whether it runs and how long is left. The fill ring and the
// end of the meal come with the tables' serving.
#include "Engine/Core/Component.h"

class CustomerEatTimer : public zeve::Behaviour {
 public:
  float duration = 0;
  float timer = 0;
  bool isTiming = false;

  void StartTimer() {
    timer = duration;
    isTiming = true;
  }
  void StopTimer() { isTiming = false; }
};
