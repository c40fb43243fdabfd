#include "Engine/Render/Graphics.h"

#include <SDL.h>

#include <string>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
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
struct State {
  GraphicsMode mode = GraphicsMode::None;
  int width = 1280, height = 720;
  RenderDevice device;
  std::uint64_t frames = 0;
  bool presented = false;
  bool announcedComplete = false;
};

State& S() { return EngineState::Of<State>(); }  // outlives static teardown of objects that hold textures

void Draw() {
  State& s = S();
  int w = 0, h = 0;
  s.device.OutputSize(w, h);
  FrameRenderer::Draw(s.device, w, h);
}
}  // namespace

bool Graphics::Init(GraphicsMode mode, int width, int height) {
  detail::RegisterRenderComponents();
  State& s = S();
  if (s.device.isOpen()) Shutdown();
  s.width = width > 0 ? width : 1280;
  s.height = height > 0 ? height : 720;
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
  FrameRenderer::ReleaseDeviceResources(s.device);
  SpriteTextures::Clear();
  s.device.Close();
  s.mode = GraphicsMode::None;
  FontRaster::CloseAll();
}

bool Graphics::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  State& s = S();
  if (s.mode != GraphicsMode::Windowed) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED))
      FrameChanges::Invalidate();  // what was shown may be gone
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
  if (FrameChanges::TakeFrame(w, h)) {
    FrameRenderer::Draw(s.device, w, h);
    s.device.Present();
    s.presented = true;
    s.frames++;
    if (!s.announcedComplete && s.mode == GraphicsMode::Windowed && SpriteTextures::Pending() == 0 &&
        SceneManager::PendingOperations() == 0 && FrameRenderer::LastDrawCount() > 0) {
      s.announcedComplete = true;
      Log::Info("Graphics: first complete frame presented");
    }
  }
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

}  // namespace zeve
