// The phone's three layouts: docked right (the default), docked left (mirrored) and the
// full-screen strip, which is maximised or minimised instead of sliding away.
#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/FullscreenUIManager.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIBellScaleController.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const UIPhone& owner) {
  // An empty reference gives null without a lookup, so callers need only one null check for both
  // an unset and an unresolved reference.
  return ref.empty() ? nullptr : ref.Get(owner);
}

zeve::RectTransform* RectOf(zeve::SceneRef<CustomButton>& ref, const UIPhone& owner) {
  CustomButton* b = Get(ref, owner);
  return b ? &b->rectTransform() : nullptr;
}

// Null when the phone has no clock or the clock's object has no rect, and the callers test for it.
zeve::RectTransform* ClockRect(const UIPhone& phone) {
  DayCircleUI* clock = phone.dayCircleUI.get();
  return clock ? zeve::RectTransform::Of(clock->gameObject()) : nullptr;
}

UI::UIBellScaleController* Bells() {
  return CameraZoomForUI::Instance ? CameraZoomForUI::Instance->uiBellScaleController() : nullptr;
}

// Moves only sideways and keeps y; a null rect is ignored, so lookups can be passed straight in.
void SetX(zeve::RectTransform* rt, float x) {
  if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

// The button's look: `normal` at rest, `selected` for every other state.
void ChangeButtonSprite(CustomButton* button, const zeve::Sprite* normal, const zeve::Sprite* selected) {
  // A missing button is skipped. With a button but no Image, the resting sprite is left out and
  // the state sprites are still set.
  if (!button) return;
  if (zeve::Image* image = button->gameObject().GetComponent<zeve::Image>()) image->SetSprite(normal);
  button->spriteState.highlightedSprite = selected;
  button->spriteState.pressedSprite = selected;
  button->spriteState.selectedSprite = selected;
  button->spriteState.disabledSprite = selected;
}
}  // namespace

// Gives how narrow the monitor is against defaultScreenRatio, at most 1. If the default were 16:9,
// a 1440x1080 monitor would give 1.333 / 1.778 = 0.75, while a 2560x1080 one would give 1.33 and
// be cut to 1. The casts keep the division from being done in whole numbers.
float UIPhone::ScreenRatio(int monitorWidth, int monitorHeight) {
  // A height of zero or less would divide by zero or turn the sign, so it counts as a monitor of
  // the default shape.
  if (monitorHeight <= 0) return 1;
  return std::min((static_cast<float>(monitorWidth) / static_cast<float>(monitorHeight)) / defaultScreenRatio, 1.0f);
}

// The two lists are switched in opposite directions, so one call both shows what belongs to the
// strip and hides what belongs to the docked phone, or the reverse.
void UIPhone::ToggleActiveFullscreenObject(bool fullscreen) {
  for (auto& ref : fullscreenDisableObjects)
    if (zeve::GameObject* go = Get(ref, *this)) go->SetActive(!fullscreen);
  for (auto& ref : fullscreenEnableObjects)
    if (zeve::GameObject* go = Get(ref, *this)) go->SetActive(fullscreen);
}

// ---- full-screen strip ----

