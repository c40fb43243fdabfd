/*
 * Turns the left button and the pointer into actions on the world. A press is sent to the
 * frontmost customer or tagged prop that accepts it, then starts a coroutine that waters, feeds or
 * collects from each farm piece the pointer is dragged over until release. Separately, every frame
 * checks whether the pointer hovers a farm popup. Presses and hovering obey the same gates
 * (interaction allowed, not building, not over UI), and both paths share the hits_ buffer and the
 * popup manager.
 */
#include "Scripts/Furniture/ClickInteractManager.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Scripts/Bubble/VisitZeveBubble.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Controller/InputName.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/FridgeOpenStorage.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/UI/FurniturePopupManager/ClickCookingCounterPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickFarmPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickPreparationCounterPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"
#include "Scripts/UI/Phone/Friend/VisitZeveUI.h"
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ClickInteractManager);

namespace {

bool InBuildMode() {
  return Controller::GameState::Instance && Controller::GameState::Instance->currentState == Controller::State::Build;
}

// Without a BuildingSystem the pointer counts as off the UI.
bool PointerOverUI() { return BuildingSystem::Instance && BuildingSystem::Instance->pointerOverUI; }

void AllowPanning(bool allow) {
  if (CameraController::Instance) CameraController::Instance->canMoveCam = allow;
}

zeve::Vector3 PointerScreen() {
  zeve::Vector2 p = zeve::InputSystem::PointerPosition();
  return {p.x, p.y, 0};
}

// The world point under a screen point, or false when there is no camera to ask.
bool ToWorld(zeve::Camera* camera, zeve::Vector3 screen, zeve::Vector2& world) {
  if (!camera) return false;
  world = camera->ScreenToWorldPoint(screen.xy()).xy();
  return true;
}

// Gives the piece as the common farm type, but accepts just plots and stables. An empty cell or
// another kind of piece gives null.
Furniture::BaseClass::FarmInteractFurniture* FarmPieceOn(const Grid::GridCellData& cell) {
  Furniture::BaseClass::FurnitureBase* piece = cell.building.get();
  if (auto* plot = dynamic_cast<Furniture::SingleInteract::PlantPlotFurniture*>(piece)) return plot;
  if (auto* stable = dynamic_cast<Furniture::SingleInteract::AnimalStableFurniture*>(piece)) return stable;
  return nullptr;
}

}  // namespace

void ClickInteractManager::Start() {
  playerInputManager = Controller::PlayerInputManager::Instance;
  currentHoldInteract = HoldInteract::None;
  Controller::PlayerInputManager* hub = playerInputManager.get();
  if (!hub || !hub->playerInput) {
    zeve::Log::Error("ClickInteractManager: no PlayerInputManager in the scenes; world clicks stay off");
    return;
  }
  leftClick = hub->playerInput->FindAction(Controller::ToString(Controller::InputName::LeftClick), true);
  if (!leftClick) return;
  // The callbacks capture this, so the subscriptions are kept as members and dropped in OnDestroy;
  // otherwise the action could call into a destroyed object.
  started_ = leftClick->started.Subscribe([this](const zeve::InputActionContext&) { OnLeftClickStarted(); });
  canceled_ = leftClick->canceled.Subscribe([this](const zeve::InputActionContext&) { OnLeftClickCanceled(); });
}

void ClickInteractManager::OnDestroy() {
  Singleton::OnDestroy();
  isHolding = false;
  started_.Reset();
  canceled_.Reset();
  leftClick = nullptr;
}

void ClickInteractManager::SetCanInteract(bool value) {
  isCanInteract = value;
  // Ends a sweep in progress: the coroutine's loop tests this flag before its next step.
  if (!value) isHolding = false;
}

// Prefers the assigned manager and falls back to the singleton. Both may be missing, so callers
// check for null.
FurniturePopupManager* ClickInteractManager::Popups() const {
  if (FurniturePopupManager* p = furniturePopupManager.get()) return p;
  return FurniturePopupManager::Instance;
}

