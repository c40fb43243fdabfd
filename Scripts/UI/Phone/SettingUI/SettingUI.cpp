/*
 * Binds the phone's settings controls to the singletons that own the values, and writes those
 * values back into the controls. SetUp subscribes to the controls once for the object's life,
 * while Listen joins the owners' events and StopListening drops them as the object is enabled and
 * disabled. A control's event calls its owner; the owner's event, or a refresh, then rewrites the
 * control through setters that do not notify, so the two directions do not feed each other. OpenUI
 * and Close share one scale tween and the closing_ flag, which decide whether a close may start
 * and what happens when it ends.
 */
#include "Scripts/UI/Phone/SettingUI/SettingUI.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/Phone/PopupMotion.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(SettingUI);

namespace {

// Resolves a scene reference for its owner. An unassigned reference gives null instead of a
// lookup, so callers test the result and a control left out of the scene is simply skipped.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void SetText(zeve::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

// The pages ShowPage switches between. The live-stream tab has no value here because it opens
// another app instead of a page of this one.
enum Page { kGeneral = 0, kSound = 1, kLanguage = 2 };

}  // namespace

// ---- formats ----

std::string SettingUI::TwoDecimals(float value) {
  // Fixed notation keeps the trailing zeros: 1 becomes "1.00" and 1.25 stays "1.25", so the text
  // does not change its number of decimals while stepping.
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << value;
  return out.str();
}

std::string SettingUI::Pixels(float value) {
  std::ostringstream out;
  // A whole value is written without a decimal point, so 48 gives "48px". Any other value takes
  // the stream's default notation, so 48.5 gives "48.5px". ParseTaskbar accepts the first form but
  // not the second, as it reads whole numbers only.
  if (std::nearbyint(value) == value)
    out << std::fixed << std::setprecision(0) << value;
  else
    out << value;
  out << "px";
  return out.str();
}

// Returns false and leaves out untouched for blank text, a fraction, stray characters or a number
// too large for an int. For " 48px " the blanks are trimmed to "48px", the unit is cut and 48 is
// stored.
bool SettingUI::ParseTaskbar(const std::string& text, int& out) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return false;
  // One past the last character that is not blank, so that begin and end form a half-open range.
  // The search cannot fail here, because the blank-only case has already returned.
  size_t end = text.find_last_not_of(" \t") + 1;
  // The field shows its value with the unit; typing over the number alone keeps it.
  if (end - begin > 2 && text.compare(end - 2, 2, "px") == 0) end -= 2;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  // from_chars accepts a minus sign but not a plus sign, so a leading plus is stepped over by
  // hand.
  if (first < last && *first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole range must have been read. "48 px" fails here: cutting the unit leaves "48 " and
  // parsing stops at the blank.
  if (ec != std::errc() || ptr != last) return false;
  out = value;
  return true;
}

// ---- life ----

void SettingUI::Awake() {
  // An empty template name skips the instantiation, as the pages are then expected in the scene
  // already.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[SettingUI]The settings template " + panelTemplate + " is missing: the app has no panel");
  // Closed from the start: the object stays active for the keys, the window does not show.
  ShowPanel(false);
  ShowBackground(false);
}

void SettingUI::Start() { SetUp(); }

// Joins whatever sources exist at this moment; Update keeps trying for the others.
void SettingUI::OnEnable() { Listen(); }

void SettingUI::OnDisable() { StopListening(); }

void SettingUI::OnDestroy() {
  StopListening();
  bound_.clear();
  // The tween's end callback from Close captures this, so it must not be left running once the
  // object goes.
  scale_.Kill();
}

void SettingUI::Update() {
  // The managers of the other scene may wake after the interface: each is joined once it exists.
  if (!window_ || !scale2_ || !input_ || !phone_) Listen();
}

