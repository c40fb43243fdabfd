#pragma once
#include "Engine/Core/JsonMacros.h"

namespace Grid {

// Row kind: rows 0-3 are Floor, rows 4-7 Wall. Both is only a furniture kind's placement
// (pieces on the top floor row against the wall); no cell is Both.
enum class GridType { Floor = 0, Wall = 1, Both = 2 };

// Furniture templates name where a kind stands.
NLOHMANN_JSON_SERIALIZE_ENUM(GridType, {{GridType::Floor, "Floor"}, {GridType::Wall, "Wall"}, {GridType::Both, "Both"}})

}  // namespace Grid
