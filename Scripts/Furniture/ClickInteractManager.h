#pragma once
// World clicks outside building mode: a press of LeftClick (the input hub's world-click copy)
// reaches the customer, prop, dish or popup under the pointer, lowest object on screen first.
// Holding the press and sweeping over the farm waters and feeds, or collects, cell after cell;
// hovering over a farm piece opens its farm popup. World clicks stay off until the title
// screen's Continue, and are ignored in building mode.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Physics2D/LayerMask.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/HoldInteract.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ClickInteractManager : public Singleton<ClickInteractManager> {
 public:
  static constexpr int kCustomerLayer = 11;
  static constexpr int kPropLayer = 13;

  zeve::Ref<Controller::PlayerInputManager> playerInputManager;  // the input hub, taken at start
  zeve::InputAction* leftClick = nullptr;                        // LeftClick of its playerInput copy
  zeve::Ref<FurniturePopupManager> furniturePopupManager;         // unset: the scene's manager
  HoldInteract currentHoldInteract = HoldInteract::None;
  bool isHolding = false;
  bool isCanInteract = false;
  zeve::LayerMask interactableLayers;  // layers the hover test searches
  zeve::Vector3 lastMousePosition;
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> currentFarmInteractFurniture;
  ZEVE_FIELDS(interactableLayers)

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // False also ends a held click.
  void SetCanInteract(bool value);

 private:
  enum class Outcome { ClosePopups, KeepPopups };
  // A prop a click reaches: its tag, whether it answers during a visit to a friend's café,
  // whether the click keeps the camera from panning, which popups stay, and the click itself
  // (false when the object lacks the prop's component, so the next hit is tried).
  struct PropClick {
    const char* tag;
    bool duringVisit;
    bool holdsCamera;
    Outcome outcome;
    bool (*click)(zeve::GameObject& go);
  };
  static const PropClick kPropClicks[];

  void OnLeftClickStarted();
  void OnLeftClickCanceled();
  Outcome DispatchClick(zeve::Vector2 world);
  zeve::Routine HoldClick();
  void HoldStep();
  void FarmHover();
  FurniturePopupManager* Popups() const;

  zeve::Subscription started_, canceled_;
  zeve::RoutineHandle holdRoutine_ = 0;
  std::vector<zeve::RaycastHit2D> hits_;  // reused by every cast
};
