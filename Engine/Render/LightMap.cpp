/*
 * Builds a viewport-sized picture of the light a camera sees and multiplies it over the frame.
 * Apply leaves early when the light is plain white, otherwise it refreshes the picture through
 * Fill only if the hashed view or lights changed, then draws it with Modulate. Fill clears to the
 * ambient sum and adds the other lights on top. The target, the falloff discs and the scratch
 * vertex lists live in one State, whose texture handles count only for the device epoch they were
 * made in.
 */
#include "Engine/Render/LightMap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/LightShapes.h"
#include "Engine/Render/SpriteDraw.h"
#include "Engine/Render/SpriteTextures.h"

namespace zeve {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr int kDiscSize = 128;
constexpr int kSteps = 8;  // buckets for inner ratio and falloff

struct State {
  std::uint32_t epoch = 0;
  TextureId target = 0;
  int width = 0, height = 0;
  // 0 means no valid picture; Apply sets the lowest bit of its keys, so a real key can't be 0.
  std::uint64_t key = 0;  // the view and lights the target's picture was made for
  TextureId discs[kSteps + 1][kSteps + 1] = {};
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
};

State& S() { return EngineState::Of<State>(); }

// Must run before a cached handle is used. After an epoch change the handles belong to a device
// that is gone, so they are zeroed and not destroyed.
void Sync() {
  State& s = S();
  if (s.epoch == RenderDevice::Epoch()) return;
  s.epoch = RenderDevice::Epoch();
  s.target = 0;
  s.width = s.height = 0;
  s.key = 0;
  for (auto& row : s.discs)
    for (TextureId& t : row) t = 0;
}

Color32 LightColour(const Light2D& l) {
  float k = std::fmax(0.0f, l.intensity);
  return Color32::From({l.color.r * k, l.color.g * k, l.color.b * k, 1});
}

// Rounds both settings to eighths, so at most 81 discs are made however many lights there are or
// however their values are animated. An inner ratio of 0.3 gives 2.4, bucket 2, and is drawn as
// 0.25.
TextureId Disc(RenderDevice& device, float innerRatio, float falloff) {
  State& s = S();
  int a = std::clamp(static_cast<int>(std::lround(innerRatio * kSteps)), 0, kSteps);
  int b = std::clamp(static_cast<int>(std::lround(falloff * kSteps)), 0, kSteps);
  if (!s.discs[a][b]) {
    Bitmap bmp;
    MakeFalloffDisc(kDiscSize, static_cast<float>(a) / kSteps, static_cast<float>(b) / kSteps, bmp);
    s.discs[a][b] = device.CreateTexture(bmp);
  }
  return s.discs[a][b];
}

void DrawPoint(const RenderView& view, Light2D& l) {
  const float outer = l.pointLightOuterRadius;
  // Also keeps the inner ratio below from dividing by zero.
  if (outer <= 0) return;
  const Vector2 c = view.ToPixel(l.transform().position());
  const float r = outer * view.pixelsPerUnit;
  if (!view.Touches(c, r, r)) return;
  TextureId disc = Disc(*view.device, l.pointLightInnerRadius / outer, l.falloffIntensity);
  const Color32 tint = LightColour(l);
  if (l.pointLightOuterAngle >= 360) {
    DrawQuad q;
    q.texture = disc;
    q.x = c.x - r;
    q.y = c.y - r;
    q.w = q.h = 2 * r;
    q.tint = tint;
    q.blend = BlendMode::Additive;
    view.device->Draw(q);
    return;
  }
  // A cone: a fan over the outer angle, fading to black between the inner and outer edges.
  State& s = S();
  constexpr int kSegments = 32;
  const float half = std::fmax(0.0f, l.pointLightOuterAngle) * 0.5f;
  // The inner angle can't exceed the outer one, so the fade below stays within 0 to 1.
  const float innerHalf = std::fmin(std::fmax(0.0f, l.pointLightInnerAngle) * 0.5f, half);
  // Angles run counter-clockwise from +x, so the added 90 makes an unrotated light point up. Pixel
  // y grows downward, hence the minus signs on dy below.
  const float facing = 90 + l.transform().rotationZ();
  s.vertices.clear();
  s.indices.clear();
  // The centre is vertex 0 and samples the middle of the disc. The texture gives the fade along
  // the radius, the vertex colours the fade across the angle.
  s.vertices.push_back({c.x, c.y, tint, 0.5f, 0.5f});
  for (int i = 0; i <= kSegments; ++i) {
    float off = -half + 2 * half * i / kSegments;
    float a = (facing + off) * kDegToRad;
    // With an outer angle of 120 and an inner of 60, half is 60 and innerHalf 30: at 45 degrees
    // off the axis the fade is (60 - 45) / (60 - 30) = 0.5. Equal angles give full brightness up
    // to the edge and skip the division by zero.
    float fade = std::fabs(off) <= innerHalf || half <= innerHalf ? 1.0f : (half - std::fabs(off)) / (half - innerHalf);
    Color32 col{static_cast<std::uint8_t>(tint.r * fade), static_cast<std::uint8_t>(tint.g * fade),
                static_cast<std::uint8_t>(tint.b * fade), 255};
    float dx = std::cos(a), dy = std::sin(a);
    s.vertices.push_back({c.x + dx * r, c.y - dy * r, col, 0.5f + 0.5f * dx, 0.5f - 0.5f * dy});
    // Rim point i is vertex i + 1, so the first triangle has to wait for the second rim point.
    if (i > 0) s.indices.insert(s.indices.end(), {0, i, i + 1});
  }
  view.device->DrawTriangles(disc, s.vertices.data(), static_cast<int>(s.vertices.size()), s.indices.data(),
                             static_cast<int>(s.indices.size()), BlendMode::Additive);
}

// Draws the polygon in the full tint and a band around it that fades to black, which adds nothing.
// Vertices 0 to n - 1 are the inner corners and n to 2n - 1 the outer ones; this relies on
// OffsetPolygon returning one point per corner in the same order.
void DrawFreeform(const RenderView& view, Light2D& l) {
  const Light2D::FreeformMesh& mesh = l.freeformMesh();
  if (!mesh.valid) return;
  State& s = S();
  const Transform& t = l.transform();
  const Color32 tint = LightColour(l);
  const Color32 dark{0, 0, 0, 255};
  const int n = static_cast<int>(mesh.inner.size());
  s.vertices.clear();
  s.indices.clear();
  for (const Vector2& p : mesh.inner) {
    Vector2 px = view.ToPixel(t.TransformPoint(p));
    s.vertices.push_back({px.x, px.y, tint, 0, 0});
  }
  for (const Vector2& p : mesh.outer) {
    Vector2 px = view.ToPixel(t.TransformPoint(p));
    s.vertices.push_back({px.x, px.y, dark, 0, 0});
  }
  s.indices.insert(s.indices.end(), mesh.triangles.begin(), mesh.triangles.end());
  if (l.shapeLightFalloffSize > 0)
    for (int i = 0; i < n; ++i) {
      // Two triangles join each edge to its moved copy, and the modulo closes the ring: for n = 4
      // and i = 3 they are 3, 0, 4 and 3, 4, 7.
      int j = (i + 1) % n;
      s.indices.insert(s.indices.end(), {i, j, n + j, i, n + j, n + i});
    }
  view.device->DrawTriangles(0, s.vertices.data(), static_cast<int>(s.vertices.size()), s.indices.data(),
                             static_cast<int>(s.indices.size()), BlendMode::Additive);
}

void DrawCookie(const RenderView& view, Light2D& l) {
  if (!l.lightCookieSprite) return;
  const Transform& t = l.transform();
  DrawSprite(view, *l.lightCookieSprite, t.position(), t.lossyScale(), t.rotationZ(), false, false,
             LightColour(l).ToColor(), BlendMode::Additive);
}

}  // namespace

