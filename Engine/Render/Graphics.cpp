/*
 * Runs the drawing service: Init opens a device, RenderFrame decides whether and how much to draw,
 * and Shutdown releases everything in turn. A resize, a lost screen or a changed setting leads to
 * Restart, which discards what is known of the screen and may start a probe. The probe moves one
 * stage per rendered frame, Mark writing pixels after drawing and ReadMarks checking them before
 * the third frame is drawn; its answer then lets Partial choose between partial and whole frames.
 * All of it works on one shared State.
 */
#include "Engine/Render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/FontRaster.h"
#include "Engine/Render/FrameChanges.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/SpriteTextures.h"

namespace zeve {

namespace detail {
void RegisterRenderComponents();  // RenderComponents.cpp
}

namespace {
constexpr int kSpots = 5;

// Whether a present keeps the back buffer: two frames mark a few pixels, the third reads them.
struct Probe {
  // The stages advance in this order; Off means no probe was asked for, and Done means `kept`
  // holds an answer.
  enum Stage { Off, MarkFirst, MarkSecond, Read, Done } stage = Off;
  Color32 marks[kSpots];
  bool kept = false;
};

struct State {
  GraphicsMode mode = GraphicsMode::None;
  int width = 1280, height = 720;
  RenderDevice device;
  std::uint64_t frames = 0;
  bool presented = false;
  bool announcedComplete = false;
  PartialFrames partial = PartialFrames::Auto;
  Probe probe;
  bool reprobe = true;
  // The size of the last frame handled; a different output size restarts the probe even without a
  // window event.
  int drawnW = 0, drawnH = 0;
  std::uint64_t probes = 0;
  bool check = false;
  std::uint64_t mismatches = 0;
};

State& S() { return EngineState::Of<State>(); }  // outlives static teardown of objects that hold textures

void Spot(int i, int w, int h, int& x, int& y) {
  // One pixel in from each corner, and the centre: at 1280×720 these are (1, 1), (1278, 1), (1,
  // 718), (1278, 718) and (640, 360). The clamp keeps tiny windows in range.
  const int xs[kSpots] = {1, w - 2, 1, w - 2, w / 2}, ys[kSpots] = {1, 1, h - 2, h - 2, h / 2};
  x = std::clamp(xs[i], 0, std::max(0, w - 1));
  y = std::clamp(ys[i], 0, std::max(0, h - 1));
}

// The screen's pixels are unknown again: frames are whole until the probe (if any) decides.
void Restart(State& s) {
  s.reprobe = false;
  s.device.ForgetScreen();
  s.probe.kept = false;
  // Always and Never need no probe, so their stage stays Off and Partial answers from the setting
  // alone.
  const bool asks = s.partial == PartialFrames::Probe ||
                    (s.partial == PartialFrames::Auto && s.mode == GraphicsMode::Windowed && s.device.ClipsExactly());
  s.probe.stage = asks ? Probe::MarkFirst : Probe::Off;
}

// After a probe frame is drawn: each spot's pixel with a low bit of blue changed, unlike the marks
// of the frame before.
void Mark(State& s, int w, int h) {
  RenderDevice& d = s.device;
  d.SetTarget(0);
  const bool second = s.probe.stage == Probe::MarkSecond;
  for (int i = 0; i < kSpots; ++i) {
    int x, y;
    Spot(i, w, h, x, y);
    Color32 c{0, 0, 0, 255};
    d.ReadPixel(x, y, c);
    Color32 m = c;
    // The two frames must leave different marks, or a screen that swaps two buffers would show the
    // first frame's marks and pass for one that keeps its pixels. Blue 100 becomes 101, then 102.
    // If the picture changed from blue 4 to 7, both marks would be 5, so the second becomes 7 ^ 4
    // = 3.
    m.b = static_cast<std::uint8_t>(c.b ^ (second ? 2 : 1));
    if (second && m.r == s.probe.marks[i].r && m.g == s.probe.marks[i].g && m.b == s.probe.marks[i].b)
      m.b = static_cast<std::uint8_t>(c.b ^ 4);
    m.a = 255;
    d.FillRect({x, y, 1, 1}, m, BlendMode::None);
    s.probe.marks[i] = m;
  }
  s.probe.stage = second ? Probe::Read : Probe::MarkSecond;
}

// Before the frame after the second mark: the back buffer is kept when it holds that frame.
void ReadMarks(State& s, int w, int h) {
  bool kept = true;
  for (int i = 0; i < kSpots && kept; ++i) {
    int x, y;
    Spot(i, w, h, x, y);
    Color32 c;
    const Color32& m = s.probe.marks[i];
    // A failed read counts as not kept, which falls back to whole frames.
    kept = s.device.ReadPixel(x, y, c) && c.r == m.r && c.g == m.g && c.b == m.b;
  }
  s.probe.kept = kept;
  s.probe.stage = Probe::Done;
  s.probes++;
  // The screen holds marks that belong to no frame, so it cannot serve as the base for a partial
  // one.
  s.device.ForgetScreen();
  Log::Info(kept ? "Graphics: the screen keeps its pixels between frames; drawing only what changes"
                 : "Graphics: the screen does not keep its pixels between frames; drawing whole frames");
}

bool Partial(const State& s) {
  if (s.partial == PartialFrames::Always) return true;
  if (s.partial == PartialFrames::Never) return false;
  return s.probe.stage == Probe::Done && s.probe.kept;
}

// Diagnosis: the partial frame just drawn against the same frame drawn whole.
void CheckPartial(State& s) {
  Bitmap part, whole;
  s.device.SetTarget(0);
  // Read before the redraw below, which replaces the partial result on the same target.
  if (!s.device.ReadPixels(part)) return;
  s.device.RedrawKeptWhole();
  if (!s.device.ReadPixels(whole) || whole.width != part.width || whole.height != part.height) return;
  size_t differ = 0;
  int x0 = part.width, y0 = part.height, x1 = -1, y1 = -1;
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * part.width + x) * 4;
      // Alpha is left out of the comparison; only a colour difference counts.
      if (part.pixels[i] == whole.pixels[i] && part.pixels[i + 1] == whole.pixels[i + 1] &&
          part.pixels[i + 2] == whole.pixels[i + 2])
        continue;
      differ++;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  if (differ == 0) return;
  s.mismatches++;
  Log::Warning("Graphics: a partial frame differs from the whole frame in " + std::to_string(differ) +
               " pixels, within (" + std::to_string(x0) + ", " + std::to_string(y0) + ")-(" + std::to_string(x1) +
               ", " + std::to_string(y1) + ")");
}

void Draw() {
  State& s = S();
  int w = 0, h = 0;
  s.device.OutputSize(w, h);
  // Draws the whole scene without consulting FrameChanges or the partial frame machinery.
  FrameRenderer::Draw(s.device, w, h);
}
}  // namespace

