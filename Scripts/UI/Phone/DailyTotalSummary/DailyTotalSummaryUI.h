#pragma once
// The end-of-day summary page of the phone. It blanks its labels for a new game; the day's own
// summary (the rows of dishes and ingredients, the profit graph) is not built yet, so the end
// of a day only says so in the log.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class DailyTotalSummaryUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> dayText;  // holds "[number]" until a day fills it
  zeve::SceneRef<zeve::Text> revenue, cost, tip, profit, customerInDayAmount, todayImpression, totalImpression;
  zeve::SceneRef<zeve::Image> impressionGraphImage;
  zeve::SceneRef<zeve::GameObject> menuSoldContainer, ingredientUsedContainer;  // parents of the rows
  zeve::Color redColor{0.85f, 0.3f, 0.25f, 1};
  ZEVE_FIELDS(dayText, revenue, cost, tip, profit, customerInDayAmount, todayImpression, totalImpression,
              impressionGraphImage, menuSoldContainer, ingredientUsedContainer, redColor)

  // Empty: only logs.
  void ShowSummary();
  // A new game: day 0, every amount 0, impressions 0% (red, the bar empty), no rows.
  void ShowSummaryNewGame();
};
