#pragma once
// A café for building-mode tests: a diner of 10 columns, a kitchen of 6 and a farm of 8 (columns
// 0-9, 10-15, 16-23), the path graph over its floor, the input hub with a world camera that sees
// every column, the inventory, the registry, the phone (whose warnings are log lines) and the
// building system with its placing, painting, copy, flip and delete tools, the tile maps and the
// zone app. A scripted pointer moves, presses and releases over cells; each Step runs the frames
// that carry the events to the tools.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Engine/Path/Pathfinder.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingModule/ChairModule.h"
#include "Scripts/Building/System/BuildingModule/CopyModule.h"
#include "Scripts/Building/System/BuildingModule/DeleteObjectModule.h"
#include "Scripts/Building/System/BuildingModule/FarmCopyModule.h"
#include "Scripts/Building/System/BuildingModule/FarmDeleteModule.h"
#include "Scripts/Building/System/BuildingModule/FlipObjectModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenCopyModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenDeleteModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenFlipModule.h"
#include "Scripts/Building/System/BuildingModule/FarmMoveModule.h"
#include "Scripts/Building/System/BuildingModule/FarmPlantAndAnimalModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenMoveModule.h"
#include "Scripts/Building/System/BuildingModule/MoveModule.h"
#include "Scripts/Building/System/BuildingModule/NormalObjectModule.h"
#include "Scripts/Building/System/BuildingModule/TileCopyModule.h"
#include "Scripts/Building/System/BuildingModule/TileModule.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/System/ScriptedPointer.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Engine/Core/EngineState.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/CafeFloor.h"
#include "support/TestWorld.h"

