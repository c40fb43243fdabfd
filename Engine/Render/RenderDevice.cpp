#include "Engine/Render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Log.h"

namespace zeve {
namespace {
std::uint32_t g_epoch = 1;

SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Modulate: return SDL_BLENDMODE_MOD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}
}  // namespace

struct RenderDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  SDL_Renderer* renderer = nullptr;
  bool videoInit = false;
  std::vector<SDL_Texture*> textures{nullptr};  // index = TextureId; slot 0 unused
  std::vector<TextureId> freeIds;
  std::vector<SDL_Vertex> scratch;
  RectI view;  // the area drawn into, in the current target
  TextureId target = 0;
  RenderStats stats;

  void Count(double pixels) {
    stats.pixels += pixels;
    if (target == 0) stats.screenPixels += pixels;
  }
  double TargetArea() const {
    int w = 0, h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer))
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    else if (renderer)
      SDL_GetRendererOutputSize(renderer, &w, &h);
    return static_cast<double>(w) * h;
  }

  void ResetView() {
    int w = 0, h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer))
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    else if (renderer)
      SDL_GetRendererOutputSize(renderer, &w, &h);
    view = {0, 0, w, h};
  }

  SDL_Texture* Get(TextureId id) const { return id < textures.size() ? textures[id] : nullptr; }
  TextureId Store(SDL_Texture* t) {
    if (!freeIds.empty()) {
      TextureId id = freeIds.back();
      freeIds.pop_back();
      textures[id] = t;
      return id;
    }
    textures.push_back(t);
    return static_cast<TextureId>(textures.size() - 1);
  }
};

RenderDevice::RenderDevice() : impl_(std::make_unique<Impl>()) {}
RenderDevice::~RenderDevice() { Close(); }

std::uint32_t RenderDevice::Epoch() { return g_epoch; }

bool RenderDevice::OpenWindow(const char* title, int width, int height, std::string* error) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  impl_->videoInit = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl_->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
  if (!impl_->window) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                              SDL_RENDERER_TARGETTEXTURE);
  if (!impl_->renderer) {
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  return Opened("cannot create a renderer: ", error);
}

bool RenderDevice::OpenOffscreen(int width, int height, std::string* error) {
  Close();
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface) {
    if (error) *error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  return Opened("cannot make a software renderer: ", error);
}

bool RenderDevice::Opened(const char* failure, std::string* error) {
  if (!impl_->renderer) {
    if (error) *error = failure + std::string(SDL_GetError());
    Close();
    return false;
  }
  impl_->ResetView();
  g_epoch++;
  return true;
}

void RenderDevice::Close() {
  if (!impl_) return;
  bool wasOpen = impl_->renderer != nullptr;
  for (SDL_Texture*& t : impl_->textures)
    if (t) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  impl_->textures.assign(1, nullptr);
  impl_->freeIds.clear();
  impl_->target = 0;
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  impl_->surface = nullptr;
  impl_->videoInit = false;
  if (wasOpen) g_epoch++;
}

bool RenderDevice::isOpen() const { return impl_->renderer != nullptr; }
bool RenderDevice::isWindow() const { return impl_->window != nullptr; }
void* RenderDevice::NativeWindow() const { return impl_->window; }

void RenderDevice::OutputSize(int& width, int& height) const {
  width = height = 0;
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
}

TextureId RenderDevice::CreateTexture(const Bitmap& bitmap) {
  if (!impl_->renderer || bitmap.empty()) return 0;
  SDL_Texture* t = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                     bitmap.height);
  if (!t) {
    Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(t, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return impl_->Store(t);
}

TextureId RenderDevice::CreateEmptyTexture(int width, int height) {
  if (!impl_->renderer || width <= 0 || height <= 0) return 0;
  SDL_Texture* t = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return impl_->Store(t);
}

bool RenderDevice::UploadRows(TextureId id, const Bitmap& rows, int y) {
  SDL_Texture* t = impl_->Get(id);
  if (!t || rows.empty()) return false;
  SDL_Rect r{0, y, rows.width, rows.height};
  return SDL_UpdateTexture(t, &r, rows.pixels.data(), rows.width * 4) == 0;
}

TextureId RenderDevice::CreateTarget(int width, int height) {
  if (!impl_->renderer || width <= 0 || height <= 0) return 0;
  SDL_Texture* t =
      SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    Log::Error(std::string("Cannot create a render target: ") + SDL_GetError());
    return 0;
  }
  // Targets are copied pixel for pixel, where nearest sampling gives the same colours as linear
  // for less work.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return impl_->Store(t);
}

