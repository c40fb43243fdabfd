/*
 * Scores customers against the café and turns the scores into daily means, tips and reviews. Wait
 * thresholds and the furniture's decoration value feed each customer's 0 to 5 impression; the
 * impressions collect in today's list, whose mean RecordTodayImpression appends to the record.
 * RecordReviewEndDay draws from the same list, so both must run before ResetTodayImpressionList
 * empties it. The decoration value and click tip are recomputed from the grid at start and after a
 * load. Load repairs what it has read, and viewers' reviews go to a separate map that is not
 * saved.
 */
#include "Scripts/Impression/ImpressionRecordManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeName.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ImpressionRecordManager);

namespace {
// The {0} is filled with the class's type name, so renaming the class or changing this text
// changes the key, and data saved under the old key is no longer found.
constexpr const char* kTotalImpressionRecordFormat = "{0}-totalImpressionRecord";
constexpr const char* kReviewRecordFormat = "{0}-reviewRecord";
// Ties three places together: the points table in GetWaitPoint, the least number of thresholds
// built and the count WaitStageCount reports.
constexpr int kWaitStagesRead = 4;

// Each warning is given once a run.
struct Warned {
  bool noData = false, fewStages = false;
  void Reset() { *this = Warned(); }
};

const std::string& OwnerType() {
  static const std::string name = zeve::DottedTypeName<ImpressionRecordManager>();
  return name;
}

// std::clamp hands a NaN straight back, because its comparisons with it are false, so the scores
// go through here before they are clamped.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

ReviewUI* PhoneReviewApp() {
  UIPhone* phone = UIPhone::Instance;
  return phone ? phone->reviewUI.get() : nullptr;
}

void RefreshReviewApp() {
  if (ReviewUI* app = PhoneReviewApp()) {
    app->UpdateReviewRecordUI();
    app->isNotification = true;
  }
}

void RefreshPhoneMarks() {
  if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
}

// Chat names are matched without regard to ASCII case, as the chat platforms treat them.
std::string Lower(const std::string& text) {
  std::string out = text;
  // The cast to unsigned char is needed because std::tolower is undefined for most negative
  // values, which the bytes of non-ASCII names are where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Cut at a UTF-8 character boundary.
std::string CutUtf8(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[end] exists because the text is longer than maxBytes. If a three-byte character fills
  // bytes 499 to 501 and the limit is 500, end steps back from 500 to 499, its lead byte, and the
  // whole character is left out.
  size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

bool IsPlayerSlot(int slot) { return slot >= 0 && slot <= 2; }
}  // namespace

std::string ImpressionRecordManager::TotalImpressionRecordKey() {
  return Save::SaveKeys::Format(kTotalImpressionRecordFormat, OwnerType());
}
std::string ImpressionRecordManager::ReviewRecordKey() { return Save::SaveKeys::Format(kReviewRecordFormat, OwnerType()); }

// The returned reference is either the asset or a static object with default values, so callers
// need no null check.
const ImpressionDataSO& ImpressionRecordManager::ImpressionData() const {
  if (const ImpressionDataSO* data = impressionDataSo.get()) return *data;
  static const ImpressionDataSO defaults;
  bool& warned = zeve::EngineState::Of<Warned>().noData;
  if (!warned) {
    warned = true;
    zeve::Log::Warning("ImpressionRecordManager: no impression data asset; using the default durations");
  }
  return defaults;
}

void ImpressionRecordManager::Start() {
  // After all sections are read, the layout stands as saved (the zones rebuild it while loading);
  // a new café skipping the tutorial stands once its starter furniture is placed.
  if (Save::SaveSystem* save = Save::SaveSystem::Instance) {
    loaded_ = save->OnLoadSucess.Subscribe([this] { SetCurrentStylePoint(); });
    furnished_ = save->OnSkipTutorialFurniturePlaced.Subscribe([this] { SetCurrentStylePoint(); });
  }
  SetCurrentStylePoint();
}

void ImpressionRecordManager::OnDestroy() {
  // Both callbacks capture this, so the subscriptions are let go before the base class tears the
  // singleton down.
  loaded_.Reset();
  furnished_.Reset();
  Singleton::OnDestroy();
}

// --- impressions of the day ---

void ImpressionRecordManager::AddTodayImpressionList(float impression) {
  todayImpressionList.push_back(impression);
  SetTodayTotalImpression();
}

// Recomputed in full on each addition, so impressions 4, 5 and 3 give 4; the empty case avoids
// dividing by zero.
void ImpressionRecordManager::SetTodayTotalImpression() {
  if (todayImpressionList.empty()) {
    todayTotalImpression = 0;
    return;
  }
  float sum = 0;
  for (float v : todayImpressionList) sum += v;
  todayTotalImpression = sum / static_cast<float>(todayImpressionList.size());
}

// Stores the mean as it stands, so it must run before ResetTodayImpressionList, which zeroes it.
// With a limit of 7 and seven entries, the oldest goes and the new one makes seven again; a limit
// below 1 still keeps one day.
void ImpressionRecordManager::RecordTodayImpression() {
  const size_t keep = static_cast<size_t>(std::max(maxImpressionRecord, 1));
  while (!totalImpressionRecord.empty() && totalImpressionRecord.size() >= keep)
    totalImpressionRecord.erase(totalImpressionRecord.begin());
  totalImpressionRecord.push_back(todayTotalImpression);
}

// A day weighs the same however many customers it had, so daily means of 4 and 2 give 3.
float ImpressionRecordManager::GetTotalImpression() const {
  if (totalImpressionRecord.empty()) return 0;
  float sum = 0;
  for (float v : totalImpressionRecord) sum += v;
  return sum / static_cast<float>(totalImpressionRecord.size());
}

// With entries in the record this replaces the running mean in todayTotalImpression by the newest
// recorded one; the next AddTodayImpressionList works it out again from the list.
float ImpressionRecordManager::GetTodayTotalImpression() {
  if (!totalImpressionRecord.empty()) todayTotalImpression = totalImpressionRecord.back();
  return todayTotalImpression;
}

void ImpressionRecordManager::ResetTodayImpressionList() {
  todayImpressionList.clear();
  todayTotalImpression = 0;
}

// --- one customer's score ---

std::vector<float> ImpressionRecordManager::GetWaitFoodDurationList(const MenuData* menuData, CustomerType customerType) {
  std::vector<float> thresholds;
  GetWaitFoodDurationList(menuData, customerType, thresholds);
  return thresholds;
}

// Must follow the same minimum as GetWaitFoodDurationList: a stageAmount of 2 gives 4 in both, 6
// gives 6.
size_t ImpressionRecordManager::WaitStageCount() const {
  return static_cast<size_t>(std::max(ImpressionData().stageAmount, kWaitStagesRead));
}

void ImpressionRecordManager::GetWaitFoodDurationList(const MenuData* menuData, CustomerType customerType,
                                                      std::vector<float>& thresholds) {
  const ImpressionDataSO& data = ImpressionData();
  // Drawn once per call, so the thresholds of one list share the same slack and stay
  // stageNextDuration apart, while another call for the same dish may give a different list.
  const float slack = zeve::Random::Range(0.0f, data.freeDuration);
  float cook = menuData ? menuData->cookDuration : 0.0f;
  if (menuData) {
    for (const auto& ref : menuData->ingredients) {
      cook += data.deliverIngredientDuration;
      if (const auto* processed = dynamic_cast<const ProcessedIngredientData*>(ref.get()))
        cook += data.deliverIngredientDuration + processed->processDuration;
    }
  }
  const float patience = customerType == CustomerType::Chilling ? data.chillingDuration : 0.0f;
  int stages = data.stageAmount;
  if (stages < kWaitStagesRead) {
    // The score reads four thresholds: fewer would leave the last waits unjudged.
    bool& warned = zeve::EngineState::Of<Warned>().fewStages;
    if (!warned) {
      warned = true;
      zeve::Log::Warning("ImpressionRecordManager: stageAmount " + std::to_string(stages) + " is below 4; using 4");
    }
    stages = kWaitStagesRead;
  }
  thresholds.clear();
  thresholds.reserve(static_cast<size_t>(stages));
  // With the default tuning, a dish of cookDuration 10 with one ingredient processed for 8 gives
  // cook 10 + 5 + 5 + 8 = 28. A slack of 12, the 40 seconds of delivery, pickup and serving, and
  // 10 for a Chilling customer make the first threshold 90, followed by 120, 150 and 180.
  for (int i = 0; i < stages; ++i)
    thresholds.push_back(cook + (slack + (data.deliverFoodDuration + data.getFoodFromDeliverDuration + data.serveFoodDuration)) +
                         patience + data.stageNextDuration * static_cast<float>(i));
}

// The bounds are inclusive and tested in order, so the list must rise. With 90, 120, 150 and 180,
// a wait of 90 earns 2, 100 earns 1.5 and 181 nothing; thresholds past the fourth are not read.
float ImpressionRecordManager::GetWaitPoint(float waitDuration, const std::vector<float>& thresholds) {
  static constexpr float kPoints[kWaitStagesRead] = {2.0f, 1.5f, 1.0f, 0.5f};
  for (size_t i = 0; i < kWaitStagesRead && i < thresholds.size(); ++i)
    if (waitDuration <= thresholds[i]) return kPoints[i];
  return 0.0f;
}

float ImpressionRecordManager::GetCustomerImpression(float waitPoint, int dishLevel) const {
  const float decoration = std::clamp(Finite(decorationInZoneImpression), 0.0f, 3.0f);
  // Integer division comes first, so levels 0 to 99 add 0 and 100 adds 5, enough to fill the
  // scale.
  const float level = static_cast<float>((dishLevel / 100) * 5);
  return std::clamp(decoration + Finite(waitPoint) + level, 0.0f, 5.0f);
}

int ImpressionRecordManager::GetFoodTip(float impressionSum, int groupSize, int bill) const {
  if (groupSize <= 0 || bill <= 0) return 0;
  const float mean = Finite(impressionSum) / static_cast<float>(groupSize);
  // A group summing 6 over two guests has a mean of 3, or 60 percent; with tipPerTotalCost 0.5 and
  // a bill of 33 that is 60 * 0.165 = 9.9, rounded up to 10.
  const float tip = std::ceil(((mean / 5.0f) * 100.0f) * ((tipPerTotalCost * 0.01f) * static_cast<float>(bill)));
  if (!std::isfinite(tip) || tip <= 0) return 0;
  // 2147483520 is the largest float below 2^31; converting anything greater to int would be
  // undefined, so the tip stops at the int maximum.
  return tip >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(tip);
}

void ImpressionRecordManager::SetCurrentStylePoint() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) {
    currentStylePoint = grid->GetStylePointInDinner();
    currentDinnerGridAmount = grid->GetGridAmountInDinner();
  }
  // 60 style points on 40 cells at a ratio of 1 give 1.5; a ratio of 0.5 halves the cells and
  // gives 3. Without a grid the last amounts read are used again.
  const float cells = ImpressionData().decorationInZoneRatio * static_cast<float>(currentDinnerGridAmount);
  // An empty diner (or a ratio of 0) has no decoration to speak of.
  decorationInZoneImpression = cells > 0 ? Finite(static_cast<float>(currentStylePoint) / cells) : 0.0f;
  SetClickCustomerTip();
}

