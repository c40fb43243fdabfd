#pragma once
// The summary's second page: the profits of the last days as points joined by lines, a zero line
// and one day label per point. The points, lines and labels are the designer's; a history longer
// than they are draws only what they hold.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

// One point of the graph: its own box is placed, its picture tells the sign.
class PointInSummaryGraph : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> image;
  ZEVE_FIELDS(image)
};

class SummaryGraph : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::RectTransform> zeroLine;
  std::vector<zeve::SceneRef<PointInSummaryGraph>> pointList;
  std::vector<zeve::SceneRef<zeve::RectTransform>> lineList;
  std::vector<zeve::SceneRef<zeve::Text>> dayTextList;
  zeve::LocalizedString dayLocalization;  // holds "[number]"
  const zeve::Sprite* positivePointSprite = nullptr;
  const zeve::Sprite* negativePointSprite = nullptr;
  std::string dayString;  // put before the day number until the page is opened
  float paddingPercent = 0.1f;
  float graphHeight = 200;
  float spacingX = 60;
  ZEVE_FIELDS(zeroLine, pointList, lineList, dayTextList, dayLocalization, positivePointSprite, negativePointSprite,
              dayString, paddingPercent, graphHeight, spacingX)

  std::vector<int> profitPerDay;  // the history being drawn, oldest first
  int maxProfit = 0, minProfit = 0;

  void SetGraph(const std::vector<int>& incomeList);
  // Hides every point, label and line and the zero line.
  void SetBlankGraph();
  // The day labels in the current language (the page is opened).
  void UpdateLocalize();
  void SetLine(int lineIndex, zeve::Vector2 start, zeve::Vector2 end);
  void SetZeroLine();

  // Height of a profit inside the graph; single precision, the differences taken as integers.
  static float PointHeight(int value, int minProfit, int maxProfit, float graphHeight, float paddingPercent);
  // Height of the zero line; null when 0 lies outside the history. A history of zeros puts the
  // line at the bottom, where its points lie.
  static bool ZeroLineHeight(int minProfit, int maxProfit, float graphHeight, float& height);
  // The day number label i of n carries (the newest carries the current day).
  static int DayNumber(size_t i, size_t n);

 private:
  static void Show(zeve::Component* c, bool shown);
  template <class T>
  T* At(std::vector<zeve::SceneRef<T>>& list, size_t i) {
    return i < list.size() && !list[i].empty() ? list[i].Get(*this) : nullptr;
  }
};
