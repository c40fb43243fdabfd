/*
 * Keeps the game window, the camera view and the player's display preferences in step. Start-up is
 * spread out: AwakeSteps loads the preferences, Start lists the displays, and Update finishes the
 * setup once UIPhone exists. Zoom steps and taskbar heights share one 1080-high budget; a change
 * is stored first, then Zoom sizes the camera and SetCameraTaskBar places it from that size.
 * ChangeDisplay picks the next monitor, whose size the zoom, reset and visibility sums then use.
 */
#include "Scripts/Devices/WindowController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Audio/SonavoVolume.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(WindowController);

namespace {

float CurrentUIScale() {
  // Before the interface-scale manager exists, its default stands in.
  return CameraZoomForUI::Instance ? CameraZoomForUI::Instance->GetUIScale() : CameraZoomForUI::kDefaultUIScale;
}

bool PhoneFullscreen() { return UIPhone::Instance && UIPhone::Instance->isFullscreenMode; }

Devices::DisplayInfo InfoOf(const zeve::DisplayDesc& d) {
  Devices::DisplayInfo info;
  info.Availability.assign(1, '0');  // (= "0" trips a false -Wrestrict in g++ 12 at -O2)
  info.ScreenWidth = std::to_string(d.bounds.width);
  info.ScreenHeight = std::to_string(d.bounds.height);
  info.MonitorArea = {d.bounds.x, d.bounds.y, d.bounds.x + d.bounds.width, d.bounds.y + d.bounds.height};
  info.WorkArea = {d.usable.x, d.usable.y, d.usable.x + d.usable.width, d.usable.y + d.usable.height};
  return info;
}

int ParseInt(const std::string& text) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  return end == text.c_str() ? 0 : static_cast<int>(v);
}

}  // namespace

zeve::Camera* WindowController::camera() const {
  if (zeve::Camera* c = MainCamera.get()) return c;
  if (zeve::Camera* own = gameObject().GetComponent<zeve::Camera>()) return own;
  return zeve::Camera::main();
}

void WindowController::Awake() {
  Singleton::Awake();
  AwakeSteps();
}

void WindowController::AwakeSteps() {
  // The window is placed over a whole monitor only by the monitor switch: a borderless window
  // at its opening size would leave the player without a frame to move it by.
  isFullscreen = true;
  // Load comes first because it overwrites initStepToZoom, which the next line lifts to the
  // minimum.
  Load();
  if (initStepToZoom <= static_cast<float>(minStepToZoom)) SetInitStepToZoom(static_cast<float>(minStepToZoom));
  ChangeFPS(currentFPS);
  displays.clear();
  monitors.clear();
  // Black only pays off where it shows the desktop through; elsewhere the designer colour stays.
  if (zeve::Window::BlackTransparencyAvailable())
    if (zeve::Camera* cam = camera()) cam->backgroundColor = {0, 0, 0, 1};
  isAwake = true;
  // SetInitStepToZoom records the saved step just when its budget test passes, so the starting
  // step is copied here for SetZoomStepToSave.
  savedInitStepToZoom = initStepToZoom;
}

void WindowController::Start() {
  if (!isAwake) AwakeSteps();
  BuildDisplayList();
  isFullscreen = true;
}

void WindowController::BuildDisplayList() {
  displays.clear();
  monitors.clear();
  std::vector<zeve::DisplayDesc> found = zeve::Window::Displays();
  for (size_t i = 0; i < found.size(); ++i) {
    const zeve::DisplayDesc& d = found[i];
    displays.push_back(InfoOf(d));
    // displays and monitors share the index of Window::Displays(), and currentMonitor addresses
    // all three. The position comes from the usable area, the size from the whole display. Height
    // goes in before width; swapped ints would still compile.
    monitors.emplace_back(d.usable.x, d.usable.y, static_cast<int>(i), d.bounds.height, d.bounds.width);
  }
  // A display may have gone since the last build. An empty list also gives 0, and the size getters
  // then fall back to the screen.
  if (currentMonitor < 0 || currentMonitor >= static_cast<int>(monitors.size())) currentMonitor = 0;
}