void ImpressionRecordManager::SetClickCustomerTip() {
  const std::vector<int>& steps = ImpressionData().impressionRateList;
  // The last step reached wins: with steps 10, 20 and 40, 25 points reach the second and give 2 *
  // 2 = 4. When no step is reached the tip keeps its earlier value; NewGameInitData and Load are
  // what set it back to 0.
  for (size_t k = 0; k < steps.size(); ++k)
    if (currentStylePoint >= steps[k]) clickCustomerTip = 2 * static_cast<int>(k + 1);
}

// --- reviews ---

int ImpressionRecordManager::RoundReviewPoint(float value) {
  if (!std::isfinite(value)) return 1;
  const float whole = std::floor(value);
  // Halves round up, so 2.5 gives 3 and 2.4 gives 2; a result under 1 still counts as one star.
  const float stars = value - whole >= 0.5f ? whole + 1 : whole;
  return static_cast<int>(std::clamp(stars, 1.0f, 5.0f));
}

int ImpressionRecordManager::GetReviewTextIndexFromReviewPoint(int reviewPoint) {
  const ReviewDataSO* data = reviewDataSO.get();
  const std::vector<zeve::LocalizedString>* list = data ? data->GetReviewTextList(reviewPoint) : nullptr;
  if (!list) {
    zeve::Log::Error("ImpressionRecordManager: no review texts for " + std::to_string(reviewPoint) + " stars");
    return 0;
  }
  return list->empty() ? 0 : zeve::Random::Range(0, static_cast<int>(list->size()));
}

