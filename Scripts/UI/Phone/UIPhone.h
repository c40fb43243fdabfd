#pragma once
// The phone. For now only its references to the HUD day circle and the summary page, which the
// day cycle reaches through it; the phone's Part fills in the rest.
#include "Engine/Core/Object.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class DayCircleUI;
class DailyTotalSummaryUI;

class UIPhone : public Singleton<UIPhone> {
 public:
  // When not set by code, each is the first one among the phone object's children.
  zeve::Ref<DayCircleUI> dayCircleUI;
  zeve::Ref<DailyTotalSummaryUI> dailyTotalSummaryUI;

  void Awake() override;
};
