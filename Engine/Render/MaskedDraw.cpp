// Renderer::Draw: a renderer drawn "visible outside masks" over what the frame holds (C), with
// only the blend modes every SDL renderer has (the software one included):
//   K = white, then the renderer's coverage a in black (1 - a), then the masks m in white:
//       K = 1 - a(1 - m)
//   P = opaque black, then the renderer (R a), then the masks in black: P = R a (1 - m)
//   C' = C K + P  (a modulate, then an add)
// which is the renderer drawn over C everywhere but where the masks stand.
//
// K and P depend only on the renderer, the masks and the view, so they are kept per renderer and
// made again only when one of those changes: a still wall with windows costs its two copies a
// frame, over the rectangle the renderer covers (outside it K is white and P black). They are
// kept only over that rectangle: the renderer is first drawn alone into one view-sized scratch
// picture that every renderer shares, to learn what it covers.
#include "Engine/Render/MaskedDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteDraw.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteTextures.h"

namespace zeve {
namespace {

bool Empty(const RectI& r) { return r.w <= 0 || r.h <= 0; }

RectI Intersect(const RectI& a, const RectI& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// One renderer's K and P, and what they were made from.
struct Made {
  std::uint64_t renderer = 0;  // its sequence
  std::uint64_t key = 0;
  TextureId coverage = 0, kept = 0;  // K and P over `bounds`
  int width = 0, height = 0;          // of K and P: the bounds' size
  RectI bounds;  // what the renderer covers, in view pixels; empty: it draws nothing
  std::uint64_t lastUse = 0;
};

// A few renderers interact with masks (a wall and its building preview): beyond this many the
// least recently drawn gives its targets back.
constexpr size_t kMadeKept = 4;
// The scratch picture is needed only while pictures are made (a camera drag makes them every
// frame): it goes once none was made for this many frames.
constexpr int kScratchKeptFrames = 30;

struct Targets {
  std::uint32_t epoch = 0;
  std::vector<Made> made;
  TextureId scratch = 0;  // T: a renderer alone, view-sized, shared while making
  int scratchW = 0, scratchH = 0;
  int scratchUsed = 0;  // the frame it was last drawn into
  std::uint64_t uses = 0;
  std::uint64_t makes = 0;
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

void Drop(RenderDevice& device, Made& m) {
  device.DestroyTexture(m.coverage);
  device.DestroyTexture(m.kept);
  m.coverage = m.kept = 0;
  m.width = m.height = 0;
}

// The entry of a renderer, made when it has none (the least recently drawn one giving way).
Made& EntryFor(RenderDevice& device, std::uint64_t renderer) {
  Targets& s = S();
  if (s.epoch != RenderDevice::Epoch()) {
    s.epoch = RenderDevice::Epoch();
    s.made.clear();  // their textures died with the device
    s.scratch = 0;
    s.scratchW = s.scratchH = 0;
  }
  for (Made& m : s.made)
    if (m.renderer == renderer) return m;
  if (s.made.size() >= kMadeKept) {
    auto oldest = std::min_element(s.made.begin(), s.made.end(),
                                   [](const Made& a, const Made& b) { return a.lastUse < b.lastUse; });
    Drop(device, *oldest);
    s.made.erase(oldest);
  }
  s.made.push_back({});
  s.made.back().renderer = renderer;
  return s.made.back();
}

bool EnsureTargets(RenderDevice& device, Made& m, int width, int height) {
  if (m.coverage && m.kept && m.width == width && m.height == height) return true;
  Drop(device, m);
  m.coverage = device.CreateTarget(width, height);
  m.kept = device.CreateTarget(width, height);
  m.width = width;
  m.height = height;
  return m.coverage && m.kept;
}

// The shared view-sized scratch target.
TextureId ScratchFor(RenderDevice& device, int width, int height) {
  Targets& s = S();
  if (s.scratch && s.scratchW == width && s.scratchH == height) return s.scratch;
  device.DestroyTexture(s.scratch);
  s.scratch = device.CreateTarget(width, height);
  s.scratchW = s.scratch ? width : 0;
  s.scratchH = s.scratch ? height : 0;
  return s.scratch;
}

// The view as drawn into a target of its own size.
void Into(RenderDevice& device, TextureId target, Color32 clear) {
  device.SetTarget(target);
  device.Clear(clear);
}

// The view's rectangle `part` as drawn into a target of that rectangle's size: the view is moved
// by whole pixels, so every pixel is the one the view-sized picture has.
void IntoPart(RenderDevice& device, TextureId target, Color32 clear, const RectI& part, int width, int height) {
  Into(device, target, clear);
  device.SetViewport({-part.x, -part.y, width, height});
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

// A target that holds the view's rectangle `part`, pixel for pixel onto the same place of the view
// at `base` (in the current target).
void CopyPart(RenderDevice& device, const RectI& base, const RectI& part, TextureId texture, BlendMode blend) {
  device.SetViewport({base.x + part.x, base.y + part.y, part.w, part.h});
  DrawQuad q;
  q.texture = texture;
  q.w = static_cast<float>(part.w);
  q.h = static_cast<float>(part.h);
  q.blend = blend;
  device.Draw(q);
}

std::uint64_t KeyOf(const Renderer& renderer, const RenderView& view, const std::vector<const SpriteMask*>& masks) {
  DrawHash h;
  renderer.HashDrawState(h);  // its own state and every mask's place
  h.Add(view.viewport);
  h.Add(view.cameraPosition);
  h.Add(view.pixelsPerUnit);
  h.Add(SpriteTextures::StandInsReplaced());
  h.Add(masks.size());
  for (const SpriteMask* mask : masks) h.Add(mask);
  return h.value() | 1;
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
  if (masks.empty() || w <= 0 || h <= 0) {
    Render(view);
    return;
  }
  const TextureId back = device.CurrentTarget();
  Targets& s = S();
  Made& m = EntryFor(device, sequence());
  m.lastUse = ++s.uses;
  const std::uint64_t key = KeyOf(*this, view, masks);
  const bool still = m.key == key && (Empty(m.bounds) || m.coverage);
  if (!still) {
    auto fallBack = [&] {
      m.key = 0;
      Drop(device, m);
      device.SetTarget(back);
      if (back == 0) device.SetViewport(view.viewport);
      Render(view);
    };
    const TextureId scratch = ScratchFor(device, w, h);
    if (!scratch) return fallBack();
    s.scratchUsed = Time::frameCount;
    s.makes++;
    // T: the renderer alone, for its coverage and what it covers.
    Into(device, scratch, {0, 0, 0, 0});
    Render(view);
    m.bounds = Intersect(device.DrawnBounds(), {0, 0, w, h});
    m.key = key;
    if (Empty(m.bounds)) {
      Drop(device, m);  // nothing drawn: nothing to keep
    } else {
      if (!EnsureTargets(device, m, m.bounds.w, m.bounds.h)) return fallBack();
      IntoPart(device, m.coverage, {255, 255, 255, 255}, m.bounds, w, h);
      Copy(device, scratch, w, h, {0, 0, 0, 255}, BlendMode::Alpha);
      DrawMasks(view, masks, Color::White());
      // P: the renderer's colours, cut where the masks stand.
      IntoPart(device, m.kept, {0, 0, 0, 255}, m.bounds, w, h);
      Render(view);
      DrawMasks(view, masks, Color{0, 0, 0, 1});
    }
    device.SetTarget(back);
    if (back == 0) device.SetViewport(view.viewport);
  } else if (s.scratch && Time::frameCount - s.scratchUsed > kScratchKeptFrames) {
    device.DestroyTexture(s.scratch);
    s.scratch = 0;
    s.scratchW = s.scratchH = 0;
  }
  if (Empty(m.bounds)) return;
  RectI base{0, 0, 0, 0};
  if (back == 0)
    base = view.viewport;
  else
    device.TextureSize(back, base.w, base.h);
  CopyPart(device, base, m.bounds, m.coverage, BlendMode::Modulate);
  CopyPart(device, base, m.bounds, m.kept, BlendMode::Additive);
  if (back == 0)
    device.SetViewport(view.viewport);
  else
    device.ResetViewport();
}

std::uint64_t Renderer::MaskPicturesMade() { return S().makes; }

std::uint64_t MaskPicturePixels() {
  std::uint64_t pixels = static_cast<std::uint64_t>(S().scratchW) * S().scratchH;
  for (const Made& m : S().made)
    if (m.coverage) pixels += 2 * static_cast<std::uint64_t>(m.width) * m.height;
  return pixels;
}

}  // namespace zeve