void SettingUI::SetUp() {
  // Both Start and OpenUI come here, and the app may be opened before Start has run. A second pass
  // would subscribe to each control twice and add the language rows again.
  if (setUp_) return;
  setUp_ = true;
  auto click = [this](zeve::SceneRef<CustomButton>& ref, std::function<void()> action) {
    // The subscription is stored in bound_, which lives until OnDestroy, so the buttons stay wired
    // while the object is disabled.
    if (CustomButton* b = Get(ref, *this)) bound_.push_back(b->onClick.Subscribe(std::move(action)));
  };
  // 1. Action buttons.
  click(mainMenuButton, [this] { OpenMainMenu(); });
  click(saveGameButton, [this] { SaveGame(); });
  click(exitButton, [this] { ExitGame(); });
  click(resetButton, [] {
    if (WindowController* w = WindowController::Instance) w->ResetToDefault();
  });
  click(discordButton, [] {
    if (MainMenuUI* title = MainMenuUI::Instance) title->OpenDiscordLink();
  });
  click(bugAndFeedbackButton, [] {
    if (MainMenuUI* title = MainMenuUI::Instance) title->OpenBugAndFeedbackLink();
  });
  click(manualButton, [] {
    if (MainMenuUI* title = MainMenuUI::Instance) title->OpenManualLink();
  });
  click(closeButton, [this] { CloseUI(); });
  click(generalButton, [this] { OpenGeneral(); });
  click(soundButton, [this] { OpenSound(); });
  click(languageButton, [this] { OpenLanguage(); });
  click(livestreamButton, [this] { OpenLiveStream(); });
  // Takes the enter handler as a member pointer because each tab shows its own text, while leaving
  // is the same for all of them.
  auto hover = [this](zeve::SceneRef<CustomButton>& ref, void (SettingUI::*enter)()) {
    if (CustomButton* b = Get(ref, *this)) {
      bound_.push_back(b->onPointerEnter.Subscribe([this, enter] { (this->*enter)(); }));
      bound_.push_back(b->onPointerExit.Subscribe([this] { ExitHoldTypeButton(); }));
    }
  };
  hover(generalButton, &SettingUI::HoldGeneralButton);
  hover(soundButton, &SettingUI::HoldSoundButton);
  hover(languageButton, &SettingUI::HoldLanguageButton);
  hover(livestreamButton, &SettingUI::HoldLiveStreamButton);
  // The streamer settings come with their own app; without it there is no page to hand over to.
  if (CustomButton* b = Get(livestreamButton, *this)) b->gameObject().SetActive(!streamUI.empty() && streamUI.Get(*this));

  // 2.–3. Toggles show the stored values quietly; the side toggle moves the phone.
  if (zeve::Toggle* t = Get(AlwaysOnTopToggle, *this))
    bound_.push_back(t->onValueChanged.Subscribe([this](bool v) { SetAlwaysOnTop(v); }));
  if (zeve::Toggle* t = Get(LeftSideUIToggle, *this))
    bound_.push_back(t->onValueChanged.Subscribe([](bool v) {
      // The singleton is looked up when the event fires, not at set-up, so a phone that appears or
      // is replaced later is still reached.
      if (UIPhone* phone = UIPhone::Instance) v ? phone->EnableLeftUI(true) : phone->DisableLeftUI(true);
    }));
  // 4. Frame rates.
  if (zeve::Dropdown* d = Get(fpsDropdown, *this))
    bound_.push_back(d->onValueChanged.Subscribe([](int i) {
      if (WindowController* w = WindowController::Instance) w->ChangeFPSWithIndex(i);
    }));
  // 5. Task bar: held buttons step it, the field takes a typed height.
  if (LongClickButton* b = Get(taskbarPlusButton, *this))
    bound_.push_back(b->onLongClick.Subscribe([this] {
      // Each long-click event steps the height by one. The field is then written directly, without
      // the focus test SetTaskbarText makes, so it follows a button being held.
      if (WindowController* w = WindowController::Instance) w->SetCameraUpperTaskBar(1);
      if (WindowController* w = WindowController::Instance)
        if (zeve::InputField* f = Get(taskbarInputField, *this)) f->SetTextWithoutNotify(Pixels(w->taskbarHeight));
    }));
  if (LongClickButton* b = Get(taskbarMinusButton, *this))
    bound_.push_back(b->onLongClick.Subscribe([this] {
      if (WindowController* w = WindowController::Instance) w->SetCameraUpperTaskBar(-1);
      if (WindowController* w = WindowController::Instance)
        if (zeve::InputField* f = Get(taskbarInputField, *this)) f->SetTextWithoutNotify(Pixels(w->taskbarHeight));
    }));
  if (zeve::InputField* f = Get(taskbarInputField, *this)) {
    // The game's keys would act on what is typed here.
    bound_.push_back(f->onFocus.Subscribe([] {
      if (auto* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(false);
    }));
    // Counterpart of the focus handler above: without it the game's keys would stay off after the
    // field is left.
    bound_.push_back(f->onEndEdit.Subscribe([this](const std::string&) {
      if (auto* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(true);
      SetTaskbarText();
    }));
    bound_.push_back(f->onSubmit.Subscribe([this](const std::string& text) { SubmitTaskbar(text); }));
  }
  // 6. Interface size.
  click(uiSizePlusButton, [this] { SetUIZoom(false); });
  // The flag means zooming out, so the minus button passes true and the plus button false. The
  // zoom buttons below follow the same rule.
  click(uiSizeMinusButton, [this] { SetUIZoom(true); });
  // 7. Display.
  click(changeDisplayButton, [] {
    if (WindowController* w = WindowController::Instance) w->ChangeDisplay();
  });
  // 8. Volumes.
  masterVolume.SettingVolume(*this, SoundType::Master);
  musicVolume.SettingVolume(*this, SoundType::Music);
  sfxVolume.SettingVolume(*this, SoundType::Sfx);
  ambientVolume.SettingVolume(*this, SoundType::Ambient);
  customAmbientVolume.SettingVolume(*this, SoundType::CustomAmbient);
  // From here on each slider is tied to a single ambient sound; the five above are tied to a sound
  // type.
  rainAmbientVolume.SettingVolume(*this, AmbientSound::Rain);
  seaAmbientVolume.SettingVolume(*this, AmbientSound::Sea);
  windAmbientVolume.SettingVolume(*this, AmbientSound::Wind);
  birdAmbientVolume.SettingVolume(*this, AmbientSound::Bird);
  cricketAmbientVolume.SettingVolume(*this, AmbientSound::Cricket);
  fireplaceAmbientVolume.SettingVolume(*this, AmbientSound::Fireplace);
  keyboardAmbientVolume.SettingVolume(*this, AmbientSound::Keyboard);
  waterfallAmbientVolume.SettingVolume(*this, AmbientSound::Waterfall);
  // 9. Zoom.
  click(zoomIn, [this] { SetZoom(false); });
  click(zoomOut, [this] { SetZoom(true); });
  // 10. Minimise.
  click(minimizeButton, [] {
    if (WindowController* w = WindowController::Instance) w->MinimizeWindow();
  });
  // 11. Language rows.
  zeve::GameObject* rows = Get(languagesPanel, *this);
  for (const Setting::LanguageGroup& group : languageGroups) {
    // Without a parent panel or a template name there is nothing to instantiate, and the group
    // falls into the error branch below. One failed row does not stop the others.
    zeve::GameObject* copy = rows && !languageRowTemplate.empty() ? zeve::UITemplate::Instantiate(languageRowTemplate, rows) : nullptr;
    auto* row = copy ? copy->GetComponent<Setting::LanguageButton>() : nullptr;
    if (!row) {
      zeve::Log::Error("[SettingUI]No language row for " + group.languageCode + " (template '" + languageRowTemplate + "')");
      continue;
    }
    copy->SetName("Language " + group.languageCode);
    // The row receives CheckCurrentLanguage as its callback, through which it can have all the
    // rows and the candidate's name brought up to date.
    row->SetLanguage(group.languageName, group.languageCode, [this] { CheckCurrentLanguage(); });
    languageGroupButtons.push_back(row);
  }
  // 12. Full screen, vertical sync, staff names.
  if (zeve::Toggle* t = Get(fullscreenToggle, *this))
    bound_.push_back(t->onValueChanged.Subscribe([this](bool v) { SetFullscreen(v); }));
  if (zeve::Toggle* t = Get(VSyncToggle, *this))
    bound_.push_back(t->onValueChanged.Subscribe([](bool v) {
      if (WindowController* w = WindowController::Instance) w->SetVsync(v);
    }));
  if (zeve::Toggle* t = Get(showStaffName, *this))
    bound_.push_back(t->onValueChanged.Subscribe([](bool v) {
      if (WindowController* w = WindowController::Instance) w->SetIsShowStaffName(v);
    }));
  // 13 is a listener of the input hub (Listen): it is joined whenever the hub exists.
  RefreshControls();
  // Has to follow the loop that fills languageGroupButtons, as it walks that list.
  RefreshLanguageRows();
  ShowPage(kGeneral);
}

// Every shown value from its owner, without firing a change.
void SettingUI::RefreshControls() {
  if (WindowController* w = WindowController::Instance) {
    if (zeve::Toggle* t = Get(AlwaysOnTopToggle, *this)) t->SetIsOnWithoutNotify(w->alwaysOnTop);
    if (zeve::Toggle* t = Get(VSyncToggle, *this)) t->SetIsOnWithoutNotify(w->isVsync);
    if (zeve::Toggle* t = Get(showStaffName, *this)) t->SetIsOnWithoutNotify(w->isShowStaffName);
    // A field being typed in is left alone, otherwise a refresh would wipe the half-entered
    // number.
    if (zeve::InputField* f = Get(taskbarInputField, *this); f && !f->isFocused()) f->SetTextWithoutNotify(Pixels(w->taskbarHeight));
    FillFpsDropdown();
    SetZoomText();
  }
  // These stand outside the window test because they read the interface scale, the phone and the
  // sliders, which do not depend on the window controller.
  SetUISizeText();
  UpdatLeftSideUIToggle();
  // Does more than set the toggle: it also locks or frees the controls that full screen takes
  // over.
  UpdateFullscreenToggle();
  for (Setting::VolumeSlider* s : Sliders()) s->Refresh();
}

// The pointers are to members of this object, so the list is valid only while the object lives and
// does not need to be kept. A new slider must be added here as well as in SetUp, or it will not be
// refreshed.
std::vector<Setting::VolumeSlider*> SettingUI::Sliders() {
  return {&masterVolume,       &musicVolume,       &sfxVolume,         &ambientVolume,          &customAmbientVolume,
          &rainAmbientVolume,  &seaAmbientVolume,  &windAmbientVolume, &birdAmbientVolume,      &cricketAmbientVolume,
          &fireplaceAmbientVolume, &keyboardAmbientVolume, &waterfallAmbientVolume};
}

// Can be called repeatedly: a source already joined is recognised by its pointer and skipped. When
// another instance has taken its place, the old subscriptions are dropped before the new ones are
// made, so one change is not handled twice.
void SettingUI::Listen() {
  listening_ = true;
  if (WindowController* w = WindowController::Instance; w && window_.get() != w) {
    window_ = w;
    windowEvents_.clear();
    windowEvents_.push_back(w->OnZoom.Subscribe([this] { SetZoomText(); }));
    windowEvents_.push_back(w->updateTaskbar.Subscribe([this] { SetTaskbarText(); }));
    windowEvents_.push_back(w->OnChangeMonitor.Subscribe([this] { ChangeMonitor(); }));
  }
  if (CameraZoomForUI* ui = CameraZoomForUI::Instance; ui && scale2_.get() != ui) {
    scale2_ = ui;
    scaleEvents_.clear();
    scaleEvents_.push_back(ui->OnUIScaleChange.Subscribe([this] { SetUISizeText(); }));
  }
  if (auto* input = Controller::PlayerInputManager::Instance; input && input_.get() != input) {
    input_ = input;
    inputEvents_.clear();
    inputEvents_.push_back(input->zoomAction.Subscribe([this](bool out) { SetZoom(out); }));
    inputEvents_.push_back(input->moveAction.Subscribe([this](bool up) { SetTaskbarHeight(up); }));
    inputEvents_.push_back(input->uiZoomAction.Subscribe([this](bool out) { SetUIZoom(out); }));
    // The zoom, task-bar and size keys follow the control keys, except in the full-screen phone.
    inputEvents_.push_back(input->onSetEnableInputAction.Subscribe([] {
      // The hub is fetched again when the event fires, so the handler does not hold on to the
      // pointer seen at subscription.
      auto* hub = Controller::PlayerInputManager::Instance;
      if (!hub) return;
      const UIPhone* phone = UIPhone::Instance;
      hub->SetZoomTaskbarUISizeInput(!(phone && phone->isFullscreenMode));
    }));
  }
  if (UIPhone* phone = UIPhone::Instance; phone && phone_.get() != phone) {
    phone_ = phone;
    phoneEvents_.clear();
    // Full screen and the phone's side can be changed outside this app, so both toggles follow the
    // phone's events and not just their own clicks.
    phoneEvents_.push_back(phone->onFullscreenEnable.Subscribe([this] { UpdateFullscreenToggle(); }));
    phoneEvents_.push_back(phone->onFullscreenDisable.Subscribe([this] { UpdateFullscreenToggle(); }));
    phoneEvents_.push_back(phone->onLeftSideUIEnable.Subscribe([this] { UpdatLeftSideUIToggle(); }));
    phoneEvents_.push_back(phone->onLeftSideUIDisable.Subscribe([this] { UpdatLeftSideUIToggle(); }));
    // A visit locks the title button, its end frees it.
    phoneEvents_.push_back(phone->onVisitZeveEnable.Subscribe([this] {
      if (CustomButton* b = Get(mainMenuButton, *this)) b->SetInteractable(false);
    }));
    phoneEvents_.push_back(phone->onVisitZeveDisable.Subscribe([this] {
      if (CustomButton* b = Get(mainMenuButton, *this)) b->SetInteractable(true);
    }));
  }
}

void SettingUI::StopListening() {
  listening_ = false;
  windowEvents_.clear();
  scaleEvents_.clear();
  inputEvents_.clear();
  phoneEvents_.clear();
  // The references must be cleared along with the subscriptions. Otherwise Listen would find the
  // same instance recorded after the next enable, skip it, and leave the app deaf to its events.
  window_ = nullptr;
  scale2_ = nullptr;
  input_ = nullptr;
  phone_ = nullptr;
}

// ---- opening and closing ----

void SettingUI::OpenUI() {
  SetUp();
  // A close may still be scaling the panel down. Its tween is stopped and closing_ is reset here,
  // because with the flag left true the next Close would return at once.
  scale_.Kill();
  closing_ = false;
  OpenApp();
  if (CustomButton* b = Get(saveGameButton, *this)) {
    Save::SaveSystem* saves = Save::SaveSystem::Instance;
    // The button is usable only when a save file exists and its version matches; without a save
    // system it stays locked.
    b->SetInteractable(saves && saves->HaveSaveFileAndSameVersion());
  }
  // Leaving for the title while visiting would save nothing and keep the friend's café loaded.
  if (CustomButton* b = Get(mainMenuButton, *this)) b->SetInteractable(!UIPhone::IsVisitZeve());
  RefreshControls();
  OpenGeneral();
  CheckCurrentLanguage();
  ShowPanel(true);
  ShowBackground(true);
  if (zeve::GameObject* p = Panel()) {
    // Starts from nothing, so the window grows from 0 to 1 even when it is reopened in the middle
    // of a close.
    PopupMotion::SetScale(*p, 0);
    scale_ = PopupMotion::ScaleTo(*p, 1, PopupMotion::kPopSeconds, zeve::Ease::InCubic);
  }
  zeve::Log::Info("[SettingUI]Open");
}

void SettingUI::CloseUI() { Close(true); }

// The parameter says whether the phone should react when the animation ends. CloseUI passes true;
// the live-stream and title paths pass false because they direct the phone themselves.
void SettingUI::Close(bool phoneFollowsUp) {
  if (closing_) return;
  // The tab is about to disappear from under the pointer, so its hover text is removed here and
  // not left to a pointer-exit event.
  ExitHoldTypeButton();
  zeve::GameObject* p = Panel();
  // With no panel, or one already hidden, there is nothing to animate, so only the background is
  // put away. closing_ stays false and the phone is not touched.
  if (!p || !p->activeSelf()) {
    ShowBackground(false);
    return;
  }
  // Stays true until finish runs. Meanwhile IsCloseUnderWay reports it, and a second Close returns
  // early without starting another tween.
  closing_ = true;
  scale_.Kill();
  auto finish = [this, phoneFollowsUp] {
    closing_ = false;
    CloseApp();
    ShowBackground(false);
    zeve::Log::Info("[SettingUI]Closed");
    // Opened through the phone: the phone goes back to its grid, or closes with its close button.
    UIPhone* phone = UIPhone::Instance;
    // The phone is steered only if it is open and this app is its current one. Settings opened
    // from elsewhere close without changing the phone.
    if (!phoneFollowsUp || !phone || phone->currentUiApp.get() != this || !phone->isOpenApp) return;
    if (isCloseUI)
      phone->CloseUI();
    else
      phone->BackToMenu();
  };
  scale_ = PopupMotion::ScaleTo(*p, 0, PopupMotion::kPopSeconds, zeve::Ease::InCubic, finish);
}

void SettingUI::ShowBackground(bool shown) {
  if (zeve::GameObject* b = Get(backgroundPanel, *this)) b->SetActive(shown);
}

void SettingUI::ShowPage(int page) {
  // Exactly one page matches, so showing it hides the other two in the same pass.
  if (zeve::GameObject* g = Get(generalPage, *this)) g->SetActive(page == kGeneral);
  if (zeve::GameObject* g = Get(soundPage, *this)) g->SetActive(page == kSound);
  if (zeve::GameObject* g = Get(languagePage, *this)) g->SetActive(page == kLanguage);
  // The shown page's tab is the one that cannot be pressed.
  if (CustomButton* b = Get(generalButton, *this)) b->SetInteractable(page != kGeneral);
  if (CustomButton* b = Get(soundButton, *this)) b->SetInteractable(page != kSound);
  if (CustomButton* b = Get(languageButton, *this)) b->SetInteractable(page != kLanguage);
}

void SettingUI::OpenGeneral() { ShowPage(kGeneral); }
void SettingUI::OpenSound() {
  ShowPage(kSound);
  // The sliders are read again whenever the page is shown, so a volume changed elsewhere in the
  // meantime appears correctly.
  for (Setting::VolumeSlider* s : Sliders()) s->Refresh();
}
void SettingUI::OpenLanguage() { ShowPage(kLanguage); }

void SettingUI::OpenLiveStream() {
  UIApp* stream = streamUI.empty() ? nullptr : streamUI.Get(*this);
  if (!stream) return;
  // False keeps the phone from returning to its grid when the closing animation ends, which would
  // happen while the streamer app is already on screen.
  Close(false);
  stream->OpenUI();
  isOpenLiveStream = true;
  if (UIPhone* phone = UIPhone::Instance) {
    // The handler is set before the back button is shown, so a press leads to CloseLiveStream.
    phone->SetInnerBackButtonEvent([this] { CloseLiveStream(); });
    phone->OpenInnerBackButton();
  }
  // Close removes the hover text too, but not when it returns early because a close was already
  // under way.
  ExitHoldTypeButton();
}

void SettingUI::CloseLiveStream() {
  OpenGeneral();
  if (UIApp* stream = streamUI.empty() ? nullptr : streamUI.Get(*this)) stream->CloseUI();
  isOpenLiveStream = false;
  // Also stops the settings' own closing tween if the user comes back before it has finished.
  OpenUI();
  if (UIPhone* phone = UIPhone::Instance) {
    phone->SetInnerBackButtonEvent(nullptr);
    phone->CloseInnerBackButton();
  }
}

// ---- actions ----

void SettingUI::SaveGame() {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->SaveWithCloud();
}

void SettingUI::OpenMainMenu() {
  // The button is locked during a visit, but this method is public and can be reached without it,
  // so the rule is checked again.
  if (UIPhone::IsVisitZeve()) {
    zeve::Log::Warning("[SettingUI]The title waits until the visit to a friend's café ends");
    return;
  }
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance; saves && saves->HasSaveFile(Save::SaveSystem::Slot)) SaveGame();
  if (MainMenuUI* title = MainMenuUI::Instance) title->Open();
  if (UIPhone* phone = UIPhone::Instance) {
    phone->ClosePhoneAndApp();
    phone->SetBeforeOpenObject(false);
    // The on-stream overlay is no part of the title.
    if (UIApp* overlay = Get(phone->streamCommandUI, *phone); overlay && !overlay->IsClose()) overlay->CloseUI();
  }
  // The phone was already closed above, so the end of this animation must not steer it again.
  Close(false);
  zeve::Log::Info("[SettingUI]Back to the title");
}

void SettingUI::ExitGame() { zeve::Application::Quit(); }

// ---- zoom, size and task bar ----

// Each change is logged with the value it left, for the scripts that drive the game by keys.
void SettingUI::SetZoom(bool isZoomOut) {
  WindowController* w = WindowController::Instance;
  if (w) w->SetZoom(isZoomOut);
  // Run directly as well as from the OnZoom event, so the text is up to date whichever way the
  // zoom was changed.
  SetZoomText();
  if (w) zeve::Log::Info("[SettingUI]Zoom " + TwoDecimals(w->initStepToZoom));
}

void SettingUI::SetUIZoom(bool isZoomOut) {
  CameraZoomForUI* ui = CameraZoomForUI::Instance;
  // One step is a quarter: from 1.00 the size becomes 1.25, or 0.75 when zooming out. No limit is
  // applied here, and the log below reads uiScale again to report the value actually held.
  if (ui) ui->SetUIScale(ui->uiScale + (isZoomOut ? -0.25f : 0.25f));
  SetUISizeText();
  if (ui) zeve::Log::Info("[SettingUI]Interface size " + TwoDecimals(ui->uiScale));
}

void SettingUI::SetTaskbarHeight(bool isUp) {
  WindowController* w = WindowController::Instance;
  if (!w) return;
  // The field is not written here; the updateTaskbar event joined in Listen brings it up to date
  // through SetTaskbarText.
  w->SetCameraUpperTaskBar(isUp ? 1 : -1);
  zeve::Log::Info("[SettingUI]Task bar " + Pixels(w->taskbarHeight));
}

void SettingUI::SubmitTaskbar(const std::string& text) {
  int n = 0;
  WindowController* w = WindowController::Instance;
  // Only the form of the text is checked here, not its range: "60px" passes 60 on. Rejected text
  // such as "abc" changes no height, and the rewrite below replaces it with the current one.
  if (w && ParseTaskbar(text, n)) w->SetCameraTaskBar(n);
  if (w)
    if (zeve::InputField* f = Get(taskbarInputField, *this)) f->SetTextWithoutNotify(Pixels(w->taskbarHeight));
}

void SettingUI::SetZoomText() {
  if (WindowController* w = WindowController::Instance) SetText(Get(zoomText, *this), TwoDecimals(w->initStepToZoom));
}

void SettingUI::SetTaskbarText() {
  WindowController* w = WindowController::Instance;
  zeve::InputField* f = Get(taskbarInputField, *this);
  // Runs from events that may arrive while the user is typing, so a focused field is not
  // overwritten.
  if (w && f && !f->isFocused()) f->SetTextWithoutNotify(Pixels(w->savedtaskbarHeight));
}

void SettingUI::SetUISizeText() {
  if (CameraZoomForUI* ui = CameraZoomForUI::Instance) SetText(Get(uiSizeText, *this), TwoDecimals(ui->uiScale));
}

void SettingUI::SetAlwaysOnTop(bool value) {
  if (WindowController* w = WindowController::Instance) w->SetAlwaysOnTop(value);
}

void SettingUI::SetFullscreen(bool value) {
  UIPhone* phone = UIPhone::Instance;
  if (value) {
    if (phone) phone->EnableFullScreenMode();
    return;
  }
  // Leaving full screen puts back the saved interface size and zoom before the phone switches its
  // mode. Turning it on needs only the phone.
  if (CameraZoomForUI* ui = CameraZoomForUI::Instance) ui->SetUIScaleToSaved();
  if (WindowController* w = WindowController::Instance) w->SetZoomStepToSave();
  if (phone) phone->DisableFullScreenMode();
}

// Locks (true) or frees (false) what full screen takes over: zoom, interface size, task bar, phone
// side and always on top. Look, buttons and keys change together, so a control that appears locked
// cannot be worked by its key.
void SettingUI::SetFullscreenSetting(bool value) {
  const zeve::Sprite* box = value ? disableTextBoxSprite : normalTextBoxSprite;
  // When no sprite is assigned for the state, the box keeps the one it has; the text colours below
  // still change.
  for (zeve::SceneRef<zeve::Image>* ref : {&zoomImage, &uiSizeImage, &taskbarImage})
    if (zeve::Image* i = Get(*ref, *this); i && box) i->SetSprite(box);
  const zeve::Color colour = value ? disableTextColor : normalTextColor;
  for (zeve::SceneRef<zeve::Text>* ref : {&zoomText, &uiSizeText, &taskbarText, &AlwaysOnTopText})
    if (zeve::Text* t = Get(*ref, *this)) t->SetColor(colour);
  const bool e = !value;
  for (zeve::SceneRef<CustomButton>* ref : {&zoomIn, &zoomOut, &uiSizeMinusButton, &uiSizePlusButton})
    if (CustomButton* b = Get(*ref, *this)) b->SetInteractable(e);
  for (zeve::SceneRef<LongClickButton>* ref : {&taskbarPlusButton, &taskbarMinusButton})
    if (LongClickButton* b = Get(*ref, *this)) {
      b->SetEnabled(e);
      b->isClick = false;  // a hold under way stops with the lock
      // The object may carry an ordinary button beside the long-click one, and that button has to
      // be locked separately.
      if (CustomButton* face = b->gameObject().GetComponent<CustomButton>()) face->SetInteractable(e);
    }
  if (zeve::InputField* f = Get(taskbarInputField, *this)) f->SetInteractable(e);
  if (zeve::Toggle* t = Get(LeftSideUIToggle, *this)) t->SetInteractable(e);
  if (zeve::Toggle* t = Get(AlwaysOnTopToggle, *this)) t->SetInteractable(e);
  if (auto* input = Controller::PlayerInputManager::Instance) input->SetZoomTaskbarUISizeInput(e);
}

void SettingUI::UpdateFullscreenToggle() {
  const UIPhone* phone = UIPhone::Instance;
  const bool on = phone && phone->isFullscreenMode;
  // Set without notifying: a change event would call SetFullscreen and start the mode switch again
  // from its own result.
  if (zeve::Toggle* t = Get(fullscreenToggle, *this)) t->SetIsOnWithoutNotify(on);
  SetFullscreenSetting(on);
}

void SettingUI::UpdatLeftSideUIToggle() {
  const UIPhone* phone = UIPhone::Instance;
  // Without a phone the toggle shows off. Staying quiet here keeps the phone from being told to
  // move to the side it is already on.
  if (zeve::Toggle* t = Get(LeftSideUIToggle, *this)) t->SetIsOnWithoutNotify(phone && phone->isLeftUI);
}

// The refresh rates on offer belong to the monitor, so the list is rebuilt when the monitor
// changes.
void SettingUI::ChangeMonitor() { FillFpsDropdown(); }

void SettingUI::FillFpsDropdown() {
  zeve::Dropdown* d = Get(fpsDropdown, *this);
  const WindowController* w = WindowController::Instance;
  if (!d || !w) return;
  std::vector<zeve::DropdownOption> options;
  int chosen = 0;
  for (size_t i = 0; i < w->currentResolutionsRefreshRate.size(); ++i) {
    const int rate = w->currentResolutionsRefreshRate[i];
    options.push_back({"", std::to_string(rate)});
    // The position in the list is what ChangeFPSWithIndex later receives, so the options must keep
    // the controller's order. With rates 30, 60 and 120 and a current rate of 60, chosen is 1. A
    // current rate that is not listed leaves the first entry selected.
    if (rate == w->currentFPS) chosen = static_cast<int>(i);
  }
  d->SetOptions(std::move(options));
  d->SetValueWithoutNotify(chosen);
}

void SettingUI::RefreshLanguageRows() {
  const std::string& current = zeve::Localization::CurrentLanguageCode();
  // The row of the current language is the one that cannot be pressed; the others become pressable
  // again.
  for (Setting::LanguageButton* row : languageGroupButtons)
    if (row) row->SetInteractable(row->languageGroup.languageCode != current);
}

// Runs on every opening as well as from a language row, so the candidate's name is also reset when
// the settings are merely opened.
void SettingUI::CheckCurrentLanguage() {
  RefreshLanguageRows();
  // The next hiring candidate is named in the language now shown.
  if (EmployeeManager* staff = EmployeeManager::Instance) staff->ResetEmployEmployeeName();
}

// ---- hovers ----

void SettingUI::HoldGeneralButton() { HoldTypeButton(generalString.ToString(), Get(generalButton, *this), hoverOffset); }
// The text is fetched at each hover and not stored, so it need not be renewed after a language
// change.
void SettingUI::HoldSoundButton() { HoldTypeButton(soundString.ToString(), Get(soundButton, *this), hoverOffset); }
void SettingUI::HoldLanguageButton() { HoldTypeButton(languageString.ToString(), Get(languageButton, *this), hoverOffset); }
void SettingUI::HoldLiveStreamButton() {
  HoldTypeButton(livestreamString.ToString(), Get(livestreamButton, *this), hoverOffset);
}

void SettingUI::HoldTypeButton(const std::string& text, CustomButton* target, zeve::Vector2 offset) {
  // The phone shows the hover text, placed relative to the tab's rectangle. With no phone or no
  // tab nothing is shown.
  if (UIPhone* phone = UIPhone::Instance; phone && target) phone->HoldTypeButton(text, &target->rectTransform(), offset);
}

void SettingUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}

}  // namespace UI
