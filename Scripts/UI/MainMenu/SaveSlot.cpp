/*
 * Shows one save slot as a card and acts on its clicks. SetHasSave stores the slot index and the
 * flags that choose the panel, while SetSaveSlotData only fills in the preview. ClickSlot and
 * DeleteSave read those flags later, so the card acts on what it was last told and does not check
 * the files itself. Loading another slot runs behind a transition when there is one.
 */
#include "Scripts/UI/MainMenu/SaveSlot.h"

#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "Scripts/Utilities/ShortDate.h"

ZEVE_REGISTER_COMPONENT(SaveSlot);

namespace {
constexpr int kSummer = 2;  // the season entry a preview shows

void Show(zeve::SceneRef<zeve::GameObject>& ref, const zeve::Component& owner, bool shown) {
  if (zeve::GameObject* go = ref.Get(owner)) go->SetActive(shown);
}

void SetText(zeve::SceneRef<zeve::Text>& ref, const zeve::Component& owner, const std::string& value) {
  if (zeve::Text* t = ref.Get(owner)) t->SetText(value);
}

// A null sprite hides the whole image object, so a picture from an earlier preview cannot stay up.
void SetPicture(zeve::SceneRef<zeve::Image>& ref, const zeve::Component& owner, const zeve::Sprite* sprite) {
  if (zeve::Image* image = ref.Get(owner)) {
    image->SetSprite(sprite);
    image->gameObject().SetActive(sprite != nullptr);
  }
}
}  // namespace

void SaveSlot::Start() {
  if (CustomButton* b = saveSlotButton.Get(*this)) clicked_ = b->onClick.Subscribe([this] { ClickSlot(); });
  if (CustomButton* b = deleteSaveSlotButton.Get(*this)) deleteClicked_ = b->onClick.Subscribe([this] { DeleteSave(); });
}

void SaveSlot::OnDestroy() {
  clicked_.Reset();
  deleteClicked_.Reset();
}

void SaveSlot::SetHasSave(int index, bool value, bool newerGame) {
  slotIndex = index;
  hasSave = value;
  // A playable save wins over the newer-game flag, so exactly one of the three panels is shown.
  isNewerGame = !value && newerGame;
  Show(newGamePanel, *this, !hasSave && !isNewerGame);
  Show(savePanel, *this, hasSave);
  Show(newerGamePanel, *this, isNewerGame);
  if (CustomButton* b = deleteSaveSlotButton.Get(*this)) b->gameObject().SetActive(hasSave);
}

std::string SaveSlot::DayText(const std::string& templ, int day) {
  static const std::string kMark = "[number]";
  std::string out = templ;
  const std::string number = std::to_string(day);
  // The search resumes behind the inserted number, so replaced text is not scanned again. With
  // "Day [number]" and 12 the mark is found at 4, the result is "Day 12" and the next search
  // starts at 6.
  for (size_t at = out.find(kMark); at != std::string::npos; at = out.find(kMark, at + number.size()))
    out.replace(at, kMark.size(), number);
  return out;
}

std::string SaveSlot::ShortDate(const zeve::DateTime& date, const std::string& format) {
  // A part that sscanf cannot read keeps its 1, so an unreadable date still gives a valid day.
  int y = 1, m = 1, d = 1;
  std::sscanf(date.ToString().c_str(), "%d-%d-%d", &y, &m, &d);
  return Utilities::ShortDate(y, m, d, format);
}

void SaveSlot::SetSaveSlotData(const SaveSlotData& data) {
  // A save names its location; one this game does not have shows the card's own paper.
  const BackgroundSprite* backdrop = nullptr;
  if (const LocationDataSO* location = data.locationData; location && location->dayBackgrounds.size() > kSummer)
    backdrop = &location->dayBackgrounds[kSummer];
  SetPicture(locationFront, *this, backdrop ? backdrop->frontSprite : nullptr);
  SetPicture(locationRear, *this, backdrop ? backdrop->rearSprite : nullptr);
  SetText(dateText, *this, ShortDate(data.lastExitDateTime, dateFormat.ToString()));
  SetText(zeveNameText, *this, data.restaurantName);
  SetText(starText, *this, std::to_string(data.starPoint));
  SetText(moneyText, *this, std::to_string(data.money));
  SetText(timeText, *this, DayText(timeTemplate.ToString(), data.currentDay));
}

void SaveSlot::DeleteSave() {
  ConfirmWindowUI* window = confirmWindowUI.Get(*this);
  // A window that is already open is left alone, so its question and its confirm action are not
  // swapped under the player.
  if (!window || !hasSave || window->IsOpen()) return;
  window->SetConfirmText(deleteQuestion.ToString());
  // The answer comes later, when the card may be gone: the index is copied, and a null Ref then
  // skips only the card's refresh, not the deletion.
  zeve::Ref<SaveSlot> self(this);
  const int index = slotIndex;
  window->AddListenerToOnClickConfirmButton([self, index] {
    if (Save::SaveSystem* saves = Save::SaveSystem::Instance) {
      saves->DeleteSaveSlot(index);
      // The café behind the title is the slot's own: it goes with it, and a new one stands there.
      if (index == Save::SaveSystem::Slot) saves->NewGame();
    }
    if (SaveSlot* slot = self.get()) slot->SetHasSave(index, false);
  });
  window->OpenWindow();
}

void SaveSlot::ClickSlot() {
  MainMenuUI* menu = MainMenuUI::Instance;
  if (!menu) return;
  // One slot choice at a time: a second click while the screen is covering would load twice.
  if (TransitionUI::Instance && TransitionUI::Instance->IsRunning()) return;
  // Tested before hasSave, because a newer game's slot has hasSave false as well and would
  // otherwise be treated as empty.
  if (isNewerGame) {
    if (ConfirmWindowUI* window = confirmWindowUI.Get(*this); window && !window->IsOpen()) {
      window->SetConfirmText(newerGameNotice.ToString());
      window->AddListenerToOnClickConfirmButton(nullptr);
      window->OpenWindow();
    }
    zeve::Log::Warning("[MainMenuUI]Slot " + std::to_string(slotIndex) + " was saved by a newer Zeve; it is left as it is");
    return;
  }
  if (!hasSave) {
    menu->PickEmptySlot(slotIndex);
    return;
  }
  // The current slot's café already stands behind the title, so it is continued without a load.
  if (slotIndex == Save::SaveSystem::Slot) {
    menu->Continue();
    if (UIPhone* phone = UIPhone::Instance) phone->SetBackground();
    return;
  }
  const int slot = slotIndex;
  // Captures only the slot number and looks the rest up when it runs, as a transition may call it
  // later. The restaurant is closed before the load replaces its state, and Continue and the
  // camera follow the load.
  auto load = [slot] {
    if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->CloseRestaurant(false);
    if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->LoadSaveSlot(slot);
    if (MainMenuUI* m = MainMenuUI::Instance) m->Continue();
    if (UIPhone* phone = UIPhone::Instance) phone->SetBackground();
    if (CameraController* camera = CameraController::Instance) camera->SetMiddlePosition();
  };
  if (TransitionUI* transition = TransitionUI::Instance)
    transition->StartTransition(load);
  else
    load();
}
