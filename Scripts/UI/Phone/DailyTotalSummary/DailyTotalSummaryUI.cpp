/*
 * Fills the report's labels, lists and graph from the manager singletons and drives the two tabs.
 * Awake puts the panel in place and wires the tabs; OpenUI then refreshes the captions and clicks
 * the first tab in code, so opening and a real click run the same handlers. ShowSummary writes the
 * figures and passes the profit history to the SummaryGraph, which keeps its own copy. Both lists
 * reuse their rows from day to day: RowAt adds what is lacking and HideRowsFrom hides the surplus.
 */
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"

#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/PhonePanelPlacement.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(SoldMenuAmount);
ZEVE_REGISTER_COMPONENT(IngredientUsedAmount);
ZEVE_REGISTER_COMPONENT(DailyTotalSummaryUI);

namespace {
// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at each position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

int CurrentDay() {
  const auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance;
  return summary ? summary->currentDay : 0;
}

void Show(zeve::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
}  // namespace

void SoldMenuAmount::Set(const zeve::Sprite* sprite, const std::string& term, int amount) {
  if (zeve::Image* image = menuImage.empty() ? nullptr : menuImage.Get(*this)) image->SetSprite(sprite);
  if (zeve::Text* name = menuName.empty() ? nullptr : menuName.Get(*this)) name->SetTerm(term);
  if (zeve::Text* count = menuSoldAmount.empty() ? nullptr : menuSoldAmount.Get(*this))
    count->SetText(std::to_string(amount));
}

void DailyTotalSummaryUI::Awake() {
  // With a template, the panel's objects come from this copy, so it is made before the tabs are
  // looked up below. A failure is logged and the wiring goes on; a tab that cannot be found is
  // skipped.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[DailyTotalSummaryUI]The summary's template " + panelTemplate + " is missing: it has no panel");
  // Guards the handlers: added a second time, they would run twice per click.
  if (bound_) return;
  bound_ = true;
  // The first tab shows the daily page, the second the graph.
  for (size_t i = 0; i < sortButton.size(); ++i) {
    CustomButton* tab = Get(sortButton[i]);
    if (!tab) continue;
    const bool daily = i == 0;
    // The pressed tab is locked first, then the page is switched. Any tab after the first opens
    // the graph.
    tab->onClick.Add([this, tab, daily] {
      OnClickSortButton(tab);
      if (daily)
        ClickOpenDailyTotalSummaryPage();
      else
        ClickOpenGraphSummaryPage();
    });
    tab->onPointerEnter.Add([this, tab, daily] {
      zeve::RectTransform* at = zeve::RectTransform::Of(tab->gameObject());
      if (daily)
        HoldDailyButton(at);
      else
        HoldWeeklyButton(at);
    });
    tab->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
}

void DailyTotalSummaryUI::OpenUI() {
  UI::PlacePanelInPhoneLayout(*this, panelRect, background, originalPanelPosition, leftUIPanels,
                              originalLeftUIPanelPosition);
  UpdateLocalize();
  // Goes through the handlers added in Awake, so the app opens on the daily page whichever tab was
  // left selected.
  if (!sortButton.empty())
    if (CustomButton* first = Get(sortButton.front())) first->onClick.Invoke();
  OpenApp();
}

// The placeholder is replaced after the parts are joined, so either may hold it. With "Summary"
// and "Day [number]", day 3 gives "Summary Day 3".
std::string DailyTotalSummaryUI::DayTitle(int day) const {
  std::string title = summaryLocalization.ToString() + " " + dayLocalization.ToString();
  ReplaceAll(title, "[number]", std::to_string(day));
  return title;
}

void DailyTotalSummaryUI::UpdateLocalize() {
  zeve::Log::Info("--------------------UpdateLocalize");
  const std::pair<zeve::SceneRef<zeve::Text>*, const zeve::LocalizedString*> labels[] = {
      {&revenueText, &revenueLocalization},         {&costText, &costLocalization},
      {&profitText, &profitLocalization},           {&tipText, &tipLocalization},
      {&todayImpressionText, &todayImpressionLocalization}, {&totalImpressionText, &totalImpressionLocalization}};
  for (const auto& [ref, term] : labels)
    if (zeve::Text* label = Get(*ref)) label->SetText(term->ToString() + " :");
  if (zeve::Text* day = Get(dayText)) day->SetText(DayTitle(CurrentDay()));
}

// NaN and infinity become 0 first, because lround has no defined result for them. 3.2 gives 64%;
// nothing is clamped, so 6 would give 120%.
std::string DailyTotalSummaryUI::ImpressionPercent(float impression) {
  if (!std::isfinite(impression)) impression = 0;
  return std::to_string(static_cast<int>(std::lround(impression / 5.0f * 100.0f))) + "%";
}

// Each dish adds its sold amount to the raw ingredients it lists: 3 of one dish and 2 of another
// sharing an ingredient make 5. Ingredients are matched by address, and a dish that lists the same
// one twice counts it twice.
std::vector<IngredientTally> DailyTotalSummaryUI::TallyIngredients(const std::vector<MenuSoldTotal>& sold) {
  std::vector<IngredientTally> tally;
  for (const MenuSoldTotal& entry : sold) {
    if (!entry.menuData) continue;
    for (const auto& ref : entry.menuData->ingredients) {
      const BaseIngredientData* item = ref.get();
      // Looks through one level of processing, so a processed ingredient counts as its base. A
      // null reference stays null through both casts and is dropped below.
      if (const auto* processed = dynamic_cast<const ProcessedIngredientData*>(item)) item = processed->baseIngredientData.get();
      const auto* raw = dynamic_cast<const IngredientData*>(item);
      if (!raw) continue;  // made from something processed again: not a raw ingredient
      auto it = std::find_if(tally.begin(), tally.end(), [raw](const IngredientTally& t) { return t.ingredient == raw; });
      if (it == tally.end())
        tally.push_back({raw, entry.amount});
      else
        it->amount += entry.amount;
    }
  }
  std::stable_sort(tally.begin(), tally.end(), [](const IngredientTally& a, const IngredientTally& b) { return a.amount > b.amount; });
  return tally;
}

// Returns row i, first growing the pool until it has one, so a template is copied only when a list
// is longer than it has been before. Null means that no parent, template or fitting component was
// found; callers stop filling there.
template <class Row>
Row* DailyTotalSummaryUI::RowAt(std::vector<zeve::Ref<Row>>& rows, size_t i, const std::string& templ,
                                zeve::SceneRef<zeve::GameObject>& container) {
  while (rows.size() <= i) {
    zeve::GameObject* parent = Get(container);
    zeve::GameObject* copy = parent && !templ.empty() ? zeve::UITemplate::Instantiate(templ, parent) : nullptr;
    Row* row = copy ? copy->GetComponent<Row>() : nullptr;
    if (!row) {
      zeve::Log::Error("[DailyTotalSummaryUI]The row template " + templ + " gives no row: the list stops here");
      return nullptr;
    }
    rows.push_back(row);
  }
  return rows[i].get();
}

// Surplus rows are switched off, not destroyed: after a day with 5 dishes, one with 3 hides rows 3
// and 4 and keeps them for reuse.
template <class Row>
void DailyTotalSummaryUI::HideRowsFrom(std::vector<zeve::Ref<Row>>& rows, size_t from) {
  for (size_t i = from; i < rows.size(); ++i) Show(rows[i].get(), false);
}

void DailyTotalSummaryUI::ShowSummary() {
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("--------------------ShowSummary");
  // Rebuilt from the terms: the shown title no longer holds the placeholder after the first day.
  if (zeve::Text* day = Get(dayText)) day->SetText(DayTitle(CurrentDay()));
  InventoryManager* inventory = InventoryManager::Instance;
  ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
  auto setAmount = [this](zeve::SceneRef<zeve::Text>& ref, int value) {
    if (zeve::Text* t = Get(ref)) t->SetText(std::to_string(value));
  };
  setAmount(revenue, inventory ? inventory->incomeMoneyAmount : 0);
  setAmount(cost, inventory ? inventory->costMoneyAmount : 0);
  setAmount(tip, inventory ? inventory->tipMoneyAmount : 0);
  const int dayProfit = inventory ? inventory->GetProfit() : 0;
  setAmount(profit, dayProfit);
  // A day that just breaks even is red: green needs a profit above 0.
  if (zeve::Text* p = Get(profit)) p->SetColor(dayProfit > 0 ? greenColor : redColor);
  setAmount(customerInDayAmount, inventory ? inventory->customerInDayAmount : 0);

  const float today = impressions ? impressions->GetTodayTotalImpression() : 0;
  const float total = impressions ? impressions->GetTotalImpression() : 0;
  for (auto [ref, value] : {std::pair{&todayImpression, today}, std::pair{&totalImpression, total}})
    if (zeve::Text* t = Get(*ref)) {
      t->SetText(ImpressionPercent(value));
      // The limit is half the scale and is tested on the unrounded value: 2.5 is green, 2.49 is
      // red.
      t->SetColor(value >= 2.5f ? greenColor : redColor);
    }
  // The fill is a fraction, so a total of 3 on the scale of 5 fills 0.6 of the bar.
  if (zeve::Image* bar = Get(impressionGraphImage)) bar->SetFillAmount(total / 5.0f);

  // Lets sold stay a reference when there is no inventory; the loops then run zero times and both
  // lists end up hidden.
  static const std::vector<MenuSoldTotal> kNone;
  const std::vector<MenuSoldTotal>& sold = inventory ? inventory->menuSoldTotalList : kNone;
  // Counts the rows filled, not the entries visited, so an entry without menu data leaves no gap.
  size_t shown = 0;
  for (const MenuSoldTotal& entry : sold) {
    if (!entry.menuData) continue;
    SoldMenuAmount* row = RowAt(menuSoldList, shown, menuSoldTemplate, menuSoldContainer);
    if (!row) break;
    row->Set(entry.menuData->foodSprite, entry.menuData->menuName.mTerm, entry.amount);
    Show(row, true);
    ++shown;
  }
  HideRowsFrom(menuSoldList, shown);

  shown = 0;
  for (const IngredientTally& t : TallyIngredients(sold)) {
    IngredientUsedAmount* row = RowAt(ingredientUsedList, shown, ingredientUsedTemplate, ingredientUsedContainer);
    if (!row) break;
    row->Set(t.ingredient->ingredientSprite, t.ingredient->ingredientName.mTerm, t.amount);
    Show(row, true);
    ++shown;
  }
  HideRowsFrom(ingredientUsedList, shown);

  static const std::vector<int> kNoHistory;
  if (SummaryGraph* graph = Get(summaryGraph)) graph->SetGraph(inventory ? inventory->profitAmount : kNoHistory);
}

void DailyTotalSummaryUI::ShowSummaryNewGame() {
  if (zeve::Text* day = Get(dayText)) day->SetText(DayTitle(0));
  for (auto* ref : {&revenue, &cost, &tip, &profit, &customerInDayAmount})
    if (zeve::Text* amount = Get(*ref)) amount->SetText("0");
  for (auto* ref : {&todayImpression, &totalImpression})
    if (zeve::Text* impression = Get(*ref)) {
      impression->SetText("0%");
      impression->SetColor(redColor);
    }
  if (zeve::Text* p = Get(profit)) p->SetColor(redColor);
  if (zeve::Image* bar = Get(impressionGraphImage)) bar->SetFillAmount(0);
  HideRowsFrom(menuSoldList, 0);
  HideRowsFrom(ingredientUsedList, 0);
  if (SummaryGraph* graph = Get(summaryGraph)) {
    // The graph's UpdateLocalize shows labels for whatever history is stored. With the history
    // cleared it returns early, and the graph page of a new game stays blank.
    graph->profitPerDay.clear();
    graph->SetBlankGraph();
  }
}

void DailyTotalSummaryUI::ClickOpenDailyTotalSummaryPage() {
  if (zeve::GameObject* page = Get(dailyTotalSummaryPage)) page->SetActive(true);
  if (zeve::GameObject* page = Get(graphSummaryPage)) page->SetActive(false);
}

void DailyTotalSummaryUI::ClickOpenGraphSummaryPage() {
  if (zeve::GameObject* page = Get(graphSummaryPage)) page->SetActive(true);
  if (zeve::GameObject* page = Get(dailyTotalSummaryPage)) page->SetActive(false);
  // SetGraph writes the labels with a plain prefix; opening the page rewrites them from the
  // localised text.
  if (SummaryGraph* graph = Get(summaryGraph)) graph->UpdateLocalize();
}

void DailyTotalSummaryUI::OnClickSortButton(CustomButton* sender) {
  // Comparing with the sender also enables the tab chosen before, so the selection needs no record
  // of its own.
  for (auto& ref : sortButton)
    if (CustomButton* tab = Get(ref)) tab->SetInteractable(tab != sender);
}

void DailyTotalSummaryUI::HoldDailyButton(zeve::RectTransform* buttonTransform) {
  if (UIPhone* phone = UIPhone::Instance) phone->HoldTypeButton(dailyString.ToString(), buttonTransform, hoverOffset);
}

void DailyTotalSummaryUI::HoldWeeklyButton(zeve::RectTransform* buttonTransform) {
  if (UIPhone* phone = UIPhone::Instance) phone->HoldTypeButton(weeklyString.ToString(), buttonTransform, hoverOffset);
}

void DailyTotalSummaryUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}
