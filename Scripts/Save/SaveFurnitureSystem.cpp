/*
 * Records the café's furniture and floor tiles into layout presets, writes those presets to the
 * save slot, and rebuilds the café from them. A save goes from the live world into the current
 * preset, then from the presets into the slot; a load runs the other way, first repairing preset
 * names and setting aside pieces of unknown kinds. The current preset, its list index and the
 * furniture registry's preset pointer are meant to agree, and ChangeCurrentPreset sets all three.
 * A new game builds from a separate designer layout and then records the result into the save's
 * own preset.
 */
#include "Scripts/Save/SaveFurnitureSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveStateFarmCodec.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/TileMapData/TileMapManager.h"

namespace Save {
ZEVE_REGISTER_COMPONENT(SaveFurnitureSystem);

using Tessarets::Layout::FurnitureSaveData;
using Tessarets::Layout::TileSaveData;

namespace {
// Snapshots one placed piece. The zone comes from the grid cell under the piece; without a grid,
// or off its cells, the record carries a default ZoneID.
FurnitureSaveData RecordOf(Furniture::BaseClass::FurnitureBase& piece, Grid::GridSystem* grid) {
  zeve::Vector3 position = piece.transform().position();
  Zone::ZoneID zone;
  Grid::GridCellData* cell = nullptr;
  if (grid && grid->GetGridCellData(position.xy(), cell)) zone = cell->zoneID;
  FurnitureSaveData record(piece.GetFurnitureBaseSo(), position, FurnitureSaveData::Facing(piece.IsMirrored()), zone,
                           piece.colorIndex);
  record.pricePaid = piece.pricePaid;
  return record;
}
}  // namespace

// The empty check also protects the clamp, whose upper bound would be -1, below its lower bound of
// 0. With 3 presets, an index of 7 becomes 2.
void SaveFurnitureSystem::Awake() {
  // Until a load or a new game picks one, the first preset is current.
  if (!allFurniturePresetSoList.empty()) ChangeCurrentPreset(std::clamp(indexPresetList, 0, static_cast<int>(allFurniturePresetSoList.size()) - 1));
}

// Rebuilds the preset's piece and tile records from the live world instead of merging, so pieces
// that were removed since the last call drop out. Only memory changes here; SaveData carries the
// presets to the slot.
void SaveFurnitureSystem::AddSaveData(FurniturePresetSo& furnitureSo) {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  furnitureSo.furnitureSaveData.clear();
  if (registry) {
    // Doors are recorded first, from their own list.
    for (const auto& door : registry->doorList)
      if (door) furnitureSo.furnitureSaveData.push_back(RecordOf(*door, grid));
    for (const auto& piece : registry->allFurniture) {
      // A door may also appear in the general list, and either its type or its class marks it as
      // one. Skipping it here keeps it from being recorded twice.
      if (!piece || piece->furnitureType == Furniture::BaseClass::FurnitureType::Door ||
          dynamic_cast<Furniture::NotInteract::DoorFurniture*>(piece.get()))
        continue;
      FurnitureSaveData record = RecordOf(*piece, grid);
      // The cast gives null for a piece that is not farm furniture, so only farm pieces hand over
      // an object to take state from.
      record.SetSaveState(dynamic_cast<Furniture::BaseClass::FarmInteractFurniture*>(piece.get()));
      furnitureSo.furnitureSaveData.push_back(record);
    }
  }
  furnitureSo.tileSaveData.clear();
  if (grid)
    for (Grid::GridCellData* cell : grid->GetAllGridCellData())
      if (cell->zoneID.shopZone != Zone::ShopZone::Farm) furnitureSo.tileSaveData[cell->gridPosition] = TileSaveData(*cell);
}

void SaveFurnitureSystem::Save(bool /*isAutoSave*/) {
  if (SaveSystem::IsShowDebug) zeve::Log::Info("Saving Save Data");
  SaveCurrentDataFurniture();
}

// Writes the index and every preset, not just the current one. It does not look at the live world,
// so the current preset has to be recorded first, as SaveCurrentDataFurniture does.
void SaveFurnitureSystem::SaveData() {
  SaveSystem* saves = SaveSystem::Instance;
  if (!saves) return;
  saves->SaveData(SaveKeys::kFurnitureSaveDataIndex, indexPresetList);
  std::vector<FurniturePresetSo*> presets;
  for (const auto& ref : allFurniturePresetSoList)
    if (ref) presets.push_back(ref.get());
  saves->SaveData(SaveKeys::kFurnitureSaveData, presets);
  // Has to follow the write above: the presets hold only pieces the game could build, so the entry
  // just written lacks the ones set aside.
  PutBackUnknownPieces(*saves);
}

namespace {
// The placed-piece records of each preset in a "furnitureSaveData" entry, by preset name.
template <class Visit>
void ForEachPresetPieces(zeve::zsv::Json& entry, Visit visit) {
  // Walks value, then each preset's id and members, then its furnitureSaveData array. A part with
  // the wrong shape is skipped without an error, so visitors can rely on a string name and an
  // array. The array is passed by reference into entry, which lets a visitor append to it.
  auto value = entry.is_object() ? entry.find("value") : entry.end();
  if (!entry.is_object() || value == entry.end() || !value->is_array()) return;
  for (zeve::zsv::Json& preset : *value) {
    if (!preset.is_object() || !preset.contains("id") || !preset["id"].is_string()) continue;
    auto members = preset.find("members");
    if (members == preset.end() || !members->is_object()) continue;
    auto pieces = members->find("furnitureSaveData");
    if (pieces != members->end() && pieces->is_array()) visit(preset["id"].get<std::string>(), *pieces);
  }
}

// False only when the piece names a kind by string and no furniture asset answers to that name.
// Malformed pieces count as known, so they are not set aside. The cast matters too: an asset of
// another class with the same name does not make the kind known.
bool IsKnownKind(const zeve::zsv::Json& piece) {
  auto kind = piece.is_object() ? piece.find("furnitureBaseSo") : piece.end();
  return !piece.is_object() || kind == piece.end() || !kind->is_string() ||
         dynamic_cast<Tessarets::FurnitureData::FurnitureBaseSO*>(zeve::AssetDatabase::FindAny(kind->get<std::string>()));
}
}  // namespace

// Pieces of kinds this game does not have (a removed kind, a newer game's) cannot be built, but
// they are the player's: they are kept aside at the load and written back, as they were, by
// every save of the layout.
void SaveFurnitureSystem::KeepUnknownPieces(SaveSystem& saves) {
  // Starts afresh on each load, so pieces from a previously loaded slot cannot be written into
  // this one.
  unknownPieces_.clear();
  zeve::zsv::Json entry = zeve::ZSV::GetEntry(SaveKeys::kFurnitureSaveData, saves.saveSettings);
  size_t kept = 0;
  ForEachPresetPieces(entry, [&](const std::string& preset, zeve::zsv::Json& pieces) {
    for (const zeve::zsv::Json& piece : pieces)
      if (!IsKnownKind(piece)) {
        // Grouped by preset name, because that name is how PutBackUnknownPieces finds the array
        // they return to.
        unknownPieces_[preset].push_back(piece);
        ++kept;
      }
  });
  if (kept > 0)
    zeve::Log::Warning("[SaveFurnitureSystem]" + std::to_string(kept) +
                       " pieces of kinds the game does not have are kept in the slot as they were");
}

// Appends the kept pieces to their presets' arrays in the slot's entry. If a preset was saved with
// 3 pieces and 2 were set aside, its array ends up with 5. The kept list is not emptied, since the
// next save writes the entry from the presets again and needs them once more.
void SaveFurnitureSystem::PutBackUnknownPieces(SaveSystem& saves) {
  if (unknownPieces_.empty()) return;
  zeve::zsv::Json entry = zeve::ZSV::GetEntry(SaveKeys::kFurnitureSaveData, saves.saveSettings);
  ForEachPresetPieces(entry, [&](const std::string& preset, zeve::zsv::Json& pieces) {
    auto kept = unknownPieces_.find(preset);
    if (kept != unknownPieces_.end())
      for (const zeve::zsv::Json& piece : kept->second) pieces.push_back(piece);
  });
  zeve::ZSV::SetEntry(SaveKeys::kFurnitureSaveData, entry, saves.saveSettings);
}

// A layout preset renamed since the slot was written would load as an empty café, and the next
// save would write that: its record goes into the live preset at the same place in the list
// instead, and the slot's file is kept aside as it was.
void SaveFurnitureSystem::AdoptRenamedPresets(SaveSystem& saves) {
  zeve::zsv::Json entry = zeve::ZSV::GetEntry(SaveKeys::kFurnitureSaveData, saves.saveSettings);
  auto value = entry.is_object() ? entry.find("value") : entry.end();
  if (!entry.is_object() || value == entry.end() || !value->is_array()) return;
  // Collects the names the slot already uses. A live preset found among them has its own record,
  // so it must not receive a second one under the same name.
  std::set<std::string> named;
  for (const zeve::zsv::Json& e : *value)
    if (e.is_object() && e.contains("id") && e["id"].is_string()) named.insert(e["id"].get<std::string>());
  std::string renamed;
  // Pairs records and live presets by position. If the slot lists A and Old while the game has A
  // and New, A is left alone and the record at index 1 gets the id New, provided no asset called
  // Old exists.
  for (size_t i = 0; i < value->size() && i < allFurniturePresetSoList.size(); ++i) {
    zeve::zsv::Json& e = (*value)[i];
    FurniturePresetSo* live = allFurniturePresetSoList[i].get();
    if (!live || !e.is_object() || !e.contains("id") || !e["id"].is_string() || named.count(live->name())) continue;
    const std::string id = e["id"].get<std::string>();
    // A name the asset database still finds is not a rename, so the record keeps it.
    if (zeve::AssetDatabase::FindAny(id)) continue;
    zeve::Log::Warning("[SaveFurnitureSystem]The slot's layout \"" + id + "\" is not in the game; its pieces go into \"" +
                       live->name() + "\"");
    e["id"] = live->name();
    renamed += (renamed.empty() ? "" : ", ") + id;
  }
  if (renamed.empty()) return;
  // The copy is made before SetEntry changes the slot's data, so it still shows the old names.
  zeve::ZSV::KeepDamagedCopy(saves.saveSettings, "names layout presets the game does not have: " + renamed);
  zeve::ZSV::SetEntry(SaveKeys::kFurnitureSaveData, entry, saves.saveSettings);
}

// Brings the slot's layouts into the live presets without building anything. The order matters:
// names are repaired first, unknown pieces are collected next, and only then are the presets read.
void SaveFurnitureSystem::LoadData() {
  SaveSystem* saves = SaveSystem::Instance;
  if (!saves) return;
  // An index naming no layout would be saved back as it was: the current layout's is kept.
  const int current = indexPresetList;
  saves->LoadData(SaveKeys::kFurnitureSaveDataIndex, indexPresetList);
  if (indexPresetList < 0 || indexPresetList >= static_cast<int>(allFurniturePresetSoList.size())) {
    zeve::Log::Warning(std::string("[SaveSystem]\"") + SaveKeys::kFurnitureSaveDataIndex + "\" held " +
                       std::to_string(indexPresetList) + ", which names no layout; kept as " + std::to_string(current));
    indexPresetList = current;
  }
  // Runs before the unknown pieces are collected so that they are filed under the new preset name.
  // Under the old one, PutBackUnknownPieces would find no matching preset in later saves.
  AdoptRenamedPresets(*saves);
  KeepUnknownPieces(*saves);
  // Each saved preset's pieces and tiles go into the live preset of the same name; names the
  // game does not have are logged and skipped by the reader.
  std::vector<FurniturePresetSo*> presets;
  for (const auto& ref : allFurniturePresetSoList)
    if (ref) presets.push_back(ref.get());
  // Fills the presets through the pointers in the list, so the objects held by
  // allFurniturePresetSoList are the ones that change.
  saves->LoadData(SaveKeys::kFurnitureSaveData, presets);
  ChangeCurrentPreset(indexPresetList);
}

// The presets must be filled before the world is built, because the build reads the current
// preset.
void SaveFurnitureSystem::Load() {
  if (SaveSystem::IsShowDebug) zeve::Log::Info("Load Save Data");
  LoadData();
  CrateFromSaveData();
}

// Switches the current layout without rebuilding the café. A slot out of range or with no preset
// leaves everything as it was.
void SaveFurnitureSystem::ChangeCurrentPreset(int slot) {
  if (slot < 0 || slot >= static_cast<int>(allFurniturePresetSoList.size()) || !allFurniturePresetSoList[slot]) {
    zeve::Log::Info("No Slot FurnitureAndZonePresetSo");
    return;
  }
  currentData = allFurniturePresetSoList[static_cast<size_t>(slot)].get();
  indexPresetList = slot;
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->furniturePresetSo = currentData;
}

// Returns the first preset in the list, whichever one is current, or null when the list is empty.
SaveFurnitureSystem::FurniturePresetSo* SaveFurnitureSystem::GetFurniturePresetSo() const {
  return allFurniturePresetSoList.empty() ? nullptr : allFurniturePresetSoList.front().get();
}

// Rebuilds the café from the current preset: the registry is pointed at it, then the grid is
// created, then the pieces. The last stage goes through the zone system when there is one;
// otherwise the pieces are set up directly and the tiles are applied last, since they need
// existing grid cells.
void SaveFurnitureSystem::CrateFromSaveData() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (registry) registry->furniturePresetSo = currentData;
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->CreateGrid();
  if (registry) registry->CrateFurnitureFormPreset();
  if (Zone::ExpandZoneSystem* zones = Zone::ExpandZoneSystem::Instance) {
    zones->UpdateZoneFromSave();
  } else {
    // Without the scenery the zones would set up: pieces, tiles and joined tables alone.
    if (registry) {
      registry->SetupFromSave();
      registry->MoveAllFurnitureAndSetup(0);
    }
    SetTile();
  }
}