void WindowController::Update() {
  if (!isAwake) AwakeSteps();
  // Retried each frame until the input hub exists, and again once resetHub_ tests empty.
  if (!resetListening_ || !resetHub_) {
    resetListening_ = false;
    ListenToReset();
  }
  if (isInit || !UIPhone::Instance) return;
  UIPhone* phone = UIPhone::Instance;
  if (isLeftSideUI)
    phone->EnableLeftUI(false);
  else
    phone->DisableLeftUI(false);
  // The strip layout belongs to a window laid over a whole monitor. A framed window keeps the
  // docked layout the scene is built in, and the flags say so: with the strip's flag over a
  // docked phone, Space and the camera would take the strip's path.
  if (isFullscreen && zeve::Window::requests().borderless) {
    phone->EnableFullScreenMode();
  } else {
    isFullscreen = false;
    phone->isFullscreenMode = false;
  }
  // Reads isFullscreen after the branch above may have cleared it, so a framed window on a
  // portrait or square monitor starts from the default layout.
  if (GetCurrentMonitorWidth() <= GetCurrentMonitorHeight() && !isFullscreen) ResetToDefault();
  isInit = true;
}

void WindowController::OnEnable() { ListenToReset(); }

void WindowController::ListenToReset() {
  Controller::PlayerInputManager* hub = Controller::PlayerInputManager::Instance;
  if (resetListening_ || !hub) return;
  resetAsked_ = hub->resetAction.Subscribe([this] { ResetToDefault(); });
  resetHub_ = hub;
  resetListening_ = true;
}

void WindowController::OnDisable() {
  // The subscribed lambda holds a plain this, so the subscription must end before the object does;
  // OnDestroy comes through here as well.
  resetAsked_.Reset();
  resetHub_.reset();
  resetListening_ = false;
}

void WindowController::OnDestroy() {
  OnDisable();
  Singleton::OnDestroy();
}

void WindowController::OnApplicationQuit() { Save(); }

void WindowController::OnApplicationFocus(bool focused) {
  // -1 means no volume is set aside: MinimizeWindow stores the master volume before muting, and
  // the next focus puts it back.
  if (!focused || tempSoundVolume == -1) return;
  if (SonavoVolume::Instance) SonavoVolume::Instance->SetVolume(SoundType::Master, tempSoundVolume);
  tempSoundVolume = -1;
}

// ---- zoom and camera ----

void WindowController::SetInitStepToZoom(float value) {
  if (!CameraZoomForUI::Instance && initStepToZoom <= static_cast<float>(minStepToZoom)) {
    initStepToZoom = static_cast<float>(minStepToZoom);
    return;
  }
  // Zoom step, interface scale and taskbar share a height of 1080. Step 2, scale 1.5 and taskbar
  // 40 need 272 + 499.5 + 20 = 791.5 and pass; step 5 needs 1199.5 and is refused without a
  // message, keeping the old step. NaN fails the comparison and is refused too. The step limits
  // are not checked here, so callers clamp.
  if (value * 0.5f * 272.0f + CurrentUIScale() * 333.0f + savedtaskbarHeight * 0.5f < 1080.0f) {
    initStepToZoom = value;
    savedInitStepToZoom = value;
  }
}

void WindowController::SetZoom(bool isZoomOut) {
  if (isZoomOut)
    SetInitStepToZoom(std::max(initStepToZoom - eachStepZoomSize, static_cast<float>(minStepToZoom)));
  else
    SetInitStepToZoom(std::min(initStepToZoom + eachStepZoomSize, static_cast<float>(maxStepToZoom)));
  SetAllCamera();
}

void WindowController::SetStep(int step) {
  SetInitStepToZoom(static_cast<float>(std::clamp(step, minStepToZoom, maxStepToZoom)));
  Zoom();
}

void WindowController::SetZoomStepWithoutClamp(float step) {
  // Skips the minimum and maximum but still has to pass the height budget, so the step may stay as
  // it was.
  SetInitStepToZoom(step);
  Zoom();
}

void WindowController::SetZoomStepToSave() {
  SetInitStepToZoom(savedInitStepToZoom);
  Zoom();
}

float WindowController::ZoomValue() const { return PhoneFullscreen() ? fullscreenReferenceUIHeightFactor : initStepToZoom; }

