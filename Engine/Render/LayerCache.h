#pragma once
// LayerCache: the bottom layers of a camera that have rested (the backdrop and the furniture while
// the camera rests) composed once into a picture at screen resolution. A frame that draws
// anything above them copies that picture instead of drawing the layers again; it is composed
// anew when the camera, any of those layers (a new period or season swaps their sprites) or a
// picture they drew with a stand-in for changes. It holds the leading renderers that have rested
// for kRestFrames (those that just stopped, such as a seated customer, soon move again), or
// kSettleFrames when too few have. Only cameras that clear to a solid colour use it.
#include <cstddef>
#include <vector>

#include "Engine/Render/RenderView.h"

namespace zeve {

class Camera;
class Renderer;

class LayerCache {
 public:
  // Layers unchanged for this many frames in a row may be cached.
  static constexpr unsigned kSettleFrames = 3;
  // Layers unchanged this long are taken first.
  static constexpr unsigned kRestFrames = 600;

  // Clears the view and draws the leading renderers of `ordered` (draw order) that are cached,
  // composing them first when needed. Returns how many it covered (0: nothing done, the caller
  // clears and draws everything). Renderers at or above `firstUnlit` are never cached.
  static size_t Draw(const Camera& camera, const RenderView& view, const std::vector<Renderer*>& ordered,
                     int firstUnlit);
  static void Release(RenderDevice& device);
  static size_t Composed();  // times a picture was composed (tests)
  static void SetEnabled(bool enabled);  // off: every frame draws every layer (tests, diagnosis)
};

}  // namespace zeve
