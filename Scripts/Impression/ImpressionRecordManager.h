#pragma once
// How customers judge the café and what they write about it. Supplies the wait thresholds of
// each order and the diner's decoration impression, collects the impressions of the day's paying
// customers, keeps a record of daily means, sets what a clicked customer tips and turns each day
// into reviews whose stars are paid to the player. Stream viewers' reviews are kept beside them
// while the game runs. A saved section: "ImpressionRecordManager-totalImpressionRecord" and
// "ImpressionRecordManager-reviewRecord". Main thread only.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Character/Customer/CustomerType.h"
#include "Scripts/Impression/ImpressionDataSO.h"
#include "Scripts/Impression/ReviewDataSO.h"
#include "Scripts/Impression/ReviewRecord.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class MenuData;
struct ChatMessageLab;
namespace Save {
class SaveSystem;
}

class ImpressionRecordManager : public Singleton<ImpressionRecordManager>, public Save::ISaveAndLoad {
 public:
  // Longest viewer review text kept, in bytes (cut at a character boundary).
  static constexpr size_t kMaxViewerMessageBytes = 500;

  zeve::DataAssetRef<ImpressionDataSO> impressionDataSo;
  zeve::DataAssetRef<ReviewDataSO> reviewDataSO;
  int maxImpressionRecord = 7;   // days of daily means kept, and of reviews
  float tipPerTotalCost = 0.5f;  // share of the bill a group with a full impression tips
  ZEVE_FIELDS(impressionDataSo, reviewDataSO, maxImpressionRecord, tipPerTotalCost)

  std::vector<float> todayImpressionList;  // in payment order
  float todayTotalImpression = 0;
  std::vector<float> totalImpressionRecord;  // daily means, oldest first
  int currentStylePoint = 0;
  int currentDinnerGridAmount = 0;
  float decorationInZoneImpression = 0;
  int clickCustomerTip = 0;
  std::map<int, std::vector<ReviewRecord>> reviewRecord;             // by day number
  std::map<int, std::vector<ReviewViewerRecord>> reviewViewerRecord;  // by day number

  // Every load rebuilds the café's layout: the decoration impression follows it.
  void Start() override;
  void OnDestroy() override;

  // Impressions of the day.
  void AddTodayImpressionList(float impression);
  void SetTodayTotalImpression();
  void RecordTodayImpression();
  float GetTotalImpression() const;
  // The day just recorded once the record has entries (the summary page shows it).
  float GetTodayTotalImpression();
  void ResetTodayImpressionList();
  // Before a day: room for the impressions of a full café of this many customers.
  void KeepRoomForDay(int customers) { todayImpressionList.reserve(static_cast<size_t>(std::max(customers, 0))); }

  // What one customer's score is made of.
  std::vector<float> GetWaitFoodDurationList(const MenuData* menuData, CustomerType customerType);
  // The same into `thresholds`, which keeps its room (a customer's list is refilled each visit).
  void GetWaitFoodDurationList(const MenuData* menuData, CustomerType customerType, std::vector<float>& thresholds);
  // How many thresholds such a list holds.
  size_t WaitStageCount() const;
  std::vector<float> GetFoodLevelList(const MenuData*) const { return {}; }
  // 2, 1.5, 1, 0.5 or 0 points by the first threshold the wait stays within.
  static float GetWaitPoint(float waitDuration, const std::vector<float>& thresholds);
  // A paying customer's impression, 0..5, with the decoration impression current now.
  float GetCustomerImpression(float waitPoint, int dishLevel) const;
  // The tip a group leaves for its food: a share of the bill by its mean impression.
  int GetFoodTip(float impressionSum, int groupSize, int bill) const;

  // Recomputes the decoration impression and the click tip from the diner's furniture.
  void SetCurrentStylePoint();
  void SetClickCustomerTip();

  // Reviews.
  void RecordReviewEndDay(int dateAmount);
  // A viewer's review of today; false when refused (no name, or that viewer already reviewed
  // today on that platform).
  bool RecordReviewReviewer(const ChatMessageLab& chatMessageLab, int reviewPoint, const std::string& reviewMessage,
                            const std::string& timeStamp);
  static int RoundReviewPoint(float value);
  int GetReviewTextIndexFromReviewPoint(int reviewPoint);
  zeve::LocalizedString GetReviewTextFromReviewPoint(int reviewPoint, int reviewMessageIndex) const;

  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  void Load() override;

  static std::string TotalImpressionRecordKey();
  static std::string ReviewRecordKey();

 private:
  const ImpressionDataSO& ImpressionData() const;
  // A text of that star count not said in the last week of reviews, when one is left.
  int DrawUnusedReviewTextIndex(int reviewPoint, const std::set<std::string>& usedTerms);
  std::set<std::string> TermsUsedSince(int firstDay) const;
  template <class Record>
  void PruneOldDays(std::map<int, std::vector<Record>>& days, int dateAmount) const;
  void SanitizeLoaded();
  // The player slot the viewer reviews were given in: another slot's café does not show them.
  int viewerReviewSlot_ = -1;
  zeve::Subscription loaded_, furnished_;
};
