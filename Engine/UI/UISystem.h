#pragma once
// UISystem: runs the interface once a frame and holds its few global settings.
//
// Each frame (after LateUpdate and the tweens, and again before drawing when something changed
// since): texts pick up new words, the layout runs when marked dirty (measure, then each parent
// arranges its children), every canvas's tree is flattened into draw order with its matrices,
// masks and canvas groups, graphics rebuild what changed, and AfterLayoutHook is raised (the
// event system re-checks what lies under each still pointer there). All of it also runs headless;
// only drawing needs a device.
#include <cstdint>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace zeve {

class RenderDevice;

class UISystem {
 public:
  // The interface-scale manager's factor (1: the reference size). Canvases with
  // useInterfaceScale multiply it into their scale factor.
  static void SetInterfaceScale(float scale);
  static float InterfaceScale();

  // The size overlay canvases cover: the screen's, unless a test or tool fixes one (0, 0 clears).
  static void SetScreenSize(int width, int height);
  static Vector2 ScreenSize();

  // What the interface shows changed: the frame needs drawing. The renderer's "draw only what
  // changed" asks ConsumeDirty once a frame.
  static void MarkDirty();
  static bool ConsumeDirty();
  // A rectangle, text or layout setting changed: the layout runs again this frame.
  static void MarkLayoutDirty();

  // The frame's interface work (see above). Safe to call more than once a frame.
  static void Update();
  // Draws every overlay canvas into the device's current target (the frame renderer calls it
  // after the cameras).
  static void DrawOverlay(RenderDevice& device, int screenWidth, int screenHeight);

  // Overlay canvases in draw order (nested sorting canvases included) and the root canvases,
  // as of the last update; a canvas destroyed since reads null.
  static const std::vector<Ref<class Canvas>>& OverlayCanvases();
  static const std::vector<Ref<class Canvas>>& RootCanvases();

  // Raised at the end of each update, once the layout and the draw order are current.
  static Action<>& AfterLayoutHook();

  // Bumped by each tree build; objects shown by the latest carry it.
  static std::uint64_t TreeVersion();
  static std::uint64_t LayoutRuns();  // tests: how often the layout ran
  // Draw calls and triangles of the last overlay draw (tests and benchmarks).
  static size_t LastDrawCalls();
  static size_t LastTriangles();

  // Joins the frame loop (late hook) and the frame renderer's overlay; the first canvas does it.
  static void Hook();
  // Room in the update's canvas lists for `canvases` at once; each canvas made asks for it, so a
  // canvas first shown mid-day (a worker's timer) finds its place kept.
  static void ReserveCanvases(size_t canvases);

 private:
  // Hashes what the shown graphics draw with and invalidates the frame when it changed since the
  // last check; the renderer runs it before deciding to draw (headless runs never do).
  static void CheckDrawSignature();
};

}  // namespace zeve