namespace buildingtest {

// One picture per name, made on first use in a run (pictures go with the engine's reset), before
// the styles that name it load.
struct MadePictures {
  std::map<std::string, const zeve::Sprite*> made;
  void Reset() { made.clear(); }
};
inline const zeve::Sprite* Pic(const std::string& name) {
  auto [it, fresh] = zeve::EngineState::Of<MadePictures>().made.try_emplace(name, nullptr);
  if (fresh) it->second = zeve::Sprite::FromSvgText(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="34"></svg>)");
  return it->second;
}

// Tile styles, each row three tiles <name>_<variant>_<n> (a fence has only its bottom row): the
// zones' plain floor and wall, an oak floor (10 a cell, two colours), a rose wall (15 a column, two
// colours), a low fence (7 a column), a star floor (2 stars a cell) and a locked floor.
struct TileStyleSpec {
  const char* name;
  const char* type;
  int id, price, starPrice, colours;
  bool unlocked;
};
inline const TileStyleSpec kTileStyles[] = {
    {"FloorPlain", "Floor", 1, 10, 0, 1, true}, {"WallPlain", "Wall", 1, 10, 0, 1, true},
    {"FloorOak", "Floor", 2, 10, 0, 2, true},   {"WallRose", "Wall", 2, 15, 0, 2, true},
    {"FenceLow", "Fence", 1, 7, 0, 1, true},    {"FloorStar", "Floor", 3, 10, 2, 1, true},
    {"FloorLocked", "Floor", 4, 10, 0, 1, false},
};

inline nlohmann::json TileStyleAssets() {
  nlohmann::json assets = nlohmann::json::array();
  nlohmann::json lists = {{"fenceListSO", nlohmann::json::array()}, {"floorListSO", nlohmann::json::array()},
                          {"wallListSO", nlohmann::json::array()}};
  for (const TileStyleSpec& s : kTileStyles) {
    nlohmann::json variants = nlohmann::json::array();
    for (int v = 0; v < s.colours; ++v) {
      nlohmann::json row = nlohmann::json::array();
      for (int i = 0; i < 3; ++i) {
        const std::string tile = std::string(s.name) + "_" + std::to_string(v) + "_" + std::to_string(i);
        Pic(tile);
        row.push_back(tile);
      }
      const bool fence = std::string(s.type) == "Fence";
      const nlohmann::json empty = nlohmann::json::array();
      variants.push_back({{"tileTop", fence ? empty : row}, {"tileMidTop", fence ? empty : row},
                          {"tileMidBottom", fence ? empty : row}, {"tileBottom", row}});
    }
    assets.push_back({{"type", "TileBaseSO"},
                      {"name", s.name},
                      {"fields",
                       {{"tileID", s.id}, {"tileType", s.type}, {"price", s.price}, {"starPrice", s.starPrice},
                        {"isUnlock", s.unlocked}, {"tileSpriteList", variants}}}});
    lists[std::string(s.type) == "Fence" ? "fenceListSO" : std::string(s.type) == "Wall" ? "wallListSO" : "floorListSO"]
        .push_back(s.name);
  }
  assets.push_back({{"type", "LevelManageSO"}, {"name", "Levels"}, {"fields", lists}});
  return assets;
}

// Kinds to place: a table (two colours), a chair, a star-priced lamp, a stove (two copies allowed), a
// fridge, a carrot (money) and a clover (stars), each with its catalogue category.
inline const char* kBuildingAssets = R"({"assets": [
  {"type": "TableSO", "name": "101_Table_Test", "fields": {"furnitureCategoryBase": "Table", "price": 120,
    "furnitureSpriteList": ["Furniture/Table/101_Table_Round_0.svg", "Furniture/Table/101_Table_Round_1.svg"], "zoneCanPlace": ["Diner"]}},
  {"type": "ChairSO", "name": "111_Chair_Test", "fields": {"furnitureCategoryBase": "Chair", "price": 60, "zoneCanPlace": ["Diner"]}},
  {"type": "DoorSO", "name": "121_Door_Test", "fields": {"furnitureCategoryBase": "Door", "price": 0, "zoneCanPlace": ["Diner"]}},
  {"type": "FloorDecorationSO", "name": "301_Floor_Lamp", "fields": {"furnitureCategoryBase": "FloorDecoration", "price": 40, "starPrice": 3, "zoneCanPlace": ["Diner"]}},
  {"type": "FloorDecorationSO", "name": "302_Floor_Fern", "fields": {"furnitureCategoryBase": "FloorDecoration", "price": 40, "zoneCanPlace": ["Diner", "Kitchen"]}},
  {"type": "CarpetFurnitureSO", "name": "401_Carpet_Test", "fields": {"furnitureCategoryBase": "Carpet", "price": 30, "furnitureSize": "X2Y1", "zoneCanPlace": ["Diner"]}},
  {"type": "CookingStationDataSO", "name": "Stove", "fields": {"priceList": [50, 80],
    "upgradeProperties": [{"upgradePrice": 0, "interactDuration": 1}]}},
  {"type": "CookingCounterSO", "name": "201_Cooking_Stove", "fields": {"furnitureCategoryBase": "CookingCounter", "cookingStationDataSo": "Stove", "isKitchen": true,
    "zoneCanPlace": ["Kitchen"]}},
  {"type": "FridgeSO", "name": "151_Fridge_Test", "fields": {"furnitureCategoryBase": "Fridge", "price": 70, "isKitchen": true, "zoneCanPlace": ["Kitchen"]}},
  {"type": "PlantDataSO", "name": "601_Carrot", "fields": {"furnitureCategoryBase": "PlantCrop", "price": 5, "zoneCanPlace": ["Farm"]}},
  {"type": "PlantDataSO", "name": "602_Clover", "fields": {"furnitureCategoryBase": "PlantCrop", "price": 1, "starPrice": 2, "zoneCanPlace": ["Farm"]}},
  {"type": "InventorySO", "name": "Inventory", "fields": {"money": 1000, "starPoint": 10}}
]})";

template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

// The building kinds and the tile styles, as one document.
inline nlohmann::json BuildingAssets() {
  nlohmann::json assets = nlohmann::json::parse(kBuildingAssets);
  for (const nlohmann::json& style : TileStyleAssets()) assets["assets"].push_back(style);
  return assets;
}

// Whether the world's sounds land on the recording back end (asked before anything can play),
// with the game's sound player on the managers once the café has started.
enum class Sound { None, Recorded };

