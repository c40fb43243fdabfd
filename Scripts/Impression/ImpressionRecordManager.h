#pragma once
// Impressions and reviews. So far only what the new game without tutorial and the day cycle
// call; the impressions fill it in later. The day's steps are virtual so tests can stand a
// recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ImpressionRecordManager : public Singleton<ImpressionRecordManager> {
 public:
  // Recomputes the style points from the furniture in the café.
  void SetCurrentStylePoint() {}
  // Writes the day's reviews dated `dateAmount`. No customers yet: no reviews.
  virtual void RecordReviewEndDay(int /*dateAmount*/) {}
  // Appends the day's impression to the seven-day record. Nothing recorded yet.
  virtual void RecordTodayImpression() {}
  // Empties the day's impressions when a day starts. The list is always empty yet.
  virtual void ResetTodayImpressionList() {}
};
