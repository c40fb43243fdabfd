#include "Scripts/Building/CookingStation/UIStation.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIStation);

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;

// The station of a counter kind; null for any other kind.
const BaseStationInCookingZone* StationOf(const FurnitureBaseSO& asset) {
  if (const auto* cooking = dynamic_cast<const Tessarets::FurnitureData::CookingCounterSO*>(&asset))
    return cooking->cookingStationDataSo.get();
  if (const auto* preparation = dynamic_cast<const Tessarets::FurnitureData::PreparationCounterSO*>(&asset))
    return preparation->processedStationData.get();
  return nullptr;
}

bool IsCounter(const FurnitureBaseSO& asset) {
  return dynamic_cast<const Tessarets::FurnitureData::CookingCounterSO*>(&asset) ||
         dynamic_cast<const Tessarets::FurnitureData::PreparationCounterSO*>(&asset);
}

bool IsFurnitureOf(const zeve::DataAssetRef<BaseStationInCookingZone>& station, const FurnitureBaseSO* asset) {
  return station && station->furnitureBaseSo.get() == asset;
}
}  // namespace

bool UIStation::IsBuildingInTutorial(const FurnitureBaseSO* furnitureBaseSo) const {
  return !(IsFurnitureOf(cookingStationDataSOForTutorial, furnitureBaseSo) ||
           IsFurnitureOf(processedStationDataSOForTutorial, furnitureBaseSo) ||
           (foodDeliverBaseSO && foodDeliverBaseSO.get() == furnitureBaseSo));
}

void UIStation::SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase) {
  FurnitureBaseSO* asset = furnitureBase ? furnitureBase->GetFurnitureBaseSo() : nullptr;
  if (!asset) return;
  asset->furnitureColorIndex = furnitureBase->colorIndex;
  // The app's lists hold kitchen kinds only, counters only of bought stations.
  if (!asset->isKitchen || !IsInCatalogue(*asset)) return;
  if (IsCounter(*asset)) {
    const BaseStationInCookingZone* station = StationOf(*asset);
    if (!station || !station->isUnlock) return;
  }
  if (Furniture::BaseClass::FurnitureBase* templ = CatalogueTemplate(*asset)) SelectFurniture(templ, asset);
}

void UIStation::SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  if (!furnitureBaseSo) return;
  if (IsCounter(*furnitureBaseSo)) {
    const BaseStationInCookingZone* station = StationOf(*furnitureBaseSo);
    if (!station || !station->GetIsLimit(true)) return;
  }
  if (BuildingSystem* building = BuildingSystem::Instance)
    building->ChangeFurnitureAndModuleToKitchen(furnitureBase, furnitureBaseSo);
}

void UIStation::SetIsNotification() {
  CheckUpgradeNotification();
  CheckBuildingNotification();
}

void UIStation::CheckUpgradeNotification() {
  isUpgradeNotification = false;
  if (const CookingStationManageSO* stations = cookingStationManageSO.get())
    for (const auto& station : stations->processedStationList)
      if (station && station->isNewCanUnlock) isUpgradeNotification = true;
  isNotification = isUpgradeNotification || isBuildingNotification;
}

void UIStation::CheckBuildingNotification() {
  isBuildingNotification = false;
  if (const CookingStationManageSO* stations = cookingStationManageSO.get()) {
    for (const auto& station : stations->cookingStationList)
      if (station && station->isNewUnlock) isBuildingNotification = true;
    for (const auto& station : stations->processedStationList)
      if (station && station->isNewUnlock) isBuildingNotification = true;
  }
  isNotification = isUpgradeNotification || isBuildingNotification;
}

}  // namespace UI
