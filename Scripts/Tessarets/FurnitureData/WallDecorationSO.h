#pragma once
// A decoration hung on a wall; an animated one plays the sprite library of its colour variant.
#include <string>
#include <vector>

#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureLibraries.h"

namespace Tessarets::FurnitureData {

class WallDecorationSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;
  bool isAnimation = false;
  std::vector<std::string> spriteLibraryList;  // per colour variant
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize, isAnimation, spriteLibraryList)

  void AddZoneCanPlace() override {}  // the designer's zones stay
  SubFurnitureType GetSubFurnitureType() const override {
    return isAnimation ? SubFurnitureType::Animation : SubFurnitureType::Furniture;
  }
  const zeve::SpriteLibrary* GetSpriteLibrary() const { return LibraryAt(spriteLibraryList, furnitureColorIndex, name()); }
};

}  // namespace Tessarets::FurnitureData
