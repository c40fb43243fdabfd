#pragma once
// ZoneData: one built zone: the preset it was built from, its cells in build order (column by
// column, rows upward), the pieces standing in it and its checklist of required furniture types.
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/Zone/Data/ZonePresetData.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"

namespace Zone::Data {

class ZoneImage;

class ZoneData {
 public:
  std::shared_ptr<ZonePresetData> zonePresetData;
  zeve::Ref<ZoneImage> zoneImage;
  std::vector<Grid::GridPosition> gridInZone;
  // Each required type with whether a piece of it stands in the zone.
  zeve::OrderedMap<Furniture::BaseClass::FurnitureType, bool> requireFurnitureDictionary;
  std::vector<zeve::Ref<Furniture::BaseClass::FurnitureBase>> furnitureInZone;  // each at most once

  // Lists the piece (once) and ticks its type when the type is required.
  void AddFurniture(Furniture::BaseClass::FurnitureBase* piece);
  // Drops the piece; its type is unticked when no other piece of that type is left.
  void RemoveFurniture(Furniture::BaseClass::FurnitureBase* piece);
  // The zone's last cell (its last column, top row); none for a zone without cells.
  std::optional<Grid::GridPosition> GetLastGridPosition() const;
};

}  // namespace Zone::Data
