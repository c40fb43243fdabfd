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

ZEVE_REGISTER_COMPONENT(CameraZoomForUI);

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
  if (!hasListenedWindow_ || !listenedWindow_) {
    hasListenedWindow_ = false;
    ListenToWindow();
  }
  if (!isInitialize && WindowController::Instance) {
    SetUIScale(uiScale);
    isInitialize = true;
  }
}

void CameraZoomForUI::OnEnable() {
  if (listening_) return;
  listening_ = true;
  ownToken_ = OnUIScaleChange.Add([this] { UpdateUIScale(); });
  ListenToWindow();
}

void CameraZoomForUI::ListenToWindow() {
  WindowController* wc = WindowController::Instance;
  if (!wc || hasListenedWindow_) return;
  listenedWindow_ = wc;
  hasListenedWindow_ = true;
  zoomToken_ = wc->OnZoom.Add([this] { UpdateUIScale(); });
  taskbarToken_ = wc->updateTaskbar.Add([this] { UpdateUIScale(); });
}

void CameraZoomForUI::StopListening() {
  if (!listening_) return;
  OnUIScaleChange.Remove(ownToken_);
  // A destroyed controller took its lists with it.
  if (WindowController* wc = listenedWindow_.get()) {
    wc->OnZoom.Remove(zoomToken_);
    wc->updateTaskbar.Remove(taskbarToken_);
  }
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
  if (!std::isfinite(amount)) {
    zeve::Log::Error("CameraZoomForUI: interface scale is not a number");
    return false;
  }
  // The windowed step is tested even in full-screen mode, and the amount before its clamp.
  float step = WindowController::Instance ? WindowController::Instance->initStepToZoom : 2.0f;
  float taskbar = WindowController::Instance ? WindowController::Instance->savedtaskbarHeight : 1.0f;
  if (step * 0.5f * 272.0f + amount * 333.0f + taskbar * 0.5f >= 1080.0f) return false;
  uiScale = std::clamp(amount, std::min(minUISize, maxUISize), maxUISize);
  OnUIScaleChange.Invoke();
  return true;
}

void CameraZoomForUI::SetNewScreenRatio(float height, float width) {
  if (height <= 0) {
    zeve::Log::Error("CameraZoomForUI: screen height must be positive");
    return;
  }
  float s = (width / height) * 1920.0f / 1225.0f / defaultScreenRatio;
  minUISize = s;
  maxUISize = s;
  SetUIScale(s);
  isVerticalScreen = true;
}

void CameraZoomForUI::SetDefaultUIsize() {
  minUISize = defaultMinUISize;
  maxUISize = defaultMaxUISize;
  for (const std::string& path : uiCanvasNotPosition)
    if (zeve::GameObject* panel = zeve::GameObject::Find(path))
      for (const auto& child : panel->children()) child->transform().localScale = {1, 1, 0};
  isVerticalScreen = false;
  zeve::Log::Info("SetDefaultUIsize DEFAULT_UI_SCALE = " + std::to_string(DEFAULT_UI_SCALE));
  SetUIScale(DEFAULT_UI_SCALE);
}

void CameraZoomForUI::UpdateUIScale() { SetPanelsScale(); }

void CameraZoomForUI::SetPanelsScale() {
  WindowController* wc = WindowController::Instance;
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
    if (h >= 1 && wc && wc->GetCurrentMonitorHeight() > 0)
      f = std::min((1.0f / h) * defaultScreenRatio *
                       (static_cast<float>(wc->GetCurrentMonitorWidth()) / static_cast<float>(wc->GetCurrentMonitorHeight())),
                   1.0f);
    for (const auto& child : panel->children()) child->transform().localScale = {f, f, 0};
  }
}

void CameraZoomForUI::Save() { DeviceStoreWraper::SaveFloat("uiScale", uiScale); }

void CameraZoomForUI::Load() {
  DeviceStoreWraper::LoadFloat("uiScale", uiScale);
  if (!std::isfinite(uiScale)) uiScale = DEFAULT_UI_SCALE;
}
