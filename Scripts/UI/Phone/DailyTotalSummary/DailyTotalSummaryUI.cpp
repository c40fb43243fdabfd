#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(DailyTotalSummaryUI);
