// Renderer::Draw: a renderer drawn "visible outside masks" over what the frame holds (C), with
// only the blend modes every SDL renderer has (the software one included):
//   K = white, then the renderer's coverage a in black (1 - a), then the masks m in white:
//       K = 1 - a(1 - m)
//   P = opaque black, then the renderer (R a), then the masks in black: P = R a (1 - m)
//   C' = C K + P  (a modulate, then an add)
// which is the renderer drawn over C everywhere but where the masks stand.
#include <cmath>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteDraw.h"
#include "Engine/Render/SpriteMask.h"

namespace zeve {
namespace {

struct Targets {
  std::uint32_t epoch = 0;
  TextureId coverage = 0, kept = 0;  // K and T/P
  int width = 0, height = 0;
  std::vector<const SpriteMask*> seen;
};

Targets& S() { return EngineState::Of<Targets>(); }

// The masks with a picture that touch the view.
const std::vector<const SpriteMask*>& MasksInView(const RenderView& view) {
  std::vector<const SpriteMask*>& seen = S().seen;
  seen.clear();
  for (const SpriteMask* mask : SpriteMask::All()) {
    if (!mask->sprite) continue;
    const Transform& t = mask->transform();
    const Vector3 scale = t.lossyScale();
    const float reach = (mask->sprite->worldSize().x * std::abs(scale.x) + mask->sprite->worldSize().y * std::abs(scale.y)) *
                        view.pixelsPerUnit;
    if (view.Touches(view.ToPixel(t.position()), reach, reach)) seen.push_back(mask);
  }
  return seen;
}

void DrawMasks(const RenderView& view, const std::vector<const SpriteMask*>& masks, Color tint) {
  for (const SpriteMask* mask : masks) {
    const Transform& t = mask->transform();
    DrawSprite(view, *mask->sprite, t.position(), t.lossyScale(), t.rotationZ(), mask->flipX, false, tint, BlendMode::Alpha);
  }
}

bool EnsureTargets(RenderDevice& device, int width, int height) {
  Targets& s = S();
  if (s.epoch != RenderDevice::Epoch()) {
    s.epoch = RenderDevice::Epoch();
    s.coverage = s.kept = 0;
    s.width = s.height = 0;
  }
  if (s.coverage && s.kept && s.width == width && s.height == height) return true;
  device.DestroyTexture(s.coverage);
  device.DestroyTexture(s.kept);
  s.coverage = device.CreateTarget(width, height);
  s.kept = device.CreateTarget(width, height);
  s.width = width;
  s.height = height;
  return s.coverage && s.kept;
}

// The view as drawn into a target of its own size.
void Into(RenderDevice& device, TextureId target, Color32 clear) {
  device.SetTarget(target);
  device.Clear(clear);
}

void Copy(RenderDevice& device, TextureId texture, int width, int height, Color32 tint, BlendMode blend) {
  DrawQuad q;
  q.texture = texture;
  q.w = static_cast<float>(width);
  q.h = static_cast<float>(height);
  q.tint = tint;
  q.blend = blend;
  device.Draw(q);
}

}  // namespace

void Renderer::Draw(const RenderView& view) {
  if (maskInteraction == SpriteMaskInteraction::None || SpriteMask::All().empty() || !view.device) {
    Render(view);
    return;
  }
  const std::vector<const SpriteMask*>& masks = MasksInView(view);
  RenderDevice& device = *view.device;
  const int w = view.viewport.w, h = view.viewport.h;
  if (masks.empty() || !EnsureTargets(device, w, h)) {
    Render(view);
    return;
  }
  const TextureId back = device.CurrentTarget();
  Targets& s = S();
  // T: the renderer alone, for its coverage.
  Into(device, s.kept, {0, 0, 0, 0});
  Render(view);
  Into(device, s.coverage, {255, 255, 255, 255});
  Copy(device, s.kept, w, h, {0, 0, 0, 255}, BlendMode::Alpha);
  DrawMasks(view, masks, Color::White());
  // P: the renderer's colours, cut where the masks stand.
  Into(device, s.kept, {0, 0, 0, 255});
  Render(view);
  DrawMasks(view, masks, Color{0, 0, 0, 1});
  device.SetTarget(back);
  if (back == 0) device.SetViewport(view.viewport);
  Copy(device, s.coverage, w, h, {255, 255, 255, 255}, BlendMode::Modulate);
  Copy(device, s.kept, w, h, {255, 255, 255, 255}, BlendMode::Additive);
}

}  // namespace zeve
