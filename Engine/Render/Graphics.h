#pragma once
// Graphics: the drawing service the app starts once.
//
//   Windowed   an SDL window titled "Zeve" (resizable) with an accelerated renderer,
//              falling back to software drawing
//   Offscreen  SDL's software renderer on a memory surface: no window and no video driver
//              (for --screenshot)
//   None       headless: nothing is drawn and no SDL video call is made
//
//   Graphics::Init(GraphicsMode::Windowed);
//   Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
//   while (Graphics::PollEvents(handler)) Runtime::Step(dt);
//   Graphics::Shutdown();
//
// RenderFrame draws every enabled Camera (by depth) with the renderers it sees, then shows the
// frame; a frame that would look the same as the last one shown is neither drawn nor presented
// (FrameChanges). A window shows a cleared frame as soon as it opens. Main thread only. This is
// the one engine header that names an SDL type.
//
// Partial frames: where the window's back buffer still holds the last presented picture, a frame
// is drawn only where it differs from that one (RenderDevice::EndScreenFrame). Nothing says so,
// so it is probed: at the first frame and after every resize, expose, show or display change,
// two frames each leave a one-bit change in a few pixels, and the third reads them back; only when
// the last frame's marks are there is the buffer kept. Otherwise every frame is drawn whole.
#include <cstdint>
#include <filesystem>
#include <functional>

union SDL_Event;

namespace zeve {

class Bitmap;
class RenderDevice;

enum class GraphicsMode { Windowed, Offscreen, None };

// Auto: windows whose renderer clips exactly probe their screen; offscreen frames are drawn whole.
// Probe: any device probes (tests). Always: the screen is taken as kept. Never: frames are whole.
enum class PartialFrames { Auto, Probe, Always, Never };

class Graphics {
 public:
  // False (logged) when the window or renderer cannot be made; the mode is then None.
  static bool Init(GraphicsMode mode, int width = 1280, int height = 720);
  static void Shutdown();
  // Hands every pending SDL event to the handler; false once the window was asked to close.
  // Offscreen and headless there are no events and it returns true.
  static bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
  static void RenderFrame();
  // Writes the last frame as PNG (a window is drawn once more to read it). False (logged) when
  // nothing is drawn (headless) or the file cannot be written.
  static bool SaveScreenshot(const std::filesystem::path& png);
  static GraphicsMode Mode();

  // Drawing area in pixels (the window's current size; the size given to Init when headless).
  static int ScreenWidth();
  static int ScreenHeight();
  // The last drawn frame's pixels (offscreen), or the window's after drawing it again.
  static bool ReadPixels(Bitmap& out);
  // The device, or null when nothing is drawn.
  static RenderDevice* Device();
  // Frames drawn and presented (frames that changed nothing are not counted).
  static std::uint64_t FramesRendered();
  // Whether the last RenderFrame drew and presented (false when nothing had changed).
  static bool PresentedLastFrame();

  // How frames are drawn (see above); the default is Auto. A change probes again.
  static void SetPartialFrames(PartialFrames mode);
  // Whether frames are drawn in part: the probe found the screen kept (or Always).
  static bool ScreenKept();
  static std::uint64_t ScreenProbes();  // probes finished
  // Diagnosis: every partial frame is also drawn whole and compared; differences are logged.
  // ZEVE_CHECK_PARTIAL_FRAMES in the environment turns it on for a run of the game.
  static void SetCheckPartialFrames(bool check);
  static std::uint64_t PartialFrameMismatches();
};

}  // namespace zeve