namespace {
// Whether the game has the tile's style, row element and colour variant.
bool IsKnownTile(const Tessarets::LevelData::LevelManageSO& levels, const TileSaveData& tile) {
  const Tessarets::LevelData::TileBaseSO* style = levels.GetLevel(tile.tileType, tile.tileID);
  if (!style) return false;
  // A style without sprites still has one valid variant, index 0. With 3 sprites the valid indexes
  // are 0 to 2.
  const int variants = std::max(static_cast<int>(style->tileSpriteList.size()), 1);
  return tile.tileIndex >= 0 && tile.tileIndex < std::max(style->GetTileLength(tile.tilePosition), 1) &&
         tile.tileColorIndex >= 0 && tile.tileColorIndex < variants;
}
}  // namespace

// Copies the preset's tile records onto the grid cells and then has the tile map set itself up
// once. The grid must already exist. Records for positions outside it are skipped without being
// counted as unknown.
void SaveFurnitureSystem::ApplyTiles(const FurniturePresetSo& preset) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  TileMapData::TileMapManager* tiles = grid->tileMapManager.Get(*grid);
  // Without the level data no style can be checked, so the tiles are applied unchecked. A tileID
  // of -1 also skips the check.
  const Tessarets::LevelData::LevelManageSO* levels = tiles ? tiles->levelManageSo.get() : nullptr;
  int unknown = 0;
  for (const auto& [position, tile] : preset.tileSaveData) {
    Grid::GridCellData* cell = nullptr;
    if (!grid->GetGridCellData(position, cell)) continue;
    // A style the game does not have would leave the cell bare: it keeps its zone's default.
    if (levels && tile.tileID != -1 && !IsKnownTile(*levels, tile)) {
      ++unknown;
      continue;
    }
    cell->AddTileDataFromSave(tile);
  }
  if (unknown > 0)
    zeve::Log::Warning("[SaveFurnitureSystem]" + std::to_string(unknown) +
                       " tiles of the layout name styles the game does not have; they show their zone's default style");
  // Comes after the loop, when the cells have their final tile data.
  if (tiles) tiles->SetupTile();
}

