#pragma once
// Tuning of how customers judge the café: the time allowed for each step of an order, the
// patience thresholds built from them, and the decoration and click-tip scales. Seconds.
#include <vector>

#include "Engine/Data/DataAsset.h"

class ImpressionDataSO : public zeve::DataAsset {
 public:
  std::vector<int> impressionRateList;  // style points each further click-tip step needs, in order
  float decorationInZoneRatio = 1;
  float deliverIngredientDuration = 5;  // per ingredient fetched, and again per processing step
  float deliverFoodDuration = 5;
  float getFoodFromDeliverDuration = 15;
  float serveFoodDuration = 20;
  float freeDuration = 30;  // upper bound of the random slack of each order
  float chillingDuration = 10;
  float stageNextDuration = 30;
  int stageAmount = 4;  // a customer's score reads the first four thresholds
  ZEVE_ASSET_FIELDS(impressionRateList, decorationInZoneRatio, deliverIngredientDuration, deliverFoodDuration,
                    getFoodFromDeliverDuration, serveFoodDuration, freeDuration, chillingDuration, stageNextDuration,
                    stageAmount)
};
