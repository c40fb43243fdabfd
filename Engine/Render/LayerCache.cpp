#include "Engine/Render/LayerCache.h"

#include <algorithm>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteTextures.h"

namespace zeve {
namespace {

constexpr size_t kFewestLayers = 2;  // one layer is as cheap to draw as the copy

struct State {
  std::uint32_t epoch = 0;
  TextureId target = 0;
  int width = 0, height = 0;
  std::uint64_t key = 0;      // the cached renderers and their draw states; 0: no picture
  std::uint64_t viewKey = 0;  // the camera, viewport and pictures the picture was drawn with
  unsigned viewStill = 0;     // frames the view has stayed the same
  size_t count = 0;
  size_t composed = 0;
  const Camera* owner = nullptr;
  bool enabled = true;  // one camera has the picture; others draw as before
};

State& S() { return EngineState::Of<State>(); }

void Forget(State& s) {
  s.target = 0;
  s.width = s.height = 0;
  s.key = 0;
  s.viewKey = 0;
  s.viewStill = 0;
  s.count = 0;
  s.owner = nullptr;
}

// The leading renderers below the unlit layers that have not changed for `frames` frames.
size_t Settled(const std::vector<Renderer*>& ordered, int firstUnlit, unsigned frames) {
  size_t n = 0;
  while (n < ordered.size() && ordered[n]->sortingLayerIndex() < firstUnlit && ordered[n]->unchangedFrames() >= frames)
    ++n;
  return n;
}

// What the first n renderers draw; 0 when one of them is in the unlit layers.
std::uint64_t PrefixKey(const std::vector<Renderer*>& ordered, size_t n, int firstUnlit) {
  if (n > ordered.size()) return 0;
  DrawHash h;
  h.Add(n);
  for (size_t i = 0; i < n; ++i) {
    if (ordered[i]->sortingLayerIndex() >= firstUnlit) return 0;
    h.Add(ordered[i]->drawHash());
  }
  return h.value() | 1;
}

}  // namespace

size_t LayerCache::Draw(const Camera& cam, const RenderView& view, const std::vector<Renderer*>& ordered,
                        int firstUnlit) {
  State& s = S();
  if (s.epoch != RenderDevice::Epoch()) {
    Forget(s);
    s.epoch = RenderDevice::Epoch();
  }
  if (!s.enabled || cam.clearFlags != CameraClearFlags::SolidColor) return 0;
  if (s.owner != &cam) {
    const auto& cams = Camera::allCameras();
    if (s.owner && std::find(cams.begin(), cams.end(), s.owner) != cams.end()) return 0;
    s.owner = &cam;
    s.key = 0;
  }
  DrawHash vh;
  vh.Add(&cam);
  vh.Add(view.viewport);
  vh.Add(view.cameraPosition);
  vh.Add(view.pixelsPerUnit);
  vh.Add(cam.backgroundColor);
  vh.Add(SpriteTextures::StandInsReplaced());
  if (vh.value() != s.viewKey) {
    s.viewKey = vh.value();
    s.viewStill = 0;
    s.key = 0;
  } else if (s.viewStill < kSettleFrames) {
    s.viewStill++;
  }

  // The picture stands while the renderers it holds still lead the draw order unchanged; renderers
  // coming to rest above it do not make it grow, so a busy scene does not compose it over and over.
  if (s.key == 0 || PrefixKey(ordered, s.count, firstUnlit) != s.key) {
    s.key = 0;
    // A moving camera draws everything until it rests.
    if (s.viewStill < kSettleFrames) return 0;
    size_t n = Settled(ordered, firstUnlit, kRestFrames);
    if (n < kFewestLayers) n = Settled(ordered, firstUnlit, kSettleFrames);
    if (n < kFewestLayers) return 0;
    RenderDevice& device = *view.device;
    const int w = view.viewport.w, hgt = view.viewport.h;
    if (!s.target || s.width != w || s.height != hgt) {
      device.DestroyTexture(s.target);
      s.target = device.CreateTarget(w, hgt);
      s.width = w;
      s.height = hgt;
      if (!s.target) return 0;
    }
    device.SetTarget(s.target);
    device.Clear(Color32::From(cam.backgroundColor));
    for (size_t i = 0; i < n; ++i) ordered[i]->Draw(view);
    device.SetTarget(0);
    device.SetViewport(view.viewport);
    s.count = n;
    s.key = PrefixKey(ordered, n, firstUnlit);
    s.composed++;
  }
  DrawQuad q;
  q.texture = s.target;
  q.w = static_cast<float>(s.width);
  q.h = static_cast<float>(s.height);
  q.blend = BlendMode::None;
  view.device->Draw(q);
  return s.count;
}

void LayerCache::Release(RenderDevice& device) {
  State& s = S();
  if (s.epoch == RenderDevice::Epoch()) device.DestroyTexture(s.target);
  Forget(s);
}

size_t LayerCache::Composed() { return S().composed; }

void LayerCache::SetEnabled(bool enabled) { S().enabled = enabled; }

}  // namespace zeve
