/*
 * Runs the in-game phone: its body slides between an open and a closed marker, and its screen
 * shows either the app grid or one app. currentUiApp together with isOpenApp tells which app is on
 * show, and isOpenClose marks a slide under way, during which the menu key is ignored. Slot
 * presses and requests from the café end in OpenUIApp. CloseUIApp leads back to the grid, while
 * ClosePhoneAndApp goes on to CloseUI. Awake makes one slot entry for each listed app, and marks
 * and labels later pair the two lists by index.
 */
#include "Scripts/UI/Phone/UIPhone.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/RestaurantName/RestaurantNameUI.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/CustomUI/AppSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/Friend/VisitZeveUI.h"
#include "Scripts/UI/Phone/FullscreenUIManager.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/HeaderUI/DescriptionHoverButtonUI.h"
#include "Scripts/UI/Phone/HelpDescriptionUI.h"
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/SettingUI/SettingUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/WarningPopupUI.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

ZEVE_REGISTER_COMPONENT(UIPhone);

namespace {
// Objects under the phone win over those elsewhere in the scene. An empty path gives null, so
// optional paths can stay blank in the data.
zeve::GameObject* FindByPath(const UIPhone& phone, const std::string& path) {
  if (path.empty()) return nullptr;
  zeve::GameObject* go = phone.gameObject().FindChild(path);
  return go ? go : zeve::GameObject::Find(path);
}

template <class T>
T* Get(zeve::SceneRef<T>& ref, const UIPhone& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void SetActive(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

PomodoroOutMenuUI* OutsideTimer(PomodoroUI* timer) {
  return timer && !timer->pomodoroOutMenuUI.empty() ? timer->pomodoroOutMenuUI.Get(*timer) : nullptr;
}

// The phone opened: the timer's label is current and its outside panel goes.
void TimerOnPhoneOpen(PomodoroUI* timer) {
  if (!timer) return;
  timer->SetCurrentPomodoroStatus();
  if (PomodoroOutMenuUI* out = OutsideTimer(timer)) out->CloseTimerPanel();
}

// The phone closed or went down to the strip: a running timer shows outside it.
void TimerOnPhoneClose(PomodoroUI* timer) {
  // Without a running timer the outside panel is left as it is.
  if (!timer || !timer->isTimer) return;
  if (PomodoroOutMenuUI* out = OutsideTimer(timer)) out->OpenTimerPanel();
}

constexpr char kStageKey[] = "closeBackgroundStage";
}  // namespace

// ---- creation ----

void UIPhone::Awake() {
  Singleton::Awake();
  UI::AppHost::current = this;
  // A reference that is already set is kept; the searches here and below only fill the blanks.
  if (!dayCircleUI) dayCircleUI = gameObject().GetComponentInChildren<DayCircleUI>(true);
  if (!dailyTotalSummaryUI) dailyTotalSummaryUI = gameObject().GetComponentInChildren<DailyTotalSummaryUI>(true);
  if (!newMenuUI) newMenuUI = gameObject().GetComponentInChildren<NewMenuUI>(true);
  if (!unlockRewardUI) unlockRewardUI = gameObject().GetComponentInChildren<UnlockRewardUI>(true);
  if (!reviewUI) reviewUI = gameObject().GetComponentInChildren<ReviewUI>(true);
  // The zone app is one of the listed apps; a phone without it listed may still hold one.
  for (auto& ref : allUI)
    if (!uiZone)
      if (auto* zoneApp = dynamic_cast<Zone::UI::UIZone*>(ref.Get(*this))) uiZone = zoneApp;
  if (!uiZone) uiZone = gameObject().GetComponentInChildren<Zone::UI::UIZone>(true);
  if (!pomodoroUI) pomodoroUI = gameObject().GetComponentInChildren<PomodoroUI>(true);
  if (!visitZeveUI) visitZeveUI = gameObject().GetComponentInChildren<VisitZeveUI>(true);
  if (!manageMenuUI) manageMenuUI = gameObject().GetComponentInChildren<ManageMenuUI>(true);
  // The day's report and the review app are listed apps in the phone's screen.
  for (auto& ref : allUI) {
    // This runs after the search under the phone, so an app found there stays chosen even if
    // another of its type is listed.
    UI::UIApp* app = ref.Get(*this);
    if (auto* summary = dynamic_cast<DailyTotalSummaryUI*>(app); summary && !dailyTotalSummaryUI) dailyTotalSummaryUI = summary;
    if (auto* reviews = dynamic_cast<ReviewUI*>(app); reviews && !reviewUI) reviewUI = reviews;
  }
  // The employee app is one of the listed apps (in the phone's screen, not under this object).
  for (auto& ref : allUI)
    if (!manageEmployeeUI)
      if (auto* staffApp = dynamic_cast<ManageEmployeeUI*>(ref.Get(*this))) manageEmployeeUI = staffApp;
  if (!manageEmployeeUI) manageEmployeeUI = gameObject().GetComponentInChildren<ManageEmployeeUI>(true);
  Load();
  BindButtons();
  MovePageTo(isPageUp);
  CreateAppSlots();
  RecordOriginals();
}

void UIPhone::BindButtons() {
  // The handlers below are added without keeping a token, so a second pass would make every press
  // act twice.
  if (buttonsBound_) return;
  buttonsBound_ = true;
  if (CustomButton* b = Get(openButton, *this)) b->onClick.Add([this] { OpenUI(false); });
  if (CustomButton* b = Get(backButton, *this)) b->onClick.Add([this] { CloseUIApp(); });
  if (CustomButton* b = Get(closeButton, *this)) b->onClick.Add([this] { ClosePhoneAndApp(); });
  BindInnerBackButton();
  // Storage goes the fridge's way, so an open building app finishes its rescan-and-close first.
  if (CustomButton* b = Get(storageCustomButton, *this)) {
    b->onClick.Add([this] { OpenStorageUIFromFridge(); });
    // The text is resolved at the moment of hovering, so the tooltip follows a language changed
    // since the phone was set up.
    b->onPointerEnter.Add([this, b] { HoldTypeButton(refrigeratorString.ToString(), &b->rectTransform(), hoverRefrigeratorOffset); });
    b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
  if (CustomButton* b = Get(backgroundButton, *this)) {
    b->onClick.Add([this] { ToggleBackground(); });
    b->onPointerEnter.Add([this, b] { HoldTypeButton(backgroundString.ToString(), &b->rectTransform(), hoverOffset); });
    b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
  if (CustomButton* b = Get(settingCustomButton, *this)) {
    b->onClick.Add([this] { OpenAppFromCafe(Get(settingUIApp, *this)); });
    b->onPointerEnter.Add([this, b] { HoldTypeButton(settingsString.ToString(), &b->rectTransform(), hoverOffset); });
    b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
  // The init-capture copies the direction into the handler, because the loop's own binding is gone
  // by the time the arrow is pressed.
  for (auto [ref, up] : {std::pair{&arrowUp, true}, {&arrowDown, false}})
    if (zeve::GameObject* arrow = Get(*ref, *this))
      if (CustomButton* b = arrow->GetComponent<CustomButton>()) b->onClick.Add([this, up = up] { ClickPage(up); });
  if (zeve::GameObject* spawn = Get(appSlotSpawn, *this)) appSlotScrollRect = spawn->GetComponentInParent<zeve::ScrollRect>();
  if (zeve::ScrollRect* scroll = appSlotScrollRect.get())
    gridScrolled_ = scroll->onValueChanged.Subscribe([this](zeve::Vector2 at) { SetPageArrows(at.y); });
}

// The scroll position runs from 1 at the top of the grid to 0 at the bottom, and the last
// thousandth at either side counts as the end. A position of 0.5 shows both arrows, 0.9995 only
// the down arrow and 0 only the up arrow.
void UIPhone::SetPageArrows(float normalizedY) {
  if (zeve::GameObject* grid = Get(appPanel, *this); grid && !grid->activeSelf()) return;  // an app stands there
  // Each arrow shows while there is more of the grid its way: both between the ends.
  const bool top = normalizedY >= 0.999f, bottom = normalizedY <= 0.001f;
  zeve::GameObject* up = Get(arrowUp, *this);
  zeve::GameObject* down = Get(arrowDown, *this);
  if (top || bottom) {
    // Scroll events can come in quick succession, so MovePageTo runs only if the flag or an arrow
    // differs from what this end needs. A missing arrow counts as correct.
    const bool shown = isPageUp == top && (!up || up->activeSelf() != top) && (!down || down->activeSelf() == top);
    if (!shown) MovePageTo(top);
    return;
  }
  isPageUp = false;
  SetActive(up, true);
  SetActive(down, true);
}

void UIPhone::HidePageArrows() {
  SetActive(Get(arrowUp, *this), false);
  SetActive(Get(arrowDown, *this), false);
}

void UIPhone::ClickPage(bool isUp) {
  zeve::ScrollRect* scroll = appSlotScrollRect.get();
  zeve::RectTransform* content = scroll ? scroll->content() : nullptr;
  zeve::RectTransform* view = scroll ? scroll->viewport() : nullptr;
  // Without a scroll view there is nothing to move by rows, so a press just flips the arrows to
  // the other state.
  if (!content || !view) {
    MovePageTo(isUp);
    return;
  }
  // A press moves the grid one row, snapped to the rows whatever the wheel left.
  const float hidden = std::max(0.0f, content->rect().h - view->rect().h);
  // Without a grid layout there is no row height to go by, and one press covers the whole hidden
  // part.
  float step = hidden;
  if (const auto* grid = content->gameObject().GetComponent<zeve::GridLayoutGroup>()) step = grid->cellSize.y + grid->spacing.y;
  // Nothing is hidden or a row has no height: the arrows go to their top state, and the divisions
  // by step and hidden further down are not reached with zero.
  if (step <= 0 || hidden <= 0) {
    MovePageTo(true);
    return;
  }
  const float at = content->anchoredPosition().y;  // 0 with the first row at the top
  // Take rows of 100 with 250 hidden. From 130, left there by the wheel, down goes to 200 and up
  // to 100. From 200, down asks for 300 and is clamped to 250; up from there gives 200. The 0.01
  // absorbs small offsets: 199.5 counts as row 2 already, so a press down moves on instead of
  // creeping half a unit.
  const float row = isUp ? std::ceil(at / step - 0.01f) - 1 : std::floor(at / step + 0.01f) + 1;
  const float target = std::clamp(row * step, 0.0f, hidden);
  // Leftover scroll momentum would carry the grid off the row chosen here.
  scroll->StopMovement();
  scroll->SetNormalizedPosition({0, 1 - target / hidden});
  zeve::Log::Info("[UIPhone]App grid at row " + std::to_string(static_cast<int>(std::lround(target / step))) +
                  (target >= hidden ? " (the end)" : ""));
  // The arrows are set from the target itself rather than left to the scroll event.
  SetPageArrows(1 - target / hidden);
}

// Each pass of the loop adds exactly one entry to allAppSlots, an empty one when no slot could be
// made. Entry i therefore belongs to allUI[i], which SetNotificationOnApp and
// ChangeAppPanelLanguage depend on; skipping an entry would put marks and names on the wrong apps.
void UIPhone::CreateAppSlots() {
  zeve::GameObject* spawn = Get(appSlotSpawn, *this);
  for (auto& ref : allUI) {
    UI::UIApp* app = ref.Get(*this);
    zeve::GameObject* copy = (spawn && !appSlot.empty()) ? zeve::UITemplate::Instantiate(appSlot, spawn) : nullptr;
    AppSlot* slot = copy ? copy->GetComponent<AppSlot>() : nullptr;
    if (!slot) {
      if (copy) zeve::Log::Error("[UIPhone]The app slot template '" + appSlot + "' has no AppSlot");
      allAppSlots.emplace_back();
      continue;
    }
    if (app) {
      copy->SetName("Slot " + app->gameObject().name());
      slot->interactableIcon = app->uiSprite;
      if (zeve::Image* icon = slot->image.Get(*slot)) icon->SetSprite(app->uiSprite);
      if (zeve::Text* label = slot->text.Get(*slot)) label->SetText(app->uiName.ToString());
      // The handler holds a checked reference, so pressing the slot of an app that has since been
      // destroyed does nothing.
      if (CustomButton* b = slot->button.Get(*slot))
        b->onClick.Add([this, a = zeve::Ref<UI::UIApp>(app)] {
          if (UI::UIApp* target = a.get()) OpenUIApp(target);
        });
      // The slots of these three apps are remembered separately, recognised by the component on
      // the app's object and not by their place in the list.
      if (app->gameObject().GetComponent<UI::UIBuilding>()) buildingButton = slot;
      if (app->gameObject().GetComponent<UI::UIBuildingFarm>()) farmButton = slot;
      if (app->gameObject().GetComponent<UI::UIStation>()) stationButton = slot;
      // Where each app sits on the grid, for the scripts that click through the phone.
      zeve::Log::Info("[UIPhone]App slot " + std::to_string(allAppSlots.size()) + ": " + app->gameObject().name());
    }
    allAppSlots.emplace_back(slot);
  }
}

// Runs last in Awake, so the recorded places are those after the phone has set itself up. An
// object that isn't there leaves its recorded value untouched.
void UIPhone::RecordOriginals() {
  auto rectOf = [this](zeve::SceneRef<CustomButton>& b) -> zeve::RectTransform* {
    CustomButton* button = Get(b, *this);
    return button ? &button->rectTransform() : nullptr;
  };
  if (zeve::RectTransform* r = rectOf(closeButton)) {
    originalCloseButtonPosition = r->anchoredPosition();
    originalCloseButtonSize = r->sizeDelta();
  }
  if (zeve::RectTransform* r = rectOf(openButton)) {
    originalOpenButtonPosition = r->anchoredPosition();
    originalOpenButtonSize = r->sizeDelta();
  }
  if (zeve::RectTransform* r = Get(openButtonNotification, *this)) originalOpenButtonNotificationPosition = r->anchoredPosition();
  if (DayCircleUI* clock = dayCircleUI.get())
    if (zeve::RectTransform* r = zeve::RectTransform::Of(clock->gameObject())) originalClockPosition = r->anchoredPosition();
}

void UIPhone::Start() {
  ListenToInput();
  ListenToNames();
}

void UIPhone::OnEnable() { ListenToInput(); }

// Only the menu key is let go here; the restaurant name is still followed while the phone is
// disabled, until OnDestroy.
void UIPhone::OnDisable() { StopListeningToInput(); }

void UIPhone::OnDestroy() {
  StopListeningToInput();
  StopListeningToNames();
  // Another phone may have taken over as host in the meantime, and its entry must stay.
  if (UI::AppHost::current == this) UI::AppHost::current = nullptr;
  Singleton::OnDestroy();
}

void UIPhone::ListenToInput() {
  Controller::PlayerInputManager* hub = Controller::PlayerInputManager::Instance;
  // Start, OnEnable and Update all come through here, so a hub already listened to is left alone.
  // With a different hub the old subscription is dropped first, which keeps one press from
  // arriving twice.
  if (!hub || (inputHub_ && inputHub_.get() == hub)) return;
  StopListeningToInput();
  inputHub_ = hub;
  // The cancel key is not the phone's: it neither closes an app nor the phone.
  openMenu_ = hub->openMenuAction.Subscribe([this] { OpenAndCloseMenu(); });
}

void UIPhone::StopListeningToInput() {
  openMenu_.Reset();
  inputHub_ = nullptr;
}

void UIPhone::ListenToNames() {
  RestaurantNameManager* names = RestaurantNameManager::Instance;
  // The same rule as for the input hub: one subscription, to the present name keeper.
  if (!names || (names_ && names_.get() == names)) return;
  StopListeningToNames();
  names_ = names;
  nameChanged_ = names->OnRestaurantNameChanged.Subscribe([this] { UpdateSetRestaurantNameText(); });
}

void UIPhone::StopListeningToNames() {
  nameChanged_.Reset();
  names_ = nullptr;
}

void UIPhone::Update() {
  // The input hub and the name keeper may wake after the phone (another scene); listen once they exist.
  if (!inputHub_) ListenToInput();
  if (!names_) ListenToNames();
  if (PomodoroUI* timer = pomodoroUI.get()) timer->UpdateTimer();
}

// ---- lookups ----

UI::UITutorial* UIPhone::tutorialUI() const {
  // The cached page counts only while it is alive and the path is still the one it was found
  // under. A failed search is not remembered, so a tutorial that appears later is found on the
  // next call.
  if (UI::UITutorial* held = tutorialCache_.get(); held && tutorialCachePath_ == tutorialUIPath) return held;
  zeve::GameObject* go = FindByPath(*this, tutorialUIPath);
  UI::UITutorial* found = go ? go->GetComponent<UI::UITutorial>() : nullptr;
  tutorialCache_ = found;
  if (found) tutorialCachePath_ = tutorialUIPath;
  return found;
}

UI::UIBuilding* UIPhone::uiBuilding() const {
  zeve::GameObject* go = FindByPath(*this, uiBuildingPath);
  return go ? go->GetComponent<UI::UIBuilding>() : nullptr;
}

UI::UIStation* UIPhone::uiStation() const {
  zeve::GameObject* go = FindByPath(*this, uiStationPath);
  return go ? go->GetComponent<UI::UIStation>() : nullptr;
}

UI::UIBuildingFarm* UIPhone::uiBuildingFarm() const {
  zeve::GameObject* go = FindByPath(*this, uiBuildingFarmPath);
  return go ? go->GetComponent<UI::UIBuildingFarm>() : nullptr;
}

// The apps at the building and station paths finish closing by themselves after a rescan, and
// callers must not treat them as closed when CloseUI returns. The farm app is not among them. The
// app's own object is never null, so a path that finds nothing cannot match.
bool UIPhone::IsRescanApp(const UI::UIApp* app) const {
  if (!app) return false;
  const zeve::GameObject* go = &app->gameObject();
  return go == FindByPath(*this, uiBuildingPath) || go == FindByPath(*this, uiStationPath);
}

PomodoroUI* UIPhone::GetPomodoroUI() const { return pomodoroUI.get(); }
NewMenuUI* UIPhone::GetNewMenuUI() const { return newMenuUI.get(); }

bool UIPhone::IsTitleOpen() const { return MainMenuUI::Instance && MainMenuUI::Instance->isOpenMainMenu; }

// ---- motion helpers ----

void UIPhone::Slide(zeve::RectTransform* to, std::function<void()> onDone) {
  // A new slide replaces a running one: the old one's end must not hide what the new one shows.
  slide_.Kill();
  zeve::RectTransform* body = Get(panel, *this);
  // With no body, no target or no duration the phone jumps, and onDone still runs. Callers rely on
  // that, as their callbacks are what clears isOpenClose; without it the menu key would stay
  // blocked.
  if (!body || !to || upDownTime <= 0) {
    if (body && to) body->SetAnchoredPosition(to->anchoredPosition());
    if (onDone) onDone();
    return;
  }
  zeve::Ref<zeve::RectTransform> b(body);
  // The target is read once, so moving the marker during the slide does not change where the body
  // ends.
  const zeve::Vector2 end = to->anchoredPosition();
  slide_ = zeve::Tween::To([b] {
             zeve::Vector2 p = b ? b->anchoredPosition() : zeve::Vector2{};
             return zeve::Vector3{p.x, p.y, 0};
           },
           [b](zeve::Vector3 v) {
             if (b) b->SetAnchoredPosition({v.x, v.y});
           },
           zeve::Vector3{end.x, end.y, 0}, upDownTime, body)
               .SetEase(zeve::Ease::OutCubic)
               .SetUpdate(true)
               .OnComplete(std::move(onDone));
}

void UIPhone::FadeMain(float from, float to) {
  zeve::CanvasGroup* group = Get(mainCanvasGroup, *this);
  // Opening and closing share this one handle, so a new fade takes over from a running one instead
  // of both writing the opacity.
  mainFade_.Kill();
  if (!group) return;
  group->alpha = from;
  zeve::Ref<zeve::CanvasGroup> g(group);
  mainFade_ = zeve::Tween::To([g] { return g ? g->alpha : 1.0f; },
                              [g](float a) {
                                if (g) g->alpha = a;
                              },
                              to, fadeTime, group)
                  .SetUpdate(true);
}

void UIPhone::ShowGrid() {
  // The panel has to be active before the arrows are set, because SetPageArrows returns early
  // while the grid is hidden.
  SetActive(Get(appPanel, *this), true);
  if (PomodoroUI* timer = pomodoroUI.get()) timer->ShowOnHomePage(true);
  // The arrows belong to the grid: back with it, as the grid stands.
  if (zeve::ScrollRect* scroll = appSlotScrollRect.get()) SetPageArrows(scroll->normalizedPosition().y);
  else MovePageTo(isPageUp);
  ChangeAppPanelLanguage();
  SetNotificationOnApp();
}

void UIPhone::ShowButton(zeve::SceneRef<CustomButton>& button, bool shown) {
  if (CustomButton* b = Get(button, *this)) b->gameObject().SetActive(shown);
}

// ---- opening and closing ----

void UIPhone::OpenUI(bool isSnap) {
  zeve::Log::Info("OpenUI");
  // Holds back the menu key until the arrival callback below clears it.
  isOpenClose = true;
  isOpen = true;
  TimerOnPhoneOpen(pomodoroUI.get());
  SetActive(Get(beforeOpenUIObject, *this), false);
  ShowButton(backButton, false);
  const UI::UITutorial* tutorial = tutorialUI();
  // During the tutorial and over the title screen the player gets no button to close the phone.
  ShowButton(closeButton, !(tutorial && tutorial->IsTutorial) && !IsTitleOpen());
  if (!isOpenApp) {
    ShowGrid();
    FadeMain(0, 1);
  } else if (zeve::CanvasGroup* group = Get(mainCanvasGroup, *this)) {
    // Closing faded the content out; the remembered app fades itself in on its own group.
    mainFade_.Kill();
    group->alpha = 1;
  }
  FadeOptionalCanvas(true);
  auto arrived = [this] {
    // CloseUI leaves isOpenApp set, so a phone closed with an app on show comes back to that app,
    // opened again once the body has arrived.
    if (currentUiApp && isOpenApp) OpenUIApp();
    isOpenClose = false;
  };
  if (isSnap) {
    // A slide still running would pull the body away again after the snap.
    slide_.Kill();
    zeve::RectTransform* body = Get(panel, *this);
    if (zeve::RectTransform* to = Get(openPosition, *this); body && to) body->SetAnchoredPosition(to->anchoredPosition());
    arrived();
  } else {
    Slide(Get(openPosition, *this), arrived);
  }
  // With a slide this fires while the phone is still moving; with a snap the arrival has already
  // been handled.
  onClickOpen.Invoke();
}

void UIPhone::OpenUIApp(UI::UIApp* uiApp) {
  currentUiApp = uiApp;
  OpenUIApp();
}

void UIPhone::OpenUIApp() {
  // The tooltip, the timer's panel and the help text belong to the screen being left, so they go
  // before the app comes up.
  ExitHoldTypeButton();
  if (PomodoroUI* timer = pomodoroUI.get()) timer->ForceCloseSetTimePanel();
  if (HelpDescriptionUI* help = Get(mainHelpDescriptionUI, *this)) help->ClickClose();
  UI::UIApp* app = currentUiApp.get();
  // With no app to open, the grid and its arrows stay as they are.
  if (!app) return;
  app->OpenUI();
  SetActive(Get(appPanel, *this), false);
  if (PomodoroUI* timer = pomodoroUI.get()) timer->ShowOnHomePage(false);
  HidePageArrows();
  ShowButton(backButton, !isTutorial && !IsTitleOpen());
  // From here on the back button closes this app instead of the phone.
  isOpenApp = true;
}

// Starts the phone's way down; isOpen stays true until the slide has ended. The app on show is not
// closed here and isOpenApp is not cleared: callers close the app first if they want that.
void UIPhone::CloseUI() {
  isOpenClose = true;
  ExitHoldTypeButton();
  if (WarningPopupUI* popup = Get(warningPopupUI, *this)) popup->CloseUI();
  if (PomodoroUI* timer = pomodoroUI.get()) {
    timer->ForceCloseSetTimePanel();
    timer->SetCurrentPomodoroStatus();
  }
  const bool title = IsTitleOpen();
  if (!title) {
    SetActive(Get(beforeOpenUIObject, *this), true);
    // In the strip the group's phone button stands on its marker, placed once the group is laid out.
    if (isFullscreenMode && isActiveAndEnabled()) StartCoroutine(PlaceAfterTwoFrames());
  }
  ShowButton(backButton, false);
  ShowButton(closeButton, false);
  FadeOptionalCanvas(false);
  if (ConfirmWindowUI* window = Get(confirmWindow, *this)) window->CloseWindow();
  TimerOnPhoneClose(pomodoroUI.get());
  // In the full-screen layout the grid is shown again after the slide, so the content must stay
  // visible; over the title it isn't faded either. Otherwise it fades out along with the slide.
  if (isFullscreenMode || title) {
    mainFade_.Kill();
    if (zeve::CanvasGroup* group = Get(mainCanvasGroup, *this)) group->alpha = 1;
  } else {
    FadeMain(1, 0);
  }
  // The grid is hidden only on arrival, so it stays in view on the way down. If OpenUI starts a
  // new slide first, this end is dropped and isOpen remains true.
  Slide(Get(closePosition, *this), [this] {
    isOpen = false;
    isOpenClose = false;
    SetActive(Get(appPanel, *this), false);
    HidePageArrows();
    if (isFullscreenMode && !IsTitleOpen()) ShowGrid();
  });
}

void UIPhone::CloseUIApp() {
  UI::UIApp* app = currentUiApp.get();
  // On the grid there is no app to leave, so the back button closes the phone itself, after
  // shrinking it if it was maximized.
  if (!isOpenApp || !app) {
    if (isFullscreenMode && isMaximize) MinimizeUIPhone();
    CloseUI();
    return;
  }
  ExitHoldTypeButton();
  if (app->IsCloseUnderWay()) return;  // that close finishes on its own
  // The dress-up app gets the chance to handle the step back itself; if it does, nothing more is
  // closed.
  if (app == dressUpEmployee.get() && LeaveDressUpUI()) return;
  // False stands for a close back to the grid; ClosePhoneAndApp sets true for a close that takes
  // the phone along.
  app->isCloseUI = false;
  app->CloseUI();
  if (IsRescanApp(app)) return;  // it returns to the grid itself after its rescan
  // An app may still be open after CloseUI, and then it stays on show without the grid coming up
  // behind it.
  if (app->IsClose()) BackToMenu();
}

void UIPhone::ClosePhoneAndApp() {
  zeve::Log::Info("1.ClosePhoneAndApp");
  // Only an app on show is closed: one closed before (back to the grid) is not asked again.
  if (UI::UIApp* app = currentUiApp.get(); app && isOpenApp) {
    // A close under way is neither started again nor turned into a close of the phone.
    if (app->IsCloseUnderWay()) return;
    // Set before CloseUI, so the app can tell during its close that the phone is to follow.
    app->isCloseUI = true;
    app->CloseUI();
    // If the app is still open, or finishes after a rescan, the phone stays up for now instead of
    // sliding away under it.
    if (!app->IsClose() || IsRescanApp(app)) return;
  }
  CloseUI();
}

void UIPhone::BackToMenu() {
  ShowGrid();
  if (PomodoroUI* timer = pomodoroUI.get()) timer->SetCurrentPomodoroStatus();
  FadeMain(0, 1);
  ShowButton(backButton, false);
  isOpenApp = false;
}

// In the full-screen layout the key switches between strip and maximized, and only during the
// tutorial does maximizing go on to OpenUI. In the normal layout it closes an open phone together
// with its app, or opens a closed one. Presses during a slide are dropped, not queued.
void UIPhone::OpenAndCloseMenu() {
  if (isCannotOpenUI || isOpenClose) return;
  const UI::UITutorial* tutorial = tutorialUI();
  if (isFullscreenMode) {
    if (isMaximize) {
      MinimizeUIPhone();
      return;
    }
    MaximizeUIPhone();
    if (!(tutorial && tutorial->IsTutorial)) return;
  } else if (isOpen) {
    ClosePhoneAndApp();
    return;
  }
  OpenUI(false);
}

void UIPhone::NewGame() {
  if (isOpen) {
    if (UI::UIApp* app = currentUiApp.get(); app && isOpenApp) app->CloseUI();
    CloseUI();
  }
  // Clearing this makes the next opening start at the grid rather than at the app of the previous
  // game.
  isOpenApp = false;
  MovePageTo(true);
}

void UIPhone::UpdateSetRestaurantNameText() {
  const RestaurantNameManager* names = RestaurantNameManager::Instance;
  if (!names) return;
  if (RestaurantNameUI* field = Get(restaurantNameUI, *this)) field->SetRestaurantName(names->restaurantName);
  if (zeve::Text* header = Get(restaurantNameText, *this)) header->SetText(names->restaurantName);
}

// Sets the page flag and the arrows for one end of the grid; it does not scroll, which is
// ClickPage's work. At the top only the down arrow shows, otherwise only the up arrow.
void UIPhone::MovePageTo(bool isUp) {
  isPageUp = isUp;
  SetActive(Get(arrowUp, *this), !isUp);
  SetActive(Get(arrowDown, *this), isUp);
  for (auto& slot : allAppSlots)
    if (AppSlot* s = slot.get()) s->gameObject().SetActive(true);
}

// ---- apps opened from the café ----

void UIPhone::OpenStorageUIFromFridge() {
  // The live-stream page stands where the settings app was: it goes first.
  if (UI::SettingUI* settings = settingUI(); settings && settings->isOpenLiveStream) settings->CloseLiveStream();
  OpenAppFromCafe(Get(storageUIApp, *this));
}

void UIPhone::OpenRadioUIFromJukebox() {
  if (UI::SettingUI* settings = settingUI(); settings && settings->isOpenLiveStream) settings->CloseLiveStream();
  OpenAppFromCafe(Get(radioUIApp, *this));
}

// Gives null when the slot in the data is empty or holds an app of another type, so callers have
// to check.
UI::SettingUI* UIPhone::settingUI() { return dynamic_cast<UI::SettingUI*>(Get(settingUIApp, *this)); }

// Replaces the previous action. The click itself is subscribed once and calls whatever is stored
// at that moment; with an empty action a press does nothing.
void UIPhone::SetInnerBackButtonEvent(std::function<void()> action) { innerBackAction_ = std::move(action); }

void UIPhone::BindInnerBackButton() {
  if (innerBackClick_) return;
  if (CustomButton* b = Get(innerBackButton, *this)) innerBackClick_ = b->onClick.Subscribe([this] {
    if (innerBackAction_) innerBackAction_();
  });
}

void UIPhone::OpenInnerBackButton() {
  BindInnerBackButton();  // a button given after the phone woke
  CustomButton* back = Get(backButton, *this);
  CustomButton* inner = Get(innerBackButton, *this);
  if (back) back->gameObject().SetActive(false);
  if (!inner) return;
  // The inner button takes over the place and size of the normal one, so to the player the back
  // button seems to stay where it was.
  if (back) {
    inner->rectTransform().SetAnchoredPosition(back->rectTransform().anchoredPosition());
    inner->rectTransform().SetSizeDelta(back->rectTransform().sizeDelta());
  }
  inner->gameObject().SetActive(true);
}

void UIPhone::CloseInnerBackButton() {
  ShowButton(innerBackButton, false);
  if (!IsTitleOpen()) ShowButton(backButton, true);
}

bool UIPhone::OpenExpansionUIFromSign() {
  UI::UIApp* target = Get(expandZoneUI, *this);
  if (!target) {
    zeve::Log::Warning("[UIPhone]OpenExpansionUIFromSign: the zone expansion app is not there to open");
    return false;
  }
  OpenAppFromCafe(target);
  // True means the request was accepted, not that the app is open already: a slide or a rescan may
  // still come first.
  return true;
}

void UIPhone::OpenAppFromCafe(UI::UIApp* target) {
  if (!target) {
    zeve::Log::Warning("[UIPhone]The app asked for is not on this phone");
    return;
  }
  // The opening may happen only after a slide or a rescan, so the app is held by a checked
  // reference and skipped if it has gone by then.
  zeve::Ref<UI::UIApp> wanted(target);
  OpenFromCafe([this, wanted] {
    if (UI::UIApp* t = wanted.get()) OpenUIApp(t);
  });
}

void UIPhone::OpenSetTimerPanelFromPomodoroButton() {
  zeve::Ref<PomodoroUI> timer(pomodoroUI.get());
  if (!timer) {
    zeve::Log::Warning("[UIPhone]OpenSetTimerPanelFromPomodoroButton: this phone has no focus timer");
    return;
  }
  // Takes the same way in as an app, but ends at the timer's panel, which needs no app on show.
  OpenFromCafe([timer] {
    if (PomodoroUI* t = timer.get()) t->OpenSetTimePanel();
  });
}

void UIPhone::OpenManageMenuAndCloseShowMenu() {
  ManageMenuUI* menu = manageMenuUI.get();
  if (!menu) {
    zeve::Log::Warning("[UIPhone]OpenManageMenuAndCloseShowMenu: this phone has no menu app");
    return;
  }
  // Closing is skipped when the menu app is itself on show. After closing another app the menu
  // follows directly, without the grid in between.
  if (UI::UIApp* app = currentUiApp.get(); app && isOpenApp && app != menu) {
    app->isCloseUI = false;
    app->CloseUI();
  }
  OpenUIApp(menu);
}

ManageEmployeeUI* UIPhone::manageEmployee() const { return manageEmployeeUI.get(); }

void UIPhone::OpenManageEmployeeUI(const EmployeeData& employee) {
  ManageEmployeeUI* staff = manageEmployeeUI.get();
  if (!staff) {
    zeve::Log::Warning("[UIPhone]OpenManageEmployeeUI: this phone has no employee app");
    return;
  }
  if (UI::UIApp* app = currentUiApp.get(); app && isOpenApp && app != staff) {
    app->isCloseUI = false;
    app->CloseUI();
  }
  OpenUIApp(staff);
  // The employee's row is looked up after the app has opened; if there is none, the app simply
  // stays on the view it opened with.
  if (StaffButtonInManageEmployee* tab = staff->Staff())
    if (StaffInManageEmployeeButton* row = tab->GetStaffInManageEmployeeButton(employee)) row->OpenManageEmployee();
}

void UIPhone::OpenDressUpUI(const EmployeeData& employee) {
  UI::UIApp* dressUp = dressUpEmployee.get();
  if (!dressUp) {
    zeve::Log::Warning("[UIPhone]OpenDressUpUI: this phone has no dress-up app for " + employee.employeeName);
    return;
  }
  if (UI::UIApp* app = currentUiApp.get(); app && isOpenApp && app != dressUp) {
    app->isCloseUI = false;
    app->CloseUI();
  }
  // Set before opening, so the app's OpenUI already runs with the right employee.
  SetDressUpEmployee(employee);
  OpenUIApp(dressUp);
}

// Opens the phone if needed, clears away the app on show and then runs openTarget. The lambdas
// copy what they use, because they may run long after this call has returned.
void UIPhone::OpenFromCafe(std::function<void()> openTarget) {
  // Closes the app on show; true when the target may open now.
  auto closeShown = [this, openTarget]() {
    UI::UIApp* app = currentUiApp.get();
    // True lets the target open right now; false means that it either waits as a follow-up or that
    // the shown app did not close.
    if (!app || !isOpenApp || app->IsClose()) return true;
    if (app->IsCloseUnderWay()) {
      // The close on its way keeps its course; only the follow-up is this one now.
      app->AddActionToCloseAfterNavixScan(openTarget);
      return false;
    }
    app->isCloseUI = false;
    const bool rescan = IsRescanApp(app);
    // The follow-up is handed over before CloseUI, so it is in place however soon the app
    // finishes. Asking for storage while the building app is open therefore returns false here,
    // and storage opens after the rescan.
    if (rescan) app->AddActionToCloseAfterNavixScan(openTarget);
    app->CloseUI();
    return !rescan && app->IsClose();
  };
  if (isOpen) {
    if (closeShown()) openTarget();
    return;
  }
  SetActive(Get(beforeOpenUIObject, *this), false);
  ShowButton(backButton, true);
  ShowButton(closeButton, true);
  FadeOptionalCanvas(true);
  isOpen = true;
  isOpenClose = true;
  TimerOnPhoneOpen(pomodoroUI.get());
  // The grid comes up first even if an app is remembered from last time. That app is not reopened
  // as in OpenUI but closed on arrival, and then the target opens.
  ShowGrid();
  FadeMain(0, 1);
  if (isFullscreenMode) MaximizeUIPhone();
  Slide(Get(openPosition, *this), [this, closeShown, openTarget] {
    isOpenClose = false;
    if (closeShown()) openTarget();
  });
}

// ---- marks ----

void UIPhone::SetNotificationOnApp() {
  ++notificationRefreshes;
  bool any = false;
  for (size_t i = 0; i < allUI.size(); ++i) {
    UI::UIApp* app = allUI[i].Get(*this);
    const bool mark = app && app->isNotification;
    any = any || mark;
    // The grid can be refreshed while there are fewer slots than apps, so the index is checked.
    if (i < allAppSlots.size())
      if (AppSlot* slot = allAppSlots[i].get()) slot->SetNotification(mark);
  }
  // A finished focus timer lights the phone's own mark too, though it belongs to no slot. During a
  // visit the mark stays hidden, while the slots keep theirs.
  if (const PomodoroUI* timer = pomodoroUI.get()) any = any || timer->isFinish;
  SetActive(Get(notificationImage, *this), any && !isVisitZeve);
}

void UIPhone::CheckNotificationInAllApp() {
  for (auto& ref : allUI)
    if (UI::UIApp* app = ref.Get(*this)) app->SetIsNotification();
  SetNotificationOnApp();
}

// Clears the apps' flags only; the marks on screen stay until SetNotificationOnApp runs again.
void UIPhone::ResetNotification() {
  for (auto& ref : allUI)
    if (UI::UIApp* app = ref.Get(*this)) app->isNotification = false;
}

// Slots keep plain text, so names are read again whenever the grid is shown; that is how a
// language change reaches them.
void UIPhone::ChangeAppPanelLanguage() {
  for (size_t i = 0; i < allUI.size() && i < allAppSlots.size(); ++i) {
    UI::UIApp* app = allUI[i].Get(*this);
    AppSlot* slot = allAppSlots[i].get();
    if (!app || !slot) continue;
    if (zeve::Text* label = slot->text.Get(*slot)) label->SetText(app->uiName.ToString());
  }
}

// ---- HUD services ----

void UIPhone::SetSavingPanel(bool value) { SetActive(FindByPath(*this, savingPanel), value); }

void UIPhone::OpenWarningPopup(WarningText warningText) {
  zeve::Log::Info("[UIPhone]Warning: " + std::string(ToString(warningText)));
  if (WarningPopupUI* popup = Get(warningPopupUI, *this)) popup->OpenWarningPopup(warningText);
}

bool UIPhone::ShowNotice(const std::string& text) {
  ConfirmWindowUI* window = Get(confirmWindow, *this);
  // False tells the caller that the notice was not shown.
  if (!window) return false;
  window->SetConfirmText(text);
  window->AddListenerToOnClickConfirmButton(nullptr);
  window->OpenWindow();
  return true;
}

void UIPhone::HoldTypeButton(const std::string& text, zeve::RectTransform* holdTargetTransform, zeve::Vector2 offset) {
  zeve::GameObject* hover = Get(descriptionHover, *this);
  // A tooltip component places and fills itself. Without one, the plain box is given the text and
  // put at the target's origin plus the offset.
  if (DescriptionHoverButtonUI* tooltip = hover ? hover->GetComponent<DescriptionHoverButtonUI>() : nullptr) {
    tooltip->SetStation(text, holdTargetTransform, offset.x, offset.y);
    return;
  }
  zeve::RectTransform* box = hover ? zeve::RectTransform::Of(*hover) : nullptr;
  if (!box || !holdTargetTransform) return;
  if (zeve::Text* label = hover->GetComponentInChildren<zeve::Text>(true)) label->SetText(text);
  UI::PlacePivotAt(*box, holdTargetTransform->canvasMatrix().Apply({0, 0}) + offset);
  hover->SetActive(true);
}

void UIPhone::ExitHoldTypeButton() {
  zeve::GameObject* hover = Get(descriptionHover, *this);
  if (DescriptionHoverButtonUI* tooltip = hover ? hover->GetComponent<DescriptionHoverButtonUI>() : nullptr) {
    tooltip->CloseHover();
    return;
  }
  SetActive(hover, false);
}

void UIPhone::SetBeforeOpenObject(bool value) {
  SetActive(Get(beforeOpenUIObject, *this), value);
  SetActive(Get(beforeOpenUI2Object, *this), value);
  // This group follows the layout mode and not the value passed in.
  if (zeve::CanvasGroup* group = Get(optionalGroup, *this)) group->gameObject().SetActive(isFullscreenMode);
}

void UIPhone::SetSpaceBarInput(bool value) {
  if (auto* input = Controller::PlayerInputManager::Instance) input->SetSpaceBarInput(value);
}

void UIPhone::FadeOptionalCanvas(bool) {
  zeve::CanvasGroup* group = Get(optionalGroup, *this);
  optionalFade_.Kill();
  if (!group) return;
  zeve::Ref<zeve::CanvasGroup> g(group);
  optionalFade_ = zeve::Tween::To([g] { return g ? g->alpha : 0.0f; },
                                  [g](float a) {
                                    if (g) g->alpha = a;
                                  },
                                  0.0f, fadeTime, group)
                      .SetUpdate(true)
                      .OnComplete([g] {
                        if (!g) return;
                        // An invisible group can still catch clicks meant for what lies behind it,
                        // so its input is switched off once it has faded.
                        g->interactable = false;
                        g->blocksRaycasts = false;
                      });
}

// ---- background ----

void UIPhone::ToggleBackground() {
  // Runs through 0, 1, 2 and back to 0.
  closeBackgroundStage = (closeBackgroundStage + 1) % 3;
  SetBackground();
  Save();
}

// Stages 0 and 1 keep the walls and the furniture on them, stage 2 hides both, and each stage has
// its own button picture. A number outside this range changes none of these and reaches the
// backdrop alone.
void UIPhone::SetBackgroundStage(int stage) {
  const bool walls = stage == 0 || stage == 1;
  if (stage >= 0 && stage <= 2) {
    if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current()) tiles->SetActiveTileWall(walls);
    if (Data::FurnitureDataManager* furniture = Data::FurnitureDataManager::Instance) furniture->SetActiveWallFurniture(walls);
    isCloseBg = walls;
    const zeve::Sprite* look = stage == 0 ? openBgSprite : stage == 1 ? closeSkyBgSprite : closeBgSprite;
    if (CustomButton* b = Get(backgroundButton, *this))
      if (zeve::Image* image = b->gameObject().GetComponent<zeve::Image>()) image->SetSprite(look);
  }
  if (BackgroundManager* backdrop = BackgroundManager::Instance) backdrop->SetActiveBackGround(stage);
}

void UIPhone::SetBackground() { SetBackgroundStage(closeBackgroundStage); }

// Shows the full background without touching the chosen stage, so SetBackground can bring the
// player's choice back afterwards.
void UIPhone::OpenBackground() { SetBackgroundStage(0); }

void UIPhone::Save() const { DeviceStoreWraper::SaveInt(kStageKey, closeBackgroundStage); }

void UIPhone::Load() {
  // The present stage is the starting value handed to the load.
  int stage = closeBackgroundStage;
  DeviceStoreWraper::LoadInt(kStageKey, stage);
  if (stage < 0 || stage > 2) {
    // A stage the button cannot reach would leave walls and scenery in a state no press undoes.
    zeve::Log::Warning("[UIPhone]Stored background stage " + std::to_string(stage) + " is not 0, 1 or 2");
    // A stored 5 becomes 2 and a stored -1 becomes 0. The corrected stage is applied below but not
    // written back here.
    stage = std::clamp(stage, 0, 2);
  }
  closeBackgroundStage = stage;
  SetBackground();
}
