#pragma once
// Customers' impressions and reviews. For now only what the day cycle calls; the impressions
// Part fills it in. Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ImpressionRecordManager : public Singleton<ImpressionRecordManager> {
 public:
  // Writes the day's reviews dated `dateAmount`. No customers yet: no reviews.
  virtual void RecordReviewEndDay(int /*dateAmount*/) {}
  // Appends the day's impression to the seven-day record. Nothing recorded yet.
  virtual void RecordTodayImpression() {}
  // Empties the day's impressions when a day starts. The list is always empty yet.
  virtual void ResetTodayImpressionList() {}
};
