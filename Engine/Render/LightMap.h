#pragma once
// LightMap: the 2D lighting pass. Filled in with the lights.
#include "Engine/Render/RenderView.h"

namespace zeve {

class Camera;

class LightMap {
 public:
  static bool HasLights(const Camera& camera);
  static void Apply(const Camera& camera, const RenderView& view);
  static void Release(RenderDevice& device);
};

}  // namespace zeve
