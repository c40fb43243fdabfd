#include "Scripts/UI/Phone/UIPhone.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"

ZEVE_REGISTER_COMPONENT(UIPhone);

void UIPhone::Awake() {
  Singleton::Awake();
  if (!dayCircleUI) dayCircleUI = gameObject().GetComponentInChildren<DayCircleUI>(true);
  if (!dailyTotalSummaryUI) dailyTotalSummaryUI = gameObject().GetComponentInChildren<DailyTotalSummaryUI>(true);
}