void WindowController::Zoom() {
  if (!UIPhone::Instance) return;
  if (PhoneFullscreen()) {
    float h = static_cast<float>(GetCurrentMonitorHeight());
    float w = static_cast<float>(GetCurrentMonitorWidth());
    float r = h > 0 ? std::min((w / h) / defaultScreenRatio, 1.0f) : 1.0f;
    // Takes the interface's share of the height off the factor. A screen at defaultScreenRatio or
    // wider has r = 1; one half as wide has r = 0.5, loses half as much and so zooms in further.
    fullscreenReferenceUIHeightFactor = fullscreenFactorRef - r * fullscreenReferenceUIHeight / 1080.0f * fullscreenFactorRef;
  }
  float z = ZoomValue();
  if (z <= 0) {
    // A zero or negative zoom would turn the view inside out; keep the last size.
    zeve::Log::Error("WindowController: zoom value " + std::to_string(z) + " is not positive");
    return;
  }
  // View size is inverse to zoom: with rect.y 0, a value of 2 gives 5.4 and 4 gives 2.7.
  if (zeve::Camera* cam = camera()) cam->orthographicSize = 10.8f * (1.0f - cam->rect.y) / z;
  OnZoom.Invoke();
}

void WindowController::StoreTaskbar(float value) {
  taskbarHeight = value;
  // The zoom budget reads savedtaskbarHeight, so a height stored while isFullscreen is set does
  // not limit the zoom steps.
  if (!isFullscreen) savedtaskbarHeight = value;
}

void WindowController::SetTaskbarHeight(float value) {
  StoreTaskbar(value);
  updateTaskbar.Invoke();
}

float WindowController::MaxTaskbarOffset() const {
  // The zoom budget solved for the taskbar, less 1 to stay under its strict limit. Step 2 and
  // scale 1.5 give (1080 - 771.5) * 2 - 1 = 616, which brings the budget sum to 1079.5. A crowded
  // layout gives a negative result.
  return (1080.0f - (initStepToZoom * 0.5f * 272.0f + CurrentUIScale() * 333.0f)) * 2.0f - 1.0f;
}

void WindowController::SetCameraUpperTaskBar(int amount) {
  // amount is added to the current height. The upper bound is lifted to 0 because std::clamp is
  // undefined when its bounds are crossed.
  StoreTaskbar(std::clamp(taskbarHeight + static_cast<float>(amount), 0.0f, std::max(0.0f, MaxTaskbarOffset())));
  updateTaskbar.Invoke();
  SetAllCamera();
}

void WindowController::SetCameraTaskBar(int amount) {
  StoreTaskbar(std::clamp(static_cast<float>(amount), 0.0f, std::max(0.0f, MaxTaskbarOffset())));
  updateTaskbar.Invoke();
  SetAllCamera();
}

void WindowController::SetCameraTaskBar(float amount) {
  // The float overload stores its amount unclamped, so the argument's type decides whether the
  // limits apply.
  StoreTaskbar(amount);
  updateTaskbar.Invoke();
  SetAllCamera();
}

void WindowController::SetCameraTaskBar() {
  if (!UIPhone::Instance) return;
  // Halved only in full-screen mode: the full-screen factor is twice a step's scale.
  float d = PhoneFullscreen() ? fullscreenReferenceUIHeightFactor * 0.5f : initStepToZoom;
  if (d <= 0) return;
  heightScale = taskbarHeight / (d * PIXELPERUNIT);
  zeve::Camera* cam = camera();
  if (!cam) return;
  zeve::Transform& t = cam->gameObject().transform();
  zeve::Vector3 p = t.position();
  // Uses the orthographicSize that Zoom sets, so Zoom has to run first. A larger size raises the
  // camera, a taller taskbar lowers it.
  t.SetPosition({p.x, cam->orthographicSize - offsetZoomValue - heightScale, -10});
}

void WindowController::SetAllCamera() {
  Zoom();
  SetCameraTaskBar();
  updateTaskbar.Invoke();
}

float WindowController::GetTaskbarScreenFactor(float w, float h) {
  if (h <= 0) return 0;
  if (w > h) {
    // The widest limit is tested first, as a 3840 screen also passes the lower ones. 1920 x 1080
    // gives 1.778 / 2.167 * 2 = 1.64 and 3840 x 2160 gives 0.82; landscape screens under 1920 wide
    // give 0.
    float ratio = (w / h) / 2.1666667f;
    if (w >= 3840) return ratio;
    if (w >= 2560) return ratio * 1.5f;
    if (w >= 1920) return ratio * 2.0f;
    return 0;
  }
  if (h >= 3840) return 0.5555556f;
  if (h >= 2560) return 0.8333334f;
  if (h >= 1920) return 1.1111112f;
  return 0;
}

