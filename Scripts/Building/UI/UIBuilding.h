#pragma once
// The diner building app: its panel, which the quit save looks at, and the picks the copy tool
// hands over.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace UI {

class UIBuilding : public zeve::Behaviour {
 public:
  std::string panel;  // designer: path of the app's panel object
  ZEVE_FIELDS(panel)

  // Whether the app's panel is on screen.
  bool IsPanelShown() const;

  // The copy tool picked a placed piece: an unlocked kind listed in the catalogue is picked again
  // in the piece's colour, so building mode goes on placing it.
  void SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase);
  // A catalogue pick: a table needs a door first (NeedDoor); otherwise building mode places the kind.
  void SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
};

}  // namespace UI
