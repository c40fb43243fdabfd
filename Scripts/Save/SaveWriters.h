#pragma once
// The save writer of a grid position (x, y, in writing order), kept out of the grid's own header
// so the grid does not pull in the save format.
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Grid/GridPosition.h"

namespace Grid {
ZSV_RECORD(GridPosition, x, y)
}
