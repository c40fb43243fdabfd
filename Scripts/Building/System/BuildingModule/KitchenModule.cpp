/*
 * Judges the previewed kitchen piece each frame and, on placing, takes payment and creates it.
 * Update leaves its verdict in the building system through PlacementRule; Place reads it as
 * canPlaceBuilding, lets Buy charge, and only then creates the piece and tells the listeners.
 */
#include "Scripts/Building/System/BuildingModule/KitchenModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/System/BuildingModule/PlacementRule.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(KitchenModule);

namespace {
using namespace Tessarets::FurnitureData;

// The station a counter kind belongs to; null for other kinds.
const BaseStationInCookingZone* StationOf(const FurnitureBaseSO& asset) {
  if (const auto* cooking = dynamic_cast<const CookingCounterSO*>(&asset)) return cooking->cookingStationDataSo.get();
  if (const auto* preparation = dynamic_cast<const PreparationCounterSO*>(&asset))
    return preparation->processedStationData.get();
  return nullptr;
}
}  // namespace

void KitchenModule::Update() {
  if (BuildingSystem* building = buildingSystem())
    PlacementRule{.tool = PlacementTool::Kitchen}.Evaluate(*building);
}

bool KitchenModule::Buy(const FurnitureBaseSO& asset, int& paid) {
  paid = -1;
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return false;
  // Star purchases return before paid is set, so pricePaid becomes -1 and can be told from a money
  // price.
  if (asset.IsUseStarPrice()) {
    if (!inventory->CanUseStarPoint(asset.starPrice, true)) return false;
    inventory->UseStarPoint(asset.starPrice);
    return true;
  }
  int price = asset.GetCurrentPrice();
  const bool isStationKind = dynamic_cast<const CookingCounterSO*>(&asset) || dynamic_cast<const PreparationCounterSO*>(&asset);
  if (isStationKind) {
    const BaseStationInCookingZone* station = StationOf(asset);
    // GetIsLimit answers true while another counter may still be bought; false, or a counter
    // without station data, refuses the purchase.
    if (!station || !station->GetIsLimit(true)) {
      DebugBuilding("Reached to Limit");
      return false;
    }
    // The station's price replaces the asset's own: with 300 on the asset and 450 from the
    // station, 450 is tested, taken and reported in paid.
    price = station->GetCurrentPrice();
  }
  if (!inventory->CanUseMoney(price, true)) {
    DebugBuilding("Not enough money");
    return false;
  }
  inventory->UseMoney(price);
  paid = price;
  return true;
}

void KitchenModule::Place(BuildingSystem& building, FurnitureBaseSO& asset) {
  if (!building.canPlaceBuilding) {
    DebugBuilding("Can't build");
    PlaySound(SoundUI::Deny);
  } else if (int paid = -1; Buy(asset, paid)) {
    if (Furniture::BaseClass::FurnitureBase* piece = building.CrateFurniture(building.furnitureToBuild.get()))
      piece->pricePaid = paid;
    building.updateKitchenStationButton.Invoke();
    // Only counters and food passes raise the tutorial event; for other kinds the button update is
    // the last signal.
    if (dynamic_cast<const CookingCounterSO*>(&asset) || dynamic_cast<const PreparationCounterSO*>(&asset) ||
        dynamic_cast<const FoodDeliverSO*>(&asset))
      building.updateKitchenStationForTutorial.Invoke(&asset);
  }
  building.CloseCurrentModule();  // its clean-up destroys the preview
}

}  // namespace System::BuildingModule
