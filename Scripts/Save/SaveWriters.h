#pragma once
// The save writer of a grid position (ZSV_RECORD, members in writing order: x, y), kept out of
// the grid's own header so the grid does not pull in the save format; other saved value types
// have their writers beside their own declarations.
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Building/Grid/GridPosition.h"

namespace Grid {
ZSV_RECORD(GridPosition, x, y)
}