void UIPhone::EnableFullScreenMode() {
  // The padding comes first because the button size further down is read from the same
  // controller's paddingOriginalSize.
  if (UI::UIBellScaleController* bells = Bells()) bells->SetPadding(true);
  if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current()) tiles->SetActiveTileWall(true);
  if (BackgroundManager* backdrop = BackgroundManager::Instance) backdrop->SetActiveBackGround(0);

  WindowController* window = WindowController::Instance;
  if (window) window->isFullscreen = true;
  // Must be set before SetScreen and MaximizeUIPhone run below: SetScreen puts the buttons on
  // their markers only in this mode, and MaximizeUIPhone chooses its animated branch by it.
  isFullscreenMode = true;
  if (UI::UITutorial* tutorial = tutorialUI()) tutorial->SetTutorialFullscreenMode(true);
  if (zeve::Camera* cam = zeve::Camera::main()) cam->backgroundColor = fullscreenBackgroundColor;
  ToggleActiveFullscreenObject(true);

  UI::FullscreenUIManager* manager = Get(fullscreenUIManager, *this);
  // Pivots are taken over before anything is placed, since a later pivot change would shift a rect
  // that is already positioned.
  if (zeve::RectTransform* clock = ClockRect(*this))
    if (zeve::RectTransform* marker = Get(fullscreenClockPosition, *this)) clock->SetPivot(marker->pivot());
  if (zeve::RectTransform* outer = Get(phonePanel, *this))
    if (zeve::RectTransform* reference = manager ? manager->rightReferenceUI.Get(*manager) : nullptr)
      outer->SetPivot(reference->pivot());

  if (CameraZoomForUI* zoom = CameraZoomForUI::Instance) zoom->SetNewScreenRatioTest();
  if (manager) manager->SetUIPhoneToReferenceUI();
  SetScreen();

  // Both ends of the slide get the same place, where the docked phone keeps them 584 apart, so
  // going from one to the other covers no distance.
  if (zeve::RectTransform* r = Get(openPosition, *this)) r->SetAnchoredPosition({0, 0});
  if (zeve::RectTransform* r = Get(closePosition, *this)) r->SetAnchoredPosition({0, 0});
  if (zeve::GameObject* grid = Get(appPanel, *this))
    if (zeve::RectTransform* r = zeve::RectTransform::Of(*grid)) SetX(r, 0);

  UI::UIBellScaleController* bells = Bells();
  // The pair of -1 stands for no known size. The x >= 0 tests below then leave the buttons the
  // size they have.
  const zeve::Vector2 buttonSize = bells && bells->paddingOriginalSize.x >= 0 ? bells->paddingOriginalSize : zeve::Vector2{-1, -1};
  PlaceFullscreenButtons();
  if (zeve::RectTransform* close = RectOf(closeButton, *this)) {
    if (buttonSize.x >= 0) close->SetSizeDelta(buttonSize);
    ChangeButtonSprite(Get(closeButton, *this), fullscreenCloseButtonSprite, fullscreenCloseButtonSprite_Selected);
  }
  if (zeve::RectTransform* open = RectOf(openButton, *this)) {
    if (buttonSize.x >= 0) open->SetSizeDelta(buttonSize);
    // The docked button stands turned by 90 degrees and its notification mark by -90; the strip
    // uses both unturned, and DisableFullScreenMode turns them back.
    open->transform().localRotationZ = 0;
    ChangeButtonSprite(Get(openButton, *this), fullscreenOpenButtonSprite, fullscreenOpenButtonSprite_Selected);
  }
  if (zeve::RectTransform* mark = Get(openButtonNotification, *this)) {
    mark->SetAnchoredPosition(fullscreenOpenButtonNotificationPosition);
    mark->transform().localRotationZ = 0;
  }

  // Beside their usual handlers, once however often the mode is entered.
  if (CustomButton* b = Get(closeButton, *this); b && !fullscreenClose_)
    fullscreenClose_ = b->onClick.Subscribe([this] { MinimizeUIPhone(); });
  if (CustomButton* b = Get(openButton, *this); b && !fullscreenOpen_)
    fullscreenOpen_ = b->onClick.Subscribe([this] { MaximizeUIPhone(); });

  MaximizeUIPhone();
  // On the title screen the phone is closed, anywhere else it is opened, whatever it was before
  // the switch.
  if (IsTitleOpen())
    CloseUI();
  else
    OpenUI(true);
  // A coroutine needs an active, enabled component, so an inactive phone keeps the places it was
  // given above.
  if (isActiveAndEnabled()) StartCoroutine(PlaceAfterTwoFrames());
  onFullscreenEnable.Invoke();
}

// Puts the clock and the two buttons on their markers. It is safe to repeat, as each place is
// worked out from the marker and not from where the button stands; SetScreen relies on this and
// calls it at every animation step.
void UIPhone::PlaceFullscreenButtons() {
  auto place = [](zeve::RectTransform* button, zeve::RectTransform* marker, float dy) {
    if (!button || !marker) return;
    button->SetPivot(marker->pivot());
    // The marker's own origin, carried through its canvas matrix, gives a point that holds even if
    // button and marker have different parents. The pivot is copied first because it is the pivot
    // that lands on this point; dy then shifts it up or down.
    UI::PlacePivotAt(*button, marker->canvasMatrix().Apply({0, 0}) + zeve::Vector2{0, dy});
  };
  place(ClockRect(*this), Get(fullscreenClockPosition, *this), 0);
  // Both buttons share one vertical offset from their markers, while the clock sits exactly on its
  // own.
  place(RectOf(closeButton, *this), Get(fullscreenCloseButtonPosition, *this), fullscreenOpenCloseButtonOffset);
  place(RectOf(openButton, *this), Get(fullscreenOpenButtonPosition, *this), fullscreenOpenCloseButtonOffset);
}