// Global lights count too. Without any visible light Ambient is black and Apply would blacken the
// frame, so a caller has to ask this first.
bool LightMap::HasLights(const Camera& camera) {
  for (Light2D* l : Light2D::All())
    if (camera.Sees(l->gameObject().layer)) return true;
  return false;
}

Color LightMap::Ambient(const Camera& camera) {
  Color sum{0, 0, 0, 1};
  for (Light2D* l : Light2D::All()) {
    if (l->lightType != LightType::Global || !camera.Sees(l->gameObject().layer)) continue;
    // A negative intensity counts as 0, as in LightColour, so a light can't darken the others.
    float k = std::fmax(0.0f, l->intensity);
    sum.r += l->color.r * k;
    sum.g += l->color.g * k;
    sum.b += l->color.b * k;
  }
  return sum;
}

namespace {
// Only global lights, summing to white: the map would multiply by white.
bool PlainWhite(const Camera& camera) {
  for (Light2D* l : Light2D::All())
    if (l->lightType != LightType::Global && camera.Sees(l->gameObject().layer)) return false;
  // Compared as bytes, the form in which Fill would clear the target with it.
  const Color32 ambient = Color32::From(LightMap::Ambient(camera));
  return ambient.r == 255 && ambient.g == 255 && ambient.b == 255;
}
}  // namespace