zeve::LocalizedString ImpressionRecordManager::GetReviewTextFromReviewPoint(int reviewPoint, int reviewMessageIndex) const {
  const ReviewDataSO* data = reviewDataSO.get();
  const std::vector<zeve::LocalizedString>* list = data ? data->GetReviewTextList(reviewPoint) : nullptr;
  if (!list || reviewMessageIndex < 0 || static_cast<size_t>(reviewMessageIndex) >= list->size()) {
    zeve::Log::Error("ImpressionRecordManager: no review text " + std::to_string(reviewMessageIndex) + " for " +
                     std::to_string(reviewPoint) + " stars");
    return {};
  }
  return (*list)[static_cast<size_t>(reviewMessageIndex)];
}

std::set<std::string> ImpressionRecordManager::TermsUsedSince(int firstDay) const {
  std::set<std::string> used;
  // The map is ordered by day, so lower_bound lands on firstDay or the next recorded day. Reviews
  // whose index fits no current list are passed over, as they have no text to compare.
  for (auto it = reviewRecord.lower_bound(firstDay); it != reviewRecord.end(); ++it)
    for (const ReviewRecord& review : it->second) {
      const ReviewDataSO* data = reviewDataSO.get();
      const auto* list = data ? data->GetReviewTextList(review.reviewPoint) : nullptr;
      if (list && review.reviewMessageIndex >= 0 && static_cast<size_t>(review.reviewMessageIndex) < list->size())
        used.insert((*list)[static_cast<size_t>(review.reviewMessageIndex)].mTerm);
    }
  return used;
}

