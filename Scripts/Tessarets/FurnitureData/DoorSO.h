#pragma once
// A door; its opening is a clip in the sprite library of its colour variant.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureLibraries.h"

namespace Tessarets::FurnitureData {

class DoorSO : public FurnitureBaseSO {
 public:
  std::vector<std::string> spriteLibraryList;  // per colour variant
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, spriteLibraryList)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
  const zeve::SpriteLibrary* GetSpriteLibrary() const { return LibraryAt(spriteLibraryList, furnitureColorIndex, name()); }
};

}  // namespace Tessarets::FurnitureData