void ClickInteractManager::OnLeftClickStarted() {
  zeve::Log::Info("Left Click On Started");
  // Building mode has clicks of its own: a fridge clicked while placing must not open storage.
  if (!isCanInteract || InBuildMode()) return;
  // A press on the UI returns before isHolding is set, so dragging from a button out into the
  // world starts no sweep.
  if (PointerOverUI()) {
    if (FurniturePopupManager* popups = Popups()) popups->CloseAllClickPopup();
    return;
  }
  if (VisitZeveUI::Instance) VisitZeveUI::Instance->HideRewardPanelUI();

  // Stays at ClosePopups when there is no camera, so such a press counts as one on empty ground.
  Outcome outcome = Outcome::ClosePopups;
  zeve::Vector2 world;
  zeve::Camera* camera = CameraController::Instance ? CameraController::Instance->camera() : zeve::Camera::main();
  if (ToWorld(camera, PointerScreen(), world)) outcome = DispatchClick(world);
  if (outcome == Outcome::ClosePopups)
    if (FurniturePopupManager* popups = Popups()) popups->CloseAllClickPopup();

  // Set before the coroutine starts, because its loop ends at once when the flag is false. Holding
  // begins after any press in the world, including one a customer or prop has used.
  isHolding = true;
  currentHoldInteract = HoldInteract::None;
  // Press, release and press in one frame must not leave two sweeps running.
  StopCoroutine(holdRoutine_);
  holdRoutine_ = StartCoroutine(HoldClick());
}

namespace {
// Runs the click of the object's component C; false when the object has none.
template <class C, void (C::*Click)()>
bool ClickOn(zeve::GameObject& go) {
  // The result says just that the component exists: a handler that decides to do nothing still
  // uses up the click.
  C* c = go.GetComponent<C>();
  if (c) (c->*Click)();
  return c != nullptr;
}
}  // namespace

// The props a click reaches, by tag.
const ClickInteractManager::PropClick ClickInteractManager::kPropClicks[] = {
    {"Bubble", true, true, Outcome::ClosePopups,
     [](zeve::GameObject& go) {
       zeve::Log::Info("Bubble");
       return ClickOn<VisitZeveBubble, &VisitZeveBubble::OnClickPopBubble>(go);
     }},
    {"Fridge", false, true, Outcome::ClosePopups, ClickOn<FridgeOpenStorage, &FridgeOpenStorage::OnClickFridge>},
    {"Radio", false, true, Outcome::ClosePopups, ClickOn<JunkOpenRadio, &JunkOpenRadio::OnClickRadio>},
    // Also during a visit: the dish decides.
    {"DishOnTable", true, true, Outcome::KeepPopups, ClickOn<DishOnTable, &DishOnTable::OnClick>},
    {"PopupCookingCounter", false, false, Outcome::KeepPopups,
     ClickOn<ClickCookingCounterPopup, &ClickCookingCounterPopup::OnClick>},
    {"PopupPreparationCounter", false, false, Outcome::KeepPopups,
     ClickOn<ClickPreparationCounterPopup, &ClickPreparationCounterPopup::OnClick>},
    // The held click does the watering or feeding.
    {"ClickWaterFeedFarm", false, true, Outcome::ClosePopups,
     [](zeve::GameObject& go) { return go.GetComponent<ClickWaterFeedFarm>() != nullptr; }},
};

ClickInteractManager::Outcome ClickInteractManager::DispatchClick(zeve::Vector2 world) {
  // Zero direction and zero distance make this a point test for every collider under the pointer.
  zeve::Physics2D::RaycastAll(world, {0, 0}, 0, zeve::LayerMask::All(), hits_);
  // Lower y is handled first, as it stands nearer the viewer: objects at y 2 and -1.5 are tried as
  // -1.5, then 2. Equal heights keep the raycast's order.
  std::stable_sort(hits_.begin(), hits_.end(), [](const zeve::RaycastHit2D& a, const zeve::RaycastHit2D& b) {
    return a.collider->transform().position().y < b.collider->transform().position().y;
  });
  const bool visit = UIPhone::IsVisitZeve();
  for (const zeve::RaycastHit2D& hit : hits_) {
    zeve::GameObject& go = hit.collider->gameObject();
    const std::string& tag = go.tag;
    if (go.layer == kCustomerLayer) {
      CustomerBehavior* customer = go.GetComponent<CustomerBehavior>();
      // Moving on rather than returning lets a customer who cannot be clicked pass the click to
      // whatever is behind.
      if (!customer || !customer->isCanClick || visit) continue;
      customer->ClickOnCustomer();
      // Keeps the camera still while the button is down; OnLeftClickCanceled allows panning again.
      AllowPanning(false);
      return Outcome::ClosePopups;
    }
    if (go.layer != kPropLayer) continue;
    const PropClick* prop = std::find_if(std::begin(kPropClicks), std::end(kPropClicks),
                                         [&](const PropClick& p) { return tag == p.tag; });
    // Unknown tags, and props barred during a visit, do not block the objects behind them.
    if (prop == std::end(kPropClicks) || (visit && !prop->duringVisit)) continue;
    // A tagged object without the expected component is passed over as well.
    if (!prop->click(go)) continue;
    if (prop->holdsCamera) AllowPanning(false);
    return prop->outcome;
  }
  // Nothing took the click, so open popups are closed.
  return Outcome::ClosePopups;
}

