/*
 * Holds the interface scale and spreads it to the panels. A request goes through SetUIScale, which
 * tests and clamps it and then raises OnUIScaleChange; the manager's own subscription answers by
 * running SetPanelsScale. Zoom and task-bar events from the window controller lead to the same
 * method, so panel sizes are worked out in one place. Awake loads the stored scale, the first
 * Update that finds a window controller applies it, and quitting saves it. Panels are looked up by
 * path on each use, and those not found are skipped.
 */
#include "Scripts/Camera/CameraZoomForUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/UI/Phone/UIBellScaleController.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Phone/FullscreenUIManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Engine/UI/RectTransform.h"

ZEVE_REGISTER_COMPONENT(CameraZoomForUI);

// An empty path means the controller is searched for below this object; otherwise the named object
// itself must carry it.
UI::UIBellScaleController* CameraZoomForUI::uiBellScaleController() const {
  if (uiBellScaleControllerPath.empty()) return gameObject().GetComponentInChildren<UI::UIBellScaleController>(true);
  zeve::GameObject* go = zeve::GameObject::Find(uiBellScaleControllerPath);
  return go ? go->GetComponent<UI::UIBellScaleController>() : nullptr;
}

void CameraZoomForUI::Awake() {
  Singleton::Awake();
  Load();
}

void CameraZoomForUI::Update() {
  if (!listening_) return;
  // listenedWindow_ turns empty when the window controller goes away, while the flag stays set.
  // Clearing the flag lets ListenToWindow attach to a successor.
  if (!hasListenedWindow_ || !listenedWindow_) {
    hasListenedWindow_ = false;
    ListenToWindow();
  }
  if (!isInitialize && WindowController::Instance) {
    // Waits for the window controller so that the fit test uses its real zoom step and task-bar
    // offset. It is tried once: isInitialize is set even when the scale is refused.
    SetUIScale(uiScale);
    isInitialize = true;
  }
}

void CameraZoomForUI::OnEnable() {
  if (listening_) return;
  listening_ = true;
  // SetUIScale raises this event and does not touch the panels itself, so without this
  // subscription an accepted scale would not reach them.
  ownScaleChanged_ = OnUIScaleChange.Subscribe([this] { UpdateUIScale(); });
  ListenToWindow();
}

void CameraZoomForUI::ListenToWindow() {
  WindowController* wc = WindowController::Instance;
  if (!wc || hasListenedWindow_) return;
  listenedWindow_ = wc;
  hasListenedWindow_ = true;
  zoomed_ = wc->OnZoom.Subscribe([this] { UpdateUIScale(); });
  taskbarChanged_ = wc->updateTaskbar.Subscribe([this] { UpdateUIScale(); });
}

// Reached from both OnDisable and OnDestroy; the listening_ flag makes the second call do nothing.
void CameraZoomForUI::StopListening() {
  if (!listening_) return;
  ownScaleChanged_.Reset();
  zoomed_.Reset();
  taskbarChanged_.Reset();
  listenedWindow_.reset();
  hasListenedWindow_ = false;
  listening_ = false;
}

void CameraZoomForUI::OnDisable() { StopListening(); }

void CameraZoomForUI::OnDestroy() {
  StopListening();
  Singleton::OnDestroy();
}

void CameraZoomForUI::OnApplicationQuit() { Save(); }

void CameraZoomForUI::InitValue() {
  zeve::Log::Info("CameraZoomForUI : InitValue");
  SetUIScale(DEFAULT_UI_SCALE);
}

bool CameraZoomForUI::SetUIScale(float amount) {
  zeve::Log::Info("SetUIScale = " + std::to_string(amount));
  // NaN must be caught here: it compares false in the fit test below, so it would pass, and the
  // clamp would store it.
  if (!std::isfinite(amount)) {
    zeve::Log::Error("CameraZoomForUI: interface scale is not a number");
    return false;
  }
  // The windowed step is tested even in full-screen mode, and the amount before its clamp.
  float step = WindowController::Instance ? WindowController::Instance->initStepToZoom : 2.0f;
  float taskbar = WindowController::Instance ? WindowController::Instance->savedtaskbarHeight : 1.0f;
  // With step 2 and task-bar offset 1, a scale of 1.5 gives 272 + 499.5 + 0.5 = 772 and is
  // accepted. A scale of 2.5 gives 272 + 832.5 + 0.5 = 1105 and is refused, although the clamp
  // would have brought it down to 2.
  if (step * 0.5f * 272.0f + amount * 333.0f + taskbar * 0.5f >= 1080.0f) return false;
  // std::clamp is undefined when the lower bound exceeds the upper, so the lower one is capped at
  // maxUISize.
  uiScale = std::clamp(amount, std::min(minUISize, maxUISize), maxUISize);
  OnUIScaleChange.Invoke();
  return true;
}

void CameraZoomForUI::SetNewScreenRatio(float height, float width) {
  if (height <= 0) {
    zeve::Log::Error("CameraZoomForUI: screen height must be positive");
    return;
  }
  // A screen 1080 wide and 1920 high gives 0.5625 * 1920 / 1225 / 1.7778, about 0.496. With both
  // limits equal, any later accepted request also ends at this value until SetDefaultUIsize
  // restores the range.
  float s = (width / height) * 1920.0f / 1225.0f / defaultScreenRatio;
  minUISize = s;
  maxUISize = s;
  SetUIScale(s);
  isVerticalScreen = true;
}

