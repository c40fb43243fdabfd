/*
 * Moves the world camera along x, either by the player's panning in Update or by the direct
 * placements SetMiddlePosition and SetCurrentPosition. Start sets up the input actions and
 * subscribes to the grid's range, which arrives through SetCameraLimitXPosition and is applied by
 * ClampX. Each mover reads the transform afresh into currentPos, changes x and writes it back, so
 * y and z are kept, as are moves made elsewhere.
 */
#include "Scripts/Camera/CameraController.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"

ZEVE_REGISTER_COMPONENT(CameraController);

zeve::Camera* CameraController::camera() const {
  if (zeve::Camera* c = cam.get()) return c;
  if (zeve::Camera* own = gameObject().GetComponent<zeve::Camera>()) return own;
  return zeve::Camera::main();
}

void CameraController::Start() {
  playerInput = std::make_unique<PlayerInput>();
  mouse = playerInput->PlayerActionMaps.Drag;
  dragDir = playerInput->PlayerActionMaps.DragDir;
  playerInput->Enable();
  // The input manager may not exist yet; Update tries again while moveDir is null.
  if (Controller::PlayerInputManager::Instance) moveDir = Controller::PlayerInputManager::Instance->moveDir;
  ListenToGrid();
}

void CameraController::ListenToGrid() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  // An existing subscription is kept, so a repeated call does not apply each range twice.
  if (!grid || panRange_) return;
  panRange_ = grid->OnPanRangeChanged.Subscribe([this](zeve::Vector2 range) { SetCameraLimitXPosition(range); });
}

void CameraController::OnDestroy() {
  // The handler captures this, so it must be gone before the controller is.
  panRange_.Reset();
  if (playerInput) playerInput->Disable();
  Singleton::OnDestroy();
}

float CameraController::ClampX(float x) const {
  if (!hasLimits_) return x;
  // Limits written the wrong way round still give a range rather than an assertion.
  float lo = std::min(limitCameraXPosition.x, limitCameraXPosition.y);
  float hi = std::max(limitCameraXPosition.x, limitCameraXPosition.y);
  return std::clamp(x, lo, hi);
}

void CameraController::Update() {
  // This return also skips the parallax call at the end, so the backdrop holds still while panning
  // is blocked.
  if ((BuildingSystem::Instance && BuildingSystem::Instance->pointerOverUI) || !canMoveCam) return;
  zeve::Camera* c = camera();
  if (!c) return;
  if (!moveDir && Controller::PlayerInputManager::Instance) moveDir = Controller::PlayerInputManager::Instance->moveDir;
  zeve::Transform& t = c->gameObject().transform();
  float change = 0;
  bool pan = false;
  if (mouse && mouse->IsPressed()) {
    // The world point under the pointer stays under it: pixels become world units at the
    // camera's current scale, whatever the window size or zoom.
    float ppu = c->PixelsPerUnit(zeve::Graphics::ScreenWidth(), zeve::Graphics::ScreenHeight());
    // The sign is reversed because the world has to follow the pointer: at 50 pixels per unit, a
    // drag of 10 pixels to the right moves the camera by -0.2.
    change = ppu > 0 && dragDir ? -dragDir->ReadVector2().x / ppu : 0;
    pan = true;
  } else if (moveDir && moveDir->IsPressed() && normalizedScale != 0) {
    // Per frame, not per second.
    change = c->orthographicSize * moveDir->ReadVector2().x * dragSpeed / normalizedScale;
    pan = true;
  }
  if (pan) {
    currentPos = t.position();
    currentPos.x = ClampX(currentPos.x + change);
    t.SetPosition(currentPos);
    // Raised on each frame of panning, even when the clamp or a still pointer leaves x unchanged.
    onCameraMove.Invoke();
  }
  // Runs without a pan as well, so the backdrop also catches up with moves made by
  // SetMiddlePosition and SetCurrentPosition.
  if (BackgroundManager::Instance) BackgroundManager::Instance->ParallaxBackground(t.position().x);
}

void CameraController::SetMiddlePosition() {
  zeve::Camera* c = camera();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid ? grid->zoneSystem.Get(*grid) : nullptr;
  if (!c || !zones) return;
  const Zone::Data::ZoneData* kitchen = zones->GetZoneData(Zone::ShopZone::Kitchen);
  const Zone::Data::ZoneData* diner = zones->GetZoneData(Zone::ShopZone::Diner);
  // back() and front() below are undefined on an empty list, so both zones need at least one cell.
  if (!kitchen || !diner || kitchen->gridInZone.empty() || diner->gridInZone.empty()) return;
  float a = Grid::GridSystem::GetWorldPosition(kitchen->gridInZone.back()).x;
  float b = Grid::GridSystem::GetWorldPosition(diner->gridInZone.front()).x;
  zeve::Transform& t = c->gameObject().transform();
  currentPos = t.position();
  currentPos.x = (a + b) * 0.5f;
  t.SetPosition(currentPos);
}

void CameraController::SetCurrentPosition(int amount) {
  zeve::Camera* c = camera();
  if (!c) return;
  zeve::Transform& t = c->gameObject().transform();
  currentPos = t.position();
  const float from = currentPos.x;
  // With cells 1 wide and amount 2, x goes from 3 to 1, unless the limits stop it earlier. A
  // negative amount moves to the right.
  currentPos.x = ClampX(currentPos.x - Grid::GridSystem::GetCellSize().x * static_cast<float>(amount));
  t.SetPosition(currentPos);
  char line[96];
  std::snprintf(line, sizeof line, "[CameraController]Follows %d columns: x %.2f -> %.2f", amount, from, currentPos.x);
  zeve::Log::Info(line);
}

// Stores the range without moving the camera; it takes effect at the next clamped move.
void CameraController::SetCameraLimitXPosition(zeve::Vector2 limitX) {
  limitCameraXPosition = limitX;
  hasLimits_ = true;
}
