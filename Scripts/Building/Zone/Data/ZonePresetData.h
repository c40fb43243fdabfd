#pragma once
// ZonePresetData: how one zone of the café is built: its id, its width in columns, the styles its
// new floor and wall cells get and the colour of its overlay squares.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Math.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Building/Zone/ZoneID.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace Zone::Data {

class ZonePresetData {
 public:
  ZoneID zoneID;
  zeve::DataAssetRef<Tessarets::LevelData::TileBaseSO> floorSO;
  zeve::DataAssetRef<Tessarets::LevelData::TileBaseSO> wallSO;
  bool isCrated = false;  // its cells were built in the current grid build
  zeve::Color32 gridDebugColor;
  int gridSizeX = 0;  // width in columns
  // A damaged record could ask for millions of columns; no café comes near this.
  static constexpr int kMaxGridSizeX = 1000;

  // A shallow copy (the styles are shared).
  std::shared_ptr<ZonePresetData> Clone() const { return std::make_shared<ZonePresetData>(*this); }
};

// Designer data: {"zoneID": {"idZone": 0, "shopZone": "Diner"}, "floorSO": "...", "wallSO": "...",
// "gridDebugColor": "#RRGGBBAA", "gridSizeX": 10}. A negative width reads as 0, one above
// kMaxGridSizeX as kMaxGridSizeX (logged).
void from_json(const nlohmann::json& j, ZonePresetData& preset);
// In save files: zoneID, floorSO, wallSO (style names), isCrated, gridDebugColor, gridSizeX.
ZSV_RECORD(ZonePresetData, zoneID, floorSO, wallSO, isCrated, gridDebugColor, gridSizeX)
void from_json(const nlohmann::json& j, std::shared_ptr<ZonePresetData>& preset);

}  // namespace Zone::Data
