/*
 * Merges customers' and viewers' reviews from ImpressionRecordManager into one limited, sorted
 * list and draws it below a summary of all stored reviews. UpdateReviewRecordUI redraws the
 * summary, and the rows if the app is open; OpenUI goes through UpdateLocalize, which redraws the
 * count and the rows. UpdateRows fills a growing pool of row objects, row i showing entry i.
 * Figures may arrive later through a callback: ShowFigure notes the looks it asks for in loaded_,
 * and CloseUI or OnDestroy releases them. Entries point into the manager's lists, so they are
 * built anew for each redraw and not kept.
 */
#include "Scripts/UI/Phone/Review/ReviewUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/PhonePanelPlacement.h"

ZEVE_REGISTER_COMPONENT(ReviewRecordSlot);
ZEVE_REGISTER_COMPONENT(ReviewUI);

namespace {
// With no summary manager the day counts as 0, so DateLabel still gives a label.
int CurrentDay() {
  const auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance;
  return summary ? summary->currentDay : 0;
}

void Show(zeve::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

// An unset reference gives null, so the callers can skip an absent part. For the parts of a row,
// the row itself is the owner.
template <class T>
T* GetOn(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void ReviewUI::Awake() {
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[ReviewUI]The review app's template " + panelTemplate + " is missing: it has no panel");
  // Added after the panel is copied, since the switch may be part of it. OpenUI sets the switch
  // without notifying, so showing the stored choice does not save it again.
  if (zeve::Toggle* toggle = Get(viewerToggle)) toggle->onValueChanged.Add([this](bool on) { SetViewerToggle(on); });
}

void ReviewUI::OnDestroy() {
  // Looks still held (the game quits with the app open) are let go with it.
  for (auto& look : loaded_)
    look->UnloadAssetReference(this, nullptr);
  loaded_.clear();
}

void ReviewUI::OpenUI() {
  // Read first, because both the switch and the rows drawn below depend on isOnlyViewer.
  LoadViewer();
  // The switch shows the stored choice.
  if (zeve::Toggle* toggle = Get(viewerToggle)) toggle->SetIsOnWithoutNotify(isOnlyViewer);
  OpenApp();
  SetFullscreenPanelOffset();
  UpdateLocalize();
}

void ReviewUI::CloseUI() {
  isNotification = false;
  // Released with the same `this` that ShowFigure passed to LoadAssetReference.
  for (auto& look : loaded_)
    look->UnloadAssetReference(this, nullptr);
  loaded_.clear();
  // A load may still finish after closing. Its callback compares the row's characterData with the
  // character it was started for, so the null makes it stop instead of drawing a released look.
  for (auto& row : reviewRecordSlotList)
    if (ReviewRecordSlot* r = row.get()) r->characterData = nullptr;
  CloseApp();
}

void ReviewUI::LoadViewer() { DeviceStoreWraper::LoadBool(kOnlyViewerKey, isOnlyViewer); }
void ReviewUI::SaveViewer() const { DeviceStoreWraper::SaveBool(kOnlyViewerKey, isOnlyViewer); }

void ReviewUI::SetViewerToggle(bool value) {
  isOnlyViewer = value;
  SaveViewer();
  UpdateReviewRecordUI();
}

void ReviewUI::SetHideReviewViewerRecord(ReviewViewerRecord& record) {
  // Only marks the record: UpdateRows leaves it out, while RecordCount and UpdateSummary go on
  // counting it.
  record.isHide = true;
  UpdateReviewRecordUI();
}

void ReviewUI::HideViewerReviewAt(int day, size_t index, const std::string& reviewerName) {
  ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
  if (!impressions) return;
  // The place alone does not prove that this is still the review the row showed, as the day's list
  // may have changed since. The name must match too, otherwise nothing is hidden.
  auto it = impressions->reviewViewerRecord.find(day);
  if (it == impressions->reviewViewerRecord.end() || index >= it->second.size() ||
      it->second[index].reviewerName != reviewerName)
    return;  // the day was dropped meanwhile
  SetHideReviewViewerRecord(it->second[index]);
}

std::string ReviewUI::TimeStampKey(const std::string& t) {
  // "yyyy-MM-dd HH:mm:ss": in that fixed form the text itself sorts in time order.
  static constexpr const char* kShape = "dddd-dd-dd dd:dd:dd";
  // Text of another length or shape yields an empty key, which compares lowest and so sorts last
  // among a day's viewer reviews. Only the shape is checked, not the ranges of the numbers.
  if (t.size() != 19) return {};
  for (size_t i = 0; i < t.size(); ++i) {
    const bool digit = t[i] >= '0' && t[i] <= '9';
    if (kShape[i] == 'd' ? !digit : t[i] != kShape[i]) return {};
  }
  return t;
}

size_t ReviewUI::RecordCount() const {
  const ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
  if (!impressions) return 0;
  // Includes hidden viewer reviews and those beyond the slot limits, so the number may exceed the
  // rows shown.
  size_t n = 0;
  for (const auto& [day, list] : impressions->reviewRecord) n += list.size();
  for (const auto& [day, list] : impressions->reviewViewerRecord) n += list.size();
  return n;
}

std::vector<ReviewListEntry> ReviewUI::MergedList() {
  std::vector<ReviewListEntry> customers, viewers;
  ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
  if (!impressions) return {};
  for (const auto& [day, list] : impressions->reviewRecord)
    for (const ReviewRecord& r : list) customers.push_back({&r, &r, nullptr, r.reviewDate, day, 0});
  // The day and the place i are kept so that the remove button can find the review again. A viewer
  // review from day 4 gets placeDate 5 and stands with the customer reviews dated 5.
  for (auto& [day, list] : impressions->reviewViewerRecord)
    for (size_t i = 0; i < list.size(); ++i)
      viewers.push_back({&list[i], nullptr, &list[i], list[i].reviewDate + 1, day, i});
  // Each kind is sorted by itself first, so the cuts below keep that kind's newest days, and many
  // viewer reviews cannot push the customers out.
  auto newestFirst = [](const ReviewListEntry& a, const ReviewListEntry& b) { return a.placeDate > b.placeDate; };
  std::stable_sort(customers.begin(), customers.end(), newestFirst);
  std::stable_sort(viewers.begin(), viewers.end(), newestFirst);
  // std::max turns a negative limit into 0, which the cast to size_t would otherwise make huge.
  // std::min keeps resize from growing the list with empty entries whose record is null.
  customers.resize(std::min(customers.size(), static_cast<size_t>(std::max(slotLimit, 0))));
  viewers.resize(std::min(viewers.size(), static_cast<size_t>(std::max(slotViewerLimit, 0))));
  std::vector<ReviewListEntry> list = std::move(viewers);
  list.insert(list.end(), customers.begin(), customers.end());
  // Orders by day, then viewers before customers, then the later stamp first. Two customers of one
  // day compare as equal, and the stable sort leaves them in their earlier order.
  std::stable_sort(list.begin(), list.end(), [](const ReviewListEntry& a, const ReviewListEntry& b) {
    if (a.placeDate != b.placeDate) return a.placeDate > b.placeDate;
    if ((a.viewer != nullptr) != (b.viewer != nullptr)) return a.viewer != nullptr;
    if (a.viewer) return TimeStampKey(a.viewer->timeStamp) > TimeStampKey(b.viewer->timeStamp);
    return false;
  });
  return list;
}

void ReviewUI::UpdateCount(size_t n) {
  zeve::Text* count = Get(reviewAmountText);
  if (!count) return;
  std::string word = reviewAmountString.ToString();
  // The word brings its own spacing here: 12 and " reviews" give "12 reviews".
  if (n > 0) {
    count->SetText(std::to_string(n) + word);
    return;
  }
  // "0", a space, the word: a word that brings its own space does not get a second one.
  word.erase(0, word.find_first_not_of(' ') == std::string::npos ? word.size() : word.find_first_not_of(' '));
  count->SetText("0 " + word);
}

void ReviewUI::UpdateSummary() {
  const ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
  const size_t n = RecordCount();
  int sum = 0;
  int perScore[5] = {0, 0, 0, 0, 0};
  if (impressions) {
    auto add = [&](const ReviewRecordBase& r) {
      sum += r.reviewPoint;
      // A score outside 1 to 5 still enters the sum and the count but belongs to no bar; the test
      // also guards the array index.
      if (r.reviewPoint >= 1 && r.reviewPoint <= 5) ++perScore[r.reviewPoint - 1];
    };
    for (const auto& [day, list] : impressions->reviewRecord)
      for (const ReviewRecord& r : list) add(r);
    for (const auto& [day, list] : impressions->reviewViewerRecord)
      for (const ReviewViewerRecord& r : list) add(r);
  }
  // Scores 5, 4 and 4 give 13 / 3 = 4.33: the text reads "4.3", four stars are full, and the bars
  // of 4 and 5 fill to about 0.67 and 0.33. No reviews give 0 without a division.
  const double average = n == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(n);
  char score[32];
  std::snprintf(score, sizeof score, "%.1f", average);
  if (zeve::Text* t = Get(reviewScoreText)) t->SetText(score);
  // Rounded down, so an average of 3.9 lights three stars.
  const int full = static_cast<int>(std::floor(average));
  for (size_t i = 0; i < starImageList.size(); ++i)
    if (zeve::Image* star = Get(starImageList[i])) star->SetSprite(static_cast<int>(i) < full ? fullStar : blankStar);
  UpdateCount(n);
  // Bar k shows score k + 1; the bound of 5 keeps a longer list of images inside perScore.
  for (size_t k = 0; k < reviewAmountImageList.size() && k < 5; ++k)
    if (zeve::Image* bar = Get(reviewAmountImageList[k]))
      bar->SetFillAmount(n == 0 ? 0.0f : static_cast<float>(perScore[k]) / static_cast<float>(n));
}

void ReviewUI::UpdateRows() {
  std::vector<ReviewListEntry> list = MergedList();
  // Hidden reviews go out after MergedList has applied its limits, so they still take up places
  // within slotViewerLimit.
  list.erase(std::remove_if(list.begin(), list.end(), [](const ReviewListEntry& e) { return e.viewer && e.viewer->isHide; }),
             list.end());
  // Creation may stop early when the template fails. The loop below runs over the rows that exist,
  // so surplus entries are simply not drawn.
  if (list.size() > reviewRecordSlotList.size())
    CreateReviewRecordSlot(static_cast<int>(list.size() - reviewRecordSlotList.size()));
  for (size_t i = 0; i < reviewRecordSlotList.size(); ++i) {
    ReviewRecordSlot* row = reviewRecordSlotList[i].get();
    if (!row) continue;
    // Customer entries keep their places in the list and only their rows are switched off, so row
    // i still matches entry i. Rows past the end of the list stay in the pool for later use.
    if (i >= list.size() || (isOnlyViewer && list[i].customer)) {
      Show(row, false);
      continue;
    }
    SetReviewRecordSlot(*row, list[i]);
    Show(row, true);
  }
}

void ReviewUI::UpdateReviewRecordUI() {
  UpdateSummary();
  // Rows can wait while the app is closed, since OpenUI redraws them; filling them now would also
  // ask for figures that nobody sees.
  if (!IsClose()) UpdateRows();
}

void ReviewUI::UpdateLocalize() {
  UpdateCount(RecordCount());
  UpdateRows();
}

void ReviewUI::CreateReviewRecordSlot(int amount) {
  zeve::GameObject* parent = Get(container);
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* copy = parent && !rowTemplate.empty() ? zeve::UITemplate::Instantiate(rowTemplate, parent) : nullptr;
    ReviewRecordSlot* row = copy ? copy->GetComponent<ReviewRecordSlot>() : nullptr;
    if (!row) {
      // Further copies of the same template would fail alike, so the batch ends here. The next
      // redraw tries again, but the message is logged once.
      WarnOnce("row:" + rowTemplate);
      return;
    }
    // Stays inactive until UpdateRows has filled it.
    copy->SetActive(false);
    reviewRecordSlotList.push_back(row);
  }
}

std::string ReviewUI::DateLabel(int placeDate) const {
  // On day 7 a review placed under 8 gives 0 and reads as today, one under 7 gives 1 and reads as
  // yesterday, and one under 5 gives 3 days ago.
  const int ago = CurrentDay() - placeDate + 1;
  if (ago <= 0) return todayString.ToString();
  if (ago == 1) return yesterdayString.ToString();
  std::string text = daysAgoString.ToString();
  const std::string number = std::to_string(ago);
  // Replaces each placeholder, which is 5 characters long; the search resumes after the inserted
  // number.
  for (size_t at = text.find("{[x]}"); at != std::string::npos; at = text.find("{[x]}", at + number.size()))
    text.replace(at, 5, number);
  return text;
}

void ReviewUI::WarnOnce(const std::string& what) {
  // Each redraw would otherwise repeat the message. warned_ is not cleared on closing, so a text
  // is logged once in the life of this object. The "row:" prefix selects the error, and substr(4)
  // cuts it off.
  if (!warned_.insert(what).second) return;
  if (what.rfind("row:", 0) == 0)
    zeve::Log::Error("[ReviewUI]The row template " + what.substr(4) + " gives no review row: the list stops here");
  else
    zeve::Log::Warning("[ReviewUI]A review names " + what + ", which the catalogue does not hold: its row shows no picture of it");
}

void ReviewUI::ShowFigure(ReviewRecordSlot& row, CharacterDataSO* character) {
  // Set before the load starts, since the callback checks it to see whether the row still shows
  // this character.
  row.characterData = character;
  if (!character) return;
  // A lambda, so that the sprite set is asked for only when the look is loaded: at once below, or
  // later in the callback.
  auto sprite = [character]() -> const zeve::Sprite* {
    const zeve::SpriteLibrary* library = character->spriteSetAsset();
    return library ? library->GetSprite("Idle", "0") : nullptr;
  };
  if (character->CheckAssetReference()) {
    if (zeve::Image* image = GetOn(row.customerImage, row)) image->SetSprite(sprite());
    return;
  }
  // One entry per character, so several rows with the same customer lead to one release on
  // closing.
  if (std::none_of(loaded_.begin(), loaded_.end(), [character](const CharacterDataSO* c) { return c == character; }))
    loaded_.push_back(character);
  // Held as a Ref and not as a plain pointer, because the row may be gone by the time the load
  // finishes; the callback tests for null.
  zeve::Ref<ReviewRecordSlot> rowRef = &row;
  character->LoadAssetReference(this, [rowRef, character, sprite](bool success) {
    ReviewRecordSlot* r = rowRef.get();
    // The row may show someone else by now.
    if (!success || !r || r->characterData != character) return;
    if (zeve::Image* image = GetOn(r->customerImage, *r)) image->SetSprite(sprite());
  });
}

void ReviewUI::SetReviewRecordSlot(ReviewRecordSlot& row, const ReviewListEntry& entry) {
  const ReviewRecordBase& record = *entry.record;
  MenuData* dish = record.menuData.get();
  // A review that names no dish passes quietly; a name that resolves to nothing is reported.
  if (!dish && !record.menuData.name().empty()) WarnOnce("the dish " + record.menuData.name());
  const MenuManager* menus = MenuManager::Instance;
  const MenuCollection* catalogue = menus ? menus->menuForSell.get() : nullptr;
  // Without a dish or a catalogue the plate is cleared, so a reused row does not keep the plate of
  // its last review.
  if (zeve::Image* plate = GetOn(row.bigFoodBackgroundImage, row))
    plate->SetSprite(dish && catalogue ? catalogue->GetBigFoodBackground(dish->backgroundSize) : nullptr);
  if (zeve::Image* food = GetOn(row.bigFoodImage, row)) food->SetSprite(dish ? dish->bigFoodSprite : nullptr);
  if (zeve::Text* date = GetOn(row.dateText, row)) date->SetText(DateLabel(entry.placeDate));

  CharacterDataSO* character = record.customerData.get();
  if (!character && !record.customerData.name().empty()) WarnOnce("the character " + record.customerData.name());
  zeve::Text* name = GetOn(row.customerNameText, row);
  zeve::Text* words = GetOn(row.reviewText, row);
  CustomButton* remove = GetOn(row.removeButton, row);
  if (entry.customer) {
    if (name) {
      // Set on each fill, because the same row may last have shown a viewer's review with markup
      // off.
      name->SetRichText(true);
      name->SetText(character ? character->customerName.ToString() : std::string());
    }
    if (words) {
      words->SetRichText(true);
      const ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
      words->SetText(impressions ? impressions->GetReviewTextFromReviewPoint(entry.customer->reviewPoint,
                                                                             entry.customer->reviewMessageIndex)
                                        .ToString()
                                 : std::string());
    }
    if (zeve::Image* bg = GetOn(row.backgroundImage, row)) bg->SetSprite(customerBackgroundSprite);
    Show(remove, false);
  } else {
    // A viewer's own words are shown as typed: no markup from chat.
    if (name) {
      name->SetRichText(false);
      name->SetText(entry.viewer->reviewerName);
    }
    if (words) {
      words->SetRichText(false);
      words->SetText(entry.viewer->reviewMessage);
    }
    if (zeve::Image* bg = GetOn(row.backgroundImage, row)) bg->SetSprite(viewerBackgroundSprite);
    if (remove) {
      // Rows are reused, so handlers from earlier fills must go; otherwise one press would try to
      // hide those reviews as well.
      remove->onClick.Clear();
      // Kept by place, not by address: a later review may move the day's list.
      remove->onClick.Add([this, day = entry.day, index = entry.index, who = entry.viewer->reviewerName] {
        HideViewerReviewAt(day, index, who);
      });
      Show(remove, true);
    }
  }
  // Picked at random on each fill, so a row's backdrop can change on a redraw. An empty list
  // leaves the backdrop as it is.
  if (zeve::Image* backdrop = GetOn(row.customerBackgroundImage, row); backdrop && !customerBackgroundList.empty())
    backdrop->SetSprite(customerBackgroundList[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(customerBackgroundList.size())))]);
  ShowFigure(row, character);
  // A reviewPoint of 3 fills images 0, 1 and 2 and blanks the rest.
  for (size_t i = 0; i < row.starImageList.size(); ++i)
    if (zeve::Image* star = GetOn(row.starImageList[i], row))
      star->SetSprite(static_cast<int>(i) < record.reviewPoint ? fullStar : blankStar);
}

void ReviewUI::SetFullscreenPanelOffset() {
  // The two original positions are members, so their values carry over from one opening to the
  // next.
  UI::PlacePanelInPhoneLayout(*this, panelRect, background, originalPanelPosition, leftUIPanels,
                              originalLeftUIPanelPosition);
}
