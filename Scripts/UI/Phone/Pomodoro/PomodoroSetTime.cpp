// The focus timer's set-time panel: the plain duration, the cycle's three stages, the alarm.
#include "Scripts/UI/Phone/Pomodoro/PomodoroSetTime.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Audio/SoundEnums.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(PomodoroSoundButton);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetActive(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Pads to two digits and cuts nothing: 7 gives 07, 100 stays 100. The buffer holds the longest
// long long with its sign.
std::string TwoDigits(long long v) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", v);
  return text;
}
constexpr PomodoroStage kStages[] = {PomodoroStage::Focus, PomodoroStage::Rest, PomodoroStage::LongRest};
}  // namespace

// ---- one alarm row ----

void PomodoroSoundButton::Start() {
  if (CustomButton* b = Get(button, *this)) click_ = b->onClick.Subscribe([this] { ClickSelectSound(); });
}

// selectThis is what ConfirmSetSound reads; the mark just shows it, so the two are changed
// together here.
void PomodoroSoundButton::SetMark(bool marked) {
  selectThis = marked;
  SetActive(Get(markImageObject, *this), marked);
}

// The index goes straight into the names table, so the caller has to keep it in range.
// SetSettingSoundPage passes 0 up to its count less one.
void PomodoroSoundButton::SetSound(int index, bool marked) {
  soundIndex = index;
  if (zeve::Text* label = Get(soundNameText, *this))
    label->SetTerm(std::string("Pomodoro/") + SoundEnumTraits<SoundPomodoro>::names[index]);
  SetMark(marked);
}

// Plays the alarm and moves the mark; the choice is stored later, by ConfirmSetSound. Without an
// owner there is no list to clear, so the click does nothing.
void PomodoroSoundButton::ClickSelectSound() {
  PomodoroUI* owner = Get(pomodoroUI, *this);
  if (!owner) return;
  owner->PreviewSound(soundIndex);
  for (auto& ref : owner->soundButtonList)
    if (PomodoroSoundButton* row = Get(ref, *owner)) row->SetMark(false);
  SetMark(true);
}

// ---- fields ----

