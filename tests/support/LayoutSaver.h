#pragma once
// The layout saver as the game sets it up: the catalogue's save, tutorial and skip-tutorial
// layouts, the save layout current. The world's catalogue must hold them (the shipped one does).
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Save/SaveFurnitureSystem.h"
#include "support/TestWorld.h"

namespace zeve::test {

inline Save::SaveFurnitureSystem& AddLayoutSaver(TestWorld& world) {
  using Tessarets::Layout::FurniturePresetSo;
  auto& layout = world.Add<Save::SaveFurnitureSystem>("Layout");
  layout.allFurniturePresetSoList.emplace_back(AssetDatabase::Find<FurniturePresetSo>("FurniturePresetSave"));
  layout.initData = AssetDatabase::Find<FurniturePresetSo>("FurniturePresetTutorial");
  layout.skipData = AssetDatabase::Find<FurniturePresetSo>("FurniturePresetSkipTutorial");
  layout.ChangeCurrentPreset(0);
  return layout;
}

}  // namespace zeve::test