void RenderDevice::DestroyTexture(TextureId id) {
  SDL_Texture* t = impl_->Get(id);
  if (!t) return;
  SDL_DestroyTexture(t);
  impl_->textures[id] = nullptr;
  impl_->freeIds.push_back(id);
}

bool RenderDevice::TextureSize(TextureId id, int& width, int& height) const {
  SDL_Texture* t = impl_->Get(id);
  if (!t) return false;
  return SDL_QueryTexture(t, nullptr, nullptr, &width, &height) == 0;
}

size_t RenderDevice::TextureCount() const { return impl_->textures.size() - 1 - impl_->freeIds.size(); }

void RenderDevice::SetTarget(TextureId target) {
  if (!impl_->renderer) return;
  SDL_SetRenderTarget(impl_->renderer, impl_->Get(target));
  impl_->target = impl_->Get(target) ? target : 0;
  impl_->stats.targets++;
  impl_->ResetView();
}

TextureId RenderDevice::CurrentTarget() const { return impl_->target; }

void RenderDevice::SetViewport(const RectI& rect) {
  if (!impl_->renderer) return;
  SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderSetViewport(impl_->renderer, &r);
  impl_->view = rect;
}

void RenderDevice::ResetViewport() {
  if (!impl_->renderer) return;
  SDL_RenderSetViewport(impl_->renderer, nullptr);
  impl_->ResetView();
}

void RenderDevice::SetClipRect(const RectI* rect) {
  if (!impl_->renderer) return;
  if (!rect) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  SDL_Rect r{rect->x, rect->y, std::max(0, rect->w), std::max(0, rect->h)};
  SDL_RenderSetClipRect(impl_->renderer, &r);
}

bool RenderDevice::UpdateTexture(TextureId id, const Bitmap& bitmap, const RectI& region) {
  SDL_Texture* t = impl_->Get(id);
  if (!t || bitmap.empty() || region.w <= 0 || region.h <= 0) return false;
  SDL_Rect r{region.x, region.y, region.w, region.h};
  const std::uint8_t* at = bitmap.pixels.data() + (static_cast<size_t>(region.y) * bitmap.width + region.x) * 4;
  return SDL_UpdateTexture(t, &r, at, bitmap.width * 4) == 0;
}

void RenderDevice::Clear(Color32 c) {
  if (!impl_->renderer) return;
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
  impl_->stats.clears++;
  impl_->Count(impl_->TargetArea());
}

void RenderDevice::FillRect(const RectI& rect, Color32 c, BlendMode blend) {
  if (!impl_->renderer) return;
  SDL_SetRenderDrawBlendMode(impl_->renderer, ToSdl(blend));
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(impl_->renderer, &r);
  impl_->stats.clears++;
  impl_->Count(static_cast<double>(std::max(0, rect.w)) * std::max(0, rect.h));
}

namespace {
// The part of one axis of a quad inside [0, limit]: the source pixels [s0, s1) that cover it and
// where they land. A quad reaching past the target makes the software renderer scale the whole
// picture into a temporary copy every frame, so unrotated quads are cut to what is seen.
bool ClipAxis(float pos, float size, int texSize, bool flipped, float limit, int& s0, int& s1, float& d0,
              float& d1) {
  float v0 = std::max(pos, 0.0f), v1 = std::min(pos + size, limit);
  if (v1 <= v0) return false;
  float u0 = (v0 - pos) / size * texSize, u1 = (v1 - pos) / size * texSize;
  if (flipped) {
    float a = texSize - u1, b = texSize - u0;
    u0 = a;
    u1 = b;
  }
  s0 = std::clamp(static_cast<int>(std::floor(u0)), 0, texSize);
  s1 = std::clamp(static_cast<int>(std::ceil(u1)), 0, texSize);
  if (s1 <= s0) return false;
  float a = static_cast<float>(flipped ? texSize - s1 : s0), b = static_cast<float>(flipped ? texSize - s0 : s1);
  // Whole source pixels reach a little past the edge; the sliver is squeezed in, unseen.
  d0 = std::max(pos + a / texSize * size, 0.0f);
  d1 = std::min(pos + b / texSize * size, limit);
  return d1 > d0;
}

// Source pixels [s0, s1) of a picture, landing on [d0, d1), cut to the part [start, start + len)
// a texture holds and moved into its pixels; the part keeps its place on the target.
bool CutToPart(int& s0, int& s1, float& d0, float& d1, bool flipped, int start, int len) {
  const int a = std::max(s0, start), b = std::min(s1, start + len);
  if (b <= a) return false;
  if (a != s0 || b != s1) {
    const float per = (d1 - d0) / static_cast<float>(s1 - s0);
    const float n0 = flipped ? d1 - static_cast<float>(b - s0) * per : d0 + static_cast<float>(a - s0) * per;
    const float n1 = flipped ? d1 - static_cast<float>(a - s0) * per : d0 + static_cast<float>(b - s0) * per;
    d0 = n0;
    d1 = n1;
    s0 = a;
    s1 = b;
  }
  s0 -= start;
  s1 -= start;
  return d1 > d0;
}
}  // namespace

