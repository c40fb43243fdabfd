/*
 * Reads a zone preset from JSON, starting from the defaults and bringing the width into 0 to
 * kMaxGridSizeX. The shared_ptr overload allocates a preset and has the value overload fill it.
 */
#include "Scripts/Building/Zone/Data/ZonePresetData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MathJson.h"

namespace Zone::Data {

void from_json(const nlohmann::json& j, ZonePresetData& preset) {
  preset = ZonePresetData{};
  zeve::ReadField(j, "zoneID", preset.zoneID);
  zeve::ReadField(j, "floorSO", preset.floorSO);
  zeve::ReadField(j, "wallSO", preset.wallSO);
  zeve::ReadField(j, "isCrated", preset.isCrated);
  zeve::ReadField(j, "gridDebugColor", preset.gridDebugColor);
  zeve::ReadField(j, "gridSizeX", preset.gridSizeX);
  // A width of -3 becomes 0 without a message, while 5000 becomes 1000 and is logged.
  if (preset.gridSizeX < 0) preset.gridSizeX = 0;
  if (preset.gridSizeX > ZonePresetData::kMaxGridSizeX) {
    zeve::Log::Error("[ZoneSystem]A zone of " + std::to_string(preset.gridSizeX) + " columns is cut to " +
                     std::to_string(ZonePresetData::kMaxGridSizeX));
    preset.gridSizeX = ZonePresetData::kMaxGridSizeX;
  }
}

void from_json(const nlohmann::json& j, std::shared_ptr<ZonePresetData>& preset) {
  // A new object on each read, so other holders of the old pointer keep their preset unchanged.
  preset = std::make_shared<ZonePresetData>();
  from_json(j, *preset);
}

}  // namespace Zone::Data
