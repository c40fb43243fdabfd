/*
 * Turns key presses into events that other code subscribes to, and the pointer into a world
 * position. Awake builds the four action copies, looks up the keyboard actions by name, wires
 * their handlers and only then enables three of the copies. From there key presses reach the
 * events through Raise, while Update repeats the move event for a held key. Two flags, one for the
 * whole keyboard copy and one for the zoom keys, decide whether releasing Shift gives the window
 * zoom back.
 */
#include "Scripts/Controller/PlayerInputManager.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/InputName.h"
#include "Scripts/Save/SaveSystem.h"

namespace Controller {

ZEVE_REGISTER_COMPONENT(PlayerInputManager);

namespace {

using zeve::InputAction;
using zeve::InputActionContext;

void SwitchActions(std::initializer_list<InputAction*> actions, bool enable) {
  for (InputAction* a : actions) {
    if (!a) continue;
    if (enable)
      a->Enable();
    else
      a->Disable();
  }
}

// Drops the context argument, so handlers take none; an action the asset lacks is skipped and its
// handler never runs.
template <class F>
void On(InputAction* action, zeve::Action<const InputActionContext&> InputAction::*phase, F handler) {
  if (action) (action->*phase).Add([handler](const InputActionContext&) { handler(); });
}

}  // namespace

void PlayerInputManager::Awake() {
  Singleton::Awake();
  zeve::InputSystem::SetDefaultHoldTime(holdTime);
  // One read of the asset's file for the four copies (and one error when it is damaged).
  const std::optional<zeve::InputAssetDesc> asset = PlayerInput::ReadAssetFile();
  // Points into the local asset, so it is valid only until Awake returns; null when the read gave
  // nothing.
  const zeve::InputAssetDesc* desc = asset ? &*asset : nullptr;
  playerInput = std::make_unique<PlayerInput>(desc);
  buildingPlayerInput = std::make_unique<PlayerInput>(desc);
  warningPopupPlayerInput = std::make_unique<PlayerInput>(desc);
  controlPlayerInput = std::make_unique<PlayerInput>(desc);

  PlayerInput& c = *controlPlayerInput;
  resetInput = c.FindAction(ToString(InputName::Reset), true);
  zoomOutInput = c.FindAction("ZoomOut", true);
  zoomInInput = c.FindAction("ZoomIn", true);
  upInput = c.FindAction("MoveUp", true);
  downInput = c.FindAction("MoveDown", true);
  uiZoomInInput = c.FindAction("UIZoomIn", true);
  uiZoomOutInput = c.FindAction("UIZoomOut", true);
  shiftInput = c.FindAction("Shift", true);
  escapeInput = c.FindAction("Cancel", true);
  openMenuInput = c.FindAction("OpenMenu", true);
  moveFurnitureInput = c.FindAction("MoveFurniture", true);
  flipFurnitureInput = c.FindAction("FlipFurniture", true);
  copyFurnitureInput = c.FindAction("CopyFurniture", true);
  sellFurnitureInput = c.FindAction("SellFurniture", true);
  moveDir = c.PlayerActionMaps.MoveCamera;

  Register();

  playerInput->Enable();
  controlPlayerInput->Enable();
  buildingPlayerInput->Enable();
  // Has to follow Enable, which switches on every action of the keyboard copy, these two included.
  SwitchActions({openMenuInput, escapeInput}, false);
}

// Runs once, after the lookups: handlers are added and not removed here, so a second call would
// raise the events twice per press.
void PlayerInputManager::Register() {
  using zeve::InputAction;
  On(escapeInput, &InputAction::performed, [this] { Raise(escAction, "escAction"); });
  On(openMenuInput, &InputAction::started, [this] { Raise(openMenuAction, "openMenuAction"); });
  On(upInput, &InputAction::started, [this] { Raise(moveAction, "moveAction", true); });
  On(downInput, &InputAction::started, [this] { Raise(moveAction, "moveAction", false); });
  // A tap raises moveAction once, on started. With the default values a hold is performed after
  // 0.4 s, and loading the timer with 0.1 puts the first repeat at about 0.5 s after the press.
  On(upInput, &InputAction::performed, [this] {
    isHoldMoveUp = true;
    currentTime = duration;
  });
  On(downInput, &InputAction::performed, [this] {
    isHoldMoveDown = true;
    currentTime = duration;
  });
  On(upInput, &InputAction::canceled, [this] { isHoldMoveUp = false; });
  On(downInput, &InputAction::canceled, [this] { isHoldMoveDown = false; });
  On(zoomInInput, &InputAction::started, [this] { Raise(zoomAction, "zoomAction", false); });
  On(zoomOutInput, &InputAction::started, [this] { Raise(zoomAction, "zoomAction", true); });
  On(resetInput, &InputAction::started, [this] { Raise(resetAction, "resetAction"); });
  On(uiZoomInInput, &InputAction::started, [this] { Raise(uiZoomAction, "uiZoomAction", false); });
  On(uiZoomOutInput, &InputAction::started, [this] { Raise(uiZoomAction, "uiZoomAction", true); });
  On(shiftInput, &InputAction::started, [this] { SwitchActions({zoomInInput, zoomOutInput}, false); });
  On(shiftInput, &InputAction::canceled, [this] { OnShiftCanceled(); });
  On(moveFurnitureInput, &InputAction::started, [this] { Raise(moveFurnitureAction, "moveFurnitureAction"); });
  On(flipFurnitureInput, &InputAction::started, [this] { Raise(flipFurnitureAction, "flipFurnitureAction"); });
  On(copyFurnitureInput, &InputAction::started, [this] { Raise(copyFurnitureAction, "copyFurnitureAction"); });
  On(sellFurnitureInput, &InputAction::started, [this] { Raise(sellFurnitureAction, "sellFurnitureAction"); });
}

void PlayerInputManager::OnShiftCanceled() {
  // Shift is also canceled when its copy or the zoom keys are switched off; the window zoom
  // must then stay off (full-screen mode, a focused text field).
  if (isControlPlayerInputEnable && zoomKeysEnabled_) SwitchActions({zoomInInput, zoomOutInput}, true);
}

void PlayerInputManager::Raise(zeve::Action<>& event, const char* name) {
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info(std::string("[PlayerInputManager] ") + name);
  event.Invoke();
}

void PlayerInputManager::Raise(zeve::Action<bool>& event, const char* name, bool value) {
  if (Save::SaveSystem::IsShowDebug)
    zeve::Log::Info(std::string("[PlayerInputManager] ") + name + "(" + (value ? "true" : "false") + ")");
  event.Invoke(value);
}

void PlayerInputManager::Update() {
  // With both keys held nothing repeats and the timer stands still, so releasing one resumes from
  // the time left.
  if (isHoldMoveUp && isHoldMoveDown) return;
  if (currentTime > 0) {
    // At speed 1 and 0.02 s frames, 0.1 drains in about five frames and the next one raises the
    // event, so the real interval is slightly longer than duration.
    currentTime -= zeve::Time::deltaTime * speed;
    return;
  }
  if (isHoldMoveDown)
    Raise(moveAction, "moveAction", false);
  else if (isHoldMoveUp)
    Raise(moveAction, "moveAction", true);
  currentTime = duration;
}

void PlayerInputManager::OnDestroy() {
  // The copies live until the object itself goes, so listeners that leave in their own
  // OnDestroy of the same frame can still remove themselves.
  Singleton::OnDestroy();
}

void PlayerInputManager::SetControlPlayerInput(bool isEnable) {
  // Set before the copy is switched, because Disable can cancel Shift and OnShiftCanceled reads
  // this flag.
  isControlPlayerInputEnable = isEnable;
  if (isEnable) zoomKeysEnabled_ = true;  // every action of the copy comes back on
  if (controlPlayerInput) {
    if (isEnable)
      controlPlayerInput->Enable();
    else
      controlPlayerInput->Disable();
  }
  Raise(onSetEnableInputAction, "onSetEnableInputAction");
}

void PlayerInputManager::SetZoomTaskbarUISizeInput(bool isEnable) {
  // A request made while the keyboard copy is off is dropped, not remembered; a later
  // SetControlPlayerInput(true) brings the zoom keys on whatever was asked here.
  if (!isControlPlayerInputEnable) return;
  if (Save::SaveSystem::IsShowDebug)
    zeve::Log::Info(std::string("SetZoomTaskbarUISizeInput, isEnable, ") + (isEnable ? "True" : "False"));
  // Written before the switch for a similar reason: disabling Shift in the list can cancel it, and
  // its handler would otherwise turn zooming back on.
  zoomKeysEnabled_ = isEnable;
  SwitchActions({upInput, downInput, zoomInInput, zoomOutInput, uiZoomInInput, uiZoomOutInput, shiftInput}, isEnable);
}

void PlayerInputManager::SetOpenMenuInput(bool isEnable) {
  // Acts without looking at isControlPlayerInputEnable, so it can switch these keys while the rest
  // of the copy is off.
  SwitchActions({resetInput, openMenuInput, escapeInput}, isEnable);
}

void PlayerInputManager::SetEscInput(bool value) { SwitchActions({escapeInput}, value); }

void PlayerInputManager::SetSpaceBarInput(bool value) { SwitchActions({openMenuInput}, value); }

void PlayerInputManager::PlayerInputSetEnable(bool /*isEnable*/) {
  Raise(onSetEnableInputAction, "onSetEnableInputAction");
}

zeve::Vector2 PlayerInputManager::GetMousePosition() {
  const zeve::InputDevices& devices = zeve::InputSystem::devices();
  zeve::Camera* camera = nullptr;
  zeve::Vector2 screen;
  if (devices.touchCount() > 0) {
    // Touch goes through the CameraController's camera and does not fall back to cam or the main
    // camera.
    camera = CameraController::Instance ? CameraController::Instance->camera() : nullptr;
    screen = devices.primaryTouchPosition();
  } else {
    camera = cam.get() ? cam.get() : zeve::Camera::main();
    screen = devices.mousePosition();
  }
  // The error is logged once per manager, not on each call; the zero vector returned is also a
  // real position, so callers cannot tell failure from it.
  if (!camera) {
    if (!reportedNoCamera_)
      zeve::Log::Error("PlayerInputManager: no camera to convert the pointer through; tag the world camera MainCamera");
    reportedNoCamera_ = true;
    return {};
  }
  return camera->ScreenToWorldPoint(screen).xy();
}

}  // namespace Controller
