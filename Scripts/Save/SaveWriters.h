#pragma once
// Writers of the game's saved value types, for those that exist so far. Each later saved type
// gets its writer beside it in the same way (ZSV_RECORD / ZSV_ASSET / ZSV_ENUM, members in
// writing order).
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Grid/GridPosition.h"

namespace Grid {
ZSV_RECORD(GridPosition, x, y)
}
