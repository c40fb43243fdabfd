#include "Scripts/Background/BackgroundManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Random.h"

ZEVE_REGISTER_COMPONENT(BackgroundManager);

void BackgroundManager::PlayChangeBackground(TimePeriod timePeriod) {
  if (timePeriod == currentTimePeriod) return;
  currentTimePeriod = timePeriod;
}

void BackgroundManager::RandomSeason() {
  currentSeason = static_cast<Season>(zeve::Random::Range(0, 4));
  if (!timePeriodList.empty()) PlayChangeBackground(timePeriodList[0]);
}