// Reviews read better when a week of them never says the same thing twice; the lists share
// texts between star counts, so texts are compared, not indices.
int ImpressionRecordManager::DrawUnusedReviewTextIndex(int reviewPoint, const std::set<std::string>& usedTerms) {
  const ReviewDataSO* data = reviewDataSO.get();
  const std::vector<zeve::LocalizedString>* list = data ? data->GetReviewTextList(reviewPoint) : nullptr;
  if (!list) return GetReviewTextIndexFromReviewPoint(reviewPoint);
  std::vector<int> fresh;
  for (size_t i = 0; i < list->size(); ++i)
    if (!usedTerms.contains((*list)[i].mTerm)) fresh.push_back(static_cast<int>(i));
  // With the texts of this star count used up, a repeat is accepted rather than leaving the review
  // without a text.
  if (fresh.empty()) return GetReviewTextIndexFromReviewPoint(reviewPoint);
  return fresh[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(fresh.size())))];
}

// For reviewRecord this runs before the new day is stored. With a limit of 7 and day 10, days
// below 3 go, leaving 3 to 9 and making eight with day 10; SanitizeLoaded allows the same extra
// day. With fewer than seven stored days nothing is erased, so older days stay.
template <class Record>
void ImpressionRecordManager::PruneOldDays(std::map<int, std::vector<Record>>& days, int dateAmount) const {
  if (days.size() < static_cast<size_t>(std::max(maxImpressionRecord, 0))) return;
  days.erase(days.begin(), days.lower_bound(dateAmount - maxImpressionRecord));
}

