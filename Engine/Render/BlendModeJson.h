/*
 * Maps BlendMode values to and from their JSON names.
 */
#pragma once
// Names of blend modes in designer data.
#include "Engine/Core/JsonMacros.h"

#include "Engine/Render/RenderDevice.h"

namespace zeve {
// Reading and writing share this table, so renaming an entry stops matching data that holds the
// old name.
NLOHMANN_JSON_SERIALIZE_ENUM(BlendMode, {{BlendMode::Alpha, "Alpha"},
                                         {BlendMode::Additive, "Additive"},
                                         {BlendMode::Multiply, "Multiply"},
                                         {BlendMode::Modulate, "Modulate"},
                                         {BlendMode::None, "None"}})
}  // namespace zeve
