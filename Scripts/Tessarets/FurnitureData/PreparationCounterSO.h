#pragma once
// The furniture kind of a processing station's counter: one sprite and one sprite library per
// look, and the station it serves.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureLibraries.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Tessarets::FurnitureData {

class PreparationCounterSO : public FurnitureBaseSO {
 public:
  zeve::DataAssetRef<ProcessedStationDataSO> processedStationData;
  std::vector<std::string> spriteLibraryList;  // per look
  zeve::Vector2 shadowPosition;
  SoundKitchen cookingSound = SoundKitchen::None;
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, processedStationData, spriteLibraryList, shadowPosition, cookingSound,
                              shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Kitchen}; }
  const zeve::SpriteLibrary* GetSpriteLibrary(int look) const { return LibraryAt(spriteLibraryList, look, name()); }
};

}  // namespace Tessarets::FurnitureData