class BuildingWorld : public zeve::test::TestWorld {
 public:
  // extraAssets: more assets loaded with the building ones (a fixture's catalogue, layouts).
  explicit BuildingWorld(const char* extraAssets = nullptr, Sound sound = Sound::None) : TestWorld(1.0f / 16) {
    if (sound == Sound::Recorded) Audio();
    Screen(1280, 720).Catalogue("building", BuildingAssets());
    if (extraAssets) Catalogue("extra", extraAssets);
    zeve::GameObject& cam = Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {-5.5f, 1.2f, 0};
    cam.AddComponent<zeve::Camera>().orthographicSize = 3.6f;
    camera = &cam.AddComponent<CameraController>();

    hub = &Manager<Controller::PlayerInputManager>();
    state = &Manager<Controller::GameState>();
    phone = &Manager<UIPhone>();
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    registry = &Manager<Data::FurnitureDataManager>();
    zoneApp = &Add<Zone::UI::UIZone>("UIZone");
    phone->uiZone = zoneApp;

    zones = &zeve::test::AddZones(*this, {{Zone::ShopZone::Diner, 10, "FloorPlain", "WallPlain"},
                                          {Zone::ShopZone::Kitchen, 6, "FloorPlain", "WallPlain"},
                                          {Zone::ShopZone::Farm, 8, "FloorPlain", "WallPlain"}});
    zeve::GameObject& pathHolder = Create("Path");
    path = &pathHolder.AddComponent<zeve::Path::Pathfinder>();
    path->width = 1;
    path->depth = 4;
    path->nodeSize = Grid::GridSystem::GetCellSize();
    path->center = {0, 1.5f * path->nodeSize.y, 0};
    zeve::GameObject& mapsGo = Create("TileMap");
    tiles = &mapsGo.AddComponent<TileMapData::TileMapManager>();
    tiles->levelManageSo = A<Tessarets::LevelData::LevelManageSO>("Levels");
    for (auto* ref : {&tiles->tileMapWall, &tiles->tileMapFloor, &tiles->tileMapFloorPreView, &tiles->tileMapWallPreView,
                      &tiles->tileDirt, &tiles->tileDirtPreView, &tiles->tileFarmWall})
      *ref = &Create("Map", &mapsGo).AddComponent<zeve::Tilemap>();
    grid = &Create("Grid").AddComponent<Grid::GridSystem>();
    grid->zoneSystem = zones;
    grid->tileMapManager = tiles;
    tiles->gridSystem = grid;
    grid->CreateGrid();

    zeve::GameObject& tools = Create("BuildingSystem");
    normal = &AddTool<System::BuildingModule::NormalObjectModule>(tools);
    chair = &AddTool<System::BuildingModule::ChairModule>(tools);
    farm = &AddTool<System::BuildingModule::FarmPlantAndAnimalModule>(tools);
    kitchen = &AddTool<System::BuildingModule::KitchenModule>(tools);
    tile = &AddTool<System::BuildingModule::TileModule>(tools);
    tile->reviewSpriteRenderer = &Create("TilePointer", &tools).AddComponent<zeve::SpriteRenderer>();
    tile->gridSpriteRenderer = &Create("TileFrame", &tools).AddComponent<zeve::SpriteRenderer>();
    tile->priceText = &Create("TilePrice", &tools).AddComponent<zeve::TextRenderer>();
    tileCopy = &AddTool<System::BuildingModule::TileCopyModule>(tools);
    tileCopy->gridPreviewTransform = &Create("TileMarker", &tools).AddComponent<zeve::SpriteRenderer>();
    AddTool<System::BuildingModule::CopyModule>(tools);
    AddTool<System::BuildingModule::KitchenCopyModule>(tools);
    AddTool<System::BuildingModule::FarmCopyModule>(tools);
    AddTool<System::BuildingModule::FlipObjectModule>(tools);
    AddTool<System::BuildingModule::KitchenFlipModule>(tools);
    AddTool<System::BuildingModule::DeleteObjectModule>(tools);
    AddTool<System::BuildingModule::KitchenDeleteModule>(tools);
    AddTool<System::BuildingModule::FarmDeleteModule>(tools);
    // The move tools.
    move = &AddTool<System::BuildingModule::MoveModule>(tools);
    kitchenMove = &AddTool<System::BuildingModule::KitchenMoveModule>(tools);
    farmMove = &AddTool<System::BuildingModule::FarmMoveModule>(tools);
    building = &tools.AddComponent<BuildingSystem>();
    Step();  // Start: the building system takes its clicks
    building->UpdateNavixPath();
    building->isOpen = true;
    if (sound == Sound::Recorded) soundPlayer = &Manager<SonavoPlaySound>();
  }