void ImpressionRecordManager::RecordReviewEndDay(int dateAmount) {
  InventoryManager* inventory = InventoryManager::Instance;
  const int customers = inventory ? inventory->customerInDayAmount : 0;
  if (customers > 0 && !todayImpressionList.empty()) {
    const ReviewDataSO* data = reviewDataSO.get();
    const int perReview = data ? data->customerAmountPerReview : 0;
    // 23 customers at 5 per review make 4 reviews. Without review data perReview is 0 and so is
    // reviews, which is what lets the loop below use data without a null check.
    int reviews = perReview > 0 && customers >= perReview ? customers / perReview : 0;

    std::vector<CharacterDataSO*> characters;
    if (LocationManager* locations = LocationManager::Instance)
      if (LocationDataSO* location = locations->currentLocation.get())
        if (CustomerSetSO* set = location->customerSetSO.get())
          for (const CustomerRate& entry : set->customerList)
            if (CharacterDataSO* character = entry.characterData.get()) characters.push_back(character);
    std::vector<MenuData*> dishes;
    for (const MenuSoldTotal& sold : inventory->menuSoldTotalList)
      if (sold.menuData) dishes.push_back(sold.menuData);
    // Drawing from an empty list would index out of bounds, so with either list empty the count
    // drops to 0.
    if (reviews > 0 && (characters.empty() || dishes.empty())) {
      zeve::Log::Warning(std::string("ImpressionRecordManager: ") +
                         (characters.empty() ? "the location has no customer characters" : "no dish was sold today") +
                         "; no reviews written for day " + std::to_string(dateAmount));
      reviews = 0;
    }

    // For day 10 the texts used from day 4 on are avoided, and those drawn below join them, so a
    // day does not repeat itself while fresh texts remain.
    std::set<std::string> used = TermsUsedSince(dateAmount - 6);
    std::vector<ReviewRecord> today;
    int stars = 0;
    for (int i = 0; i < reviews; ++i) {
      const float impression = todayImpressionList[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(todayImpressionList.size())))];
      CharacterDataSO* character = characters[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(characters.size())))];
      MenuData* dish = dishes[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(dishes.size())))];
      ReviewRecord review;
      review.customerData = character;
      review.menuData = dish;
      review.reviewPoint = RoundReviewPoint(impression);
      review.reviewDate = dateAmount;
      review.reviewMessageIndex = DrawUnusedReviewTextIndex(review.reviewPoint, used);
      if (const auto* list = data->GetReviewTextList(review.reviewPoint);
          list && static_cast<size_t>(review.reviewMessageIndex) < list->size())
        used.insert((*list)[static_cast<size_t>(review.reviewMessageIndex)].mTerm);
      today.push_back(review);
      if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::ReviewStar, review.reviewPoint);
      stars += review.reviewPoint;
    }
    PruneOldDays(reviewRecord, dateAmount);
    PruneOldDays(reviewViewerRecord, dateAmount);
    // Assigning replaces whatever the day held, and a day with too few customers for a review
    // still gets an empty entry.
    reviewRecord[dateAmount] = std::move(today);
    inventory->AddStarPoint(stars, true);
    RefreshReviewApp();
  }
  RefreshPhoneMarks();
}

bool ImpressionRecordManager::RecordReviewReviewer(const ChatMessageLab& chatMessageLab, int reviewPoint,
                                                   const std::string& reviewMessage, const std::string& timeStamp) {
  if (chatMessageLab.username.empty()) {
    zeve::Log::Warning("ImpressionRecordManager: a viewer review without a user name; ignored");
    return false;
  }
  const int day = DailyTotalSummary::DailyTotalSummaryManager::Instance
                      ? DailyTotalSummary::DailyTotalSummaryManager::Instance->currentDay
                      : 0;
  const int stars = std::clamp(reviewPoint, 1, 5);
  if (stars != reviewPoint)
    zeve::Log::Warning("ImpressionRecordManager: viewer " + chatMessageLab.username + " rated " +
                       std::to_string(reviewPoint) + "; kept as " + std::to_string(stars) + " stars");

  std::vector<ReviewViewerRecord>& todays = reviewViewerRecord[day];
  const std::string who = Lower(chatMessageLab.username);
  // The same name on two platforms counts as two viewers; on one platform, Guest and GUEST count
  // as the same.
  for (const ReviewViewerRecord& earlier : todays)
    if (earlier.chatMessageLab.platform == chatMessageLab.platform && Lower(earlier.reviewerName) == who) {
      zeve::Log::Info("ImpressionRecordManager: " + chatMessageLab.username + " already reviewed day " +
                      std::to_string(day) + "; ignored");
      return false;
    }

  ReviewViewerRecord review;
  review.chatMessageLab = chatMessageLab;
  review.customerData = chatMessageLab.characterData;
  review.menuData = chatMessageLab.menuData;
  review.reviewPoint = stars;
  review.reviewDate = day;
  review.reviewerName = chatMessageLab.username;
  review.reviewMessage = CutUtf8(reviewMessage, kMaxViewerMessageBytes);
  if (review.reviewMessage.size() != reviewMessage.size())
    zeve::Log::Warning("ImpressionRecordManager: review of " + chatMessageLab.username + " cut to " +
                       std::to_string(kMaxViewerMessageBytes) + " bytes");
  review.timeStamp = CutUtf8(timeStamp, 64);
  todays.push_back(std::move(review));
  // Notes which café the reviews belong to, for the check in Load; outside a player slot the last
  // one noted stays.
  if (IsPlayerSlot(Save::SaveSystem::Slot)) viewerReviewSlot_ = Save::SaveSystem::Slot;
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->AddStarPoint(stars, true);
  RefreshReviewApp();
  RefreshPhoneMarks();
  return true;
}

// --- saving ---

void ImpressionRecordManager::NewGameInitData() {
  totalImpressionRecord.clear();
  reviewRecord.clear();
  // A new café starts without the last one's viewers and without its tip.
  reviewViewerRecord.clear();
  clickCustomerTip = 0;
}

