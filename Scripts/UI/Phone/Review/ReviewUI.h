#pragma once
// The phone's review app. For now only what recording reviews calls: its notification mark and
// the rebuild of its lists. Virtual so tests can stand a recorder in its place.
#include "Engine/Core/Component.h"

class ReviewUI : public zeve::Behaviour {
 public:
  bool isNotification = false;  // new reviews since the app was last opened
  // Rebuilds the lists and the average from the recorded reviews (read, never changed).
  virtual void UpdateReviewRecordUI() {}
};
