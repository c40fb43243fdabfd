/*
 * Draws the profit history by placing, showing and hiding widgets that already exist. SetGraph
 * stores the history, which UpdateLocalize later reads for its labels, and its extremes, which
 * SetZeroLine needs. Widgets in the lists are reached through At, which gives null past the end of
 * a list or for an empty reference, so a gap is skipped while the rest is drawn.
 */
#include "Scripts/UI/Phone/DailyTotalSummary/SummaryGraph.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"

ZEVE_REGISTER_COMPONENT(PointInSummaryGraph);
ZEVE_REGISTER_COMPONENT(SummaryGraph);

namespace {
int CurrentDay() {
  const auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance;
  return summary ? summary->currentDay : 0;
}
}  // namespace

void SummaryGraph::Show(zeve::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

// The halves cancel, leaving height × fromMin ÷ (range + 2 × height × padding), so the lowest
// profit lies at 0. With height 200, padding 0.1 and profits from 0 to 160, the highest lies at
// 200 × 160 ÷ 200 = 160. The padding also keeps the divisor above 0 when all profits are equal.
float SummaryGraph::PointHeight(int value, int minProfit, int maxProfit, float graphHeight, float paddingPercent) {
  const float fromMin = static_cast<float>(static_cast<long long>(value) - minProfit);
  const float range = static_cast<float>(static_cast<long long>(maxProfit) - minProfit);
  return graphHeight * 0.5f + graphHeight * (fromMin / (graphHeight * paddingPercent * 2.0f + range) - 0.5f);
}

bool SummaryGraph::ZeroLineHeight(int minProfit, int maxProfit, float graphHeight, float& height) {
  // After this test equal extremes can only both be 0, so the division below never meets a zero
  // range. From -50 to 150 at height 200, the line lies at 50 ÷ 200 × 200 = 50.
  if (minProfit > 0 || maxProfit < 0) return false;
  // All zeros: the points lie at the bottom, and so does the line through them.
  height = maxProfit == minProfit ? 0.0f
                                  : static_cast<float>(-static_cast<long long>(minProfit)) /
                                        static_cast<float>(static_cast<long long>(maxProfit) - minProfit) * graphHeight;
  return true;
}

// On day 10 with 7 profits the labels run from 0 + 10 - 7 + 1 = 4 up to 10.
int SummaryGraph::DayNumber(size_t i, size_t n) {
  return static_cast<int>(i) + CurrentDay() - static_cast<int>(n) + 1;
}

void SummaryGraph::SetGraph(const std::vector<int>& incomeList) {
  profitPerDay = incomeList;
  for (size_t i = 0; i < pointList.size(); ++i) {
    Show(At(pointList, i), false);
    Show(At(dayTextList, i), false);
  }
  for (size_t i = 0; i < lineList.size(); ++i) Show(At(lineList, i), false);
  if (profitPerDay.size() < 2) {
    Show(zeroLine.empty() ? nullptr : zeroLine.Get(*this), false);
    return;
  }
  maxProfit = *std::max_element(profitPerDay.begin(), profitPerDay.end());
  minProfit = *std::min_element(profitPerDay.begin(), profitPerDay.end());
  const size_t n = profitPerDay.size();
  zeve::Vector2 previous{};
  for (size_t i = 0; i < n; ++i) {
    const int v = profitPerDay[i];
    const zeve::Vector2 at{spacingX * static_cast<float>(i), PointHeight(v, minProfit, maxProfit, graphHeight, paddingPercent)};
    if (PointInSummaryGraph* point = At(pointList, i)) {
      if (zeve::Image* image = point->image.empty() ? nullptr : point->image.Get(*point))
        image->SetSprite(v >= 0 ? positivePointSprite : negativePointSprite);
      if (zeve::RectTransform* box = zeve::RectTransform::Of(point->gameObject())) box->SetAnchoredPosition(at);
      Show(point, true);
    }
    if (zeve::Text* label = At(dayTextList, i)) {
      label->SetText(dayString + std::to_string(DayNumber(i, n)));
      Show(label, true);
    }
    if (i > 0) SetLine(static_cast<int>(i) - 1, previous, at);
    // Kept even when this point has no widget, so the next line still starts in the right place.
    previous = at;
  }
  SetZeroLine();
}

// Leaves profitPerDay as it is. A caller that wants the labels to stay hidden clears it too, since
// UpdateLocalize shows them again from the stored history.
void SummaryGraph::SetBlankGraph() {
  for (size_t i = 0; i < pointList.size(); ++i) Show(At(pointList, i), false);
  for (size_t i = 0; i < dayTextList.size(); ++i) Show(At(dayTextList, i), false);
  for (size_t i = 0; i < lineList.size(); ++i) Show(At(lineList, i), false);
  Show(zeroLine.empty() ? nullptr : zeroLine.Get(*this), false);
}

void SummaryGraph::UpdateLocalize() {
  const size_t n = profitPerDay.size();
  if (n < 2) return;  // a history that short draws no labels
  const std::string format = dayLocalization.ToString();
  for (size_t i = 0; i < n; ++i) {
    zeve::Text* label = At(dayTextList, i);
    if (!label) continue;
    std::string text = format;
    const std::string number = std::to_string(DayNumber(i, n));
    for (size_t at = text.find("[number]"); at != std::string::npos; at = text.find("[number]", at + number.size()))
      text.replace(at, 8, number);
    label->SetText(text);
    Show(label, true);
  }
}

// The line is a box laid over the segment: as long as the distance, centred on the midpoint and
// turned by its angle, with its thickness kept. From (0, 0) to (60, 80) it is 100 long, sits at
// (30, 40) and turns about 53 degrees.
void SummaryGraph::SetLine(int lineIndex, zeve::Vector2 start, zeve::Vector2 end) {
  if (lineIndex < 0) return;
  zeve::RectTransform* line = At(lineList, static_cast<size_t>(lineIndex));
  if (!line) return;
  Show(line, true);
  const float dx = end.x - start.x, dy = end.y - start.y;
  line->SetSizeDelta({std::sqrt(dx * dx + dy * dy), line->sizeDelta().y});
  line->SetAnchoredPosition({(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f});
  line->gameObject().transform().localRotationZ = std::atan2(dy, dx) * 180.0f / 3.14159265f;
}

void SummaryGraph::SetZeroLine() {
  zeve::RectTransform* line = zeroLine.empty() ? nullptr : zeroLine.Get(*this);
  if (!line) return;
  float height = 0;
  if (!ZeroLineHeight(minProfit, maxProfit, graphHeight, height)) {
    Show(line, false);
    return;
  }
  line->SetAnchoredPosition({line->anchoredPosition().x, height});
  Show(line, true);
}
