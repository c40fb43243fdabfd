#pragma once
// The phone's day report. At every end of day ShowSummary fills it from the day's tallies before
// they are reset: the amounts, the impressions, the dishes sold, the raw ingredients that went
// into them and the profit graph; opening the app only shows what was filled. Two tabs switch
// between the daily page and the graph page.
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/Phone/DailyTotalSummary/SummaryGraph.h"

class CustomButton;
class BaseIngredientData;
class IngredientData;
class MenuData;
struct MenuSoldTotal;

// A row of the dishes sold: picture, localised name, amount.
class SoldMenuAmount : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> menuImage;
  zeve::SceneRef<zeve::Text> menuName, menuSoldAmount;
  ZEVE_FIELDS(menuImage, menuName, menuSoldAmount)
  void Set(const zeve::Sprite* sprite, const std::string& term, int amount);
};

// A row of the raw ingredients used; the same three parts.
class IngredientUsedAmount : public SoldMenuAmount {};

struct IngredientTally {
  const IngredientData* ingredient = nullptr;
  int amount = 0;
};

class DailyTotalSummaryUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  zeve::SceneRef<zeve::Text> dayText;
  zeve::SceneRef<SummaryGraph> summaryGraph;
  zeve::SceneRef<zeve::GameObject> dailyTotalSummaryPage, graphSummaryPage;
  zeve::LocalizedString summaryLocalization, dayLocalization;  // the second holds "[number]"
  std::vector<zeve::SceneRef<CustomButton>> sortButton;       // the tabs: daily, graph
  zeve::SceneRef<zeve::Text> revenue, cost, tip, profit;
  zeve::SceneRef<zeve::Text> revenueText, costText, tipText, profitText;
  zeve::LocalizedString revenueLocalization, costLocalization, tipLocalization, profitLocalization;
  zeve::SceneRef<zeve::Text> customerInDayAmount, todayImpression, totalImpression;
  zeve::SceneRef<zeve::Image> impressionGraphImage;
  zeve::SceneRef<zeve::Text> todayImpressionText, totalImpressionText;
  zeve::LocalizedString todayImpressionLocalization, totalImpressionLocalization;
  std::string menuSoldTemplate, ingredientUsedTemplate;  // row templates
  zeve::SceneRef<zeve::GameObject> menuSoldContainer, ingredientUsedContainer;
  zeve::Vector2 hoverOffset;
  zeve::LocalizedString weeklyString, dailyString;
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  zeve::Color greenColor{0.3f, 0.62f, 0.3f, 1};
  zeve::Color redColor{0.85f, 0.3f, 0.25f, 1};
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, dayText, summaryGraph, dailyTotalSummaryPage, graphSummaryPage,
                        summaryLocalization, dayLocalization, sortButton, revenue, cost, tip, profit, revenueText,
                        costText, tipText, profitText, revenueLocalization, costLocalization, tipLocalization,
                        profitLocalization, customerInDayAmount, todayImpression, totalImpression,
                        impressionGraphImage, todayImpressionText, totalImpressionText,
                        todayImpressionLocalization, totalImpressionLocalization, menuSoldTemplate,
                        ingredientUsedTemplate, menuSoldContainer, ingredientUsedContainer, hoverOffset,
                        weeklyString, dailyString, panelRect, background, leftUIPanels, greenColor, redColor)

  std::vector<zeve::Ref<SoldMenuAmount>> menuSoldList;
  std::vector<zeve::Ref<IngredientUsedAmount>> ingredientUsedList;
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;

  void Awake() override;
  void OpenUI() override;
  void CloseUI() override { CloseApp(); }

  void UpdateLocalize();
  // The end of a day: fills both pages from the day's tallies.
  void ShowSummary();
  // A new game: day 0, every amount 0, impressions 0% (red, the bar empty), no rows, no graph.
  void ShowSummaryNewGame();

  void ClickOpenDailyTotalSummaryPage();
  void ClickOpenGraphSummaryPage();
  // The pressed tab is the selected one: disabled, every other enabled.
  void OnClickSortButton(CustomButton* sender);
  void HoldDailyButton(zeve::RectTransform* buttonTransform);
  void HoldWeeklyButton(zeve::RectTransform* buttonTransform);
  void ExitHoldTypeButton();

  // The raw ingredients a day's dishes used, largest first; equal amounts keep the order first met.
  static std::vector<IngredientTally> TallyIngredients(const std::vector<MenuSoldTotal>& sold);
  // round(impression ÷ 5 × 100) followed by "%".
  static std::string ImpressionPercent(float impression);
  // The title: the two localised parts with "[number]" as the day.
  std::string DayTitle(int day) const;

 private:
  template <class T>
  T* Get(zeve::SceneRef<T>& ref) {
    return ref.empty() ? nullptr : ref.Get(*this);
  }
  template <class Row>
  Row* RowAt(std::vector<zeve::Ref<Row>>& rows, size_t i, const std::string& templ, zeve::SceneRef<zeve::GameObject>& container);
  template <class Row>
  void HideRowsFrom(std::vector<zeve::Ref<Row>>& rows, size_t from);
  bool bound_ = false;
};
