/*
 * Drives the building tools from this component's fields instead of by hand, while the save
 * system's debug flag is set. Update waits until the grid has cells, places the pieces listed in
 * placeOnStart once, refreshes the path graph, and then opens a door or removes a piece where the
 * fields ask for it. Enter picks the tool, on F8 or once by itself, and only after it has
 * succeeded does Update move and press the scripted pointer, spreading the steps over several
 * frames. Enter and Place find the piece to build through the same template lookup.
 */
#include "Scripts/Building/System/BuildingDebug.h"

#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"

#include "Scripts/Furniture/NotInteract/DoorFurniture.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Input/InputSystem.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/System/ScriptedPointer.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace System {
ZEVE_REGISTER_COMPONENT(BuildingDebug);

namespace {
using namespace Tessarets::FurnitureData;

// The template the catalogue keeps for the kind: per category, per animal type for stables.
std::string TemplateOf(const FurnitureBaseSO& asset) {
  FurnitureManageSo* catalogue = zeve::AssetDatabase::Get<FurnitureManageSo>("FurnitureManageSo");
  if (!catalogue) return {};
  if (const auto* animal = dynamic_cast<const AnimalDataSO*>(&asset)) return catalogue->GetAnimalTemplate(animal->animalType);
  FurnitureData* data = catalogue->GetFurnitureData(asset.furnitureCategoryBase);
  return data && !data->furnitureList.empty() ? data->furnitureList.front() : std::string{};
}
// ModeNamed turns an index into a BuildingMode by a cast, so the order here must match the enum's
// values: "Tile" at index 2 becomes the mode with value 2.
constexpr const char* kModeNames[] = {"Create",     "Delete",        "Tile",     "FarmPlant", "DeleteFarm", "Kitchen",
                                      "DeleteKitchen", "Move",       "MoveKitchen", "MoveFarm", "Copy",      "CopyKitchen",
                                      "CopyFarm",   "CopyTile",      "Flip",     "FlipKitchen"};

// The mode named, or none for an unknown name.
std::optional<BuildingMode> ModeNamed(const std::string& name) {
  for (size_t i = 0; i < std::size(kModeNames); ++i)
    if (name == kModeNames[i]) return static_cast<BuildingMode>(i);
  return std::nullopt;
}
}  // namespace

bool BuildingDebug::EnterTile() {
  BuildingSystem* building = BuildingSystem::Instance;
  if (!building) {
    zeve::Log::Error("BuildingDebug: no building system to paint with");
    return false;
  }
  building->isOpen = true;
  // tileCopy wins over a named style and needs none, so it is handled before the style lookup.
  if (tileCopy) {
    building->ChangeMode(BuildingMode::CopyTile);
    zeve::Log::Info("BuildingDebug: copying tiles");
    return true;
  }
  auto* style = zeve::AssetDatabase::Get<Tessarets::LevelData::TileBaseSO>(tile);
  if (!style) {
    // isOpen was set ahead of the lookup, so a failed lookup has to take it back.
    building->isOpen = false;
    zeve::Log::Error("BuildingDebug: no tile style '" + tile + "'");
    return false;
  }
  if (tileColor < 0 || tileColor >= static_cast<int>(style->tileSpriteList.size())) {
    zeve::Log::Warning("BuildingDebug: " + tile + " has no colour " + std::to_string(tileColor) + "; colour 0 is used");
    tileColor = 0;
  }
  // The colour travels on the style object rather than as an argument, so it must be set, and be
  // in range, before the style is handed over.
  style->currentColorIndex = tileColor;
  building->OpenChangeZoneImage(style);
  zeve::Log::Info("BuildingDebug: painting " + tile);
  return true;
}

// dragCells holds x and y of the start, then x and y of the end: {2, 1, 5, 1} drags from (-0.96,
// 0.34) to (-2.4, 0.34). Each call performs one step, so move, press, move and release fall in
// separate frames. dragStep_ then stays at 4, and entering a tool again does not repeat the drag.
// With releaseDrag off, the last step leaves the press held.
void BuildingDebug::StepDrag() {
  if (dragCells.size() != 4 || dragStep_ > 3) return;
  const zeve::Vector3 from = Grid::GridSystem::GetWorldPosition({dragCells[0], dragCells[1]});
  const zeve::Vector3 to = Grid::GridSystem::GetWorldPosition({dragCells[2], dragCells[3]});
  switch (dragStep_++) {
    case 0: ScriptedPointer::MoveTo(from); break;
    case 1: ScriptedPointer::Press(); break;
    case 2: ScriptedPointer::MoveTo(to); break;
    default:
      if (releaseDrag) ScriptedPointer::Release();
      break;
  }
}