namespace {
void Fill(const Camera& camera, const RenderView& view, TextureId target);
}  // namespace

void LightMap::Apply(const Camera& camera, const RenderView& view) {
  if (PlainWhite(camera)) return;
  Sync();
  State& s = S();
  RenderDevice& device = *view.device;
  if (!s.target || s.width != view.viewport.w || s.height != view.viewport.h) {
    device.DestroyTexture(s.target);
    s.target = device.CreateTarget(view.viewport.w, view.viewport.h);
    s.width = view.viewport.w;
    s.height = view.viewport.h;
    // A new target holds no picture yet, so the key must not match, even if the view and lights
    // did not change.
    s.key = 0;
    // Without a target the frame stays unlit; the next Apply tries again, since the handle is
    // still 0.
    if (!s.target) return;
  }
  // Lamps that stay lit over a still camera make the same picture: it is kept.
  DrawHash key;
  key.Add(&camera);
  key.Add(camera.cullingMask);
  key.Add(view.viewport);
  key.Add(view.cameraPosition);
  key.Add(view.pixelsPerUnit);
  key.Add(SpriteTextures::Generation());
  // Lights on layers the camera doesn't see are left out, so their changes don't cause a refill.
  for (const Light2D* l : Light2D::All())
    if (camera.Sees(l->gameObject().layer)) l->HashDrawState(key);
  const std::uint64_t k = key.value() | 1;
  if (k != s.key) Fill(camera, view, s.target);
  s.key = k;
  // Fill may have switched targets, so the viewport is set again before the picture is laid over
  // it.
  device.SetViewport(view.viewport);
  DrawQuad q;
  q.texture = s.target;
  q.w = static_cast<float>(view.viewport.w);
  q.h = static_cast<float>(view.viewport.h);
  // Scales what is already drawn: a channel of 200 under a map value of 128 becomes about 100.
  q.blend = BlendMode::Modulate;
  device.Draw(q);
}

namespace {
void Fill(const Camera& camera, const RenderView& view, TextureId target) {
  RenderDevice& device = *view.device;
  device.SetTarget(target);
  device.Clear(Color32::From(LightMap::Ambient(camera)));
  for (Light2D* l : Light2D::All()) {
    if (!camera.Sees(l->gameObject().layer)) continue;
    switch (l->lightType) {
      // Already part of the clear colour; adding it here would count it twice.
      case LightType::Global: break;
      case LightType::Point: DrawPoint(view, *l); break;
      case LightType::Freeform: DrawFreeform(view, *l); break;
      case LightType::Sprite: DrawCookie(view, *l); break;
    }
  }
  device.SetTarget(0);
}
}  // namespace

void LightMap::Release(RenderDevice& device) {
  State& s = S();
  // Handles from an earlier epoch must not reach this device, where the same number could name
  // another texture.
  if (s.epoch != RenderDevice::Epoch()) return;
  device.DestroyTexture(s.target);
  for (auto& row : s.discs)
    for (TextureId& t : row) device.DestroyTexture(t);
  s.epoch = 0;
}

}  // namespace zeve
