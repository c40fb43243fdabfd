#pragma once
// The diner building app: the phone app in which the player furnishes the diner. It enters and
// leaves building mode through the building-app frame (tools, the café rule, the close with its
// rescan and layout check), and picks the kind the player chose, or the one the copy tool hands
// over, for placing.
#include "Engine/Core/Fields.h"
#include "Scripts/Building/UI/BuildingAppFrame.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace UI {

class UIBuilding : public BuildingAppFrame {
 public:
  UIBuilding() : BuildingAppFrame(kDinerAppRules) {}

  // The copy tool picked a placed piece: an unlocked kind listed in the catalogue is picked again
  // in the piece's colour, so building mode goes on placing it.
  void SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase);
  // A catalogue pick with the café rule; the pressed button becomes the current selection
  // whatever the pick did.
  void ClickBuyFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                         Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, CustomButton* button,
                         zeve::Ref<CustomButton>& current);
  // A table needs a door first (NeedDoor); otherwise building mode places the kind.
  void SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);

 protected:
  bool CheckLayoutAtClose() override;
  void ClearZone() override;
};

}  // namespace UI
