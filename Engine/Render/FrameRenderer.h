#pragma once
// FrameRenderer: one frame's drawing. For each camera by depth: clear its viewport, sort the
// renderers it sees, draw the lit layers, lay the light map over them, draw the unlit layers.
// Reuses its buffers, so a steady frame allocates nothing.
#include "Engine/Render/RenderDevice.h"

namespace zeve {

class FrameRenderer {
 public:
  static void Draw(RenderDevice& device, int screenWidth, int screenHeight);
  // Before the device closes: give back the textures the frame keeps (light map targets).
  static void ReleaseDeviceResources(RenderDevice& device);
  // Renderers drawn by the last frame (all cameras); tests and benchmarks.
  static size_t LastDrawCount();
  // Drawn over every camera at the end of the frame (the interface's overlay canvases).
  static void SetOverlay(void (*draw)(RenderDevice& device, int screenWidth, int screenHeight));
};

}  // namespace zeve