void SaveFurnitureSystem::SetTile() {
  if (currentData) ApplyTiles(*currentData);
}

// Records the live café into the current preset before writing, so the slot gets the café as it
// stands now. With no current preset, the stored presets are still written.
void SaveFurnitureSystem::SaveCurrentDataFurniture() {
  if (currentData) AddSaveData(*currentData);
  SaveData();
}

// Refreshes the current preset in memory only; the slot is untouched until a later save.
void SaveFurnitureSystem::AddSaveDataForExpandZone() {
  if (currentData) AddSaveData(*currentData);
}

// Builds the designer's layout and then records the result as the save's own. The registry points
// at the designer preset only while the pieces are created, and is moved to the save's preset
// before anything is recorded.
void SaveFurnitureSystem::NewGameFrom(FurniturePresetSo* preset) {
  // Pieces set aside from an earlier load belong to that slot and must not enter the new game's
  // saves.
  unknownPieces_.clear();
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!preset) {
    zeve::Log::Warning("[SaveFurnitureSystem]No new-game layout set; the café starts empty");
  } else {
    if (registry) registry->furniturePresetSo = preset;
    if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->CreateGrid();
    ApplyTiles(*preset);
    if (registry) registry->CrateFurnitureFormPreset();
  }
  // The designer layouts are only read: the world is recorded into the save's own preset.
  currentData = nullptr;
  // An index outside the list leaves no current preset, and then nothing is recorded.
  int index = indexPresetList;
  if (index >= 0 && index < static_cast<int>(allFurniturePresetSoList.size())) currentData = allFurniturePresetSoList[index].get();
  if (registry) registry->furniturePresetSo = currentData;
  if (currentData) AddSaveData(*currentData);
}

}  // namespace Save