void WindowController::ResetToDefault() {
  if (PhoneFullscreen()) {
    // The phone's own switch docks it again, clears both flags and restores the window's lift.
    UIPhone::Instance->DisableFullScreenMode();
    return;
  }
  int w = GetCurrentMonitorWidth(), h = GetCurrentMonitorHeight();
  bool wide = w > h;
  float defaultScale = wide ? 1.5f : 0.5f;
  SetInitStepToZoom(wide ? defaultStepToZoom : static_cast<float>(minStepToZoom));
  if (CameraZoomForUI* ui = CameraZoomForUI::Instance) {
    ui->SetUIDefaultScale(defaultScale);
    ui->SetUIScale(defaultScale);
    if (!wide)
      ui->SetNewScreenRatio(static_cast<float>(h), static_cast<float>(w));
    else
      ui->SetDefaultUIsize();
  }
  float offset = 0;
  if (currentMonitor >= 0 && currentMonitor < static_cast<int>(displays.size())) {
    const Devices::DisplayInfo& d = displays[currentMonitor];
    float factor = GetTaskbarScreenFactor(static_cast<float>(ParseInt(d.ScreenWidth)), static_cast<float>(ParseInt(d.ScreenHeight)));
    // Just space reserved at the bottom counts. A 40 pixel strip on a 1920 x 1080 display gives
    // 1.641 * 40 = 65.6, stored as 66 after rounding; a strip at the side gives 0.
    offset = factor * static_cast<float>(d.MonitorArea.Bottom - d.WorkArea.Bottom);
  }
  SetTaskbarHeight(offset);
  SetTaskbarHeight(std::nearbyint(offset));  // the default rounding mode sends halves to even
  SetAllCamera();
}

bool WindowController::IsInCameraScreen(zeve::Vector3 position) const {
  zeve::Camera* cam = camera();
  float h = static_cast<float>(GetCurrentMonitorHeight());
  float z = ZoomValue();
  if (!cam || h <= 0 || z <= 0) return false;
  // Half the visible width in world units: at defaultScreenRatio it is 23.868 / z, or 11.934 at
  // zoom 2. Height is not considered, so a point far above the view still counts.
  float halfWidth = (static_cast<float>(GetCurrentMonitorWidth()) / h) * 2386.8f / defaultScreenRatio / 100.0f / z;
  return std::fabs(cam->gameObject().transform().position().x - position.x) <= halfWidth;
}

int WindowController::GetCurrentMonitorHeight() const {
  if (currentMonitor >= 0 && currentMonitor < static_cast<int>(monitors.size())) return monitors[currentMonitor].Height;
  return zeve::Graphics::ScreenHeight();
}

int WindowController::GetCurrentMonitorWidth() const {
  if (currentMonitor >= 0 && currentMonitor < static_cast<int>(monitors.size())) return monitors[currentMonitor].Width;
  return zeve::Graphics::ScreenWidth();
}

// ---- display, rate and window ----

bool WindowController::IsChangingDisplay() const {
  // The id alone is not enough: a routine stopped midway does not reach the line that sets it to
  // 0, and must not block later switches.
  return changeDisplayCoroutine_ != 0 && zeve::Routines::IsRunning(changeDisplayCoroutine_);
}

void WindowController::ChangeDisplay() {
  if (!enabled() || IsChangingDisplay()) return;
  if (monitors.empty()) BuildDisplayList();
  currentMonitor = currentMonitor + 1 >= static_cast<int>(monitors.size()) ? 0 : currentMonitor + 1;
  changeDisplayCoroutine_ = isActiveAndEnabled() ? StartCoroutine(ChangeDisplayRoutine()) : 0;
  if (!PhoneFullscreen()) ResetToDefault();
}

zeve::Routine WindowController::ChangeDisplayRoutine() {
  if (currentMonitor >= 0 && currentMonitor < static_cast<int>(monitors.size())) {
    const Devices::Monitor& m = monitors[currentMonitor];
    zeve::Window::MoveResize({m.TopPos, m.LeftPos, m.Width, m.Height});
    zeve::Window::SetAlwaysOnTop(alwaysOnTop);
    zeve::Window::SetBorderless(true);
    zeve::Window::SetBlackTransparent(true);
  }
  RebuildRefreshRates();
  if (currentFPS == 0) currentFPS = 60;
  ChangeFPS(currentFPS);
  OnChangeMonitor.Invoke();
  SetAllCamera();
  // The id is cleared after this wait, so a second ChangeDisplay in the same frame is ignored.
  co_await zeve::NextFrame{};
  changeDisplayCoroutine_ = 0;
  SetAlwaysOnTop(alwaysOnTop);
}

