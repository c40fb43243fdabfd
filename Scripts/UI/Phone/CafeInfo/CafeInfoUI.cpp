/*
 * Reads the restaurant name and the day count from their managers when the page opens, falling
 * back to an empty name and day 0 when a manager is absent.
 */
#include "Scripts/UI/Phone/CafeInfo/CafeInfoUI.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/Text.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(CafeInfoUI);

void CafeInfoUI::OpenUI() {
  OpenApp();
  if (zeve::Text* t = nameText.empty() ? nullptr : nameText.Get(*this))
    t->SetText(RestaurantNameManager::Instance ? RestaurantNameManager::Instance->restaurantName : std::string());
  if (zeve::Text* t = dayText.empty() ? nullptr : dayText.Get(*this)) {
    auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance;
    std::string line = dayFormat.ToString();
    const std::string days = std::to_string(summary ? summary->currentDay : 0);
    // Only the first {0} is replaced: "Day {0}" with 12 gives "Day 12", and a format without it is
    // shown unchanged.
    if (size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, days);
    t->SetText(line);
  }
}

}  // namespace UI
