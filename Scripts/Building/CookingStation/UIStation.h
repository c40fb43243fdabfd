#pragma once
// The kitchen station app: the picks the kitchen copy tool hands over and the tutorial's own
// kitchen pieces, which the kitchen sell tool asks about.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

namespace UI {

class UIStation : public zeve::Behaviour {
 public:
  // Designer: the stations and the food pass the tutorial has the player unlock and place.
  zeve::DataAssetRef<BaseStationInCookingZone> cookingStationDataSOForTutorial;
  zeve::DataAssetRef<BaseStationInCookingZone> processedStationDataSOForTutorial;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> foodDeliverBaseSO;
  zeve::DataAssetRef<CookingStationManageSO> cookingStationManageSO;  // the stations the marks look at
  ZEVE_FIELDS(cookingStationDataSOForTutorial, processedStationDataSOForTutorial, foodDeliverBaseSO, cookingStationManageSO)

  // True unless the kind is one of the tutorial's own kitchen pieces.
  bool IsBuildingInTutorial(const Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo) const;
  // The copy tool picked a placed kitchen piece: its kind is picked again in the piece's colour
  // when the app lists it (a kitchen kind; a counter only of a bought station).
  void SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase);
  // A catalogue pick: a counter whose station has as many copies as it may is refused
  // (KitchenStationLimit); otherwise building mode places the kind in the kitchen.
  void SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
  // The app's "new" mark: a processing station newly buyable (the upgrade tab's mark) or a
  // station newly bought (the building tab's mark).
  void SetIsNotification();
  void CheckUpgradeNotification();
  void CheckBuildingNotification();
  bool isNotification = false;
  bool isUpgradeNotification = false, isBuildingNotification = false;
};

}  // namespace UI
