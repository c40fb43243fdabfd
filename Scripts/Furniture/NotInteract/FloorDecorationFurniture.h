#pragma once
// A floor decoration.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"

namespace Furniture::NotInteract {

class FloorDecorationFurniture : public BaseClass::FurnitureBase {
 public:
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // The removal frame covers the picture's real size, standing on the footprint.
  void SetupDeleteSelect() override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(GetFurnitureBaseSo());
    auto [width, height] = GetFurnitureSize(kind ? kind->realFurnitureSize : GetCurrentSize());
    SizeSelect(static_cast<float>(width), static_cast<float>(height), 0.f, 0.5f * static_cast<float>(height - 1));
  }
  // Tables' interaction cells are the only ones it may stand on; an animated one stays off the wall.
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::NotInteract
