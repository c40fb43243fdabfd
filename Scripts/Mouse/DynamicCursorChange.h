#pragma once
// Swaps the mouse cursor's picture while the pointer is over a world object that asks for one
// (ChangeMouseOverOnSelect). The default picture shows over the interface and in building mode.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics2D/LayerMask.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Tessarets/Mouse/MouseSelectorSO.h"

class DynamicCursorChange : public zeve::Behaviour {
 public:
  zeve::Ref<ClickInteractManager> clickInteractManager;  // unset: the scene's manager
  zeve::Vector2 hotSpot;                                  // pixels from the picture's top-left
  std::string defaultCursor;                              // picture under Assets/; empty: the system arrow
  const Tessarets::Mouse::MouseSelectorSO* currentCursorChanger = nullptr;
  zeve::LayerMask interactableLayers;
  bool cursorChanged = false;
  zeve::Vector3 lastMousePosition;
  ZEVE_FIELDS(hotSpot, defaultCursor, interactableLayers)

  void Start() override;
  void Update() override;

  // Records the asset as current and shows its picture.
  void SetCursor(const Tessarets::Mouse::MouseSelectorSO* selector);
  // Shows the picture without recording it.
  void SetStaticCursor(const Tessarets::Mouse::MouseSelectorSO* selector);
  // Shows the default picture and forgets the current asset.
  void ResetCursor();
  bool IsPointerOverUI() const;

 private:
  void Show(const std::string& picture);

  std::string shown_;  // picture on screen now
  bool hasShown_ = false;
  std::vector<zeve::RaycastHit2D> hits_;
};
