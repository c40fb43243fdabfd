/*
 * Builds a stored café layout from designer JSON and converts the farm state and facing of its
 * pieces. Deserialize empties both containers, then reads pieces and tiles entry by entry,
 * catching JSON errors per entry so that one bad entry does not stop the rest. ReadPiece does the
 * work for a piece and reports trouble by throwing. CopyDesignerFields takes both containers over
 * from another preset.
 */
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Save/SaveStateFarmCodec.h"

namespace Tessarets::Layout {
ZEVE_REGISTER_ASSET(FurniturePresetSo);

void FurnitureSaveData::SetSaveState(const Furniture::BaseClass::FarmInteractFurniture* farm) {
  // A cast from null gives null, so a null farm passes both tests and leaves the record unchanged,
  // as does any other kind of piece.
  if (auto* stable = dynamic_cast<const Furniture::SingleInteract::AnimalStableFurniture*>(farm)) {
    saveStateFarm = ::Save::SaveStateFarm(*stable);
    hasSaveStateFarm = true;
  } else if (auto* plot = dynamic_cast<const Furniture::SingleInteract::PlantPlotFurniture*>(farm)) {
    saveStateFarm = ::Save::SaveStateFarm(*plot);
    hasSaveStateFarm = true;
  }
}

bool FurnitureSaveData::IsMirrored() const {
  // cos of half the turn about y: below cos(45 degrees) the piece faces the other way.
  float len = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                        rotation.w * rotation.w);
  // Dividing by the length lets an unnormalised rotation work, and a zero one counts as not
  // mirrored. The absolute value is needed because a quaternion and its negative are the same
  // turn. Half a turn about y gives 1 and is mirrored; 60 degrees gives 0.5 and is not.
  return len > 0 && std::fabs(rotation.y / len) > 0.7071f;
}

namespace {
// The kind is required, and so is a cell or a position; at() throws when one is missing, and the
// caller must catch it.
void ReadPiece(const nlohmann::json& j, FurnitureSaveData& piece) {
  piece.furnitureBaseSo = zeve::DataAssetRef<FurnitureData::FurnitureBaseSO>(j.at("furnitureBaseSo").get<std::string>());
  // A cell wins over positionToSpawn when an entry has both.
  if (auto cell = j.find("cell"); cell != j.end()) {
    Grid::GridPosition p(cell->at(0).get<int>(), cell->at(1).get<int>());
    piece.positionToSpawn = Grid::GridSystem::GetWorldPosition(p);
  } else {
    piece.positionToSpawn = j.at("positionToSpawn").get<zeve::Vector3>();
  }
  if (auto z = j.find("zoneID"); z != j.end()) piece.zoneID = z->get<Zone::ZoneID>();
  piece.rotation = FurnitureSaveData::Facing(j.value("mirrored", false));
  // An explicit rotation is read last, so it overrides the mirrored flag.
  if (auto r = j.find("rotation"); r != j.end()) piece.rotation = r->get<zeve::Quaternion>();
  piece.colorIndex = j.value("colorIndex", 0);
}
}  // namespace

void FurniturePresetSo::Deserialize(const nlohmann::json& fields) {
  furnitureSaveData.clear();
  tileSaveData.clear();
  if (auto list = fields.find("furnitureSaveData"); list != fields.end() && list->is_array()) {
    for (size_t i = 0; i < list->size(); ++i) {
      // A new piece per entry keeps values of a half-read entry out of the next one.
      FurnitureSaveData piece;
      try {
        ReadPiece((*list)[i], piece);
      } catch (const nlohmann::json::exception& e) {
        zeve::Log::Error("[FurniturePresetSo]" + name() + " furnitureSaveData[" + std::to_string(i) +
                         "] left out: " + e.what());
        continue;
      }
      furnitureSaveData.push_back(piece);
    }
  }
  if (auto tiles = fields.find("tileSaveData"); tiles != fields.end() && tiles->is_array()) {
    for (size_t i = 0; i < tiles->size(); ++i) {
      try {
        const nlohmann::json& e = (*tiles)[i];
        Grid::GridPosition p(e.at("key").at("x").get<int>(), e.at("key").at("y").get<int>());
        // The right side is evaluated before the map is indexed, so a value that throws adds no
        // cell. If a cell is listed twice, the later entry wins.
        tileSaveData[p] = e.at("value").get<TileSaveData>();
      } catch (const nlohmann::json::exception& e) {
        zeve::Log::Error("[FurniturePresetSo]" + name() + " tileSaveData[" + std::to_string(i) + "] left out: " + e.what());
      }
    }
  }
}

void FurniturePresetSo::CopyDesignerFields(const zeve::DataAsset& from) {
  // The cast is unchecked: the source must be a FurniturePresetSo.
  const auto& src = static_cast<const FurniturePresetSo&>(from);
  furnitureSaveData = src.furnitureSaveData;
  tileSaveData = src.tileSaveData;
}

ZSV_ASSET_WRITER(FurniturePresetSo)

}  // namespace Tessarets::Layout
