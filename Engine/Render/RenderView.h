#pragma once
// RenderView: what a renderer needs to draw for one camera: the device, the viewport and the
// mapping from world units to the viewport's pixels (origin top-left, y down).
#include "Engine/Core/Math.h"
#include "Engine/Render/RenderDevice.h"

namespace zeve {

struct RenderView {
  RenderDevice* device = nullptr;
  RectI viewport;          // on the screen, in pixels
  Vector2 cameraPosition;  // world point at the viewport's centre
  float pixelsPerUnit = 1;  // screen pixels per world unit

  Vector2 ToPixel(Vector3 world) const {
    return {(world.x - cameraPosition.x) * pixelsPerUnit + viewport.w * 0.5f,
            viewport.h * 0.5f - (world.y - cameraPosition.y) * pixelsPerUnit};
  }
  // True when a box of the given half extents (pixels) around a pixel point touches the viewport.
  bool Touches(Vector2 centre, float halfW, float halfH) const {
    return centre.x + halfW >= 0 && centre.x - halfW <= viewport.w && centre.y + halfH >= 0 &&
           centre.y - halfH <= viewport.h;
  }
};

}  // namespace zeve