bool Graphics::Init(GraphicsMode mode, int width, int height) {
  detail::RegisterRenderComponents();
  State& s = S();
  // Shutdown also puts the partial frame setting back to Auto, so a mode chosen before
  // initialising again over an open device is lost.
  if (s.device.isOpen()) Shutdown();
  s.width = width > 0 ? width : 1280;
  s.height = height > 0 ? height : 720;
  // Stays None until a device is open, so a failed start leaves the service headless.
  s.mode = GraphicsMode::None;
  if (mode == GraphicsMode::None) return true;
  std::string error;
  bool ok = mode == GraphicsMode::Windowed ? s.device.OpenWindow("Zeve", s.width, s.height, &error)
                                           : s.device.OpenOffscreen(s.width, s.height, &error);
  if (!ok) {
    Log::Error("Graphics: " + error);
    return false;
  }
  s.mode = mode;
  s.reprobe = true;
  s.drawnW = s.drawnH = 0;
  // The environment can only turn the check on; one already enabled by SetCheckPartialFrames stays
  // on.
  s.check = s.check || std::getenv("ZEVE_CHECK_PARTIAL_FRAMES") != nullptr;
  FrameChanges::Invalidate();
  if (mode == GraphicsMode::Windowed) {
    // Shown at once: the player sees the window while the scenes load.
    s.device.Clear({0, 0, 0, 255});
    s.device.Present();
    Log::Info("Graphics: first frame presented");
  }
  return true;
}

void Graphics::Shutdown() {
  State& s = S();
  if (const RenderStats& st = s.device.Stats(); st.partialFrames > 0) {
    // Average part of the screen redrawn: 200 partial frames at 1280×720 are 184,320,000 pixels,
    // so 18,432,000 dirty ones give 10%. The last frame size stands for all frames, which makes
    // this approximate after a resize. The max avoids dividing by zero.
    const double share = st.dirtyPixels / std::max(1.0, static_cast<double>(st.partialFrames) * s.drawnW * s.drawnH);
    Log::Info("Graphics: " + std::to_string(st.partialFrames) + " frames drawn in part (" +
              std::to_string(static_cast<int>(share * 100 + 0.5)) + "% of the screen each on average), " +
              std::to_string(st.wholeFrames) + " whole");
  }
  // Textures are given back while the device is still open, so this and the sprite clearing come
  // before Close.
  FrameRenderer::ReleaseDeviceResources(s.device);
  SpriteTextures::Clear();
  s.device.Close();
  s.mode = GraphicsMode::None;
  s.partial = PartialFrames::Auto;
  FontRaster::CloseAll();
}

bool Graphics::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  State& s = S();
  if (s.mode != GraphicsMode::Windowed) return true;
  bool open = true;
  SDL_Event e;
  // The queue is drained even after a close request, so the handler still receives the events
  // behind it.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    const bool lost = (e.type == SDL_WINDOWEVENT &&
                       (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                        e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) ||
                      e.type == SDL_DISPLAYEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
                      e.type == SDL_RENDER_DEVICE_RESET;
    if (lost) {
      FrameChanges::Invalidate();  // what was shown may be gone
      s.reprobe = true;            // and the new buffers may not keep it
    }
    if (handler) handler(e);
  }
  return open;
}