zeve::Routine UIPhone::PlaceAfterTwoFrames() {
  // The markers' places are those of a layout run after the switch.
  co_await zeve::EndOfFrame();
  co_await zeve::EndOfFrame();
  // The mode may have been left during the two frames. Without this test the docked buttons would
  // be pulled onto the strip's markers.
  if (!isFullscreenMode) co_return;
  // The phone is fitted to its reference before the buttons are placed, the same order SetScreen
  // uses.
  if (UI::FullscreenUIManager* manager = Get(fullscreenUIManager, *this)) manager->SetUIPhoneToReferenceUI();
  PlaceFullscreenButtons();
}

// Returns to the docked layout by writing the right-hand values throughout, then mirrors them
// again if the phone was on the left.
void UIPhone::DisableFullScreenMode() {
  // Read before DisableLeftUI, which clears isLeftUI through SetSide; afterwards the side to
  // return to would be lost.
  const bool wasLeft = isLeftUI;
  if (wasLeft) DisableLeftUI(true);
  if (UI::UIBellScaleController* bells = Bells()) bells->SetPadding(false);
  if (UI::UITutorial* tutorial = tutorialUI()) tutorial->SetTutorialFullscreenMode(false);
  SetBackground();
  UI::FullscreenUIManager* manager = Get(fullscreenUIManager, *this);
  if (manager) manager->SetUIPivotToOriginal();

  if (WindowController* window = WindowController::Instance) window->isFullscreen = false;
  // Cleared before MaximizeUIPhone so that it takes its branch without animation, which restores
  // the task bar height and frees isOpenClose at once.
  isFullscreenMode = false;
  MaximizeUIPhone();
  if (zeve::Camera* cam = zeve::Camera::main()) cam->backgroundColor = {0, 0, 0, 1};
  ToggleActiveFullscreenObject(false);

  zeve::RectTransform* open = RectOf(openButton, *this);
  zeve::RectTransform* close = RectOf(closeButton, *this);
  zeve::RectTransform* clock = ClockRect(*this);
  // Pivots go back to the centre before the saved positions are written below, because an anchored
  // position is measured to the pivot.
  for (zeve::RectTransform* r : {open, close, clock})
    if (r) r->SetPivot({0.5f, 0.5f});
  // The same pivot that SetSide gives the right-hand phone; the two must be changed together, as
  // must the -584 below.
  if (zeve::RectTransform* outer = Get(phonePanel, *this)) outer->SetPivot({-0.02f, 0.9f});
  if (manager) manager->SetUIPhoneToOriginal();

  if (zeve::RectTransform* r = Get(openPosition, *this)) r->SetAnchoredPosition({-584, 0});
  if (zeve::RectTransform* r = Get(closePosition, *this)) r->SetAnchoredPosition({0, 0});
  if (clock) clock->SetAnchoredPosition(originalClockPosition);
  if (close) {
    close->SetAnchoredPosition(originalCloseButtonPosition);
    close->SetSizeDelta(originalCloseButtonSize);
  }
  if (open) {
    open->SetAnchoredPosition(originalOpenButtonPosition);
    open->SetSizeDelta(originalOpenButtonSize);
    open->transform().localRotationZ = 90;
  }
  if (zeve::RectTransform* mark = Get(openButtonNotification, *this)) {
    mark->SetAnchoredPosition(originalOpenButtonNotificationPosition);
    mark->transform().localRotationZ = -90;
  }
  ChangeButtonSprite(Get(openButton, *this), openButtonSprite, openButtonSprite_Selected);
  ChangeButtonSprite(Get(closeButton, *this), closeButtonSprite, closeButtonSprite_Selected);

  // Emptying both tokens also lets the next EnableFullScreenMode subscribe again, since it does so
  // only while they are empty.
  fullscreenClose_.Reset();
  fullscreenOpen_.Reset();

  const bool title = IsTitleOpen();
  if (!title) OpenUI(true);
  // Comes after all the right-hand values, or they would overwrite the mirrored ones: SetSide
  // turns the -584 of the open position into 584 and flips the sign of the clock's x. The title
  // screen gets the side without the phone being opened.
  if (wasLeft) EnableLeftUI(!title);
  onFullscreenDisable.Invoke();
}

