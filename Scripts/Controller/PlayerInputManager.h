#pragma once
// The input hub. It makes four independent copies of the "PlayerInput" asset (world clicks,
// building mode, the warning pop-up, the keyboard), turns the keyboard copy's key presses into
// events, and converts the pointer into world coordinates.
//
// Space (OpenMenu) and Escape (Cancel) start switched off; the title screen's Continue and the
// tutorial switch them on. While Shift is held, E and Q change only the interface scale.
#include <memory>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Input/PlayerInput.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Controller {

class PlayerInputManager : public Singleton<PlayerInputManager> {
 public:
  zeve::Ref<zeve::Camera> cam;  // world camera for mouse positions; unset: the main camera

  std::unique_ptr<PlayerInput> playerInput;              // world clicks
  std::unique_ptr<PlayerInput> buildingPlayerInput;      // building mode
  std::unique_ptr<PlayerInput> warningPopupPlayerInput;  // the warning pop-up
  std::unique_ptr<PlayerInput> controlPlayerInput;       // every keyboard action

  // Actions of controlPlayerInput (null when the asset lacks one).
  zeve::InputAction* resetInput = nullptr;
  zeve::InputAction* zoomInInput = nullptr;
  zeve::InputAction* zoomOutInput = nullptr;
  zeve::InputAction* upInput = nullptr;
  zeve::InputAction* downInput = nullptr;
  zeve::InputAction* moveDir = nullptr;
  zeve::InputAction* escapeInput = nullptr;
  zeve::InputAction* uiZoomInInput = nullptr;
  zeve::InputAction* uiZoomOutInput = nullptr;
  zeve::InputAction* shiftInput = nullptr;
  zeve::InputAction* openMenuInput = nullptr;
  zeve::InputAction* moveFurnitureInput = nullptr;
  zeve::InputAction* flipFurnitureInput = nullptr;
  zeve::InputAction* copyFurnitureInput = nullptr;
  zeve::InputAction* sellFurnitureInput = nullptr;

  zeve::Action<> resetAction;          // R
  zeve::Action<bool> zoomAction;       // E: false, Q: true (zoom out)
  zeve::Action<bool> moveAction;       // W/up: true, S/down: false; repeats while held
  zeve::Action<bool> uiZoomAction;     // Shift+E: false, Shift+Q: true (smaller)
  zeve::Action<> escAction;            // Escape
  zeve::Action<> openMenuAction;       // Space
  zeve::Action<> moveFurnitureAction;  // Z
  zeve::Action<> flipFurnitureAction;  // X
  zeve::Action<> copyFurnitureAction;  // C
  zeve::Action<> sellFurnitureAction;  // V
  zeve::Action<> onSetEnableInputAction;

  bool isHoldMoveUp = false;
  bool isHoldMoveDown = false;
  float speed = 1;         // rate of the repeat timer
  float duration = 0.1f;   // repeat interval, seconds
  float currentTime = 0;   // repeat timer
  bool isControlPlayerInputEnable = true;
  float holdTime = 0.4f;   // seconds a move key is held before it repeats
  ZEVE_FIELDS(speed, duration, holdTime)

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Switches the whole keyboard copy, then raises onSetEnableInputAction.
  void SetControlPlayerInput(bool isEnable);
  // The zoom, task-bar and interface-size keys together (and Shift); nothing while the keyboard
  // copy is off.
  void SetZoomTaskbarUISizeInput(bool isEnable);
  // R, Space and Escape together.
  void SetOpenMenuInput(bool isEnable);
  void SetEscInput(bool value);
  void SetSpaceBarInput(bool value);
  // Raises onSetEnableInputAction.
  void PlayerInputSetEnable(bool isEnable);
  // The pointer in world coordinates: the first touch while one is down, else the mouse.
  zeve::Vector2 GetMousePosition();

 private:
  void Register();
  void Raise(zeve::Action<>& event, const char* name);
  void Raise(zeve::Action<bool>& event, const char* name, bool value);
  void OnShiftCanceled();

  // Whether the zoom keys were last switched on; Shift gives them back only then.
  bool zoomKeysEnabled_ = true;
  bool reportedNoCamera_ = false;
};

}  // namespace Controller
