#pragma once
// One placed piece in a stored layout: its kind, world position, facing (the main sprite's
// rotation: a mirrored piece is turned 180 degrees about the vertical axis), zone, colour and,
// for a plot or stable, its growth state.
#include "Engine/Core/Math.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Building/Zone/ZoneID.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Furniture::BaseClass {
class FarmInteractFurniture;
}

namespace Tessarets::Layout {

struct FurnitureSaveData {
  zeve::DataAssetRef<FurnitureData::FurnitureBaseSO> furnitureBaseSo;
  zeve::Vector3 positionToSpawn;
  zeve::Quaternion rotation;
  Zone::ZoneID zoneID;
  int colorIndex = 0;
  bool hasSaveStateFarm = false;  // saveStateFarm holds a farm piece's state
  ::Save::SaveStateFarm saveStateFarm;
  int pricePaid = -1;  // the money paid for the piece; below 0 when unknown (older saves have none)

  FurnitureSaveData() = default;
  FurnitureSaveData(FurnitureData::FurnitureBaseSO* kind, zeve::Vector3 position, zeve::Quaternion facing,
                    Zone::ZoneID zone, int colour)
      : furnitureBaseSo(kind), positionToSpawn(position), rotation(facing), zoneID(zone), colorIndex(colour) {}
  // Fills the farm state from a plot or stable; nothing for null or another kind.
  void SetSaveState(const Furniture::BaseClass::FarmInteractFurniture* farm);

  static zeve::Quaternion Facing(bool mirrored) { return mirrored ? zeve::Quaternion{0, 1, 0, 0} : zeve::Quaternion{}; }
  // A rotation turned more than a quarter about the vertical axis reads as mirrored.
  bool IsMirrored() const;
};

ZSV_RECORD(FurnitureSaveData, furnitureBaseSo, positionToSpawn, rotation, zoneID, colorIndex, hasSaveStateFarm,
           saveStateFarm, pricePaid)

}  // namespace Tessarets::Layout