// Brings the strip up by animating the reference height to 0. Docked or on the title screen
// nothing moves, and only flags and visibility change.
void UIPhone::MaximizeUIPhone() {
  // Stays true while the strip moves and is cleared by the animation's last callback, so it marks
  // a phone between two states.
  isOpenClose = true;
  isMaximize = true;
  if (zeve::GameObject* hud = Get(beforeOpenUIObject, *this)) hud->SetActive(false);
  const bool title = IsTitleOpen();
  if (CustomButton* b = Get(closeButton, *this)) b->gameObject().SetActive(!title);
  if (!title && isFullscreenMode) {
    if (PomodoroUI* timer = pomodoroUI.get()) {
      timer->SetCurrentPomodoroStatus();
      if (PomodoroOutMenuUI* out = timer->pomodoroOutMenuUI.empty() ? nullptr : timer->pomodoroOutMenuUI.Get(*timer))
        out->CloseTimerPanel();
    }
    // isOpen turns true only on arrival, together with the release of isOpenClose, so the phone
    // doesn't count as settled halfway.
    AnimateReference(0, [this] {
      isOpen = true;
      isOpenClose = false;
    });
  } else {
    if (!isFullscreenMode)
      if (WindowController* window = WindowController::Instance) window->SetCameraTaskBar(window->savedtaskbarHeight);
    // Nothing animates here, so nothing would clear the flag: the open-menu key must not stay dead.
    isOpenClose = false;
  }
  if (zeve::GameObject* scroll = Get(minimizeScrollView, *this)) scroll->SetActive(false);
}

// Takes the strip down by animating the reference height to 540, the opposite of the 0 that
// MaximizeUIPhone uses.
void UIPhone::MinimizeUIPhone() {
  isOpenClose = true;
  isMaximize = false;
  // The timer's outer panel is opened only while a timer runs; MaximizeUIPhone closes it again.
  if (PomodoroUI* timer = pomodoroUI.get(); timer && timer->isTimer)
    if (PomodoroOutMenuUI* out = timer->pomodoroOutMenuUI.empty() ? nullptr : timer->pomodoroOutMenuUI.Get(*timer))
      out->OpenTimerPanel();
  // The phone button that maximises again lives in the closed-phone group that maximising hid;
  // the key's way down must bring it back as the close button's way does.
  if (zeve::GameObject* hud = Get(beforeOpenUIObject, *this); hud && !IsTitleOpen()) {
    hud->SetActive(true);
    // A group hidden since the switch has had no layout to place its buttons against.
    if (isFullscreenMode && isActiveAndEnabled()) StartCoroutine(PlaceAfterTwoFrames());
  }
  // isOpen is set to true here as well: a minimised phone still counts as open, and isMaximize is
  // what tells the two states apart.
  AnimateReference(540, [this] {
    isOpen = true;
    isOpenClose = false;
    // Only y is reset, so the panel keeps its sideways place.
    if (zeve::RectTransform* r = Get(currentPanel, *this)) r->SetAnchoredPosition({r->anchoredPosition().x, 0});
  });
}

// Moves the reference height to toHeight and lays the screen out anew at each step. onDone runs in
// either path, at once or at the end, and callers depend on it to clear isOpenClose.
void UIPhone::AnimateReference(float toHeight, std::function<void()> onDone) {
  // Stops the earlier run so that two don't write the same height. The new one reads the current
  // height as its start, so a minimise at height 200 goes on from 200 and doesn't jump.
  referenceTween_.Kill();
  zeve::RectTransform* reference = Get(fullscreenUIReference, *this);
  // With no reference or no duration there is nothing to animate: the height is set, the layout
  // runs once and onDone is called before this returns.
  if (!reference || upDownTime <= 0) {
    if (reference) reference->SetSizeDelta({reference->sizeDelta().x, toHeight});
    SetScreen();
    if (onDone) onDone();
    return;
  }
  zeve::Ref<zeve::RectTransform> r(reference);
  // The getter and setter go through the Ref, so a rect that is gone reads as 0 and is not
  // written.
  referenceTween_ = zeve::Tween::To([r] { return r ? r->sizeDelta().y : 0.0f; },
                                    [r](float h) {
                                      if (r) r->SetSizeDelta({r->sizeDelta().x, h});
                                    },
                                    toHeight, upDownTime, reference)
                        .SetUpdate(true)
                        .OnUpdate([this] { SetScreen(); })
                        .OnComplete([this, onDone = std::move(onDone)] {
                          // Each step placed the buttons against the layout before it; the last
                          // place is taken once the canvas has come to rest.
                          if (isFullscreenMode && isActiveAndEnabled()) StartCoroutine(PlaceAfterTwoFrames());
                          if (onDone) onDone();
                        });
}

