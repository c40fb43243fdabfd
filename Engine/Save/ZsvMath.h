#pragma once
// Writers for the engine's small value types (3D vector, quaternion, colours).
#include "Engine/Core/Math.h"
#include "Engine/Save/ZsvRecord.h"

namespace zeve {
ZSV_RECORD(Vector2, x, y)
ZSV_RECORD(Vector3, x, y, z)
ZSV_RECORD(Quaternion, x, y, z, w)
ZSV_RECORD(Color, r, g, b, a)
ZSV_RECORD(Color32, r, g, b, a)
}  // namespace zeve
