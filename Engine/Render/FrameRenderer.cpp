/*
 * Draws a frame camera by camera: the renderers a camera sees are gathered, sorted back to front
 * and offered to LayerCache, which may supply the leading ones as one finished picture. The rest
 * are drawn here, with the light map laid between the lit and unlit layers, and the overlay goes
 * on last. The item lists are shared state refilled for each camera, so nothing in them carries
 * over to the next.
 */
#include "Engine/Render/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LayerCache.h"
#include "Engine/Render/LightMap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SortingLayers.h"

namespace zeve {
namespace {

struct Item {
  int layer;
  int order;
  float z;
  std::uint64_t sequence;
  Renderer* renderer;
};

bool Before(const Item& a, const Item& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;  // farther first
  // std::sort does not preserve the order of equal items, so the sequence settles ties; without
  // it, renderers with the same layer, order and z could swap places between frames.
  return a.sequence < b.sequence;
}

struct State {
  std::vector<Item> items;
  std::vector<Renderer*> ordered;
  size_t drawn = 0;
  void (*overlay)(RenderDevice&, int, int) = nullptr;  // set once by the interface when it hooks in
};

State& S() { return EngineState::Of<State>(); }

void Collect(const Camera& cam, std::vector<Item>& items) {
  items.clear();
  for (Renderer* r : Renderer::All()) {
    if (!cam.Sees(r->gameObject().layer)) continue;
    items.push_back({r->sortingLayerIndex(), r->sortingOrder, r->transform().position().z, r->sequence(), r});
  }
  std::sort(items.begin(), items.end(), Before);
}

}  // namespace

void FrameRenderer::Draw(RenderDevice& device, int sw, int sh) {
  State& s = S();
  s.drawn = 0;
  device.SetTarget(0);
  device.ResetViewport();
  // A first camera that fills the whole screen with its own colour or picture leaves nothing of
  // a clear to see; a software rasteriser pays a whole screen for one.
  bool cleared = false;
  const int firstUnlit = SortingLayers::FirstUnlitIndex();
  for (Camera* cam : Camera::allCameras()) {
    RectI vp = cam->PixelRect(sw, sh);
    if (vp.w <= 0 || vp.h <= 0 || cam->orthographicSize <= 0) continue;
    const bool fillsScreen = vp.x == 0 && vp.y == 0 && vp.w == sw && vp.h == sh &&
                             cam->clearFlags == CameraClearFlags::SolidColor;
    if (!cleared && !fillsScreen) device.Clear({0, 0, 0, 255});
    cleared = true;
    Vector3 c = cam->transform().position();
    RenderView view{&device, vp, {c.x, c.y}, cam->PixelsPerUnit(sw, sh)};
    device.SetViewport(vp);
    Collect(*cam, s.items);
    s.ordered.clear();
    for (const Item& it : s.items) s.ordered.push_back(it.renderer);
    // The first `cached` items are already on the target, background included, so clearing now
    // would wipe them; 0 means background and items are all still to be drawn.
    const size_t cached = LayerCache::Draw(*cam, view, s.ordered, firstUnlit);
    if (cached == 0 && fillsScreen)
      device.Clear(Color32::From(cam->backgroundColor));
    else if (cached == 0 && cam->clearFlags == CameraClearFlags::SolidColor)
      device.FillRect({0, 0, vp.w, vp.h}, Color32::From(cam->backgroundColor), BlendMode::None);

    bool lit = cam->useLighting && LightMap::HasLights(*cam);
    bool lightApplied = false;
    for (size_t i = cached; i < s.items.size(); ++i) {
      const Item& it = s.items[i];
      // Items are sorted by layer, so the first at or past firstUnlit ends the lit part: with
      // firstUnlit 3 and layers 0, 2, 3, 4 the light is applied once, before layer 3.
      if (lit && !lightApplied && it.layer >= firstUnlit) {
        LightMap::Apply(*cam, view);
        lightApplied = true;
      }
      it.renderer->Draw(view);
    }
    if (lit && !lightApplied) LightMap::Apply(*cam, view);
    // Includes renderers supplied by the cached picture.
    s.drawn += s.items.size();
  }
  device.ResetViewport();
  if (!cleared) device.Clear({0, 0, 0, 255});
  if (S().overlay) S().overlay(device, sw, sh);
}

void FrameRenderer::SetOverlay(void (*draw)(RenderDevice&, int, int)) { S().overlay = draw; }

void FrameRenderer::ReleaseDeviceResources(RenderDevice& device) {
  LightMap::Release(device);
  LayerCache::Release(device);
}

size_t FrameRenderer::LastDrawCount() { return S().drawn; }

}  // namespace zeve