  template <class T>
  T& AddTool(zeve::GameObject& go) {
    T& tool = go.AddComponent<T>();
    tool.SetEnabled(false);
    return tool;
  }

  Grid::GridCellData* Cell(int x, int y) {
    Grid::GridCellData* cell = nullptr;
    grid->GetGridCellData(Grid::GridPosition(x, y), cell);
    return cell;
  }
  int Money() const { return inventory->inventorySO->money; }
  int Stars() const { return inventory->inventorySO->starPoint; }

  // The template the game clones for a category's pieces.
  Furniture::BaseClass::FurnitureBase* Template(const std::string& name) {
    return building->GetFurnitureTemplate("Furniture/" + name);
  }
  void Build(const std::string& templ, const std::string& kind) {
    building->ChangeFurnitureAndModuleToBuild(Template(templ), A<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
  }
  void BuildKitchen(const std::string& templ, const std::string& kind) {
    building->ChangeFurnitureAndModuleToKitchen(Template(templ), A<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
  }

  // A piece set up on a cell and registered, as a loaded layout has it.
  Furniture::BaseClass::FurnitureBase* Spawn(const std::string& templ, const std::string& kind, int x, int y) {
    Furniture::BaseClass::FurnitureBase* piece = building->InstantiateFurniture(*Template(templ));
    piece->ChangeFurnitureBaseSo(A<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
    piece->SetSortingOrderAndPosition(*Cell(x, y));
    piece->SetupGrid(true);
    registry->AddData(piece);
    return piece;
  }

  // The pointer over a cell; the tools see it on the next frame.
  void PointAt(int x, int y) {
    System::ScriptedPointer::MoveTo(Grid::GridSystem::GetWorldPosition({x, y}));
    Step();
  }
  void Press(zeve::MouseButton button = zeve::MouseButton::Left) {
    System::ScriptedPointer::Press(button);
    Step();
  }
  void Release(zeve::MouseButton button = zeve::MouseButton::Left) {
    System::ScriptedPointer::Release(button);
    Step();
  }
  void ClickAt(int x, int y) {
    PointAt(x, y);
    Press();
    Release();
  }
  // Places a piece through the tool as a player would; false when nothing was placed.
  bool Place(const std::string& templ, const std::string& kind, int x, int y) {
    size_t before = Pieces();
    Build(templ, kind);
    ClickAt(x, y);
    return Pieces() > before;
  }
  size_t Pieces() const {
    size_t n = 0;
    for (const auto& r : registry->allFurniture) n += r ? 1 : 0;
    return n;
  }

  zeve::InputTestFeeder feeder{zeve::InputTestFeeder::Clock::FrameLoop};
  CameraController* camera = nullptr;
  Controller::PlayerInputManager* hub = nullptr;
  Controller::GameState* state = nullptr;
  UIPhone* phone = nullptr;
  InventoryManager* inventory = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  Zone::Data::ZoneSystem* zones = nullptr;
  zeve::Path::Pathfinder* path = nullptr;
  Grid::GridSystem* grid = nullptr;
  System::BuildingModule::NormalObjectModule* normal = nullptr;
  System::BuildingModule::ChairModule* chair = nullptr;
  System::BuildingModule::FarmPlantAndAnimalModule* farm = nullptr;
  System::BuildingModule::KitchenModule* kitchen = nullptr;
  System::BuildingModule::TileModule* tile = nullptr;
  System::BuildingModule::TileCopyModule* tileCopy = nullptr;
  TileMapData::TileMapManager* tiles = nullptr;
  Zone::UI::UIZone* zoneApp = nullptr;
  System::BuildingModule::MoveModule* move = nullptr;
  System::BuildingModule::KitchenMoveModule* kitchenMove = nullptr;
  System::BuildingModule::FarmMoveModule* farmMove = nullptr;
  BuildingSystem* building = nullptr;
  SonavoPlaySound* soundPlayer = nullptr;
};

}  // namespace buildingtest
