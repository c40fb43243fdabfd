#pragma once
// The phone's review app: customers' reviews of the last days and stream viewers' reviews in one
// list, newest first, under the average score with its stars, the number of reviews and a bar
// per score. A viewer's review can be removed from the list (it still counts), and a switch,
// kept in the preference "isOnlyViewer", shows viewers' reviews only.
//
// Viewer reviews are filed under the day being played, customer reviews at the day's end under
// the day number the end raised; a viewer review is placed and labelled one day later, so both
// kinds of one day stand together and read "today", "yesterday" or "n days ago" alike.
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Impression/ReviewRecord.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/Phone/Review/ReviewRecordSlot.h"

namespace zeve {
class Toggle;
}
class CharacterDataSO;

// One entry of the merged list.
struct ReviewListEntry {
  const ReviewRecordBase* record = nullptr;
  const ReviewRecord* customer = nullptr;  // one of these two is set
  ReviewViewerRecord* viewer = nullptr;
  int placeDate = 0;  // the day it is placed and labelled under
  int day = 0;        // where a viewer review is kept: its day's list and its place in it
  size_t index = 0;
};

class ReviewUI : public UI::UIApp {
 public:
  static constexpr const char* kOnlyViewerKey = "isOnlyViewer";

  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  std::string rowTemplate;    // a row, copied for each new one
  zeve::SceneRef<zeve::GameObject> container;
  int slotLimit = 20;
  int slotViewerLimit = 30;
  std::vector<const zeve::Sprite*> customerBackgroundList;
  const zeve::Sprite* customerBackgroundSprite = nullptr;
  const zeve::Sprite* viewerBackgroundSprite = nullptr;
  const zeve::Sprite* fullStar = nullptr;
  const zeve::Sprite* blankStar = nullptr;
  zeve::LocalizedString todayString, yesterdayString, daysAgoString;  // the last holds "{[x]}"
  zeve::SceneRef<zeve::Text> reviewScoreText;
  std::vector<zeve::SceneRef<zeve::Image>> starImageList;
  zeve::SceneRef<zeve::Text> reviewAmountText;
  zeve::LocalizedString reviewAmountString;
  std::vector<zeve::SceneRef<zeve::Image>> reviewAmountImageList;  // bars of the scores 1..5
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  zeve::SceneRef<zeve::Toggle> viewerToggle;
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, rowTemplate, container, slotLimit, slotViewerLimit,
                        customerBackgroundList, customerBackgroundSprite, viewerBackgroundSprite, fullStar, blankStar,
                        todayString, yesterdayString, daysAgoString, reviewScoreText, starImageList,
                        reviewAmountText, reviewAmountString, reviewAmountImageList, panelRect, background,
                        leftUIPanels, viewerToggle)

  std::vector<zeve::Ref<ReviewRecordSlot>> reviewRecordSlotList;  // only grows
  bool isOnlyViewer = false;
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;

  void Awake() override;
  void OnDestroy() override;
  void OpenUI() override;
  void CloseUI() override;
  void SetIsNotification() override { isNotification = false; }

  void LoadViewer();
  void SaveViewer() const;
  void SetViewerToggle(bool value);
  // The score, stars, count and bars always; the rows while the app shows.
  void UpdateReviewRecordUI();
  // The count and the rows.
  void UpdateLocalize();
  void SetHideReviewViewerRecord(ReviewViewerRecord& record);
  // The remove button of a row: the review kept at that place, when it is still the viewer's.
  void HideViewerReviewAt(int day, size_t index, const std::string& reviewerName);
  void CreateReviewRecordSlot(int amount);
  void SetReviewRecordSlot(ReviewRecordSlot& row, const ReviewListEntry& entry);
  void SetFullscreenPanelOffset();

  // The merged list: the newest slotViewerLimit viewer and slotLimit customer reviews, newest
  // place first, a day's viewer reviews (latest stamp first) before its customer reviews.
  std::vector<ReviewListEntry> MergedList();
  // The date label of a review placed under `placeDate`.
  std::string DateLabel(int placeDate) const;
  // A time stamp "yyyy-MM-dd HH:mm:ss" as a key that sorts in time order; "" (oldest) otherwise.
  static std::string TimeStampKey(const std::string& timeStamp);

 private:
  void UpdateSummary();
  void UpdateCount(size_t n);
  void UpdateRows();
  size_t RecordCount() const;
  void ShowFigure(ReviewRecordSlot& row, CharacterDataSO* character);
  void WarnOnce(const std::string& what);
  template <class T>
  T* Get(zeve::SceneRef<T>& ref) {
    return ref.empty() ? nullptr : ref.Get(*this);
  }
  std::vector<CharacterDataSO*> loaded_;  // every look this app asked for since it opened
  std::set<std::string> warned_;
};
