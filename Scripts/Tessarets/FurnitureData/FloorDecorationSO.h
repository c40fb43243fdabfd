#pragma once
// A decoration standing on the diner floor: a plant, a cabinet, ceramics, a lamp or a fountain.
// One of them may be the radio: clicking it opens the radio app.
#include <string>
#include <vector>

#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureLibraries.h"

namespace Tessarets::FurnitureData {

// The building app's groups of floor decorations.
enum class FloorDecorationType { Plant = 0, Cabinet = 1, Ceramic = 2, Light = 3, Fountain = 4 };
NLOHMANN_JSON_SERIALIZE_ENUM(FloorDecorationType, {{FloorDecorationType::Plant, "Plant"},
                                                   {FloorDecorationType::Cabinet, "Cabinet"},
                                                   {FloorDecorationType::Ceramic, "Ceramic"},
                                                   {FloorDecorationType::Light, "Light"},
                                                   {FloorDecorationType::Fountain, "Fountain"}})

class FloorDecorationSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;      // footprint for placing
  FurnitureSize realFurnitureSize = FurnitureSize::X1Y1;  // the removal highlight
  SubFurnitureType subFurnitureType = SubFurnitureType::Furniture;
  FloorDecorationType floorDecorationType = FloorDecorationType::Plant;
  zeve::Vector2 shadowPosition;
  const zeve::Sprite* shadowSprite = nullptr;
  std::vector<std::string> spriteLibraryList;  // per colour variant, for animated pieces
  bool isRadio = false;
  zeve::Vector2 radioOffset;  // the click area, from the piece's position
  zeve::Vector2 radioSize;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize, realFurnitureSize, subFurnitureType, floorDecorationType,
                              shadowPosition, shadowSprite, spriteLibraryList, isRadio, radioOffset, radioSize)

  // A kitchen decoration (sold by the kitchen app) stands in the kitchen, every other in the diner.
  void AddZoneCanPlace() override { zoneCanPlace = {isKitchen ? Zone::ShopZone::Kitchen : Zone::ShopZone::Diner}; }
  SubFurnitureType GetSubFurnitureType() const override { return subFurnitureType; }
  const zeve::SpriteLibrary* GetSpriteLibrary() const { return LibraryAt(spriteLibraryList, furnitureColorIndex, name()); }
};

}  // namespace Tessarets::FurnitureData
