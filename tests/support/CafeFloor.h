#pragma once
// A café's floor in a test world: zones over tile styles of the world's catalogue, the grid made
// on them, the path graph (see CafePath) and the furniture registry on the shared managers.
// Put places a piece on a cell as a loaded layout has it; Settle ends a layout load (path graph
// scanned, chairs joined to their tables, the host pass); Furnish makes the small diner of
// DinerCatalogue ready to open: a door, a two-seat table and a stove.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "support/CafePath.h"
#include "support/TestWorld.h"

namespace zeve::test {

struct ZoneSpec {
  Zone::ShopZone kind;
  int width;
  const char* floor;
  const char* wall;
};
// The diner of DinerCatalogue: 14 columns.
inline std::vector<ZoneSpec> SmallDiner() { return {{Zone::ShopZone::Diner, 14, "Floor", "Wall"}}; }

// The zone system with these zones, numbered in order, over tile styles of the catalogue.
inline Zone::Data::ZoneSystem& AddZones(TestWorld& world, const std::vector<ZoneSpec>& zoneList) {
  auto& zones = world.Add<Zone::Data::ZoneSystem>("ZoneSystem");
  int id = 0;
  for (const ZoneSpec& spec : zoneList) {
    auto preset = std::make_shared<Zone::Data::ZonePresetData>();
    preset->zoneID = {id++, spec.kind};
    preset->gridSizeX = spec.width;
    preset->floorSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>(spec.floor);
    preset->wallSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>(spec.wall);
    zones.zoneDataArray.push_back(preset);
  }
  return zones;
}

class CafeFloor {
 public:
  CafeFloor(TestWorld& world, const std::vector<ZoneSpec>& zoneList) : world_(world) {
    zones = &AddZones(world, zoneList);
    grid = &world.Add<Grid::GridSystem>("Grid");
    grid->zoneSystem = zones;
    grid->CreateGrid();
    path = std::make_unique<CafePath>(world.Create("Path"));
    building = path->building;
    registry = &world.Manager<Data::FurnitureDataManager>();
  }
  CafeFloor(const CafeFloor&) = delete;
  CafeFloor& operator=(const CafeFloor&) = delete;

  template <class Piece>
  Piece& Put(const char* kind, Grid::GridPosition at,
             Tessarets::FurnitureData::FurnitureSize size = Tessarets::FurnitureData::FurnitureSize::X1Y1) {
    Piece& piece = world_.Add<Piece>(kind);
    piece.furnitureSize = size;
    piece.ChangeFurnitureBaseSo(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
    piece.transform().SetPosition(Grid::GridSystem::GetWorldPosition(at));
    EXPECT_TRUE(piece.SetupGrid(false));
    registry->AddData(&piece);
    return piece;
  }
  // A two-column table with a chair at each side `chairs` asks for (0, 1: the left seat, 2).
  Furniture::SingleInteract::TableFurniture& Table(Grid::GridPosition at, int chairs = 2) {
    auto& table = Put<Furniture::SingleInteract::TableFurniture>("101_Table", at, Tessarets::FurnitureData::FurnitureSize::X2Y1);
    if (chairs >= 1) Put<Furniture::NotInteract::ChairFurniture>("111_Chair", {at.x + 1, at.y});
    if (chairs >= 2) Put<Furniture::NotInteract::ChairFurniture>("111_Chair", {at.x - 2, at.y});
    return table;
  }
  void Settle() {
    path->Rescan();
    for (auto& t : registry->allTableList) t->SetupChair();
    registry->SetupTableHost();
  }
  // Door, a two-seat table and a stove, settled: the layout check passes and the table is free.
  Furniture::SingleInteract::TableFurniture& Furnish() {
    Put<Furniture::NotInteract::DoorFurniture>("121_Door", {2, 3});
    auto& table = Table({5, 1});
    Put<Furniture::MultiInteract::CookingCounterFurniture>("201_Stove", {10, 1}).interactGridList = {{10, 0}};
    Settle();
    return table;
  }

  Zone::Data::ZoneSystem* zones = nullptr;
  Grid::GridSystem* grid = nullptr;
  std::unique_ptr<CafePath> path;
  BuildingSystem* building = nullptr;
  Data::FurnitureDataManager* registry = nullptr;

 private:
  TestWorld& world_;
};

}  // namespace zeve::test
