/*
 * Picks the cursor picture each frame from what lies under the pointer. Update handles the
 * interface and building mode first, then looks for a ChangeMouseOverOnSelect marker among the
 * physics hits. Pictures reach the screen through Show, which remembers the last one, while
 * currentCursorChanger remembers the asset behind it; the two can differ.
 */
#include "Scripts/Mouse/DynamicCursorChange.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Mouse/ChangeMouseOverOnSelect.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(DynamicCursorChange);

void DynamicCursorChange::Start() { ResetCursor(); }

void DynamicCursorChange::Show(const std::string& picture) {
  if (hasShown_ && shown_ == picture) return;  // SDL keeps the cursor; no need to set it again
  shown_ = picture;
  hasShown_ = true;
  zeve::Cursor::SetCursor(picture, hotSpot, zeve::CursorMode::Auto);
}

void DynamicCursorChange::SetCursor(const Tessarets::Mouse::MouseSelectorSO* selector) {
  currentCursorChanger = selector;
  Show(selector ? selector->mouseTexture2D : defaultCursor);
}

void DynamicCursorChange::SetStaticCursor(const Tessarets::Mouse::MouseSelectorSO* selector) {
  Show(selector ? selector->mouseTexture2D : defaultCursor);
}

void DynamicCursorChange::ResetCursor() {
  currentCursorChanger = nullptr;
  Show(defaultCursor);
}

bool DynamicCursorChange::IsPointerOverUI() const {
  // Without a building system the pointer counts as not over the interface.
  return BuildingSystem::Instance && BuildingSystem::Instance->pointerOverUI;
}

void DynamicCursorChange::Update() {
  ClickInteractManager* clicks = clickInteractManager.get() ? clickInteractManager.get() : ClickInteractManager::Instance;
  // While interaction is off, the cursor keeps its last picture.
  if (!clicks || !clicks->isCanInteract) return;
  if (IsPointerOverUI()) {
    ResetCursor();
    return;
  }
  if (Controller::GameState::Instance && Controller::GameState::Instance->currentState == Controller::State::Build) {
    Show(defaultCursor);
    return;
  }
  if (clicks->isHolding) return;
  zeve::Vector2 mouse = zeve::InputSystem::devices().mousePosition();
  zeve::Vector3 screen{mouse.x, mouse.y, 0};
  // A resting pointer skips the raycast. The checks above come earlier so that they act without
  // pointer movement.
  if (screen == lastMousePosition) return;
  lastMousePosition = screen;
  if (UIPhone::IsVisitZeve()) return;
  zeve::Camera* camera = zeve::Camera::main();
  if (!camera) return;

  // Zero direction and distance make this a test of the single point under the pointer.
  zeve::Physics2D::RaycastAll(camera->ScreenToWorldPoint(mouse).xy(), {0, 0}, 0, interactableLayers, hits_);
  cursorChanged = false;
  for (const zeve::RaycastHit2D& hit : hits_) {
    auto* marker = hit.collider->gameObject().GetComponent<ChangeMouseOverOnSelect>();
    // Hits without a marker are passed over; the first marked one decides.
    if (!marker) continue;
    // Building mode showed the default without forgetting the asset; show it again then.
    bool showing = marker->mouseSelectorSo && shown_ == marker->mouseSelectorSo->mouseTexture2D;
    if (marker->mouseSelectorSo != currentCursorChanger || !showing) SetCursor(marker->mouseSelectorSo);
    cursorChanged = true;
    return;
  }
  if (currentCursorChanger) ResetCursor();
}
