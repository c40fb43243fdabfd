#pragma once
// The list-priced pair of expansion buttons for the diner and the farm (10 columns a step, the
// prices of the expansion data). A button hides at the zone's last step and is pressable only
// when the player can pay. A step is paid first and widens the zone only once paid; nothing
// happens while the café is open, in the tutorial or on a visit.
#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Core/Component.h"
#include "Scripts/Building/Zone/Data/ExpandZoneData.h"
#include "Scripts/Building/Zone/ShopZone.h"

class CustomButton;

class UnlockZoneUI : public zeve::Behaviour {
 public:
  static constexpr int kColumnsPerStep = 10;

  zeve::SceneRef<CustomButton> expandFarmButton, expandDinerButton;
  zeve::DataAssetRef<Zone::Data::ExpandZoneData> expandZoneData;
  ZEVE_FIELDS(expandFarmButton, expandDinerButton, expandZoneData)

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetButton();
  void ClickExpandDiner() { Expand(Zone::ShopZone::Diner); }
  void ClickExpandFarm() { Expand(Zone::ShopZone::Farm); }
  // Pays the zone's next step, then widens it; false when nothing happened.
  bool Expand(Zone::ShopZone zone);

 private:
  const Zone::Data::ExpandZoneData* Data() const;
  bool bound_ = false;
  zeve::Subscription currency_;
};
