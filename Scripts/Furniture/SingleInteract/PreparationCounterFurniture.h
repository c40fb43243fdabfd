#pragma once
// A preparation counter: processes ingredients for its processing station. It may stand on another
// preparation counter's interaction cell, on no other piece's.
#include "Engine/Data/AssetRef.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Furniture::SingleInteract {

class PreparationCounterFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::AssetRef<ProcessedStationDataSO> processedStationData;  // the station it belongs to

  // Shows the station's look for a level: look index 0 is the first look.
  void UpgradeFurniture(int index) override { colorIndex = index; }
  void AddInteractGrid() override { AddCounterInteractGrid(); }
  // The counter belongs to its kind's station.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override;
  // What the copy now being sold cost: the station's price at the number still standing.
  int GetSellPrice() const override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
