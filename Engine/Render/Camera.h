#pragma once
// Camera: an orthographic view of the world. Its transform gives the centre; orthographicSize
// is half the view's height in world units; rect is the part of the screen it draws to, in 0..1
// with the origin at the bottom-left. Cameras draw from low depth to high; a camera that clears
// to nothing (clearFlags Nothing) draws over the ones before it.
//
// Screen points are pixels with the origin at the top-left and y down, like mouse events.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Render/RenderDevice.h"

namespace zeve {

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const ViewportRect&) const = default;
};
void from_json(const nlohmann::json& j, ViewportRect& r);

enum class CameraClearFlags { SolidColor, Nothing };
NLOHMANN_JSON_SERIALIZE_ENUM(CameraClearFlags, {{CameraClearFlags::SolidColor, "SolidColor"},
                                                {CameraClearFlags::Nothing, "Nothing"}})

class Camera : public Behaviour {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 1};
  float depth = 0;
  ViewportRect rect;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  std::int32_t cullingMask = -1;  // bit n draws objects of layer n
  // Whether the 2D light map is laid over what this camera draws.
  bool useLighting = true;
  ZEVE_FIELDS(orthographicSize, backgroundColor, depth, rect, clearFlags, cullingMask, useLighting)

  // The viewport in pixels on a screen of the given size.
  RectI PixelRect(int screenWidth, int screenHeight) const;
  float PixelsPerUnit(int screenWidth, int screenHeight) const;
  Vector2 WorldToScreenPoint(Vector3 world, int screenWidth, int screenHeight) const;
  Vector3 ScreenToWorldPoint(Vector2 screen, int screenWidth, int screenHeight) const;
  // The same on the current screen (Graphics::ScreenWidth/Height; the configured size headless).
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

  // The enabled camera tagged "MainCamera", else the enabled camera of lowest depth, else null.
  static Camera* main();
  // Enabled cameras on active objects, by depth (ties: the one enabled first).
  static const std::vector<Camera*>& allCameras();

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool DrawsBefore(const Camera* a, const Camera* b);
  std::uint64_t sequence_ = 0;
};

}  // namespace zeve