void WindowController::RebuildRefreshRates() {
  // 30 and 60 are offered on any monitor; its own rate is added when new. 144 Hz gives 30, 60, 144
  // and 50 Hz gives 30, 50, 60, so an index for ChangeFPSWithIndex can mean another rate after a
  // switch.
  currentResolutionsRefreshRate = {30, 60};
  std::vector<zeve::DisplayDesc> found = zeve::Window::Displays();
  if (currentMonitor >= 0 && currentMonitor < static_cast<int>(found.size())) {
    int rate = found[currentMonitor].refreshRate;
    if (rate > 0 && std::find(currentResolutionsRefreshRate.begin(), currentResolutionsRefreshRate.end(), rate) ==
                        currentResolutionsRefreshRate.end())
      currentResolutionsRefreshRate.push_back(rate);
  }
  std::sort(currentResolutionsRefreshRate.begin(), currentResolutionsRefreshRate.end());
}

void WindowController::ChangeFPS(int value) {
  currentFPS = value;
  zeve::Window::SetTargetFrameRate(value);
}

void WindowController::ChangeFPSWithIndex(int value) {
  if (value < 0 || value >= static_cast<int>(currentResolutionsRefreshRate.size())) {
    zeve::Log::Error("WindowController: no frame rate at index " + std::to_string(value));
    return;
  }
  ChangeFPS(currentResolutionsRefreshRate[value]);
}

void WindowController::SetVsync(bool value) {
  isVsync = value;
  zeve::Window::SetVsync(value);
}

void WindowController::SetIsShowStaffName(bool value) {
  isShowStaffName = value;
  SetIsShowStaffName();
}

void WindowController::SetIsShowStaffName() {
  if (EmployeeManager::Instance) EmployeeManager::Instance->SetActiveEmployeeNameTag();
}

void WindowController::SetAlwaysOnTop(bool value) {
  // Applied at once so the settings toggle takes effect; the monitor switch applies it again.
  alwaysOnTop = value;
  zeve::Window::SetAlwaysOnTop(value);
}

void WindowController::MinimizeWindow() {
  if (SonavoVolume::Instance) {
    tempSoundVolume = SonavoVolume::Instance->GetVolume(SoundType::Master);
    SonavoVolume::Instance->SetVolume(SoundType::Master, 0);
  }
  zeve::Window::Minimise();
}

Devices::DisplayInfoCollection WindowController::QueryDisplayDevices() {
  Devices::DisplayInfoCollection out;
  for (const zeve::DisplayDesc& d : zeve::Window::Displays()) out.push_back(InfoOf(d));
  return out;
}

void WindowController::Save() {
  // The phone holds the live side, so it is copied in first; without a phone isLeftSideUI is
  // written as it stands.
  if (UIPhone::Instance) isLeftSideUI = UIPhone::Instance->isLeftUI;
  DeviceStoreWraper::SaveBool("alwaysOnTop", alwaysOnTop);
  DeviceStoreWraper::SaveFloat("initStepToZoom", initStepToZoom);
  DeviceStoreWraper::SaveBool("isShowStaffName", isShowStaffName);
  DeviceStoreWraper::SaveBool("isLeftSideUI", isLeftSideUI);
}

void WindowController::Load() {
  DeviceStoreWraper::LoadBool("alwaysOnTop", alwaysOnTop);
  DeviceStoreWraper::LoadFloat("initStepToZoom", initStepToZoom);
  DeviceStoreWraper::LoadBool("isShowStaffName", isShowStaffName);
  DeviceStoreWraper::LoadBool("isLeftSideUI", isLeftSideUI);
  // A damaged preference must not leave the world zoomed beyond the steps.
  if (!std::isfinite(initStepToZoom) || initStepToZoom > static_cast<float>(maxStepToZoom)) {
    zeve::Log::Warning("WindowController: stored zoom step " + std::to_string(initStepToZoom) + " is out of range");
    // Infinity and NaN go to the default, a finite excess to the maximum; steps below the minimum
    // are left to AwakeSteps.
    initStepToZoom = std::isfinite(initStepToZoom) ? static_cast<float>(maxStepToZoom) : defaultStepToZoom;
  }
  SetIsShowStaffName();
  updateTaskbar.Invoke();
  isFullscreen = true;
}
