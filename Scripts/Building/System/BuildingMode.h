#pragma once

namespace System {

// The tool building mode runs; the apps pass it as a number.
enum class BuildingMode {
  Create = 0,
  Delete = 1,
  Tile = 2,
  FarmPlant = 3,
  DeleteFarm = 4,
  Kitchen = 5,
  DeleteKitchen = 6,
  Move = 7,
  MoveKitchen = 8,
  MoveFarm = 9,
  Copy = 10,
  CopyKitchen = 11,
  CopyFarm = 12,
  CopyTile = 13,
  Flip = 14,
  FlipKitchen = 15,
};

}  // namespace System
