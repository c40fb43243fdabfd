#include "Scripts/Save/SaveFurnitureSystem.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"

namespace Save {
ZEVE_REGISTER_COMPONENT(SaveFurnitureSystem);

using Tessarets::Layout::FurnitureSaveData;
using Tessarets::Layout::TileSaveData;

namespace {
FurnitureSaveData RecordOf(Furniture::BaseClass::FurnitureBase& piece, Grid::GridSystem* grid) {
  zeve::Vector3 position = piece.transform().position();
  Zone::ZoneID zone;
  Grid::GridCellData* cell = nullptr;
  if (grid && grid->GetGridCellData(position.xy(), cell)) zone = cell->zoneID;
  return FurnitureSaveData(piece.GetFurnitureBaseSo(), position, FurnitureSaveData::Facing(piece.IsMirrored()), zone,
                           piece.colorIndex);
}
}  // namespace

void SaveFurnitureSystem::Awake() {
  // Until a load or a new game picks one, the first preset is current.
  if (!allFurniturePresetSoList.empty()) ChangeCurrentPreset(std::clamp(indexPresetList, 0, static_cast<int>(allFurniturePresetSoList.size()) - 1));
}

void SaveFurnitureSystem::AddSaveData(FurniturePresetSo& furnitureSo) {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  furnitureSo.furnitureSaveData.clear();
  if (registry) {
    for (const auto& door : registry->doorList)
      if (door) furnitureSo.furnitureSaveData.push_back(RecordOf(*door, grid));
    for (const auto& piece : registry->allFurniture) {
      if (!piece || piece->furnitureType == Furniture::BaseClass::FurnitureType::Door ||
          dynamic_cast<Furniture::NotInteract::DoorFurniture*>(piece.get()))
        continue;
      FurnitureSaveData record = RecordOf(*piece, grid);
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

void SaveFurnitureSystem::SaveData() {
  SaveSystem* saves = SaveSystem::Instance;
  if (!saves) return;
  saves->SaveData(SaveKeys::kFurnitureSaveDataIndex, indexPresetList);
  std::vector<FurniturePresetSo*> presets;
  for (const auto& ref : allFurniturePresetSoList)
    if (ref) presets.push_back(ref.get());
  saves->SaveData(SaveKeys::kFurnitureSaveData, presets);
}

void SaveFurnitureSystem::LoadData() {
  SaveSystem* saves = SaveSystem::Instance;
  if (!saves) return;
  saves->LoadData(SaveKeys::kFurnitureSaveDataIndex, indexPresetList);
  // Each saved preset's pieces and tiles go into the live preset of the same name; names the
  // game does not have are logged and skipped by the reader.
  std::vector<FurniturePresetSo*> presets;
  for (const auto& ref : allFurniturePresetSoList)
    if (ref) presets.push_back(ref.get());
  saves->LoadData(SaveKeys::kFurnitureSaveData, presets);
  ChangeCurrentPreset(indexPresetList);
}

void SaveFurnitureSystem::Load() {
  if (SaveSystem::IsShowDebug) zeve::Log::Info("Load Save Data");
  LoadData();
  CrateFromSaveData();
}

void SaveFurnitureSystem::ChangeCurrentPreset(int slot) {
  if (slot < 0 || slot >= static_cast<int>(allFurniturePresetSoList.size()) || !allFurniturePresetSoList[slot]) {
    zeve::Log::Info("No Slot FurnitureAndZonePresetSo");
    return;
  }
  currentData = allFurniturePresetSoList[static_cast<size_t>(slot)].get();
  indexPresetList = slot;
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->furniturePresetSo = currentData;
}

SaveFurnitureSystem::FurniturePresetSo* SaveFurnitureSystem::GetFurniturePresetSo() const {
  return allFurniturePresetSoList.empty() ? nullptr : allFurniturePresetSoList.front().get();
}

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

void SaveFurnitureSystem::ApplyTiles(const FurniturePresetSo& preset) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  for (const auto& [position, tile] : preset.tileSaveData) {
    Grid::GridCellData* cell = nullptr;
    if (grid->GetGridCellData(position, cell)) cell->AddTileDataFromSave(tile);
  }
  if (TileMapData::TileMapManager* tiles = grid->tileMapManager.Get(*grid)) tiles->SetupTile();
}

void SaveFurnitureSystem::SetTile() {
  if (currentData) ApplyTiles(*currentData);
}

void SaveFurnitureSystem::SaveCurrentDataFurniture() {
  if (currentData) AddSaveData(*currentData);
  SaveData();
}

void SaveFurnitureSystem::AddSaveDataForExpandZone() {
  if (currentData) AddSaveData(*currentData);
}

void SaveFurnitureSystem::NewGameFrom(FurniturePresetSo* preset) {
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
  int index = indexPresetList;
  if (index >= 0 && index < static_cast<int>(allFurniturePresetSoList.size())) currentData = allFurniturePresetSoList[index].get();
  if (registry) registry->furniturePresetSo = currentData;
  if (currentData) AddSaveData(*currentData);
}

}  // namespace Save