bool BuildingDebug::Enter() {
  if (closeCafe)
    if (TimeCircleManager* time = TimeCircleManager::Instance; time && !time->isRealClose)
      if (auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance) {
        zeve::Log::Info("BuildingDebug: closing the café first");
        days->CloseRestaurant(false);
      }
  // A tile setting takes precedence over mode and kind, which are then not read.
  if (!tile.empty() || tileCopy) return EnterTile();
  BuildingSystem* building = BuildingSystem::Instance;
  const std::optional<BuildingMode> chosen = ModeNamed(mode);
  if (!chosen) {
    zeve::Log::Error("BuildingDebug: '" + mode + "' is no building mode");
    return false;
  }
  // The tools that work on what stands already need no kind.
  if (*chosen != BuildingMode::Create && *chosen != BuildingMode::Kitchen && *chosen != BuildingMode::FarmPlant) {
    if (!building) return false;
    building->isOpen = true;
    building->ChangeMode(*chosen);
    zeve::Log::Info("BuildingDebug: tool " + mode);
    return true;
  }
  FurnitureBaseSO* asset = zeve::AssetDatabase::Get<FurnitureBaseSO>(kind);
  std::string templateName = asset ? TemplateOf(*asset) : std::string{};
  Furniture::BaseClass::FurnitureBase* templ = building && !templateName.empty() ? building->GetFurnitureTemplate(templateName) : nullptr;
  if (!templ) {
    zeve::Log::Error("BuildingDebug: cannot build '" + kind + "' (no building system, kind or template)");
    return false;
  }
  building->isOpen = true;
  const auto* animal = dynamic_cast<const AnimalDataSO*>(asset);
  // The kind decides which tool opens, not which of the three creating modes was named: a kitchen
  // kind under "Create" still opens the kitchen tool. Animal kinds of type Water that are not for
  // the kitchen go to the ordinary build tool instead of the farm's.
  if (asset->isKitchen)
    building->ChangeFurnitureAndModuleToKitchen(templ, asset);
  else if (dynamic_cast<const PlantDataSO*>(asset) || (animal && animal->animalType != Furniture::SingleInteract::AnimalType::Water))
    building->OpenFarm(templ, asset);
  else
    building->ChangeFurnitureAndModuleToBuild(templ, asset);
  zeve::Log::Info("BuildingDebug: building " + kind);
  return true;
}

// Puts a piece on the grid directly, without pointer or tool. The path graph is not refreshed
// here; Update does that once after the whole list.
bool BuildingDebug::Place(const std::string& kindName, int x, int y) {
  BuildingSystem* building = BuildingSystem::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  FurnitureBaseSO* asset = zeve::AssetDatabase::Get<FurnitureBaseSO>(kindName);
  std::string templateName = asset ? TemplateOf(*asset) : std::string{};
  Furniture::BaseClass::FurnitureBase* templ = building && !templateName.empty() ? building->GetFurnitureTemplate(templateName) : nullptr;
  Grid::GridCellData* cell = nullptr;
  // The lookups are checked before anything is instantiated, so an unknown kind or cell leaves no
  // half-made piece behind.
  if (!templ || !grid || !grid->GetGridCellData(Grid::GridPosition{x, y}, cell)) {
    zeve::Log::Error("BuildingDebug: cannot place '" + kindName + "' at " + std::to_string(x) + "," + std::to_string(y));
    return false;
  }
  Furniture::BaseClass::FurnitureBase* piece = building->InstantiateFurniture(*templ);
  if (!piece) return false;
  piece->ChangeFurnitureBaseSo(asset);
  // A counter belongs to the station its kind names, as in a loaded layout.
  if (auto* cook = dynamic_cast<Furniture::MultiInteract::CookingCounterFurniture*>(piece))
    if (auto* so = dynamic_cast<Tessarets::FurnitureData::CookingCounterSO*>(asset)) cook->cookingStationData = so->cookingStationDataSo.get();
  piece->SetSortingOrderAndPosition(*cell);
  piece->SetupGrid(true);
  piece->SetColorWhite();
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->AddData(piece);
  // Farm pieces take their first jobs as the farm tool's do.
  if (auto* plot = dynamic_cast<Furniture::SingleInteract::PlantPlotFurniture*>(piece)) plot->AddWork(true);
  if (auto* stable = dynamic_cast<Furniture::SingleInteract::AnimalStableFurniture*>(piece)) stable->AddWork();
  grid->UpdateTextInZone(cell->zoneID);
  return true;
}

