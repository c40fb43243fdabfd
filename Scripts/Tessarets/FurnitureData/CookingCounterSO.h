#pragma once
// The furniture kind of a cooking station's counter: one sprite and one sprite library per look
// (station level band), and the station it serves. Linked to its station by the third "_" part
// of its asset name.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureLibraries.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

namespace Tessarets::FurnitureData {

class CookingCounterSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;
  zeve::DataAssetRef<CookingStationDataSO> cookingStationDataSo;
  std::vector<std::string> spriteLibraryList;  // per look
  zeve::Vector2 shadowPosition{0.f, -0.52f};
  SoundKitchen cookingSound = SoundKitchen::None;
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize, cookingStationDataSo, spriteLibraryList, shadowPosition,
                              cookingSound, shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Kitchen}; }
  const zeve::SpriteLibrary* GetSpriteLibrary(int look) const { return LibraryAt(spriteLibraryList, look, name()); }
};

}  // namespace Tessarets::FurnitureData
