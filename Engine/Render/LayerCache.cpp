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
  std::uint64_t key = 0;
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
  s.count = 0;
  s.owner = nullptr;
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
  size_t n = 0;
  while (n < ordered.size() && ordered[n]->sortingLayerIndex() < firstUnlit &&
         ordered[n]->unchangedFrames() >= kSettleFrames)
    ++n;
  if (n < kFewestLayers) return 0;

  DrawHash h;
  h.Add(&cam);
  h.Add(view.viewport);
  h.Add(view.cameraPosition);
  h.Add(view.pixelsPerUnit);
  h.Add(cam.backgroundColor);
  h.Add(SpriteTextures::Generation());
  h.Add(n);
  for (size_t i = 0; i < n; ++i) h.Add(ordered[i]->drawHash());

  RenderDevice& device = *view.device;
  const int w = view.viewport.w, hgt = view.viewport.h;
  if (!s.target || s.width != w || s.height != hgt) {
    device.DestroyTexture(s.target);
    s.target = device.CreateTarget(w, hgt);
    s.width = w;
    s.height = hgt;
    s.key = 0;
    if (!s.target) return 0;
  }
  if (s.key != h.value() || s.count != n) {
    device.SetTarget(s.target);
    device.Clear(Color32::From(cam.backgroundColor));
    for (size_t i = 0; i < n; ++i) ordered[i]->Draw(view);
    device.SetTarget(0);
    device.SetViewport(view.viewport);
    // Drawing may have made pictures (a stand-in's step); the next frame composes again then.
    s.key = h.value();
    s.count = n;
    s.composed++;
  }
  DrawQuad q;
  q.texture = s.target;
  q.w = static_cast<float>(w);
  q.h = static_cast<float>(hgt);
  q.blend = BlendMode::None;
  device.Draw(q);
  return n;
}

void LayerCache::Release(RenderDevice& device) {
  State& s = S();
  if (s.epoch == RenderDevice::Epoch()) device.DestroyTexture(s.target);
  Forget(s);
}

size_t LayerCache::Composed() { return S().composed; }

void LayerCache::SetEnabled(bool enabled) { S().enabled = enabled; }

}  // namespace zeve
