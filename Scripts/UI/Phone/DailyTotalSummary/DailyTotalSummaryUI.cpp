#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"

ZEVE_REGISTER_COMPONENT(DailyTotalSummaryUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void HideChildren(zeve::GameObject* parent) {
  if (!parent) return;
  for (const auto& child : parent->children()) child->SetActive(false);
}
}  // namespace

void DailyTotalSummaryUI::ShowSummary() {
  zeve::Log::Warning("[DailyTotalSummaryUI]The daily summary page is not built yet: the day's tallies are not shown");
}

void DailyTotalSummaryUI::ShowSummaryNewGame() {
  if (zeve::Text* day = Get(dayText, *this)) {
    std::string text = day->shownText();
    for (size_t at = text.find("[number]"); at != std::string::npos; at = text.find("[number]", at + 1))
      text.replace(at, 8, "0");
    day->SetText(text);
  }
  for (auto* ref : {&revenue, &cost, &tip, &profit, &customerInDayAmount})
    if (zeve::Text* amount = Get(*ref, *this)) amount->SetText("0");
  for (auto* ref : {&todayImpression, &totalImpression})
    if (zeve::Text* impression = Get(*ref, *this)) {
      impression->SetText("0%");
      impression->SetColor(redColor);
    }
  if (zeve::Text* p = Get(profit, *this)) p->SetColor(redColor);
  if (zeve::Image* bar = Get(impressionGraphImage, *this)) bar->SetFillAmount(0);
  HideChildren(Get(menuSoldContainer, *this));
  HideChildren(Get(ingredientUsedContainer, *this));
}
