#pragma once
// The building café with a real save behind it: the save system writing slot 0 into the world's
// data folder, the layout section with a catalogue that maps each category to its template, and
// the money and stars. CloseApp() leaves building mode as the diner app does; Save() writes the
// slot file; Reload() drops the layout and the purse and loads them back from the file on disk.
// Pieces() and Tiles() list what stands, for comparing the café before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/Paths.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveFurnitureSystem.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace buildingtest {

// The catalogue's category -> template map for the building kinds, the layout the save records
// into, and an empty one a new game starts from.
inline const char* kBuildingSaveAssets = R"({"assets": [
  {"type": "FurnitureManageSo", "name": "FurnitureManageSo", "fields": {
    "allFurnitureBaseSo": ["101_Table_Test", "111_Chair_Test", "121_Door_Test", "301_Floor_Lamp", "302_Floor_Fern",
                           "201_Cooking_Stove", "151_Fridge_Test", "601_Carrot", "602_Clover"],
    "allFurnitureDictionary": [
      {"key": "Table", "value": {"furnitureList": ["Furniture/Table"], "furnitureSoList": ["101_Table_Test"]}},
      {"key": "Chair", "value": {"furnitureList": ["Furniture/Chair"], "furnitureSoList": ["111_Chair_Test"]}},
      {"key": "Door", "value": {"furnitureList": ["Furniture/Door"], "furnitureSoList": ["121_Door_Test"]}},
      {"key": "FloorDecoration", "value": {"furnitureList": ["Furniture/FloorDecoration"],
                                           "furnitureSoList": ["301_Floor_Lamp", "302_Floor_Fern"]}},
      {"key": "CookingCounter", "value": {"furnitureList": ["Furniture/CookingCounter"], "furnitureSoList": ["201_Cooking_Stove"]}},
      {"key": "Fridge", "value": {"furnitureList": ["Furniture/Fridge"], "furnitureSoList": ["151_Fridge_Test"]}},
      {"key": "PlantCrop", "value": {"furnitureList": ["Furniture/PlantCrop"], "furnitureSoList": ["601_Carrot", "602_Clover"]}}
    ]}},
  {"type": "FurniturePresetSo", "name": "FurniturePresetSave", "fields": {}},
  {"type": "FurniturePresetSo", "name": "FurniturePresetEmpty", "fields": {}}
]})";

// A placed piece as the player sees it.
struct PieceView {
  std::string kind;
  Grid::GridPosition cell;
  bool mirrored;
  int colour;
  bool operator==(const PieceView&) const = default;
  bool operator<(const PieceView& o) const {
    return std::tie(cell.x, cell.y, kind, mirrored, colour) < std::tie(o.cell.x, o.cell.y, o.kind, o.mirrored, o.colour);
  }
};
inline void PrintTo(const PieceView& p, std::ostream* os) {
  *os << p.kind << " at " << p.cell.ToString() << (p.mirrored ? " mirrored" : "") << " colour " << p.colour;
}

class BuildingSaveWorld : public BuildingWorld {
 public:
  static std::string WithExtra(const char* extraAssets) {
    nlohmann::json doc = nlohmann::json::parse(kBuildingSaveAssets);
    if (extraAssets) {
      const nlohmann::json extra = nlohmann::json::parse(extraAssets);
      for (const nlohmann::json& asset : extra["assets"]) doc["assets"].push_back(asset);
    }
    return doc.dump();
  }
  // extraAssets: more assets loaded with the save's (a fixture's catalogue); loading later would
  // rebuild the assets the layout already holds.
  explicit BuildingSaveWorld(const char* extraAssets = nullptr) : BuildingWorld(WithExtra(extraAssets).c_str()) {
    DataFolder().StartUpSaves();
    registry->furnitureManageSo = A<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");

    zeve::GameObject& go = Create("SaveSystem");
    go.SetActive(false);
    saves = &go.AddComponent<Save::SaveSystem>();
    layout = &go.AddComponent<Save::SaveFurnitureSystem>();
    layout->allFurniturePresetSoList.emplace_back(A<Tessarets::Layout::FurniturePresetSo>("FurniturePresetSave"));
    layout->initData = A<Tessarets::Layout::FurniturePresetSo>("FurniturePresetEmpty");
    layout->skipData = layout->initData;
    saves->saveFurnitureSystemPath = "SaveSystem";
    saves->saveDic = {{Save::SaveName::InventorySo, Save::SaveSectionRef(inventory->inventorySO.get())},
                      {Save::SaveName::SaveFurniture, Save::SaveSectionRef(layout)}};
    go.SetActive(true);
    Step();
  }

  std::filesystem::path SlotFile() { return folder() / "saves" / Save::SaveSystem::GetSaveFileName(0); }

  // Closes building mode as the diner app does: the path graph is rescanned over the next
  // frames, then the tables join and building mode closes, saving the layout. False when the
  // rescan never finished.
  bool CloseApp() {
    bool closed = false;
    building->StartScanMap([&] {
      registry->SetupTableHost();
      building->CloseBuildingMode();
      closed = true;
    });
    for (int i = 0; i < 120 && !closed; ++i) Step();
    return closed;
  }

  // A full save of slot 0 to its file.
  void Save() {
    saves->Save(false);
    Step();
    EXPECT_TRUE(std::filesystem::is_regular_file(SlotFile())) << SlotFile();
  }
  // Drops the café (an empty new layout, no money, no stars), then loads slot 0 from its file.
  void Reload() {
    layout->NewGameInitData();
    inventory->inventorySO->money = 0;
    inventory->inventorySO->starPoint = 0;
    Step();
    EXPECT_EQ(Pieces().size(), 0u) << "the café was not dropped before the load";
    zeve::ZSV::RemoveCachedFile(zeve::zsv::SaveSettings(Save::SaveSystem::GetSaveFileName(0), "tulipbox"));
    saves->LoadSaveSlot(0);
    Step();
  }

  // Every registered piece, in cell order.
  std::vector<PieceView> Pieces() const {
    std::vector<PieceView> out;
    for (const auto& p : registry->allFurniture)
      if (p && p->currentGridPosition)
        out.push_back({p->GetFurnitureBaseSo()->name(), *p->currentGridPosition, p->IsMirrored(), p->colorIndex});
    std::sort(out.begin(), out.end());
    return out;
  }
  // The tile of every cell, in the grid's order.
  std::vector<Tessarets::Layout::TileSaveData> Tiles() const {
    std::vector<Tessarets::Layout::TileSaveData> out;
    for (Grid::GridCellData* cell : grid->GetAllGridCellData()) out.emplace_back(*cell);
    return out;
  }
  // The piece standing on a cell, or null.
  Furniture::BaseClass::FurnitureBase* PieceAt(int x, int y) {
    Grid::GridCellData* cell = Cell(x, y);
    return cell ? cell->building.get() : nullptr;
  }

  Save::SaveSystem* saves = nullptr;
  Save::SaveFurnitureSystem* layout = nullptr;
};

}  // namespace buildingtest