void ImpressionRecordManager::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* save = Save::SaveSystem::Instance;
  if (!save) return;
  save->SaveData(TotalImpressionRecordKey(), totalImpressionRecord);
  save->SaveData(ReviewRecordKey(), reviewRecord);
}

void ImpressionRecordManager::Load() {
  Save::SaveSystem* save = Save::SaveSystem::Instance;
  if (!save) return;
  // Another player slot is another café: its viewers and its tip are not this one's. A visit
  // (not a player slot) keeps them for the return.
  if (IsPlayerSlot(Save::SaveSystem::Slot)) {
    // Viewer reviews live only in memory, so loading the slot they were given in keeps them, and
    // loading another player slot clears them.
    if (viewerReviewSlot_ != Save::SaveSystem::Slot) reviewViewerRecord.clear();
    // SetClickCustomerTip writes only when a step is reached, so without this the last café's tip
    // could survive into one with fewer style points.
    clickCustomerTip = 0;
  }
  save->LoadData(TotalImpressionRecordKey(), totalImpressionRecord);
  save->LoadData(ReviewRecordKey(), reviewRecord);
  SanitizeLoaded();
}

// The file is outside input: impossible means, stars and indices are mended and logged, reviews
// of assets the game no longer has (left empty by the reader) are dropped.
void ImpressionRecordManager::SanitizeLoaded() {
  int mended = 0;
  for (float& mean : totalImpressionRecord) {
    const float fixed = std::clamp(Finite(mean), 0.0f, 5.0f);
    if (fixed != mean || !std::isfinite(mean)) ++mended;
    mean = fixed;
  }
  const size_t keep = static_cast<size_t>(std::max(maxImpressionRecord, 1));
  if (totalImpressionRecord.size() > keep) {
    mended += static_cast<int>(totalImpressionRecord.size() - keep);
    // The newest means sit at the back, so the surplus is cut from the front: of ten with a limit
    // of 7, the first three go.
    totalImpressionRecord.erase(totalImpressionRecord.begin(),
                                totalImpressionRecord.end() - static_cast<std::ptrdiff_t>(keep));
  }

  int dropped = 0;
  for (auto it = reviewRecord.begin(); it != reviewRecord.end();) {
    if (it->first < 0) {
      dropped += static_cast<int>(it->second.size());
      it = reviewRecord.erase(it);
      continue;
    }
    std::vector<ReviewRecord>& reviews = it->second;
    const size_t before = reviews.size();
    std::erase_if(reviews, [](const ReviewRecord& r) { return !r.customerData.get() || !r.menuData.get(); });
    dropped += static_cast<int>(before - reviews.size());
    for (ReviewRecord& review : reviews) {
      const int stars = std::clamp(review.reviewPoint, 1, 5);
      const ReviewDataSO* data = reviewDataSO.get();
      const auto* list = data ? data->GetReviewTextList(stars) : nullptr;
      // Without a text list only a negative index can be told to be wrong; with one, an index past
      // its end is also reset to 0 below.
      const bool indexOk = review.reviewMessageIndex >= 0 &&
                           (!list || static_cast<size_t>(review.reviewMessageIndex) < list->size());
      if (stars != review.reviewPoint || !indexOk || review.reviewDate != it->first) ++mended;
      review.reviewPoint = stars;
      if (!indexOk) review.reviewMessageIndex = 0;
      review.reviewDate = it->first;
    }
    ++it;
  }
  // More days than the record keeps: only the newest window stays, as the end of a day leaves it.
  if (!reviewRecord.empty() && reviewRecord.size() > static_cast<size_t>(std::max(maxImpressionRecord, 0)) + 1) {
    // With newest day 12 and a limit of 7, days 5 to 12 stay, eight at most. Keys rise, so the
    // loop can stop at the first day inside the window.
    const int newest = reviewRecord.rbegin()->first;
    for (auto it = reviewRecord.begin(); it != reviewRecord.end() && it->first < newest - maxImpressionRecord;) {
      dropped += static_cast<int>(it->second.size());
      it = reviewRecord.erase(it);
    }
  }
  if (mended > 0 || dropped > 0)
    zeve::Log::Warning("ImpressionRecordManager: the saved reviews needed mending: " + std::to_string(mended) +
                       " values put in range, " + std::to_string(dropped) + " reviews dropped");
}
