#include "Scripts/Inventory/InventoryManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(InventoryManager);

void InventoryManager::SetDailySummary() {
  if (UIPhone* phone = UIPhone::Instance)
    if (DailyTotalSummaryUI* page = phone->dailyTotalSummaryUI.get()) page->ShowSummary();
}
