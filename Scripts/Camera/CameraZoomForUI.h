#pragma once
// The interface scale: the phone interface's size on screen (stored preference "uiScale"), its
// limits, and the fit test against the world zoom and the task-bar offset:
//   initStepToZoom × 136 + requested scale × 333 + saved task-bar offset × 0.5 < 1080.
// A refused request changes nothing. Panels are designer paths of interface objects; their
// scale follows the interface scale (uiCanvas) or the world zoom (uiCanvasNotPosition).
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace UI {
class UIBellScaleController;
}
namespace zeve {
class RectTransform;
}
#include "Scripts/Devices/WindowController.h"

class CameraZoomForUI : public Singleton<CameraZoomForUI> {
 public:
  static constexpr float kDefaultUIScale = 1.5f;
  static constexpr float defaultScreenRatio = 1.7777778f;  // 16 / 9

  std::string uiBellScaleControllerPath;  // designer: object holding the HUD indicators
  std::vector<std::string> uiCanvas;             // designer: panels sized by the interface scale
  std::vector<std::string> uiCanvasNotPosition;  // designer: panels sized by the world zoom
  float minUIBellSize = 0.5f;
  float maxUIBellSize = 2;
  float uiScale = kDefaultUIScale;
  float DEFAULT_UI_SCALE = kDefaultUIScale;
  float defaultMinUISize = 0.5f;
  float defaultMaxUISize = 2;
  float minUISize = 0.5f;
  float maxUISize = 2;
  bool isInitialize = false;
  bool isVerticalScreen = false;
  ZEVE_FIELDS(uiBellScaleControllerPath, uiCanvas, uiCanvasNotPosition, minUIBellSize, maxUIBellSize,
              defaultMinUISize, defaultMaxUISize)

  zeve::Action<> OnUIScaleChange;

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  UI::UIBellScaleController* uiBellScaleController() const;
  // Logs, then resets the scale to DEFAULT_UI_SCALE through the fit test (after a new game).
  void InitValue();
  // The fit test, then the clamp into minUISize..maxUISize; OnUIScaleChange when accepted.
  // Returns whether the request was accepted.
  bool SetUIScale(float amount);
  void SetUIScaleToSaved() { OnUIScaleChange.Invoke(); }
  float GetUIScale() const { return uiScale; }
  void SetUIDefaultScale(float scale) { DEFAULT_UI_SCALE = scale; }
  // Portrait screens: both limits become (width ÷ height) × 1920 ÷ 1225 ÷ 16:9.
  void SetNewScreenRatio(float height, float width);
  void SetDefaultUIsize();
  void UpdateUIScale();
  void SetPanelsScale();

  // The rectangles of the uiCanvas panels found in the loaded scenes.
  std::vector<zeve::RectTransform*> CanvasRects() const;
  // The phone's full-screen interface size: its base size × ratio.
  void SetFullscreenUISize(float ratio);
  // The full-screen size from the monitor: (width ÷ height) × 1.5673469 ÷ 16:9.
  void SetNewScreenRatioTest();
  // Docks the interface canvases at the screen's left or right edge (the tutorial's canvas, a
  // panel holding a UITutorial, the other way round).
  void SetUIPanelToLeft();
  void SetUIPanelToRight();

  void Save();
  void Load();

 private:
  // The window controller may wake after this manager; it is listened to once it exists.
  void ListenToWindow();
  void StopListening();
  zeve::Ref<WindowController> listenedWindow_;
  bool hasListenedWindow_ = false;
  zeve::Subscription zoomed_, taskbarChanged_, ownScaleChanged_;
  bool listening_ = false;
};
