#pragma once
// The café layout section: copies the world (pieces, doors first, and the tiles outside the
// farm) into the current layout preset, writes the presets into the save file and rebuilds the
// grid, the furniture and the tiles from a preset at load and on a new game.
//
// A loaded layout may come from another player's café: its preset index is checked, and the
// registry leaves out (logged) every piece of unknown kind or lying on no cell.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZsvCodec.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"

namespace Save {

class SaveSystem;

class SaveFurnitureSystem : public zeve::Behaviour, public ISaveAndLoad {
 public:
  using FurniturePresetSo = Tessarets::Layout::FurniturePresetSo;

  std::vector<zeve::DataAssetRef<FurniturePresetSo>> allFurniturePresetSoList;  // the saved layout presets
  int indexPresetList = 0;
  zeve::DataAssetRef<FurniturePresetSo> initData;  // a new game with the tutorial
  zeve::DataAssetRef<FurniturePresetSo> skipData;  // a new game without it
  ZEVE_FIELDS(allFurniturePresetSoList, indexPresetList, initData, skipData)

  FurniturePresetSo* currentData = nullptr;

  void Awake() override;

  void NewGameInitData() override { NewGameFrom(initData.get()); }
  void Save(bool isAutoSave) override;
  void Load() override;
  void NewGameSkipData() { NewGameFrom(skipData.get()); }

  // Rebuilds the preset from the world: doors first, then every other piece; tiles of every
  // cell outside the farm.
  static void AddSaveData(FurniturePresetSo& furnitureSo);
  void SaveData();
  void LoadData();
  // Makes preset `slot` current; an index outside the list is logged and changes nothing.
  void ChangeCurrentPreset(int slot);
  // Grid, then furniture, then zones and tiles, from the current preset.
  void CrateFromSaveData();
  // The current preset's tiles onto the grid cells and the tile maps.
  void SetTile();
  // Records the world into the current preset, then writes the presets.
  void SaveCurrentDataFurniture();
  void AddSaveDataForExpandZone();
  FurniturePresetSo* GetFurniturePresetSo() const;

  // The save system's names for the same steps.
  void AddSaveFurnitureData() { AddSaveDataForExpandZone(); }
  void SetTileFromSave() { SetTile(); }

 private:
  void AdoptRenamedPresets(SaveSystem& saves);
  void KeepUnknownPieces(SaveSystem& saves);
  void PutBackUnknownPieces(SaveSystem& saves);
  void NewGameFrom(FurniturePresetSo* preset);
  static void ApplyTiles(const FurniturePresetSo& preset);

  std::map<std::string, std::vector<zeve::zsv::Json>> unknownPieces_;  // by preset name, as read
};

}  // namespace Save
