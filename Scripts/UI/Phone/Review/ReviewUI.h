#pragma once
// The phone's review app as recording reviews sees it: its notification mark, and the rebuild of
// its lists. The app has no lists to draw, so the rebuild does nothing.
#include "Engine/Core/Component.h"

class ReviewUI : public zeve::Behaviour {
 public:
  bool isNotification = false;  // new reviews since the app was last opened
  // Rebuilds the lists and the average from the recorded reviews (read, never changed).
  void UpdateReviewRecordUI() {}
};