void Graphics::RenderFrame() {
  State& s = S();
  s.presented = false;
  if (s.mode == GraphicsMode::None) return;
  int w = 0, h = 0;
  s.device.OutputSize(w, h);
  if (s.reprobe || w != s.drawnW || h != s.drawnH) {
    s.drawnW = w;
    s.drawnH = h;
    Restart(s);
  }
  const bool probing = s.probe.stage != Probe::Off && s.probe.stage != Probe::Done;
  // TakeFrame stands first so that it runs during a probe too and remembers the state being drawn.
  // Probing then forces frames that would otherwise be skipped, since an idle scene would never
  // reach the third one.
  if (FrameChanges::TakeFrame(w, h) || probing) {
    // Must come before any drawing, which would cover the marks; the answer already applies to
    // this frame.
    if (s.probe.stage == Probe::Read) ReadMarks(s, w, h);
    bool changed = true;
    if (Partial(s)) {
      s.device.BeginScreenFrame();
      FrameRenderer::Draw(s.device, w, h);
      // Taken before EndScreenFrame so that a higher count afterwards shows the frame really was
      // drawn in part; a frame drawn whole has nothing to compare.
      const std::uint64_t partials = s.device.Stats().partialFrames;
      changed = s.device.EndScreenFrame(false);
      if (s.check && changed && s.device.Stats().partialFrames != partials) CheckPartial(s);
    } else {
      FrameRenderer::Draw(s.device, w, h);
    }
    // Marks go on after the scene and before Present, so that they are part of the presented
    // frame.
    if (s.probe.stage == Probe::MarkFirst || s.probe.stage == Probe::MarkSecond) Mark(s, w, h);
    // A partial frame can turn out equal to the screen even though the scene's state changed; it
    // is then neither presented nor counted.
    if (changed) {
      s.device.Present();
      s.presented = true;
      s.frames++;
    }
    // Logged once, when no sprite pictures or scene operations are pending and at least one
    // renderer was drawn, so the empty frames shown while loading do not qualify.
    if (s.presented && !s.announcedComplete && s.mode == GraphicsMode::Windowed && SpriteTextures::Pending() == 0 &&
        SceneManager::PendingOperations() == 0 && FrameRenderer::LastDrawCount() > 0) {
      s.announcedComplete = true;
      Log::Info("Graphics: first complete frame presented");
    }
  }
  // Runs for skipped frames too, but not when headless.
  SpriteTextures::EndFrame(s.device);
}

bool Graphics::PresentedLastFrame() { return S().presented; }

bool Graphics::ReadPixels(Bitmap& out) {
  State& s = S();
  if (s.mode == GraphicsMode::None) return false;
  // Drawn now (a presented window's buffer is undefined), and again once the pictures this
  // frame asked for are made, so none is missing.
  Draw();
  if (SpriteTextures::Finish(s.device)) Draw();
  bool ok = s.device.ReadPixels(out);
  if (s.mode == GraphicsMode::Windowed) s.device.Present();
  s.device.ForgetScreen();  // drawn whole, outside the frames compared
  FrameChanges::Invalidate();  // the screen now holds this frame, not necessarily the last one taken
  return ok;
}

bool Graphics::SaveScreenshot(const std::filesystem::path& png) {
  if (S().mode == GraphicsMode::None) {
    Log::Error("Screenshot " + png.string() + " not written: nothing is drawn in headless mode");
    return false;
  }
  Bitmap bmp;
  if (!ReadPixels(bmp)) return false;
  std::string error;
  if (!bmp.SavePng(png, &error)) {
    Log::Error("Screenshot " + png.string() + " not written: " + error);
    return false;
  }
  return true;
}

GraphicsMode Graphics::Mode() { return S().mode; }

namespace {
void ScreenSize(int& w, int& h) {
  State& s = S();
  w = s.width;
  h = s.height;
  // Without a device the size given to Init stands in.
  if (s.mode != GraphicsMode::None) s.device.OutputSize(w, h);
}
}  // namespace

int Graphics::ScreenWidth() {
  int w, h;
  ScreenSize(w, h);
  return w;
}

int Graphics::ScreenHeight() {
  int w, h;
  ScreenSize(w, h);
  return h;
}

RenderDevice* Graphics::Device() {
  State& s = S();
  return s.mode == GraphicsMode::None ? nullptr : &s.device;
}

std::uint64_t Graphics::FramesRendered() { return S().frames; }

void Graphics::SetPartialFrames(PartialFrames mode) {
  S().partial = mode;
  // Takes effect at the next RenderFrame, which restarts the probe; until then an earlier probe's
  // answer still stands.
  S().reprobe = true;
}

bool Graphics::ScreenKept() { return Partial(S()); }
std::uint64_t Graphics::ScreenProbes() { return S().probes; }
void Graphics::SetCheckPartialFrames(bool check) { S().check = check; }
std::uint64_t Graphics::PartialFrameMismatches() { return S().mismatches; }

}  // namespace zeve
