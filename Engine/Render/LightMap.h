#pragma once
// LightMap: the 2D lighting pass of a camera. It fills a picture the size of the viewport with
// the global lights' colour, adds every other light seen by the camera (point discs and cones,
// cookie sprites, freeform polygons with soft edges), and multiplies it over what has been
// drawn so far. The frame renderer calls it before the first unlit sorting layer.
// Its picture and falloff discs are kept between frames; a steady frame allocates nothing.
#include "Engine/Render/RenderView.h"

namespace zeve {

class Camera;

class LightMap {
 public:
  static bool HasLights(const Camera& camera);
  static void Apply(const Camera& camera, const RenderView& view);
  static void Release(RenderDevice& device);
  // The summed colour of the global lights the camera sees (black when none).
  static Color Ambient(const Camera& camera);
};

}  // namespace zeve
