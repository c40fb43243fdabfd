#pragma once
// A swipe pager: moves a strip of items one itemStep per swipe, maxItem items in all. A vertical
// swipe shorter than dragThreshold (a fifteenth of the screen width) snaps the strip back.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {
class RectTransform;
}

class ScrollController : public zeve::UIBehaviour {
 public:
  int maxItem = 1;
  zeve::Vector3 itemStep;                    // the strip's move for one item
  zeve::SceneRef<zeve::RectTransform> itemRect;  // the moving strip
  float moveTime = 0.3f;
  zeve::Ease ease = zeve::Ease::OutCubic;
  ZEVE_FIELDS(maxItem, itemStep, itemRect, moveTime, ease)

  int currentItem = 1;  // 1-based
  zeve::Vector3 targetPos;
  float dragThreshold = 0;  // screen pixels

  void Awake() override;
  void Next();
  void Back();
  void MoveItem();

  bool OnInitializePotentialDrag(zeve::PointerEventData&) override { return true; }
  void OnEndDrag(zeve::PointerEventData& d) override;

 private:
  zeve::TweenHandle move_;
};
