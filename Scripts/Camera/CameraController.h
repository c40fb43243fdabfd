#pragma once
// The world camera's controller: pans the camera sideways by dragging (right button or the
// first touch, through its own input copy) or by the camera keys (the hub's MoveCamera), within
// the x range the grid sets, and hands the camera's x to the backdrop's parallax every frame
// panning is allowed. Height and zoom belong to the window controller.
#include <memory>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Input/PlayerInput.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Grid {
class GridSystem;
}

class CameraController : public Singleton<CameraController> {
 public:
  zeve::Ref<zeve::Camera> cam;  // the world camera; unset: the camera on this object, else the main one
  float dragSpeed = 1.5f;
  float normalizedScale = 250;  // divisor of the key pan
  zeve::Vector3 currentPos{};
  zeve::Vector2 limitCameraXPosition{};  // x: lowest camera x, y: highest
  bool canMoveCam = true;                // panning allowed
  ZEVE_FIELDS(canMoveCam, dragSpeed, normalizedScale)

  std::unique_ptr<PlayerInput> playerInput;  // own copy, for dragging
  zeve::InputAction* mouse = nullptr;        // Drag
  zeve::InputAction* dragDir = nullptr;      // DragDir
  zeve::InputAction* moveDir = nullptr;      // the hub's MoveCamera
  zeve::Action<> onCameraMove;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetCanMoveCam(bool value) { canMoveCam = value; }
  // Puts the camera's x halfway between the kitchen's last cell and the diner's first; nothing
  // while either zone is missing.
  void SetMiddlePosition();
  // Moves x by amount cells to the left (a zone expansion), clamped to the limits.
  void SetCurrentPosition(int amount);
  // The grid's camera range (raised by the grid); until it is first set, panning is not clamped.
  void SetCameraLimitXPosition(zeve::Vector2 limitX);
  bool hasLimits() const { return hasLimits_; }
  // The camera to convert through, or null when the scene has none.
  zeve::Camera* camera() const;

 private:
  float ClampX(float x) const;
  // The grid hands the pan range whenever it changes; it wakes after us, so we listen from Start.
  void ListenToGrid();
  bool hasLimits_ = false;
  zeve::Subscription panRange_;  // to the grid
};
