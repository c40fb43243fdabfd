/*
 * Runs the interface frame: Update maps the root canvases to the screen, lays them out, flattens
 * them and rebuilds their graphics, and DrawOverlay batches the overlay canvases to the device.
 * Both work on one State held by EngineState; setters store a value there and raise dirty flags
 * that a later Update acts on. Hook ties these steps and the draw signature check into the frame.
 * The raw canvas lists serve one update and its draw, the Ref lists the queries between updates.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/FrameChanges.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITree.h"

namespace zeve {

namespace detail {
void RegisterUIComponents();  // UIComponents.cpp
}

namespace {

struct State {
  float interfaceScale = 1;
  int screenW = 0, screenH = 0;
  bool dirty = true;
  bool layoutDirty = true;
  bool hooked = false;
  int lastFrame = -1;
  std::uint64_t treeVersion = 1;
  std::uint64_t layoutRuns = 0;
  std::vector<Canvas*> roots, overlayOrder;         // this update's work lists
  std::vector<Ref<Canvas>> shownRoots, shownOverlays;  // the same, kept for the next frame's queries
  Action<> afterLayout;
  UIBatch batch;
  size_t lastDrawCalls = 0, lastTriangles = 0;
  std::uint64_t drawnSignature = 0;
  bool signaturePending = false;  // an update ran since the draw signature was last taken
  State() { Room(16); }
  void Room(size_t canvases) {
    auto grow = [canvases](auto& list) {
      // Growth at least doubles, so canvases asking one at a time rarely reallocate: 17 against a
      // capacity of 16 reserves 32.
      if (list.capacity() < canvases) list.reserve(std::max(canvases, list.capacity() * 2));
    };
    grow(roots);
    grow(overlayOrder);
    grow(shownRoots);
    grow(shownOverlays);
  }
  // Forgets the scale and screen settings; stays hooked into the frame.
  void Reset() {
    interfaceScale = 1;
    screenW = screenH = 0;
    layoutDirty = dirty = true;
  }
};

State& S() { return EngineState::Of<State>(); }

[[maybe_unused]] const bool kRegistered = (detail::RegisterUIComponents(), true);

bool HasCanvasAbove(const RectTransform& rt) {
  for (RectTransform* p = rt.parentRect(); p; p = p->parentRect())
    if (p->canvas()) return true;
  return false;
}

Camera* CameraFor(const GameObject& go) {
  for (Camera* cam : Camera::allCameras())
    if (cam->Sees(go.layer)) return cam;
  return nullptr;
}

}  // namespace

class UICanvasMapping {
 public:
  // Sets the root rectangle and the screen map of a root canvas; true when either changed.
  static bool Update(Canvas& c, Vector2 screen) {
    RectTransform& rt = c.rectTransform();
    RectF rect;
    Affine2 toScreen;
    if (c.renderMode == RenderMode::ScreenSpaceOverlay) {
      // At least one pixel, so log2 below stays finite.
      float sw = std::max(1.0f, screen.x), sh = std::max(1.0f, screen.y);
      float m = Clamp01(c.matchWidthOrHeight);
      // Blends the two ratios as logarithms, so opposite changes cancel: width ratio 2 and height
      // ratio 0.5 at match 0.5 give exp2(0.5 - 0.5) = 1, where a plain average would give 1.25.
      float fit = std::exp2(std::log2(sw / Canvas::kReferenceWidth) * (1 - m) + std::log2(sh / Canvas::kReferenceHeight) * m);
      float s = std::max(1e-3f, fit * (c.useInterfaceScale ? S().interfaceScale : 1.0f));
      rect = {0, 0, sw / s, sh / s};
      // Turns y over: unit 0 lands on pixel row sh, the bottom, and unit sh / s on row 0.
      toScreen = {s, 0, 0, -s, 0, sh};
    } else {
      Vector2 size = rt.sizeDelta(), pivot = rt.pivot();
      // Places the origin on the pivot: size 200 by 100 with pivot (0.5, 0.5) spans x -100 to 100
      // and y -50 to 50.
      rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
      const Transform& t = c.gameObject().transform();
      Vector3 p = t.position(), ls = t.lossyScale();
      Affine2 toWorld = Affine2::TRS({p.x, p.y}, t.rotationZ(), {ls.x * c.worldUnitsPerUnit, ls.y * c.worldUnitsPerUnit});
      toScreen = toWorld;
      if (Camera* cam = CameraFor(c.gameObject())) {
        int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
        // Three projected points fix an affine map: the origin gives the translation, and the unit
        // points minus the origin give the two columns. With no camera the map stays in world
        // units.
        Vector2 o = cam->WorldToScreenPoint(Vector3(toWorld.Apply({0, 0})), w, h);
        Vector2 ex = cam->WorldToScreenPoint(Vector3(toWorld.Apply({1, 0})), w, h);
        Vector2 ey = cam->WorldToScreenPoint(Vector3(toWorld.Apply({0, 1})), w, h);
        toScreen = {ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
      }
    }
    bool changed = !(rt.rect_ == rect) || !(c.toScreen_ == toScreen);
    rt.rect_ = rect;
    rt.localPos_ = {0, 0};
    c.toScreen_ = toScreen;
    c.fromScreen_ = toScreen.Inverse();
    // Root of the area factor, one number whatever the rotation or flip: an overlay's determinant
    // is -s * s, which gives s.
    c.scaleFactor_ = std::sqrt(std::fabs(toScreen.Determinant()));
    return changed;
  }
};

void UISystem::SetInterfaceScale(float scale) {
  // A NaN, infinite, zero or negative scale leaves the current one in place.
  if (!std::isfinite(scale) || scale <= 0) return;
  if (S().interfaceScale == scale) return;
  S().interfaceScale = scale;
  MarkLayoutDirty();
}

float UISystem::InterfaceScale() { return S().interfaceScale; }

void UISystem::SetScreenSize(int width, int height) {
  S().screenW = std::max(0, width);
  S().screenH = std::max(0, height);
  MarkLayoutDirty();
}

Vector2 UISystem::ScreenSize() {
  const State& s = S();
  if (s.screenW > 0 && s.screenH > 0) return {static_cast<float>(s.screenW), static_cast<float>(s.screenH)};
  return {static_cast<float>(Graphics::ScreenWidth()), static_cast<float>(Graphics::ScreenHeight())};
}

void UISystem::MarkDirty() { S().dirty = true; }

bool UISystem::ConsumeDirty() {
  bool d = S().dirty;
  S().dirty = false;
  return d;
}

void UISystem::MarkLayoutDirty() {
  S().layoutDirty = true;
  S().dirty = true;
}

const std::vector<Ref<Canvas>>& UISystem::OverlayCanvases() { return S().shownOverlays; }
const std::vector<Ref<Canvas>>& UISystem::RootCanvases() { return S().shownRoots; }
Action<>& UISystem::AfterLayoutHook() { return S().afterLayout; }

std::uint64_t UISystem::TreeVersion() { return S().treeVersion; }
std::uint64_t UISystem::LayoutRuns() { return S().layoutRuns; }
size_t UISystem::LastDrawCalls() { return S().lastDrawCalls; }
size_t UISystem::LastTriangles() { return S().lastTriangles; }

void UISystem::Hook() {
  State& s = S();
  // Update calls this each time, so the guard is what keeps it from being added to the late hook
  // again and again.
  if (s.hooked) return;
  s.hooked = true;
  Runtime::LateHook().Add([] { Update(); });
  FrameRenderer::SetOverlay([](RenderDevice& device, int w, int h) { DrawOverlay(device, w, h); });
  FrameChanges::SetBeforeTake([] { CheckDrawSignature(); });
}

void UISystem::ReserveCanvases(size_t canvases) { S().Room(canvases); }

void UISystem::Update() {
  State& s = S();
  Hook();
  s.lastFrame = Time::frameCount;
  Vector2 screen = ScreenSize();
  s.roots.clear();
  for (Canvas* c : Canvas::All()) {
    c->isRoot_ = !HasCanvasAbove(c->rectTransform());
    if (!c->isRoot_) continue;
    s.roots.push_back(c);
    if (UICanvasMapping::Update(*c, screen)) s.layoutDirty = true;
  }
  for (size_t i = 1; i < s.roots.size(); ++i)
    for (size_t j = i; j > 0 && s.roots[j]->sequence() < s.roots[j - 1]->sequence(); --j) std::swap(s.roots[j], s.roots[j - 1]);
  // Ahead of the layoutDirty test, so texts that need a layout get it in this same update.
  if (Text::PrepareAll()) s.layoutDirty = true;
  if (s.layoutDirty) {
    // Cleared before the run, so a mark raised during it survives and makes DrawOverlay update
    // again.
    s.layoutDirty = false;
    s.layoutRuns++;
    UILayout::Run(s.roots);
    s.dirty = true;
  }
  // Raised before Build, which stamps nodes with this number and takes a node lacking the previous
  // one as newly shown.
  s.treeVersion++;
  if (UITree::Build(s.roots, s.overlayOrder)) s.dirty = true;
  auto rebuild = [](Canvas* c) {
    for (const Ref<RectTransform>& rt : c->drawList())
      if (Graphic* g = rt->graphic()) g->Rebuild(c->scaleFactor());
  };
  // Nested canvases with their own sorting are in overlayOrder but not in roots; world-space roots
  // are the reverse, hence two loops.
  for (Canvas* c : s.overlayOrder) rebuild(c);
  for (Canvas* c : s.roots)
    if (c->renderMode == RenderMode::WorldSpace) rebuild(c);
  s.shownRoots.assign(s.roots.begin(), s.roots.end());
  s.shownOverlays.assign(s.overlayOrder.begin(), s.overlayOrder.end());
  // Comes after the shown lists are filled, so listeners that query them get this update's
  // canvases.
  s.afterLayout.Invoke();
  s.signaturePending = true;
  if (ConsumeDirty()) FrameChanges::Invalidate();
}

void UISystem::CheckDrawSignature() {
  State& s = S();
  if (!s.signaturePending) return;
  s.signaturePending = false;
  // The interface is drawn outside the renderers the frame signature covers, and a colour or
  // tint is a plain field anyone may write, so what each shown graphic draws with is hashed too.
  DrawHash h;
  // A canvas or rectangle destroyed since the update reads null and is left out of the hash.
  auto add = [&h](Canvas* c) {
    if (!c) return;
    h.Add(c->toScreen());
    for (const Ref<RectTransform>& ref : c->drawList()) {
      RectTransform* rt = ref.get();
      Graphic* g = rt ? rt->graphic() : nullptr;
      if (!g) continue;
      h.Add(g);
      h.Add(rt->canvasMatrix());
      h.Add(rt->groupAlpha());
      h.Add(rt->isClipped());
      if (rt->isClipped()) h.Add(rt->clipRect());
      // Full alpha here, since the group's alpha went into the hash above.
      h.Add(g->DrawColor(1));
    }
  };
  for (const Ref<Canvas>& c : s.shownOverlays) add(c.get());
  for (const Ref<Canvas>& c : s.shownRoots)
    if (c && c->renderMode == RenderMode::WorldSpace) add(c.get());
  const bool changed = h.value() != s.drawnSignature;
  s.drawnSignature = h.value();
  if (changed) FrameChanges::Invalidate();
}

void UISystem::DrawOverlay(RenderDevice& device, int sw, int sh) {
  State& s = S();
  // Reuses this frame's update unless the layout was marked dirty after it.
  if (s.lastFrame != Time::frameCount || s.layoutDirty) Update();
  UIBatch& b = s.batch;
  b.Begin(&device, sw, sh);
  for (Canvas* c : s.overlayOrder) {
    for (const Ref<RectTransform>& ref : c->drawList()) {
      RectTransform* rt = ref.get();
      Graphic* g = rt ? rt->graphic() : nullptr;
      if (!g || rt->groupAlpha() <= 0) continue;
      if (rt->isClipped()) {
        // The clip is in the root canvas's units; Bounds gives an upright pixel box whose size is
        // not negative despite the y flip. Masks that do not overlap leave zero width or height,
        // and the graphic is skipped.
        RectF clip = c->toScreen().Bounds(rt->clipRect());
        if (clip.w <= 0 || clip.h <= 0) continue;
        b.SetClip(true, clip);
      } else {
        b.SetClip(false, {});
      }
      // Read right to left: the graphic's space to the canvas, then the canvas to pixels.
      b.SetTransform(c->toScreen() * rt->canvasMatrix());
      g->Draw(b, rt->groupAlpha());
    }
  }
  b.End();
  s.lastDrawCalls = b.drawCalls();
  s.lastTriangles = b.triangles();
}

}  // namespace zeve