// Derives everything that depends on the strip's height from the reference rect, so the height
// must be set before the call. It runs once when the mode is entered and then at each animation
// step.
void UIPhone::SetScreen() {
  WindowController* window = WindowController::Instance;
  zeve::RectTransform* reference = Get(fullscreenUIReference, *this);
  const float h = reference ? reference->sizeDelta().y : 0;
  // The visible part of the strip: 540 at height 0 (maximised), 270 halfway and 0 at height 540
  // (minimised).
  if (window) window->fullscreenReferenceUIHeight = 540 - h;
  // Without a window controller there is no monitor to measure, and the ratio falls back to 1.
  const float ratio = window ? ScreenRatio(window->GetCurrentMonitorWidth(), window->GetCurrentMonitorHeight()) : 1;
  if (CameraZoomForUI* zoom = CameraZoomForUI::Instance) zoom->SetFullscreenUISize(ratio);
  // The padding narrows with the monitor: a ratio of 0.8 gives 1.4, the full ratio 1.75.
  if (UI::UIBellScaleController* bells = Bells()) bells->SetPaddingSize(ratio * 1.75f);
  if (window) {
    zeve::RectTransform* gameplay = Get(fullscreenGameplayReference, *this);
    // A missing gameplay reference counts as y 0. As an example for the formula below, ratio 0.5,
    // y 400 and h 200 give 0.5 * (800 - 200) = 300; as the strip goes down h grows and the result
    // falls.
    const float y = gameplay ? gameplay->anchoredPosition().y : 0;
    // 1080 / (1080 / ratio) is the ratio itself.
    window->SetCameraTaskBar(ratio * (2 * y - h));
  }
  if (UI::FullscreenUIManager* manager = Get(fullscreenUIManager, *this)) {
    // Handed over after SetCameraTaskBar has run for this step, with a zero vector when there is
    // no window.
    manager->SetFullScreenPositionUISize(window ? window->lowerWorldPosition : zeve::Vector3{});
    manager->SetUIPhoneToReferenceUI();
  }
  // The buttons belong to the phone's canvas, which this step moves down or up: they are put back
  // on their markers, or a minimised phone would carry its own phone button off the screen.
  if (isFullscreenMode) PlaceFullscreenButtons();
}

// ---- docked left or right ----

void UIPhone::EnableLeftUI(bool withOpenUI) { SetSide(true, withOpenUI); }

// Also the first step of DisableFullScreenMode, which needs the phone on the right before it
// restores the docked values.
void UIPhone::DisableLeftUI(bool withOpenUI) { SetSide(false, withOpenUI); }

// Both sides pass through here and each value is written outright for its side, so calling it
// twice for the same side leaves the same layout.
void UIPhone::SetSide(bool left, bool withOpenUI) {
  isLeftUI = left;
  if (CameraZoomForUI* zoom = CameraZoomForUI::Instance) {
    if (left)
      zoom->SetUIPanelToLeft();
    else
      zoom->SetUIPanelToRight();
  }
  if (zeve::RectTransform* outer = Get(phonePanel, *this)) {
    // Both anchors share one point, at x 0 or x 1, so the panel hangs from that screen edge and
    // keeps its own size.
    outer->SetAnchors(left ? zeve::Vector2{0, 0} : zeve::Vector2{1, 0}, left ? zeve::Vector2{0, 0} : zeve::Vector2{1, 0});
    // At anchored x 0, pivot x 1 puts the whole panel left of the left edge, and -0.02 puts it
    // just past the right edge, by 2% of its width. The open position of 584 or -584 then leads
    // inwards from there.
    outer->SetPivot(left ? zeve::Vector2{1, 0.9f} : zeve::Vector2{-0.02f, 0.9f});
  }
  if (zeve::RectTransform* r = Get(openPosition, *this)) r->SetAnchoredPosition({left ? 584.0f : -584.0f, r->anchoredPosition().y});
  if (zeve::GameObject* hud = Get(beforeOpenUIObject, *this)) {
    // A scale of -1 mirrors the whole group about its pivot, children included; the shift of -10
    // goes with the mirrored form only.
    hud->transform().localScale = {left ? -1.0f : 1.0f, 1, 1};
    SetX(zeve::RectTransform::Of(*hud), left ? -10.0f : 0.0f);
  }
  if (zeve::RectTransform* r = Get(background, *this)) r->transform().localScale = {left ? -1.0f : 1.0f, 1, 1};
  if (zeve::GameObject* grid = Get(appPanel, *this)) SetX(zeve::RectTransform::Of(*grid), left ? -16.0f : 0.0f);
  SetX(Get(actualPanel, *this), 0);
  if (zeve::RectTransform* clock = ClockRect(*this)) {
    // The sign is built from the absolute value, not flipped, so repeats do no harm: 120 becomes
    // -120 on the left, and a second left call gives -120 again.
    const float x = std::fabs(clock->anchoredPosition().x);
    SetX(clock, left ? -x : x);
  }
  // Opens before the event is raised, so listeners find the phone already on its new side.
  if (withOpenUI) OpenUI(true);
  if (left)
    onLeftSideUIEnable.Invoke();
  else
    onLeftSideUIDisable.Invoke();
}
