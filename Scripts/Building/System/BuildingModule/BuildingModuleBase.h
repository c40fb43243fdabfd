#pragma once
// The base of every building tool. A tool is a component on the BuildingSystem object and is
// active exactly while it is enabled; enabling and disabling run its set-up and clean-up.
// BuildingSystem hands it the left press and the left release (told apart by the context's
// phase: started or canceled) and the right press and release. A right press shorter than
// clickThreshold closes the tool.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Input/InputAction.h"
#include "Scripts/Audio/SoundEnums.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

class BuildingSystem;
namespace Grid {
class GridSystem;
class GridCellData;
}

namespace System::BuildingModule {

class BuildingModuleBase : public zeve::Behaviour {
 public:
  virtual void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) = 0;
  virtual void LeftClickMouseOnCanceled(const zeve::InputActionContext& /*context*/) {}
  virtual void RightClickOnStarted(const zeve::InputActionContext& context);
  virtual void RightClickOnCanceled(const zeve::InputActionContext& context);

  // "BuildingSystem // " + text, when both debug switches are on.
  void DebugBuilding(const std::string& text) const;

 protected:
  BuildingModuleBase() = default;
  // The BuildingSystem on this object; null (logged once) when there is none.
  BuildingSystem* buildingSystem() const;
  Grid::GridSystem* gridSystem() const;
  // The cell under the pointer; null off the grid or without a grid or input hub.
  Grid::GridCellData* CellUnderPointer() const;
  static bool IsPressed(const zeve::InputActionContext& context) {
    return context.phase == zeve::InputActionPhase::Started;
  }
  static bool IsReleased(const zeve::InputActionContext& context) {
    return context.phase == zeve::InputActionPhase::Canceled;
  }
  // The café is really closed (building is allowed).
  static bool IsRealClose();
  // Whether the right press that just ended was a quick one.
  bool IsQuickRightPress() const;
  // The ghost of furnitureToBuild that follows the pointer: outlined, parked far away until the
  // first evaluation; the camera stops panning meanwhile. Null when there is nothing to build.
  Furniture::BaseClass::FurnitureBase* CreatePreview();
  // Destroys the ghost (safe when there is none) and lets the camera pan again.
  void DestroyPreview();
  // A pay-and-place helper: whether the kind is affordable (the inventory shows its warning).
  static bool CanPay(const Tessarets::FurnitureData::FurnitureBaseSO& asset, int price);
  static void Pay(const Tessarets::FurnitureData::FurnitureBaseSO& asset, int price);
  static void PlaySound(SoundUI sound);
};

}  // namespace System::BuildingModule
