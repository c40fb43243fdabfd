#pragma once
// Fits the game to the display: the world zoom step (1 to 5 by 0.5), the task-bar offset that
// lifts the world above the desktop's task bar, the monitors and the one in use, frame-rate
// choices and vertical sync, minimising with the sound muted, and the staff name-tag and
// phone-side preferences. Window calls go through zeve::Window (recorded only when headless).
//
// The interface fit rule: step × 136 + interface scale × 333 + saved task-bar offset × 0.5 < 1080.
#include <vector>

#include "Engine/Core/Component.h"

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Devices/DisplayRecords.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class WindowController : public Singleton<WindowController> {
 public:
  static constexpr int PIXELPERUNIT = 100;
  static constexpr float defaultScreenRatio = 2.1111112f;  // 2340 / 1080
  static constexpr float fullscreenFactorRef = 8;

  zeve::Ref<zeve::Camera> MainCamera;  // unset: the camera on this object, else the main one
  zeve::Action<> updateTaskbar;
  zeve::Action<> OnZoom;
  zeve::Action<> OnChangeMonitor;

  float taskbarHeight = 47;      // reference pixels of a 1080-high screen
  float savedtaskbarHeight = 1;  // the strip mode's offset
  bool alwaysOnTop = false;
  int currentMonitor = 0;
  bool isVsync = false;
  int currentFPS = 60;
  bool isShowStaffName = true;
  bool isLeftSideUI = false;
  std::vector<Devices::DisplayInfo> displays;
  std::vector<Devices::Monitor> monitors;
  std::vector<int> currentResolutionsRefreshRate{30, 60};
  float offsetZoomValue = 0.17f;
  float initStepToZoom = 2;
  float savedInitStepToZoom = 2;
  int maxStepToZoom = 5;
  int minStepToZoom = 1;
  float defaultStepToZoom = 2;
  float heightScale = 0;
  float eachStepZoomSize = 0.5f;
  float fullscreenReferenceUIHeight = 0;
  float fullscreenReferenceUIHeightFactor = 1;
  zeve::Vector3 lowerWorldPosition;  // a world point at the lower edge of the café view
  bool isFullscreen = true;
  bool isAwake = false;
  bool isInit = false;
  float tempSoundVolume = -1;
  ZEVE_FIELDS(taskbarHeight, savedtaskbarHeight, currentFPS, offsetZoomValue, initStepToZoom, defaultStepToZoom,
              fullscreenReferenceUIHeight, fullscreenReferenceUIHeightFactor, lowerWorldPosition)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;

  // Zoom and camera.
  float InitStepToZoom() const { return initStepToZoom; }
  void SetInitStepToZoom(float value);  // refused when it breaks the fit rule
  void SetZoom(bool isZoomOut);
  void SetStep(int step);
  void SetZoomStepWithoutClamp(float step);
  void SetZoomStepToSave();
  static float CalculateZoomStepBySize(float size) { return size / 1080.0f * 8.0f; }
  // The zoom value: the full-screen factor in the phone's full-screen mode, else the step.
  float ZoomValue() const;
  void Zoom();
  float TaskbarHeight() const { return taskbarHeight; }
  void SetTaskbarHeight(float value);
  void SetCameraUpperTaskBar(int amount);  // adds, clamped to 0..MaxTaskbarOffset()
  void SetCameraTaskBar(int amount);       // sets, clamped
  void SetCameraTaskBar(float amount);     // sets, unclamped (the phone's own lift)
  void SetCameraTaskBar();                 // places the camera
  void SetAllCamera();
  float MaxTaskbarOffset() const;
  static float GetTaskbarScreenFactor(float currentScreenWidth, float currentScreenHeight);
  void ResetToDefault();
  bool IsInCameraScreen(zeve::Vector3 position) const;
  int GetCurrentMonitorHeight() const;
  int GetCurrentMonitorWidth() const;

  // Display, rate and window.
  void ChangeDisplay();
  bool IsChangingDisplay() const;
  void ChangeFPS(int value);
  void ChangeFPSWithIndex(int value);
  void SetVsync(bool value);
  void SetVsync() { SetVsync(isVsync); }
  void SetIsShowStaffName(bool value);
  void SetIsShowStaffName();
  void SetAlwaysOnTop(bool value);
  void MinimizeWindow();
  static Devices::DisplayInfoCollection QueryDisplayDevices();

  void Save();
  void Load();

  zeve::Camera* camera() const;

 private:
  void AwakeSteps();
  void BuildDisplayList();
  void StoreTaskbar(float value);
  void RebuildRefreshRates();
  zeve::Routine ChangeDisplayRoutine();

  zeve::RoutineHandle changeDisplayCoroutine_ = 0;
  void ListenToReset();
  // The input hub may wake after this controller; it is listened to once it exists.
  zeve::Ref<zeve::Behaviour> resetHub_;
  zeve::Subscription resetAsked_;
  bool resetListening_ = false;
};