void RenderDevice::Draw(const DrawQuad& q) {
  SDL_Texture* t = impl_->Get(q.texture);
  if (!t || !impl_->renderer || q.w <= 0 || q.h <= 0) return;
  SDL_SetTextureColorMod(t, q.tint.r, q.tint.g, q.tint.b);
  SDL_SetTextureAlphaMod(t, q.tint.a);
  SDL_SetTextureBlendMode(t, ToSdl(q.blend));
  int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  if (q.angle != 0) {
    SDL_FRect dst{q.x, q.y, q.w, q.h};
    SDL_FPoint centre{q.cx, q.cy};
    SDL_RenderCopyExF(impl_->renderer, t, nullptr, &dst, q.angle, &centre, static_cast<SDL_RendererFlip>(flip));
    impl_->stats.draws++;
    impl_->Count(static_cast<double>(q.w) * q.h);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  const bool part = q.partW > 0 && q.partH > 0;
  int sx0, sx1, sy0, sy1;
  float dx0, dx1, dy0, dy1;
  const RectI& v = impl_->view;
  if (!ClipAxis(q.x, q.w, part ? q.partW : tw, q.flipX, static_cast<float>(v.w), sx0, sx1, dx0, dx1) ||
      !ClipAxis(q.y, q.h, part ? q.partH : th, q.flipY, static_cast<float>(v.h), sy0, sy1, dy0, dy1))
    return;  // nothing of it is seen
  if (part && (!CutToPart(sx0, sx1, dx0, dx1, q.flipX, q.partX, tw) ||
               !CutToPart(sy0, sy1, dy0, dy1, q.flipY, q.partY, th)))
    return;
  SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
  SDL_FRect dst{dx0, dy0, dx1 - dx0, dy1 - dy0};
  if (flip == 0)
    SDL_RenderCopyF(impl_->renderer, t, &src, &dst);
  else
    SDL_RenderCopyExF(impl_->renderer, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  impl_->stats.draws++;
  impl_->Count(static_cast<double>(dst.w) * dst.h);
}

void RenderDevice::DrawTriangles(TextureId texture, const DrawVertex* v, int n, const int* idx, int ni,
                                 BlendMode blend) {
  if (!impl_->renderer || n <= 0) return;
  auto& s = impl_->scratch;
  if (s.size() < static_cast<size_t>(n)) s.resize(static_cast<size_t>(n));  // grows once, then reused
  for (int i = 0; i < n; ++i)
    s[i] = SDL_Vertex{{v[i].x, v[i].y}, {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a}, {v[i].u, v[i].v}};
  SDL_Texture* t = impl_->Get(texture);
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(impl_->renderer, ToSdl(blend));
  }
  SDL_RenderGeometry(impl_->renderer, t, s.data(), n, idx, ni);
  float x0 = s[0].position.x, x1 = x0, y0 = s[0].position.y, y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, s[i].position.x);
    x1 = std::max(x1, s[i].position.x);
    y0 = std::min(y0, s[i].position.y);
    y1 = std::max(y1, s[i].position.y);
  }
  x0 = std::max(x0, 0.0f);
  y0 = std::max(y0, 0.0f);
  x1 = std::min(x1, static_cast<float>(impl_->view.w));
  y1 = std::min(y1, static_cast<float>(impl_->view.h));
  impl_->stats.draws++;
  if (x1 > x0 && y1 > y0) impl_->Count(static_cast<double>(x1 - x0) * (y1 - y0));
}

const RenderStats& RenderDevice::Stats() const { return impl_->stats; }
void RenderDevice::ResetStats() { impl_->stats = {}; }

void RenderDevice::Present() {
  impl_->stats.presents++;
  if (impl_->renderer && impl_->window) SDL_RenderPresent(impl_->renderer);
  if (impl_->renderer && impl_->surface) SDL_RenderFlush(impl_->renderer);
}

bool RenderDevice::ReadPixels(Bitmap& out) {
  if (!impl_->renderer) return false;
  SDL_RenderFlush(impl_->renderer);
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Texture* target = SDL_GetRenderTarget(impl_->renderer);
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0) return false;
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * h * 4);
  ResetViewport();
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
    Log::Error(std::string("Cannot read the rendered picture: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace zeve
