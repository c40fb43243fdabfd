/*
 * Draws one world-space canvas into a camera's view, recomputing the canvas-to-pixel matrix on
 * each call because it depends on the camera. The early return leaves out objects without a
 * canvas, nested canvases, other render modes and views without a device. UISystem::Update comes
 * before the draw list is read, since that list and the matrices, clips and alphas on its nodes
 * are products of the UI passes.
 */
#include "Engine/UI/WorldCanvasRenderer.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/RenderView.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

ZEVE_REGISTER_COMPONENT(WorldCanvasRenderer);

void WorldCanvasRenderer::Render(const RenderView& view) {
  Canvas* c = gameObject().GetComponent<Canvas>();
  if (!c || c->renderMode != RenderMode::WorldSpace || !c->isRootCanvas() || !view.device) return;
  UISystem::Update();
  // Canvas units → world (the object's transform) → this camera's viewport pixels.
  const Transform& t = gameObject().transform();
  Vector3 p = t.position(), s = t.lossyScale();
  Affine2 toWorld = Affine2::TRS({p.x, p.y}, t.rotationZ(), {s.x * c->worldUnitsPerUnit, s.y * c->worldUnitsPerUnit});
  float k = view.pixelsPerUnit;
  // World y points up and pixel y down, hence the -k. With k = 100, an 800x600 viewport and the
  // camera at (2, 1), world point (3, 2) lands at x = 300 + 400 - 200 = 500 and y = -200 + 300 +
  // 100 = 200.
  Affine2 toView{k, 0, 0, -k, view.viewport.w * 0.5f - view.cameraPosition.x * k, view.viewport.h * 0.5f + view.cameraPosition.y * k};
  Affine2 m = toView * toWorld;
  batch_.Begin(view.device, view.viewport.w, view.viewport.h);
  for (const Ref<RectTransform>& ref : c->drawList()) {
    RectTransform* rt = ref.get();
    Graphic* g = rt ? rt->graphic() : nullptr;
    if (!g || rt->groupAlpha() <= 0) continue;
    // The clip rectangle is mapped by m alone, without the node's canvasMatrix, so it has to be in
    // canvas units. The else branch matters as well: without it a node would inherit the clip of
    // the node drawn before it.
    if (rt->isClipped())
      batch_.SetClip(true, m.Bounds(rt->clipRect()));
    else
      batch_.SetClip(false, {});
    batch_.SetTransform(m * rt->canvasMatrix());
    g->Draw(batch_, rt->groupAlpha());
  }
  batch_.End();
}

}  // namespace zeve
