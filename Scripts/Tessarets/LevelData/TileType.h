#pragma once
#include "Engine/Core/JsonMacros.h"

namespace Tessarets::LevelData {

// The kind of a tile style: a fence or wall style for the wall rows, a floor style for the floor rows.
enum class TileType { Fence = 0, Floor = 1, Wall = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(TileType, {{TileType::Fence, "Fence"}, {TileType::Floor, "Floor"}, {TileType::Wall, "Wall"}})

// Which of a style's four rows a cell shows: a cell in row y shows row 3 - (y mod 4), so the
// lowest floor and wall rows show Bottom and the top ones Top.
enum class TilePosition { Top = 0, MidTop = 1, MidBottom = 2, Bottom = 3 };
NLOHMANN_JSON_SERIALIZE_ENUM(TilePosition, {{TilePosition::Top, "Top"},
                                            {TilePosition::MidTop, "MidTop"},
                                            {TilePosition::MidBottom, "MidBottom"},
                                            {TilePosition::Bottom, "Bottom"}})

// The row of a style that grid row y shows.
constexpr TilePosition TilePositionOfRow(int y) {
  int m = ((y % 4) + 4) % 4;
  return static_cast<TilePosition>(3 - m);
}

}  // namespace Tessarets::LevelData
