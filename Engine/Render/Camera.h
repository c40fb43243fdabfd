#pragma once
// An orthographic world camera: what part of the world the screen shows. Screen points are
// window pixels from the top-left corner, y down; world y points up. The viewport is the part
// of the screen the camera draws into, as fractions measured from the bottom-left corner.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"

namespace zeve {

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Behaviour {
 public:
  float orthographicSize = 5;  // half the height of the view, in world units
  ZEVE_FIELDS(orthographicSize)
  ViewportRect rect;

  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera on an object tagged "MainCamera", or null.
  static Camera* main();

  // Screen size in pixels that conversions use; the window keeps it current.
  static int screenWidth();
  static int screenHeight();
  static void SetScreenSize(int width, int height);

  // The world point under a screen point; z of the result is the camera's z plus screen.z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace zeve
