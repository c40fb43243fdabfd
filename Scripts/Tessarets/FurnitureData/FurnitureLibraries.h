#pragma once
// Kinds that animate name their sprite libraries by file path under Assets/; a library is read
// once and kept for the run.
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteLibrary.h"

namespace Tessarets::FurnitureData {

// The library at index (for most kinds, the colour variant's); null (logged) when the list has
// no such entry or the file is not a library.
inline const zeve::SpriteLibrary* LibraryAt(const std::vector<std::string>& paths, int index, const std::string& owner) {
  if (index < 0 || index >= static_cast<int>(paths.size())) {
    zeve::Log::Error("[FurnitureData]" + owner + " has no sprite library " + std::to_string(index));
    return nullptr;
  }
  return zeve::SpriteLibrary::Load(paths[static_cast<size_t>(index)]);
}

}  // namespace Tessarets::FurnitureData
