#pragma once
// Empty but for its notification mark: the rebuild of its lists does nothing.
#include "Engine/Core/Component.h"

class ReviewUI : public zeve::Behaviour {
 public:
  bool isNotification = false;  // new reviews since the app was last opened
  void UpdateReviewRecordUI() {}
};
