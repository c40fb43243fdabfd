#pragma once
// End-of-day review tuning: how many paying customers make one review, and the texts a review
// of each star count may say (the 1-star list also serves 0 stars).
#include <string>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"

class ReviewDataSO : public zeve::DataAsset {
 public:
  int customerAmountPerReview = 10;
  std::vector<zeve::LocalizedString> reviewText1, reviewText2, reviewText3, reviewText4, reviewText5;
  ZEVE_ASSET_FIELDS(customerAmountPerReview, reviewText1, reviewText2, reviewText3, reviewText4, reviewText5)

  // The list for 0..5 stars; null for any other count.
  const std::vector<zeve::LocalizedString>* GetReviewTextList(int reviewPoint) const;
  // Designer tool: refills the five lists from the English terms whose key holds "Review", by the
  // key's second "_" part: Negative (1, 2 stars), Neutral (2, 3), Positive (3, 4, 5), 4, 5.
  void AddMenuName();
};