void CameraZoomForUI::SetDefaultUIsize() {
  minUISize = defaultMinUISize;
  maxUISize = defaultMaxUISize;
  // SetPanelsScale leaves the children alone outside vertical and full-screen mode, so a shrink it
  // gave them earlier has to be undone here.
  for (const std::string& path : uiCanvasNotPosition)
    if (zeve::GameObject* panel = zeve::GameObject::Find(path))
      for (const auto& child : panel->children()) child->transform().localScale = {1, 1, 0};
  // Cleared before SetUIScale, because the event raised there runs SetPanelsScale, which reads
  // this flag.
  isVerticalScreen = false;
  zeve::Log::Info("SetDefaultUIsize DEFAULT_UI_SCALE = " + std::to_string(DEFAULT_UI_SCALE));
  SetUIScale(DEFAULT_UI_SCALE);
}

void CameraZoomForUI::UpdateUIScale() { SetPanelsScale(); }

void CameraZoomForUI::SetPanelsScale() {
  WindowController* wc = WindowController::Instance;
  // Without a window controller the zoom counts as 2, which makes h exactly 1.
  float z = wc ? wc->ZoomValue() : 2.0f;
  float h = z * 0.5f;
  for (const std::string& path : uiCanvas)
    if (zeve::GameObject* panel = zeve::GameObject::Find(path)) panel->transform().localScale = {uiScale, uiScale, uiScale};
  bool fullscreen = UIPhone::Instance && UIPhone::Instance->isFullscreenMode;
  for (const std::string& path : uiCanvasNotPosition) {
    zeve::GameObject* panel = zeve::GameObject::Find(path);
    if (!panel) continue;
    panel->transform().localScale = {h, h, h};
    if (!isVerticalScreen && !fullscreen) continue;
    float f = 1;
    // Children shrink only when the panel is at full size or larger. At zoom 4, h is 2, and a 1080
    // x 1920 monitor gives 0.5 * 1.7778 * 0.5625 = 0.5; a 1920 x 1080 one gives about 1.58, capped
    // at 1. The casts avoid an integer division.
    if (h >= 1 && wc && wc->GetCurrentMonitorHeight() > 0)
      f = std::min((1.0f / h) * defaultScreenRatio *
                       (static_cast<float>(wc->GetCurrentMonitorWidth()) / static_cast<float>(wc->GetCurrentMonitorHeight())),
                   1.0f);
    for (const auto& child : panel->children()) child->transform().localScale = {f, f, 0};
  }
}

std::vector<zeve::RectTransform*> CameraZoomForUI::CanvasRects() const {
  std::vector<zeve::RectTransform*> out;
  for (const std::string& path : uiCanvas)
    if (zeve::GameObject* panel = zeve::GameObject::Find(path))
      if (zeve::RectTransform* rt = zeve::RectTransform::Of(*panel)) out.push_back(rt);
  return out;
}

namespace {
UI::FullscreenUIManager* FullscreenManager() {
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->fullscreenUIManager.empty() ? phone->fullscreenUIManager.Get(*phone) : nullptr;
}

void DockPanels(const std::vector<zeve::RectTransform*>& panels, bool left) {
  for (zeve::RectTransform* rt : panels) {
    const zeve::GameObject* parent = rt->gameObject().parent();
    const bool tutorial = parent && parent->GetComponent<UI::UITutorial>();
    // The tutorial's canvas stands on the side the phone leaves free.
    if (tutorial) {
      // Anchors and pivot share one corner, opposite to the one the other panels get for the same
      // side.
      const zeve::Vector2 corner = left ? zeve::Vector2{1, 0} : zeve::Vector2{0, 0};
      rt->SetAnchors(corner, corner);
      rt->SetPivot(corner);
      continue;
    }
    const zeve::Vector2 corner = left ? zeve::Vector2{0, 0} : zeve::Vector2{1, 0};
    rt->SetAnchors(corner, corner);
    if (left) {
      rt->SetPivot({0, 0.9f});
      // x is fixed at 16 units beyond the left anchor, while the panel keeps its own y.
      rt->SetAnchoredPosition({-16, rt->anchoredPosition().y});
    }
  }
}
}  // namespace

void CameraZoomForUI::SetFullscreenUISize(float ratio) {
  // Multiplies the unchanged base size, so repeated calls do not build up.
  if (UI::FullscreenUIManager* m = FullscreenManager()) m->fullScreenUISizeWithFilter = m->fullScreenUIsize * ratio;
}

void CameraZoomForUI::SetNewScreenRatioTest() {
  UI::FullscreenUIManager* m = FullscreenManager();
  WindowController* wc = WindowController::Instance;
  // The height is a divisor below, so a monitor reporting 0 leaves the size as it was.
  if (!m || !wc || wc->GetCurrentMonitorHeight() <= 0) return;
  const float aspect = static_cast<float>(wc->GetCurrentMonitorWidth()) / static_cast<float>(wc->GetCurrentMonitorHeight());
  m->fullScreenUISizeWithFilter = aspect * 1.5673469f / defaultScreenRatio;
}

void CameraZoomForUI::SetUIPanelToLeft() { DockPanels(CanvasRects(), true); }

void CameraZoomForUI::SetUIPanelToRight() { DockPanels(CanvasRects(), false); }

void CameraZoomForUI::Save() { DeviceStoreWraper::SaveFloat("uiScale", uiScale); }

void CameraZoomForUI::Load() {
  // uiScale is handed to LoadFloat below, so a value that is not finite is replaced first.
  if (!std::isfinite(uiScale)) uiScale = DEFAULT_UI_SCALE;
  // Into the scale's range here: the first interface draw uses it before any clamp.
  DeviceStoreWraper::LoadFloat("uiScale", uiScale, std::min(minUISize, maxUISize), maxUISize);
}
