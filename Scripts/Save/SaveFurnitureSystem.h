#pragma once
// The café layout section. Its presets and the world rebuild arrive with the grid and the
// furniture; until then it has no layout to write or read.
#include "Engine/Core/Component.h"
#include "Scripts/Save/ISaveAndLoad.h"

namespace Save {

class SaveFurnitureSystem : public zeve::Behaviour, public ISaveAndLoad {
 public:
  void NewGameInitData() override {}
  void Save(bool /*isAutoSave*/) override {}
  // Until the furniture layout is saved, a load rebuilds the grid from the loaded zones.
  void Load() override;

  // The preset layout of a new game without the tutorial.
  void NewGameSkipData() {}
  // Rebuilds the current layout preset from the world.
  void AddSaveFurnitureData() {}
  // Applies the current preset's tiles to the grid.
  void SetTileFromSave() {}
};

}  // namespace Save