int PomodoroUI::ReadField(const std::string& text) {
  // Only an optional sign and ASCII digits that fit an int count; pasted words, full-width digits
  // and thirty-digit numbers read 0.
  size_t i = 0;
  bool negative = false;
  // The sign is taken off here, so a second one counts as a bad character: +5 reads 5, --5 reads
  // 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Tested at each digit, so value is at most 2147483647 before the next multiplication and
    // cannot overflow a long long. The test ignores the sign, so -2147483648 reads 0 as well.
    if (value > std::numeric_limits<int>::max()) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

// Hours run from 0 to 99, minutes and seconds from 0 to 59. A value past the top becomes 0 and one
// below zero becomes the top, whatever the distance: for minutes 60 and 75 give 0, -1 and -5 give
// 59. Nothing carries over into the next unit.
int PomodoroUI::WrapField(int unit, int value) {
  const int top = unit == 0 ? 100 : 60;
  if (value >= top) return 0;
  if (value < 0) return top - 1;
  return value;
}

void PomodoroUI::FillFields(zeve::InputField* h, zeve::InputField* m, zeve::InputField* s, float seconds) {
  // The small addition lifts a float that fell just short of a whole second, such as 59.9996, to
  // 60 before the fraction is cut. Zero and negative durations fill 00 in all three fields.
  const long long whole = seconds > 0 ? static_cast<long long>(seconds + 0.0005f) : 0;
  // Set without notification, so filling in is not taken for an edit. 3725 seconds give 01, 02 and
  // 05.
  if (h) h->SetTextWithoutNotify(TwoDigits(whole / 3600));
  if (m) m->SetTextWithoutNotify(TwoDigits(whole / 60 % 60));
  if (s) s->SetTextWithoutNotify(TwoDigits(whole % 60));
}

namespace {
// Reads the tab's three fields, steps and wraps the one concerned, writes it back; the total.
float ApplyFields(zeve::InputField* fields[3], int unit, int step, int results[3]) {
  for (int k = 0; k < 3; ++k) results[k] = fields[k] ? PomodoroUI::ReadField(fields[k]->text()) : 0;
  // A unit of -1 steps nothing: the fields are just read and totalled.
  if (unit >= 0 && unit < 3) {
    // The step is added to what the field reads now, then wrapped and written back. With minutes
    // at 59 a step of 1 writes 00 and leaves the hours alone; a typed 75 with step 0 also becomes
    // 00.
    results[unit] = PomodoroUI::WrapField(unit, results[unit] + step);
    if (fields[unit]) fields[unit]->SetTextWithoutNotify(TwoDigits(results[unit]));
  }
  // Fields not concerned are read as they stand but count only within their range.
  for (int k = 0; k < 3; ++k)
    if (k != unit) results[k] = std::clamp(results[k], 0, k == 0 ? 99 : 59);
  // The largest total is 99 * 3600 + 59 * 60 + 59 = 359999, which an int holds and a float
  // represents exactly.
  return static_cast<float>(results[0] * 3600 + results[1] * 60 + results[2]);
}
}  // namespace

void PomodoroUI::UpdateTimerConfirm() {
  if (CustomButton* b = Get(confirmButton, *this)) b->SetInteractable(setTimeDuration > 0);
}

void PomodoroUI::UpdatePomodoroConfirm() {
  if (CustomButton* b = Get(confirmPomodoroButton, *this))
    b->SetInteractable(setPomodoroDuration > 0 && setShortRestDuration > 0 && setLongRestDuration > 0);
}

// Units are 0 for hours, 1 for minutes and 2 for seconds. Step buttons pass a signed amount, the
// end of an edit passes 0 to bring the typed value into range, and -1 as unit just re-reads the
// fields. The total, the star count and the confirm button all follow from one call.
void PomodoroUI::ApplyTimerField(int unit, int step) {
  zeve::InputField* fields[3] = {Get(hourInputField, *this), Get(minuteInputField, *this), Get(secondInputField, *this)};
  int r[3];
  setTimeDuration = ApplyFields(fields, unit, step, r);
  setTimeHourResult = r[0], setTimeMinuteResult = r[1], setTimeSecondResult = r[2];
  // Stars are rounded down: with a ratio of 300, 1499 seconds give 4 and 1500 give 5. A ratio of
  // zero or less gives 0 and avoids the division.
  if (zeve::Text* t = Get(rewardSetTimeText, *this))
    t->SetText(std::to_string(rewardStarRatio > 0 ? static_cast<int>(setTimeDuration / rewardStarRatio) : 0));
  UpdateTimerConfirm();
}

void PomodoroUI::ApplyPomodoroField(int unit, int step) {
  zeve::InputField* fields[3] = {Get(hourPomodoroInputField, *this), Get(minutePomodoroInputField, *this),
                                 Get(secondPomodoroInputField, *this)};
  int r[3];
  // EditedDuration returns a reference, so the total lands in the selected stage's variable.
  // selectedStage therefore has to be right before a step or an edit arrives, which SelectStage
  // sees to.
  EditedDuration(selectedStage) = ApplyFields(fields, unit, step, r);
  if (step != 0)
    zeve::Log::Info("[PomodoroUI]Stage " + std::to_string(static_cast<int>(selectedStage)) + " set to " +
                    TimeText(EditedDuration(selectedStage)));
  // The plain timer's tab writes the same three results, so they hold the numbers of the latest
  // edit on either.
  setTimeHourResult = r[0], setTimeMinuteResult = r[1], setTimeSecondResult = r[2];
  DrawStageSetting(selectedStage);
  UpdatePomodoroConfirm();
}

void PomodoroUI::AddHour(int amount) { ApplyTimerField(0, amount); }
void PomodoroUI::AddMinute(int amount) { ApplyTimerField(1, amount); }
void PomodoroUI::AddSecond(int amount) { ApplyTimerField(2, amount); }

// Hands out the working copy, not the stored setting. Focus leaves the switch and shares the final
// return, which also covers a value outside the enum.
float& PomodoroUI::EditedDuration(PomodoroStage stage) {
  switch (stage) {
    case PomodoroStage::Rest: return setShortRestDuration;
    case PomodoroStage::LongRest: return setLongRestDuration;
    case PomodoroStage::Focus: break;
  }
  return setPomodoroDuration;
}

PomodoroPageSetting& PomodoroUI::StageSetting(PomodoroStage stage) {
  switch (stage) {
    case PomodoroStage::Rest: return shortRestPageSetting;
    case PomodoroStage::LongRest: return longRestPageSetting;
    case PomodoroStage::Focus: break;
  }
  return pomodoroPageSetting;
}

void PomodoroUI::DrawStageSetting(PomodoroStage stage) {
  PomodoroPageSetting& s = StageSetting(stage);
  const float seconds = EditedDuration(stage);
  if (zeve::Text* t = Get(s.durationText, *this)) t->SetText(TimeText(seconds));
  if (zeve::Text* t = Get(s.rewardStarText, *this))
    t->SetText(std::to_string(rewardStarRatio > 0 ? static_cast<int>(seconds / rewardStarRatio) : 0));
}

void PomodoroUI::FieldFocus(bool focused) {
  // Remembered so that ForceCloseSetTimePanel can give the player's controls back when the panel
  // goes while a field still has focus.
  fieldFocused_ = focused;
  if (Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(!focused);
}

// ---- binding ----

void PomodoroUI::HoverTab(zeve::SceneRef<CustomButton>& ref, const zeve::LocalizedString& text) {
  CustomButton* b = Get(ref, *this);
  if (UIPhone* phone = UIPhone::Instance; phone && b) phone->HoldTypeButton(text.ToString(), &b->rectTransform(), hoverOffset);
}

void PomodoroUI::HoldTimerButton() { HoverTab(timerPageButton, timerString); }
void PomodoroUI::HoldPomodoroButton() { HoverTab(pomodoroPageButton, pomodoroString); }
void PomodoroUI::HoldSettingButton() { HoverTab(settingPageButton, settingString); }
void PomodoroUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}

void PomodoroUI::BindSetTimePanel() {
  // OpenSetTimePanel comes here at each opening. Added twice, a step button would move its field
  // by double the amount.
  if (panelBound_) return;
  panelBound_ = true;
  auto click = [this](zeve::SceneRef<CustomButton>& ref, auto fn) {
    if (CustomButton* b = Get(ref, *this)) b->onClick.Add(fn);
  };
  click(timerPageButton, [this] { OpenTimerPage(); });
  click(pomodoroPageButton, [this] { OpenPomodoroPage(); });
  click(settingPageButton, [this] { OpenSettingPage(); });
  click(closeSetTimeButton, [this] { CloseSetTimePanel(); });
  click(confirmButton, [this] { ConfirmSetTime(); });
  click(confirmPomodoroButton, [this] { ConfirmSetPomodoroTime(); });
  click(resetPomodoroButton, [this] { ResetToDefaultPomodoro(); });
  click(confirmSoundButton, [this] { ConfirmSetSound(); });
  click(pomodoroPageSetting.modeButton, [this] { ClickPomodoroMode(); });
  click(shortRestPageSetting.modeButton, [this] { ClickShortRestMode(); });
  click(longRestPageSetting.modeButton, [this] { ClickLongRestMode(); });
  auto hover = [this](zeve::SceneRef<CustomButton>& ref, auto enter) {
    if (CustomButton* b = Get(ref, *this)) {
      b->onPointerEnter.Add(enter);
      b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
    }
  };
  hover(timerPageButton, [this] { HoldTimerButton(); });
  hover(pomodoroPageButton, [this] { HoldPomodoroButton(); });
  hover(settingPageButton, [this] { HoldSettingButton(); });
  for (PomodoroTimerStep& step : timerStepButtons)
    if (CustomButton* b = Get(step.button, *this)) {
      // Copied out of the list entry, so the handler keeps its own numbers and holds no reference
      // into timerStepButtons.
      const int unit = step.unit, amount = step.amount;
      b->onClick.Add([this, unit, amount] { ApplyTimerField(unit, amount); });
    }
}

void PomodoroUI::BindFields() {
  // Run at each opening; the earlier subscriptions are dropped first so an edit is handled once.
  fieldBindings_.clear();
  zeve::InputField* timerFields[3] = {Get(hourInputField, *this), Get(minuteInputField, *this), Get(secondInputField, *this)};
  for (int k = 0; k < 3; ++k)
    if (zeve::InputField* f = timerFields[k]) {
      fieldBindings_.push_back(f->onFocus.Subscribe([this] { FieldFocus(true); }));
      fieldBindings_.push_back(f->onEndEdit.Subscribe([this, k](const std::string&) {
        ApplyTimerField(k, 0);
        FieldFocus(false);
      }));
    }
  // The cycle's fields get just their focus handler here. What the end of an edit does is bound in
  // SelectStage, along with the stage's hold buttons.
  for (zeve::SceneRef<zeve::InputField>* ref : {&hourPomodoroInputField, &minutePomodoroInputField, &secondPomodoroInputField})
    if (zeve::InputField* f = Get(*ref, *this)) fieldBindings_.push_back(f->onFocus.Subscribe([this] { FieldFocus(true); }));
}

// Clears the hold state on all six buttons. SelectStage and both closing paths call it, so a
// button still pressed at that moment does not go on stepping.
void PomodoroUI::StopHeldSteps() {
  for (zeve::SceneRef<LongClickButton>* ref :
       {&upHourPomodoroLongClickButton, &downHourPomodoroLongClickButton, &upMinutePomodoroLongClickButton,
        &downMinutePomodoroLongClickButton, &upSecondPomodoroLongClickButton, &downSecondPomodoroLongClickButton})
    if (LongClickButton* b = Get(*ref, *this)) {
      b->isClick = false;
      b->isFirstTime = true;  // its release steps nothing more
      b->holdTimer = 0;
    }
}

// Points the one shared set of fields and hold buttons at a stage. Held steps stop and the earlier
// bindings go before selectedStage changes, so no leftover step is written to the new stage.
void PomodoroUI::SelectStage(PomodoroStage stage) {
  StopHeldSteps();
  stageBindings_.clear();  // the earlier stage's field and hold bindings go first
  selectedStage = stage;
  for (PomodoroStage s : kStages)
    if (CustomButton* b = Get(StageSetting(s).modeButton, *this)) b->SetInteractable(s != stage);
  PomodoroPageSetting& chosen = StageSetting(stage);
  struct Step {
    zeve::SceneRef<CustomButton>* button;
    zeve::SceneRef<LongClickButton>* hold;
    zeve::SceneRef<zeve::Image>* image;
    int unit, amount;
  } steps[] = {{&upHourPomodoroButton, &upHourPomodoroLongClickButton, &upHourPomodoroLongImage, 0, 1},
               {&downHourPomodoroButton, &downHourPomodoroLongClickButton, &downHourPomodoroLongImage, 0, -1},
               {&upMinutePomodoroButton, &upMinutePomodoroLongClickButton, &upMinutePomodoroLongImage, 1, 1},
               {&downMinutePomodoroButton, &downMinutePomodoroLongClickButton, &downMinutePomodoroLongImage, 1, -1},
               {&upSecondPomodoroButton, &upSecondPomodoroLongClickButton, &upSecondPomodoroLongImage, 2, 1},
               {&downSecondPomodoroButton, &downSecondPomodoroLongClickButton, &downSecondPomodoroLongImage, 2, -1}};
  for (const Step& st : steps) {
    const zeve::SpriteState& look = st.amount > 0 ? chosen.upButtonSpriteState : chosen.downButtonSpriteState;
    if (CustomButton* b = Get(*st.button, *this)) b->spriteState = look;
    if (zeve::Image* img = Get(*st.image, *this); img && look.selectedSprite) img->SetSprite(look.selectedSprite);
    if (LongClickButton* hold = Get(*st.hold, *this)) {
      // The steps array is gone when this method returns, so the handler takes copies.
      const int unit = st.unit, amount = st.amount;
      stageBindings_.push_back(hold->onLongClick.Subscribe([this, unit, amount] { ApplyPomodoroField(unit, amount); }));
    }
  }
  zeve::InputField* fields[3] = {Get(hourPomodoroInputField, *this), Get(minutePomodoroInputField, *this),
                                 Get(secondPomodoroInputField, *this)};
  // Filled from the duration held for this stage, so edits made to it survive a switch to another
  // stage and back.
  FillFields(fields[0], fields[1], fields[2], EditedDuration(stage));
  for (int k = 0; k < 3; ++k)
    if (zeve::InputField* f = fields[k])
      stageBindings_.push_back(f->onEndEdit.Subscribe([this, k](const std::string&) {
        ApplyPomodoroField(k, 0);
        FieldFocus(false);
      }));
}

void PomodoroUI::ClickPomodoroMode() { SelectStage(PomodoroStage::Focus); }
void PomodoroUI::ClickShortRestMode() { SelectStage(PomodoroStage::Rest); }
void PomodoroUI::ClickLongRestMode() { SelectStage(PomodoroStage::LongRest); }

// ---- pages ----

void PomodoroUI::ShowPage(int page) {
  zeve::Log::Info("[PomodoroUI]Page " + std::to_string(page));
  SetActive(Get(timerPage, *this), page == 0);
  SetActive(Get(pomodoroPage, *this), page == 1);
  SetActive(Get(settingPage, *this), page == 2);
  const zeve::Sprite* sprites[3] = {timerBackgroundSprite, pomodoroBackgroundSprite, settingBackgroundSprite};
  // The page has to be 0, 1 or 2: it indexes the array without a test. With no sprite for the page
  // the old background stays.
  if (zeve::Image* bg = Get(setTimeBackground, *this); bg && sprites[page]) bg->SetSprite(sprites[page]);
  zeve::SceneRef<CustomButton>* tabs[3] = {&timerPageButton, &pomodoroPageButton, &settingPageButton};
  for (int k = 0; k < 3; ++k)
    if (CustomButton* b = Get(*tabs[k], *this)) b->SetInteractable(k != page);
}

void PomodoroUI::OpenTimerPage() { ShowPage(0); }

void PomodoroUI::OpenPomodoroPage() {
  ShowPage(1);
  ClickPomodoroMode();
}

void PomodoroUI::OpenSettingPage() {
  ShowPage(2);
  // Rebuilding the list puts the mark back on the stored alarm, so a choice left unconfirmed is
  // forgotten.
  SetSettingSoundPage();
}

// ---- opening and closing ----

bool PomodoroUI::IsSetTimePanelShown() {
  zeve::RectTransform* panel = Get(setTimePanel, *this);
  return panel && panel->gameObject().activeSelf();
}

void PomodoroUI::OpenSetTimePanel() {
  if (isFade) return;
  BindSetTimePanel();
  zeve::RectTransform* panel = Get(setTimePanel, *this);
  if (!panel) {
    zeve::Log::Warning("[PomodoroUI]OpenSetTimePanel: this timer has no set-time panel");
    return;
  }
  // Scaled to nothing before it is activated below, so the panel does not flash at full size.
  panel->transform().localScale = {0, 0, 1};
  BindFields();
  // The stored durations are copied into working variables and edited there; the two confirm
  // methods write them back, so closing without confirming leaves them as they were.
  const PomodoroData& d = Data();
  setTimeDuration = d.defaultTime;
  FillFields(Get(hourInputField, *this), Get(minuteInputField, *this), Get(secondInputField, *this), setTimeDuration);
  ApplyTimerField(-1, 0);
  setPomodoroDuration = d.defaultFocusTime;
  setShortRestDuration = d.defaultRestTime;
  setLongRestDuration = d.defaultLongRestTime;
  for (PomodoroStage s : kStages) DrawStageSetting(s);
  UpdatePomodoroConfirm();
  if (d.isPomodoro)
    OpenPomodoroPage();
  else
    OpenTimerPage();
  SetActive(Get(backgroundPanel, *this), true);
  panel->gameObject().SetActive(true);
  if (CustomButton* b = Get(setTimeButton, *this)) b->SetInteractable(false);
  isFade = true;
  zeve::Log::Info("[PomodoroUI]The set-time panel opens on " + TimeText(d.defaultTime) + ", " +
                  TimeText(d.defaultFocusTime) + " " + TimeText(d.defaultRestTime) + " " + TimeText(d.defaultLongRestTime) +
                  (d.isPomodoro ? " (cycle)" : " (plain)") + ", alarm " + std::to_string(d.alarmIndex));
  zeve::Ref<zeve::RectTransform> target(panel);
  fade_ = zeve::Tween::Custom([] {},
                              [target](float t) {
                                if (zeve::RectTransform* p = target.get()) p->transform().localScale = {t, t, 1};
                              },
                              fadeDuration, panel)
              .SetUpdate(true)
              .OnComplete([this] { isFade = false; });
}

// Shrinks the panel and leaves the clearing up to ForceCloseSetTimePanel, which runs when the fade
// ends.
void PomodoroUI::CloseSetTimePanel() {
  if (isFade || !IsSetTimePanelShown()) return;
  zeve::RectTransform* panel = Get(setTimePanel, *this);
  StopHeldSteps();
  panel->transform().localScale = {1, 1, 1};
  isFade = true;
  zeve::Ref<zeve::RectTransform> target(panel);
  fade_ = zeve::Tween::Custom([] {},
                              [target](float t) {
                                if (zeve::RectTransform* p = target.get()) p->transform().localScale = {1 - t, 1 - t, 1};
                              },
                              fadeDuration, panel)
              .SetUpdate(true)
              .OnComplete([this] {
                isFade = false;
                ForceCloseSetTimePanel();
              });
}

void PomodoroUI::ForceCloseSetTimePanel() {
  // A hidden panel has nothing to undo. Otherwise a running fade is dropped, so this serves both
  // as the end of a normal close and as a way to shut at once.
  if (!IsSetTimePanelShown()) return;
  fade_.Kill();
  isFade = false;
  StopHeldSteps();
  stageBindings_.clear();
  fieldBindings_.clear();
  if (fieldFocused_) FieldFocus(false);  // a field that had the keys gives them back
  if (zeve::RectTransform* panel = Get(setTimePanel, *this)) panel->gameObject().SetActive(false);
  SetActive(Get(backgroundPanel, *this), false);
  if (CustomButton* b = Get(setTimeButton, *this)) b->SetInteractable(true);
  zeve::Log::Info("[PomodoroUI]The set-time panel is closed");
}

// ---- confirming ----

void PomodoroUI::SaveSettings() {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->Save(Save::SaveName::PomodoroDataSo, false);
}

void PomodoroUI::ConfirmSetTime() {
  // Takes in digits typed into a field whose edit has not ended yet.
  ApplyTimerField(-1, 0);
  if (setTimeDuration <= 0) return;
  PomodoroData& d = Data();
  d.isPomodoro = false;
  d.defaultTime = setTimeDuration;
  shortenedDuration = 0;  // a confirmed duration wins over the checks' stand-in
  SetDefaultTimeText(d.defaultTime);
  timer = d.defaultTime;
  shownSecond_ = -1;
  SetCurrentTimeText(timer);
  // A plain timer shows its full duration and no stage label; reset is visible but disabled at
  // this point.
  OnBoth([](const PomodoroFace& f) {
    f.ShowDefaultTime(true);
    f.ShowStatus(false);
    f.SetReset(true, false);
  });
  CalculateRewardStar(d.defaultTime);
  SetIdleClock();
  zeve::Log::Info("[PomodoroUI]ConfirmSetTime " + TimeText(d.defaultTime));
  CloseSetTimePanel();
  StartTimer();
  SaveSettings();
}

void PomodoroUI::ConfirmSetPomodoroTime() {
  if (!(setPomodoroDuration > 0 && setShortRestDuration > 0 && setLongRestDuration > 0)) return;
  PomodoroData& d = Data();
  d.isPomodoro = true;
  // A confirmed cycle starts over at the first focus round, wherever the earlier one stood.
  pomodoroStage = PomodoroStage::Focus;
  pomodoroRound = 1;
  d.defaultFocusTime = setPomodoroDuration;
  d.defaultRestTime = setShortRestDuration;
  d.defaultLongRestTime = setLongRestDuration;
  // The reverse of the plain timer: the stage label is shown, the default time and the reset
  // button are hidden.
  OnBoth([](const PomodoroFace& f) {
    f.ShowDefaultTime(false);
    f.ShowStatus(true);
    f.SetReset(false, false);
  });
  SetCurrentPomodoroStatus();
  timer = d.defaultFocusTime;
  shownSecond_ = -1;
  SetCurrentTimeText(timer);
  CalculateRewardStar(d.defaultFocusTime);
  SetIdleClock();
  zeve::Log::Info("[PomodoroUI]ConfirmSetPomodoroTime " + TimeText(d.defaultFocusTime) + " " +
                  TimeText(d.defaultRestTime) + " " + TimeText(d.defaultLongRestTime));
  CloseSetTimePanel();
  StartTimer();
  SaveSettings();
}

// Puts the initial durations into the working copies; the stored defaults change when the cycle is
// confirmed.
void PomodoroUI::ResetToDefaultPomodoro() {
  const PomodoroData& d = Data();
  setPomodoroDuration = d.initFocusTime;
  setShortRestDuration = d.initRestTime;
  setLongRestDuration = d.initLongRestTime;
  for (PomodoroStage s : kStages) DrawStageSetting(s);
  FillFields(Get(hourPomodoroInputField, *this), Get(minutePomodoroInputField, *this),
             Get(secondPomodoroInputField, *this), EditedDuration(selectedStage));
  UpdatePomodoroConfirm();
}

// ---- the alarm ----

void PomodoroUI::SetSettingSoundPage() {
  // The count is capped by the clips on hand; without a sound player or with an empty list it
  // stays at kAlarmCount.
  int count = PomodoroData::kAlarmCount;
  if (const SonavoPlaySound* sound = SonavoPlaySound::Instance; sound && !sound->soundPomodoro.empty())
    count = std::min<int>(count, static_cast<int>(sound->soundPomodoro.size()));
  int current = Data().alarmIndex;
  // A stored index outside the current count falls back to the first alarm for display; the stored
  // value is left alone.
  if (current < 0 || current >= count) current = 0;
  // The stored alarm heads the list and the rest follow in order: with 4 alarms and index 2 the
  // rows are 2, 0, 1, 3.
  std::vector<int> order{current};
  for (int i = 0; i < count; ++i)
    if (i != current) order.push_back(i);
  for (size_t row = 0; row < soundButtonList.size(); ++row) {
    PomodoroSoundButton* b = Get(soundButtonList[row], *this);
    if (!b) continue;
    b->gameObject().SetActive(row < order.size());
    if (row < order.size()) b->SetSound(order[row], row == 0);
  }
}

void PomodoroUI::PreviewSound(int soundIndex) {
  zeve::Log::Info("[PomodoroUI]Preview alarm " + std::to_string(soundIndex));
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->PlayPomodoroSound(soundIndex);
}

void PomodoroUI::ConfirmSetSound() {
  // Hidden rows may still carry selectThis from an earlier, longer list, so just the visible ones
  // count. With no marked row the stored alarm stays.
  for (auto& ref : soundButtonList)
    if (PomodoroSoundButton* b = Get(ref, *this); b && b->gameObject().activeSelf() && b->selectThis) {
      Data().alarmIndex = b->soundIndex;
      break;
    }
  zeve::Log::Info("[PomodoroUI]ConfirmSetSound " + std::to_string(Data().alarmIndex));
  // Redrawn after the store, so the chosen alarm moves to the top row.
  SetSettingSoundPage();
  SaveSettings();
}
