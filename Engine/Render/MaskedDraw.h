#pragma once
// What the pictures that draw renderers outside the sprite masks hold (see Renderer::Draw).
#include <cstdint>

namespace zeve {

// Pixels of the kept cut pictures, each over what its renderer covers, and of the view-sized
// scratch picture they are made with while it is kept (tests, diagnosis).
std::uint64_t MaskPicturePixels();

}  // namespace zeve
