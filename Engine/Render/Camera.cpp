/*
 * Keeps the enabled cameras in drawing order and maps points between world and screen. Enabling
 * puts a camera into a shared sorted registry; disabling or destroying it takes it out, so no
 * pointer to a dead camera stays behind. PixelRect gives the viewport, PixelsPerUnit derives the
 * scale from its height, and the point conversions use both.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Graphics.h"

namespace zeve {
namespace {
using Cameras = EnabledRegistry<Camera, RegistryOrder::InOrder>;
// The count orders cameras of equal depth.
struct Sequence {
  std::uint64_t last = 0;
  void Reset() { last = 0; }
};
// The first number is 1, which leaves 0 to mean never enabled.
std::uint64_t NextSequence() { return ++EngineState::Of<Sequence>().last; }
}  // namespace

// By depth, then the order cameras were first enabled.
bool Camera::DrawsBefore(const Camera* a, const Camera* b) {
  return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
}

void from_json(const nlohmann::json& j, ViewportRect& r) {
  if (j.is_array() && j.size() == 4) {
    r = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return;
  }
  // A list of any other length ends here too. An object sets only the members it names; the others
  // keep what r already held.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected [x, y, width, height]", &j);
  r.x = j.value("x", r.x);
  r.y = j.value("y", r.y);
  r.width = j.value("width", r.width);
  r.height = j.value("height", r.height);
}

Camera::~Camera() { Camera::OnDisable(); }

void Camera::OnEnable() {
  // Drawn once and kept, so a camera switched off and on again keeps its place among those of
  // equal depth.
  if (sequence_ == 0) sequence_ = NextSequence();
  Cameras::Shared().AddSorted(this, &Camera::DrawsBefore);
}

void Camera::OnDisable() { Cameras::Shared().Remove(this); }

const std::vector<Camera*>& Camera::allCameras() {
  // Depth may change after enabling; keep the order right without allocating.
  Cameras& cameras = Cameras::Shared();
  cameras.KeepSorted(&Camera::DrawsBefore);
  return cameras.items();
}

Camera* Camera::main() {
  const auto& list = allCameras();
  for (Camera* c : list)
    if (c->gameObject().tag == "MainCamera") return c;
  return list.empty() ? nullptr : list.front();
}

RectI Camera::PixelRect(int sw, int sh) const {
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
  float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  // Edges are rounded, not sizes, so neighbours meet without a gap: the halves of a 101 pixel wide
  // screen share edge 51 and are 51 and 50 wide.
  int left = static_cast<int>(std::lround(x0 * sw));
  int right = static_cast<int>(std::lround(x1 * sw));
  // rect counts y upwards, pixels count downwards: y 0.5 with height 0.5 on 600 rows gives top 0
  // and bottom 300.
  int top = static_cast<int>(std::lround((1 - y1) * sh));
  int bottom = static_cast<int>(std::lround((1 - y0) * sh));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

float Camera::PixelsPerUnit(int sw, int sh) const {
  RectI r = PixelRect(sw, sh);
  return orthographicSize > 0 ? r.h / (2 * orthographicSize) : 0;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world, int sw, int sh) const {
  RectI r = PixelRect(sw, sh);
  float ppu = PixelsPerUnit(sw, sh);
  Vector3 c = transform().position();
  // On an 800 x 600 viewport with size 5 and the camera at the origin, a unit is 60 pixels, so (1,
  // 1) lands at (460, 240).
  return {r.x + r.w * 0.5f + (world.x - c.x) * ppu, r.y + r.h * 0.5f - (world.y - c.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen, int sw, int sh) const {
  RectI r = PixelRect(sw, sh);
  float ppu = PixelsPerUnit(sw, sh);
  Vector3 c = transform().position();
  // Without a scale there is no inverse; the camera's centre is returned instead of dividing by 0.
  if (ppu <= 0) return {c.x, c.y, 0};
  return {c.x + (screen.x - r.x - r.w * 0.5f) / ppu, c.y - (screen.y - r.y - r.h * 0.5f) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  return WorldToScreenPoint(world, Graphics::ScreenWidth(), Graphics::ScreenHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  return ScreenToWorldPoint(screen, Graphics::ScreenWidth(), Graphics::ScreenHeight());
}

}  // namespace zeve
