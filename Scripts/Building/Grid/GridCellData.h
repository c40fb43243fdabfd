#pragma once
// One cell of the café grid: where it is, what it shows and what claims it. The cell refers to
// the furniture and characters on it but owns none of them; anything that dies simply stops
// counting. Pieces and characters, in turn, name cells by GridPosition (a rebuild replaces
// every cell).
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/Grid/GridType.h"
#include "Scripts/Building/Zone/ZoneID.h"
#include "Scripts/Tessarets/LevelData/TileType.h"

namespace Furniture::BaseClass {
class FurnitureBase;
}
namespace Furniture::NotInteract {
class CarpetFurniture;
}

namespace Grid {

class GridDebug;

class GridCellData {
 public:
  using FurnitureBase = Furniture::BaseClass::FurnitureBase;
  using CarpetFurniture = Furniture::NotInteract::CarpetFurniture;

  zeve::Ref<GridDebug> cell;  // the overlay square
  GridType gridType = GridType::Floor;
  GridPosition gridPosition;
  zeve::Vector3 centerPosition;  // (-x * 0.48, y * 0.34, 0)
  bool isHaveBuilding = false;   // a piece of furniture occupies the cell
  bool isHaveCarpetFurniture = false;
  bool isInteractGrid = false;     // some piece uses the cell as an interaction cell
  bool isSomeoneInteract = false;  // a character works from the cell
  bool isFarm = false;
  bool isDiner = false;
  Zone::ZoneID zoneID;
  zeve::Ref<CarpetFurniture> carpetFurniture;
  zeve::Ref<FurnitureBase> building;  // the one piece occupying the cell
  int tileID = -1;                    // the style shown; -1: none
  Tessarets::LevelData::TilePosition tilePosition = Tessarets::LevelData::TilePosition::Bottom;
  Tessarets::LevelData::TileType tileType = Tessarets::LevelData::TileType::Floor;
  int tileIndex = 0;  // element of the style's row
  int tileColorIndex = 0;
  std::vector<zeve::Ref<FurnitureBase>> interactFurnitureInGird;  // each at most once
  std::vector<zeve::Ref<zeve::Behaviour>> aiInGrid;               // the path followers standing here

  // Room for a small crowd from the start: characters cross cells every few frames, and a step
  // onto a cell nobody stood on before must not allocate.
  GridCellData() { aiInGrid.reserve(8); }

  // Takes a stored layout's tile (tile fields only).
  template <class Tile>
  void AddTileDataFromSave(const Tile& tile) {
    tileID = tile.tileID;
    tilePosition = tile.tilePosition;
    tileType = tile.tileType;
    tileIndex = tile.tileIndex;
    tileColorIndex = tile.tileColorIndex;
  }
  void SetIsHaveBuilding(bool haveBuilding, FurnitureBase* furnitureBase);
  void RemoveIsHaveBuilding();
  void SetIsHaveCarpetFurniture(bool haveCarpet, CarpetFurniture* carpet);
  void RemoveIsHaveCarpetFurniture();
  void SetIsInteractGrid(bool isInteract, FurnitureBase* furnitureBase);
  void RemoveInteractFurniture(FurnitureBase* furnitureBase);
  void SetIsHaveInteract(bool isInteract) { isSomeoneInteract = isInteract; }
  void AddAi(zeve::Behaviour* aiMove);
  void RemoveAi(zeve::Behaviour* aiMove);
  bool HaveTwoAiInGrid() const;

  // Usable as an interaction cell: a floor cell without a building.
  bool CheckIsCanInteract() const { return gridType == GridType::Floor && !isHaveBuilding; }
  // As CheckIsCanInteract, except that a cell with a building still counts when a table uses it
  // as an interaction cell.
  bool CheckIsCanInteractTable() const;
  // Whether a character may walk through the cell: a floor cell whose building (if any) does
  // not block the path.
  bool IsWalkable() const;
  zeve::Vector2 GetCenterPosition() const { return centerPosition.xy(); }
};

}  // namespace Grid