void ClickInteractManager::OnLeftClickCanceled() {
  isHolding = false;
  AllowPanning(true);
}

zeve::Routine ClickInteractManager::HoldClick() {
  while (isHolding) {
    HoldStep();
    co_await zeve::NextFrame{};
  }
}

// Acts on the piece under the pointer this frame. The first piece with something to do fixes the
// mode for the whole hold: after starting on a thirsty plot, dragging over a piece ready to
// collect does nothing, so one sweep cannot mix the two actions.
void ClickInteractManager::HoldStep() {
  Controller::PlayerInputManager* hub = playerInputManager.get();
  Grid::GridCellData* cell = nullptr;
  // Without the input hub or a grid the cell stays null, and just the UI check at the end runs.
  if (Grid::GridSystem* grid = hub ? Grid::GridSystem::Instance : nullptr)
    grid->GetGridCellData(grid->GetGridPosition(hub->GetMousePosition()), cell);
  if (Furniture::BaseClass::FarmInteractFurniture* piece = cell ? FarmPieceOn(*cell) : nullptr) {
    // Any farm piece under the held pointer stops panning, even one with nothing to do, so the
    // drag sweeps pieces instead of moving the camera.
    AllowPanning(false);
    ClickWaterFeedFarm* marker = piece->clickWaterFeedFarmObject.get();
    // The marker is dereferenced only when this is true, so IsWaterFeedMarkerShowing must imply
    // that the marker exists.
    bool thirsty = piece->IsWaterFeedMarkerShowing();
    switch (currentHoldInteract) {
      case HoldInteract::None:
        // Thirst comes before collecting when a piece offers both. With neither, the mode stays
        // None and the next piece swept decides.
        if (thirsty) {
          currentHoldInteract = HoldInteract::WaterFeed;
          marker->OnClick();
        } else if (piece->isCanClick) {
          currentHoldInteract = HoldInteract::Collect;
          piece->OnClickFurniture();
        }
        break;
      case HoldInteract::WaterFeed:
        if (thirsty) marker->OnClick();
        break;
      case HoldInteract::Collect:
        if (piece->isCanClick) piece->OnClickFurniture();
        break;
    }
  }
  // Checked after the step, so this frame's action still counts. The sweep does not resume when
  // the pointer leaves the UI; that takes a new press.
  if (PointerOverUI()) isHolding = false;
}

void ClickInteractManager::Update() { FarmHover(); }

// Opens a farm piece's popup when the pointer comes over it and closes it when the pointer leaves.
// The raycast runs only when the pointer has moved on screen, so a still pointer keeps its current
// popup.
void ClickInteractManager::FarmHover() {
  if (!isCanInteract) return;
  FurniturePopupManager* popups = Popups();
  // Comes before the movement check, so popups close even when the UI opens under a resting
  // pointer.
  if (PointerOverUI()) {
    if (popups) popups->CloseAllHoldPopup();
    return;
  }
  if (InBuildMode()) return;
  zeve::Vector3 screen = PointerScreen();
  if (screen == lastMousePosition) return;
  lastMousePosition = screen;
  if (UIPhone::IsVisitZeve()) return;
  zeve::Vector2 world;
  if (!ToWorld(zeve::Camera::main(), screen, world)) return;

  zeve::Physics2D::RaycastAll(world, {0, 0}, 0, interactableLayers, hits_);
  for (const zeve::RaycastHit2D& hit : hits_) {
    // Other colliders are skipped, so the popup area is found even when something lies over it.
    if (hit.collider->gameObject().tag != "PopupFarm") continue;
    ClickFarmPopup* popup = hit.collider->gameObject().GetComponent<ClickFarmPopup>();
    if (!popup) continue;
    currentFarmInteractFurniture = popup->farmInteractFurniture;
    // Moving within the same piece's area must not open its popup again on every frame. Without a
    // manager this is false and the click goes through.
    bool alreadyShown = popups && popups->GetHoverFurniture() == currentFarmInteractFurniture.get();
    if (!alreadyShown) popup->OnClick();
    return;
  }
  // Reached when no farm popup is under the pointer. Forgetting the piece makes the close happen
  // once on leaving, not at each later move over empty ground.
  if (currentFarmInteractFurniture) {
    currentFarmInteractFurniture.reset();
    if (popups) popups->CloseAllHoldPopup();
  }
}