void BuildingDebug::ActOnPlacedPieces(Grid::GridSystem& grid) {
  auto pieceOn = [&grid](const std::vector<int>& at) -> Furniture::BaseClass::FurnitureBase* {
    Grid::GridCellData* cell = nullptr;
    if (at.size() != 2 || !grid.GetGridCellData(Grid::GridPosition{at[0], at[1]}, cell)) return nullptr;
    return cell->building.get();
  };
  // pieceOn gives null for a cell list that is not two numbers, a position off the grid or a cell
  // with no building, and dynamic_cast passes null on, so each of these skips the action. The door
  // comes first: if both lists name the same cell, it is opened before it is removed.
  if (auto* door = dynamic_cast<Furniture::NotInteract::DoorFurniture*>(pieceOn(useDoorCell))) {
    zeve::Log::Info("BuildingDebug: opening the door at " + std::to_string(useDoorCell[0]) + "," + std::to_string(useDoorCell[1]));
    door->OpenDoor();
  }
  if (Furniture::BaseClass::FurnitureBase* piece = pieceOn(removeCell)) {
    zeve::Log::Info("BuildingDebug: removing the piece at " + std::to_string(removeCell[0]) + "," + std::to_string(removeCell[1]));
    piece->RemoveFurniture(false);
  }
}

void BuildingDebug::Update() {
  if (!Save::SaveSystem::IsShowDebug) return;
  const bool down = zeve::InputSystem::devices().IsKeyDown(zeve::Key::F8);
  // True only in the frame in which the key goes down, so holding F8 enters once.
  const bool pressed = down && !keyWasDown_;
  keyWasDown_ = down;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  const bool built = grid && !grid->gridCellDataDictionary.empty();
  if (built && !placed_ && !placeOnStart.empty()) {
    // Set before the loop, so the list is worked through once even when entries fail.
    placed_ = true;
    for (const std::string& entry : placeOnStart) {
      int x = 0, y = 0;
      const size_t at = entry.find('@');
      // The entry is split at the first @: "name@4,1" gives the kind "name", x = 4 and y = 1.
      // sscanf must report both numbers; a malformed entry is logged and the rest still run.
      if (at == std::string::npos || std::sscanf(entry.c_str() + at + 1, "%d,%d", &x, &y) != 2) {
        zeve::Log::Error("BuildingDebug: placeOnStart entry '" + entry + "' is not kind@x,y");
        continue;
      }
      Place(entry.substr(0, at), x, y);
    }
    if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateNavixPath();
    ActOnPlacedPieces(*grid);
  }
  // F8 does not wait for the grid, while the automatic entry does and happens at most once. Either
  // sets tried_, so an early F8 cancels the automatic entry.
  if (pressed || (enterOnStart && !tried_ && built)) {
    tried_ = true;
    // Enter() stands on the left so that each press runs it; the other way round, || would skip it
    // once entered_ is true. A later failed entry does not clear entered_.
    entered_ = Enter() || entered_;
  }
  if (!entered_) return;
  if (dragCells.size() == 4) {
    StepDrag();
  } else if (pressCell.size() == 2 && pressStep_ < 2) {
    // The first frame only moves the pointer; the second moves it again and presses. After that
    // pressStep_ is 2 and pointerCell, if given, takes over.
    ScriptedPointer::MoveTo(Grid::GridSystem::GetWorldPosition({pressCell[0], pressCell[1]}));
    if (pressStep_ == 1) ScriptedPointer::Press();
    ++pressStep_;
  } else if (pointerCell.size() == 2) {
    ScriptedPointer::MoveTo(Grid::GridSystem::GetWorldPosition({pointerCell[0], pointerCell[1]}));
  }
}

}  // namespace System
