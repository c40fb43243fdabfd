/*
 * Draws quads, triangles, fills and clears through SDL's renderer, into a window or an offscreen
 * surface, and can redraw just the parts of the screen that changed. Draw calls become Kept
 * records passed to Impl::Submit. Between BeginScreenFrame and EndScreenFrame, screen draws are
 * stored with bounds and hashes; EndScreenFrame compares them with the previous frame's and
 * replays them inside the changed rectangles, or whole. Draws into a target texture are issued at
 * once and alter its content hash, so screen draws reading it count as changed. Changing a texture
 * the kept frame has read first forces that frame out.
 */
#include "Engine/Render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/ScreenDiff.h"

namespace zeve {
namespace {
// Only counts up, also across a reset: textures made for a closed device never pass for live ones.
struct DeviceEpoch {
  // Opened and Close each add one, so an epoch noted while a device is open stops matching as soon
  // as that device closes.
  std::uint32_t value = 1;
};
std::uint32_t& EpochCounter() { return EngineState::Of<DeviceEpoch>().value; }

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

// Partial frames: at most this many rectangles, and a whole frame past this share of the screen.
// Rain and snow change many small places all over the screen: drawn apart they cost a few draws
// each, joined they would make the frame whole.
constexpr size_t kMaxDirtyRects = 256;
constexpr double kMaxDirtyShare = 0.55;

// One draw into the screen, resolved to SDL's terms and kept until the frame ends.
struct Kept {
  // Copy is a quad neither flipped nor rotated, CopyEx one that is either; Geometry takes its
  // vertices and indices from outside the record.
  enum Kind : std::uint8_t { Copy, CopyEx, Geometry, Fill, Clear } kind = Copy;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  bool wholeSource = false;  // CopyEx of the whole texture (rotated)
  bool clipped = false;
  TextureId texture = 0;
  Color32 color{0, 0, 0, 0};
  SDL_Rect src{};
  SDL_FRect dst{};
  float angle = 0;
  // The turning point, measured from the top left corner of dst.
  SDL_FPoint centre{};
  int flip = 0;
  SDL_Rect rect{};  // a fill, in the view
  // Offsets into keptVertices and keptIndices rather than pointers, because those vectors may move
  // while the frame grows.
  int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  RectI view, clip;  // viewport (target pixels) and clip (view pixels)
  RectI bounds;      // target pixels it may touch
};

// Rectangles that do not meet give a size of 0, not a negative one: x spans 0..4 and 6..10 give x0
// = 6, x1 = 4 and so w = 0.
RectI Intersect(const RectI& a, const RectI& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
bool Empty(const RectI& r) { return r.w <= 0 || r.h <= 0; }
}  // namespace

// Owns the SDL objects and the kept frame. textures, content and readIn are indexed by the same
// TextureId, so they must grow and shrink together.
struct RenderDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  SDL_Renderer* renderer = nullptr;
  bool videoInit = false;
  std::vector<SDL_Texture*> textures{nullptr};  // index = TextureId; slot 0 unused
  // Ids of destroyed textures, handed out again by Store; an id alone therefore does not identify
  // a texture over time.
  std::vector<TextureId> freeIds;
  std::vector<SDL_Vertex> scratch;
  RectI view;  // the area drawn into, in the current target
  TextureId target = 0;
  RectI drawn;  // what draws into the target touched since it was chosen or cleared
  bool clipped = false;
  RectI clip;  // the caller's clip, in the view
  RenderStats stats;
  bool exactClip = false;
  bool flips = false;  // offscreen stand-in for a page-flipping screen
  std::vector<std::uint8_t> otherPicture;

  // What each texture holds, as a hash that changes with its pixels, and the kept frame that last
  // read it.
  std::vector<std::uint64_t> content{0};
  // Holds a frame number; 0 means not read, and never equals frame while a frame is kept, since
  // frame starts at 1 and counts up.
  std::vector<std::uint32_t> readIn{0};
  std::uint64_t serial = 0;

  // The kept frame.
  bool keeping = false;
  std::uint32_t frame = 1;
  std::vector<Kept> kept;
  std::vector<SDL_Vertex> keptVertices;
  std::vector<int> keptIndices;
  // Bounds and hash of what is drawn, in draw order, for this frame and the one before it.
  std::vector<ScreenPiece> pieces, lastPieces;
  // True while lastPieces describes the picture on the screen; without it nothing can be compared
  // and the next frame is drawn whole.
  bool lastValid = false;
  int lastW = 0, lastH = 0;
  bool based = false;  // the first kept draw covers the whole screen opaquely
  ScreenDiff diff;

  // Hashes a serial number, not the pixels, so uploading identical pixels again still counts as a
  // change.
  std::uint64_t Fresh() {
    DrawHash m;
    m.AddWord(++serial);
    return m.value();
  }

  void Count(double pixels) {
    stats.pixels += pixels;
    if (target == 0) stats.screenPixels += pixels;
  }
  // Measures the whole target rather than the view, because a clear ignores the viewport.
  double TargetArea() const {
    int w = 0, h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer))
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    else if (renderer)
      SDL_GetRendererOutputSize(renderer, &w, &h);
    return static_cast<double>(w) * h;
  }

  // Changes only the record of the view; SetTarget and ResetViewport reset SDL's own viewport
  // themselves.
  void ResetView() {
    int w = 0, h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer))
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    else if (renderer)
      SDL_GetRendererOutputSize(renderer, &w, &h);
    view = {0, 0, w, h};
  }

  // Gives null for slot 0, for a destroyed texture and for an id past the end, so callers need a
  // single test.
  SDL_Texture* Get(TextureId id) const { return id < textures.size() ? textures[id] : nullptr; }
  TextureId Store(SDL_Texture* t) {
    if (!freeIds.empty()) {
      TextureId id = freeIds.back();
      freeIds.pop_back();
      textures[id] = t;
      // A new content hash keeps a reused id from passing for the texture that had it before.
      content[id] = Fresh();
      readIn[id] = 0;
      return id;
    }
    textures.push_back(t);
    content.push_back(Fresh());
    readIn.push_back(0);
    return static_cast<TextureId>(textures.size() - 1);
  }

  // A kept draw reads this texture, which is about to change: the frame is drawn whole now.
  void BeforeChange(TextureId id) {
    // Kept draws hold ids, not pixels; replayed after the change, they would show the new pixels
    // or find no texture at all.
    if (keeping && id < readIn.size() && readIn[id] == frame) DrawKeptNow();
  }
  // The current target's pixels changed by a draw with this hash.
  void Changed(std::uint64_t drawHash) {
    // Chains the draw onto the old hash, so the same draws in the same order after the same clear
    // give the same content. A target redrawn identically in each frame thus causes no redraw of
    // the screen.
    if (target == 0) return;
    DrawHash m;
    m.AddWord(content[target]);
    m.AddWord(drawHash);
    content[target] = m.value();
  }

  void Submit(Kept& k, const SDL_Vertex* vertices, int n, const int* indices, int ni);
  void Keep(Kept& k, const SDL_Vertex* vertices, int n, const int* indices, int ni);
  std::uint64_t StateHash(const Kept& k) const;
  RectI Bounds(const Kept& k, float x0, float y0, float x1, float y1) const;
  // What a draw other than triangles may touch; the whole target for a clear.
  RectI Extent(const Kept& k, int targetW, int targetH) const;
  // With `replay` the viewport and clip are set from the record; without it SDL already has them.
  // `within`, in target pixels, limits the draw to one rectangle.
  void Emit(const Kept& k, const SDL_Vertex* vertices, const int* indices, bool replay, const RectI* within);
  // Null redraws the whole frame.
  void Replay(const std::vector<RectI>* rects);
  void DrawKeptNow();
};


// Covers what decides a draw's pixels except the vertices, which Submit and Keep add for Geometry.
// Two draws with equal hashes are taken to look the same, so a new field in Kept that affects the
// picture must be added here.
std::uint64_t RenderDevice::Impl::StateHash(const Kept& k) const {
  DrawHash m;
  // Packs the small fields without overlap: kind in bits 0 to 7, blend in 8 to 39, clipped at 40,
  // wholeSource at 41 and flip at 42 and 43.
  m.AddWord(k.kind | (std::uint64_t{static_cast<std::uint32_t>(k.blend)} << 8) | (std::uint64_t{k.clipped} << 40) |
         (std::uint64_t{k.wholeSource} << 41) | (std::uint64_t(k.flip & 3) << 42));
  if (k.texture) {
    m.AddWord(k.texture);
    // The content hash makes a draw differ when its texture was repainted, though its id and place
    // are the same.
    m.AddWord(content[k.texture]);
  }
  m.Add(k.color);
  m.Add(k.view);
  // Without clipping, k.clip still holds the caller's last clip; hashing it would report changes
  // that cannot be seen.
  if (k.clipped) m.Add(k.clip);
  switch (k.kind) {
    case Kept::Copy: m.Add(k.src); m.Add(k.dst); break;
    case Kept::CopyEx:
      m.Add(k.src);
      m.Add(k.dst);
      m.Add(k.angle);
      m.Add(k.centre);
      break;
    case Kept::Fill: m.Add(k.rect); break;
    case Kept::Geometry:
    case Kept::Clear: break;
  }
  return m.value();
}

// The target pixels a draw covering [x0, x1) x [y0, y1) of the view may touch: a pixel more on
// every side for rounding, inside the view and the clip.
RectI RenderDevice::Impl::Bounds(const Kept& k, float x0, float y0, float x1, float y1) const {
  // A span from 10.4 to 20.2 becomes 9 to 22; in a view that starts at x = 100 it ends up as 109
  // to 122.
  const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  RectI r = Intersect({ix0, iy0, ix1 - ix0, iy1 - iy0}, {0, 0, k.view.w, k.view.h});
  if (k.clipped) r = Intersect(r, k.clip);
  // The view and clip tests above work in view pixels; from here on the result is in target
  // pixels.
  r.x += k.view.x;
  r.y += k.view.y;
  return r;
}

RectI RenderDevice::Impl::Extent(const Kept& k, int w, int h) const {
  switch (k.kind) {
    // SDL's clear ignores viewport and clip, so its extent does too.
    case Kept::Clear: return {0, 0, w, h};
    case Kept::Fill:
      return Bounds(k, static_cast<float>(k.rect.x), static_cast<float>(k.rect.y),
                    static_cast<float>(k.rect.x + k.rect.w), static_cast<float>(k.rect.y + k.rect.h));
    case Kept::CopyEx:
      if (k.angle != 0) {
        // The rotated rectangle's corners about its centre.
        const float a = -k.angle * 3.14159265358979f / 180.0f, c = std::cos(a), sn = std::sin(a);
        const float ox = k.dst.x + k.centre.x, oy = k.dst.y + k.centre.y;
        float x0 = ox, x1 = ox, y0 = oy, y1 = oy;
        for (int i = 0; i < 4; ++i) {
          // Bit 0 of i picks the right edge and bit 1 the bottom edge, which walks through all
          // four corners relative to the centre.
          const float px = (i & 1 ? k.dst.w : 0) - k.centre.x, py = (i & 2 ? k.dst.h : 0) - k.centre.y;
          // Positive angles turn clockwise on screen: at 90 degrees a corner 10 to the right of
          // the centre lands 10 below it.
          const float rx = ox + px * c + py * sn, ry = oy - px * sn + py * c;
          x0 = std::min(x0, rx);
          x1 = std::max(x1, rx);
          y0 = std::min(y0, ry);
          y1 = std::max(y1, ry);
        }
        // One pixel beyond the margin Bounds adds, for rounding in the sine and cosine.
        return Bounds(k, x0 - 1, y0 - 1, x1 + 1, y1 + 1);
      }
      // Flipped without rotation, the quad covers exactly dst, as a plain copy does.
      [[fallthrough]];
    case Kept::Copy: return Bounds(k, k.dst.x, k.dst.y, k.dst.x + k.dst.w, k.dst.y + k.dst.h);
    case Kept::Geometry: break;
  }
  // Triangles get no extent here; Submit and Keep work theirs out from the vertices.
  return {};
}

namespace {
// An empty side is skipped, so a fresh {0, 0, 0, 0} does not stretch the result to the corner.
RectI Union(const RectI& a, const RectI& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
}  // namespace

// The single way from the draw calls to SDL. Stamps the record with the current view and clip,
// then keeps it or issues it; v and idx need to live only for the call, since Keep copies them.
void RenderDevice::Impl::Submit(Kept& k, const SDL_Vertex* v, int n, const int* idx, int ni) {
  k.view = view;
  k.clipped = clipped;
  k.clip = clip;
  // Draws into a texture are not kept: kept screen draws may read that texture, so it has to be
  // finished before they are replayed.
  if (keeping && target == 0) {
    Keep(k, v, n, idx, ni);
    return;
  }
  Emit(k, v, idx, false, nullptr);
  if (target != 0) {
    int tw = 0, th = 0;
    SDL_QueryTexture(Get(target), nullptr, nullptr, &tw, &th);
    if (k.kind == Kept::Clear) {
      // DrawnBounds reports what was touched since the clear, so the bounds start over.
      drawn = {};
    } else if (k.kind == Kept::Geometry) {
      bool any = false;
      float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      for (int i = 0; i < ni; ++i) {
        // Only vertices named by an index widen the bounds; an index outside the array must not be
        // read.
        if (idx[i] < 0 || idx[i] >= n) continue;
        const SDL_FPoint p = v[idx[i]].position;
        x0 = any ? std::min(x0, p.x) : p.x;
        y0 = any ? std::min(y0, p.y) : p.y;
        x1 = any ? std::max(x1, p.x) : p.x;
        y1 = any ? std::max(y1, p.y) : p.y;
        any = true;
      }
      if (any) drawn = Union(drawn, Bounds(k, x0, y0, x1, y1));
    } else {
      drawn = Union(drawn, Extent(k, tw, th));
    }
    DrawHash m;
    m.AddWord(StateHash(k));
    if (k.kind == Kept::Geometry) {
      // StateHash leaves vertices out, so they are added here; without them, moved triangles would
      // leave the target's content hash as it was.
      m.AddBytes(v, sizeof(SDL_Vertex) * static_cast<size_t>(n));
      m.AddBytes(idx, sizeof(int) * static_cast<size_t>(ni));
    }
    Changed(m.value());
  }
}

// Stores a screen draw for the end of the frame and adds what the comparison needs: one piece per
// visible triangle, or one for any other draw. A draw that touches no pixel of the view and clip
// is dropped.
void RenderDevice::Impl::Keep(Kept& k, const SDL_Vertex* v, int n, const int* idx, int ni) {
  if (k.kind == Kept::Geometry) {
    // Taken before the vertices are appended below, so it points at the first one of this draw.
    k.firstVertex = static_cast<int>(keptVertices.size());
    k.firstIndex = static_cast<int>(keptIndices.size());
    k.vertexCount = n;
    k.indexCount = ni;
    const std::uint64_t state = StateHash(k);
    const size_t firstPiece = pieces.size();
    RectI all{0, 0, 0, 0};
    // Each triangle is a piece of its own: one word of a label changed is not the whole label.
    for (int i = 0; i + 2 < ni; i += 3) {
      if (std::min({idx[i], idx[i + 1], idx[i + 2]}) < 0 || std::max({idx[i], idx[i + 1], idx[i + 2]}) >= n) continue;
      const SDL_Vertex* t[3] = {&v[idx[i]], &v[idx[i + 1]], &v[idx[i + 2]]};
      float x0 = t[0]->position.x, x1 = x0, y0 = t[0]->position.y, y1 = y0;
      DrawHash m;
      m.AddWord(state);
      for (const SDL_Vertex* p : t) {
        x0 = std::min(x0, p->position.x);
        x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y);
        y1 = std::max(y1, p->position.y);
        // The vertices' values are hashed, not their indices, so the same triangles numbered
        // differently still compare as equal.
        m.AddBytes(p, sizeof(SDL_Vertex));
      }
      const RectI b = Bounds(k, x0, y0, x1, y1);
      // A triangle outside the view or clip adds no piece, so its movement out there causes no
      // redraw.
      if (Empty(b)) continue;
      pieces.push_back({b, m.value()});
      all = Empty(all) ? b : RectI{std::min(all.x, b.x), std::min(all.y, b.y),
                                   std::max(all.x + all.w, b.x + b.w) - std::min(all.x, b.x),
                                   std::max(all.y + all.h, b.y + b.h) - std::min(all.y, b.y)};
    }
    if (pieces.size() == firstPiece) return;  // nothing of it is seen
    k.bounds = all;
    keptVertices.insert(keptVertices.end(), v, v + n);
    keptIndices.insert(keptIndices.end(), idx, idx + ni);
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    k.bounds = Extent(k, w, h);
    if (Empty(k.bounds)) return;
    pieces.push_back({k.bounds, StateHash(k)});
    // Only the first visible draw can be the base. When that is triangles, based keeps the false
    // set by BeginScreenFrame and the frame is drawn whole.
    if (kept.empty()) {
      // A frame drawn in part must begin with something that sets every pixel of the screen.
      const bool fullView = k.view.x == 0 && k.view.y == 0 && k.view.w == w && k.view.h == h && !k.clipped;
      // A blended fill or picture would mix with last frame's pixels inside a redrawn rectangle;
      // only a clear or an unblended full cover wipes them out.
      based = k.kind == Kept::Clear ||
              (k.blend == SDL_BLENDMODE_NONE && fullView &&
               ((k.kind == Kept::Fill && k.rect.x <= 0 && k.rect.y <= 0 && k.rect.x + k.rect.w >= w &&
                 k.rect.y + k.rect.h >= h) ||
                (k.kind == Kept::Copy && k.dst.x <= 0 && k.dst.y <= 0 && k.dst.x + k.dst.w >= w &&
                 k.dst.y + k.dst.h >= h)));
    }
  }
  // Marks the texture for BeforeChange, which draws the frame before that texture is altered or
  // destroyed.
  if (k.texture) readIn[k.texture] = frame;
  kept.push_back(k);
}

// Turns one record into SDL calls. Texture tint, alpha and blend mode, like the renderer's draw
// colour, persist in SDL between calls, so they are set again for each draw that uses them.
void RenderDevice::Impl::Emit(const Kept& k, const SDL_Vertex* v, const int* idx, bool replay, const RectI* within) {
  if (replay) {
    const SDL_Rect vp{k.view.x, k.view.y, k.view.w, k.view.h};
    if (within && k.kind == Kept::Clear) {
      // A clear ignores the clip: the rectangle is filled instead.
      SDL_RenderSetViewport(renderer, nullptr);
      const SDL_Rect r{within->x, within->y, within->w, within->h};
      SDL_RenderSetClipRect(renderer, &r);
      // The colour must replace what is there, alpha included, just as a clear does.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, k.color.r, k.color.g, k.color.b, k.color.a);
      SDL_RenderFillRect(renderer, &r);
      return;
    }
    // The viewport goes first, because the clip set below is relative to it.
    SDL_RenderSetViewport(renderer, &vp);
    if (within) {
      // From target pixels to view pixels: a rectangle at x = 150 in a view that starts at 100 is
      // clipped at 50.
      RectI c{within->x - k.view.x, within->y - k.view.y, within->w, within->h};
      if (k.clipped) c = Intersect(c, k.clip);
      // The bounds carry a margin, so a draw can be selected for a rectangle and still have
      // nothing inside it.
      if (Empty(c)) return;
      const SDL_Rect r{c.x, c.y, c.w, c.h};
      SDL_RenderSetClipRect(renderer, &r);
    } else if (k.clipped) {
      const SDL_Rect r{k.clip.x, k.clip.y, k.clip.w, k.clip.h};
      SDL_RenderSetClipRect(renderer, &r);
    } else {
      // Removes the clip an earlier draw of the replay may have left.
      SDL_RenderSetClipRect(renderer, nullptr);
    }
  }
  SDL_Texture* t = Get(k.texture);
  switch (k.kind) {
    case Kept::Copy:
    case Kept::CopyEx:
      // A copy without a texture has nothing to show; triangles without one are still drawn below
      // from their vertex colours.
      if (!t) return;
      SDL_SetTextureColorMod(t, k.color.r, k.color.g, k.color.b);
      SDL_SetTextureAlphaMod(t, k.color.a);
      SDL_SetTextureBlendMode(t, k.blend);
      if (k.kind == Kept::Copy)
        SDL_RenderCopyF(renderer, t, &k.src, &k.dst);
      else
        SDL_RenderCopyExF(renderer, t, k.wholeSource ? nullptr : &k.src, &k.dst, k.angle, &k.centre,
                          static_cast<SDL_RendererFlip>(k.flip));
      break;
    case Kept::Geometry:
      if (t) {
        // Vertex colours carry the tint of triangles; white undoes the tint an earlier copy left
        // on this texture.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, k.blend);
      } else {
        // Without a texture, SDL takes the blend mode of triangles from the renderer.
        SDL_SetRenderDrawBlendMode(renderer, k.blend);
      }
      SDL_RenderGeometry(renderer, t, v, k.vertexCount, idx, k.indexCount);
      break;
    case Kept::Fill:
      SDL_SetRenderDrawBlendMode(renderer, k.blend);
      SDL_SetRenderDrawColor(renderer, k.color.r, k.color.g, k.color.b, k.color.a);
      SDL_RenderFillRect(renderer, &k.rect);
      break;
    case Kept::Clear:
      SDL_SetRenderDrawColor(renderer, k.color.r, k.color.g, k.color.b, k.color.a);
      SDL_RenderClear(renderer);
      break;
  }
}

void RenderDevice::Impl::Replay(const std::vector<RectI>* rects) {
  // The caller may be drawing into a texture when the frame is forced out, but kept draws belong
  // to the screen.
  SDL_SetRenderTarget(renderer, nullptr);
  auto emit = [this](const Kept& k, const RectI* within) {
    const SDL_Vertex* v = k.kind == Kept::Geometry ? keptVertices.data() + k.firstVertex : nullptr;
    const int* idx = k.kind == Kept::Geometry ? keptIndices.data() + k.firstIndex : nullptr;
    Emit(k, v, idx, true, within);
  };
  if (!rects) {
    for (const Kept& k : kept) emit(k, nullptr);
  } else {
    // Each rectangle is built up from the first draw to the last, so overlapping and blended draws
    // stack as they do in a whole frame.
    for (const RectI& r : *rects)
      for (const Kept& k : kept)
        if (!Empty(Intersect(k.bounds, r))) emit(k, &r);
  }
  // Back to what the caller last chose.
  SDL_SetRenderTarget(renderer, Get(target));
  // The draws above moved SDL's viewport and clip; draws issued directly rely on the caller's
  // being in place.
  const SDL_Rect vp{view.x, view.y, view.w, view.h};
  SDL_RenderSetViewport(renderer, &vp);
  const SDL_Rect c{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetClipRect(renderer, clipped ? &c : nullptr);
}

// Draws what is kept so far and ends keeping. Later screen draws of the same frame go straight to
// SDL on top of it, so the order of drawing holds.
void RenderDevice::Impl::DrawKeptNow() {
  if (!keeping) return;
  keeping = false;
  Replay(nullptr);
  lastValid = false;  // what it kept so far is not a whole frame to compare with
  stats.wholeFrames++;
}

RenderDevice::RenderDevice() : impl_(std::make_unique<Impl>()) {}
RenderDevice::~RenderDevice() { Close(); }

std::uint32_t RenderDevice::Epoch() { return EpochCounter(); }

bool RenderDevice::OpenWindow(const char* title, int width, int height, std::string* error) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  // Recorded at once, so that Close shuts the subsystem down again if the window or renderer
  // fails.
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
    // A missing accelerated renderer is no failure: the software one takes its place, and only if
    // that fails too does Opened report an error.
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  return Opened("cannot create a renderer: ", error);
}

// The software renderer draws straight into the surface's memory, so neither a window nor the
// video subsystem is needed.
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

// The shared end of both ways to open: reports a missing renderer, or records the view and starts
// a new epoch.
bool RenderDevice::Opened(const char* failure, std::string* error) {
  if (!impl_->renderer) {
    // The message is read before Close, whose SDL calls could replace it.
    if (error) *error = failure + std::string(SDL_GetError());
    Close();
    return false;
  }
  impl_->ResetView();
  SDL_RendererInfo info;
  // Any renderer not named "software" counts as clipping exactly; if SDL gives no information, the
  // answer is false.
  impl_->exactClip = SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name &&
                     std::strcmp(info.name, "software") != 0;
  EpochCounter()++;
  return true;
}

// Releases everything in dependency order: textures before their renderer, the renderer before the
// window or surface it draws on. Calling it again does nothing more, since the pointers are
// cleared.
void RenderDevice::Close() {
  if (!impl_) return;
  bool wasOpen = impl_->renderer != nullptr;
  for (SDL_Texture*& t : impl_->textures)
    if (t) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  impl_->textures.assign(1, nullptr);
  impl_->content.assign(1, 0);
  impl_->readIn.assign(1, 0);
  impl_->freeIds.clear();
  impl_->target = 0;
  impl_->clipped = false;
  // Draws still kept are dropped undrawn.
  impl_->keeping = false;
  impl_->lastValid = false;
  impl_->flips = false;
  impl_->otherPicture.clear();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  impl_->surface = nullptr;
  impl_->videoInit = false;
  // The epoch moves only if a renderer existed, so closing an unopened device leaves it alone.
  if (wasOpen) EpochCounter()++;
}

bool RenderDevice::isOpen() const { return impl_->renderer != nullptr; }
bool RenderDevice::isWindow() const { return impl_->window != nullptr; }
void* RenderDevice::NativeWindow() const { return impl_->window; }

void RenderDevice::OutputSize(int& width, int& height) const {
  width = height = 0;
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
}

// Returns 0 on failure or for an empty bitmap; 0 is no texture, and Draw ignores it.
TextureId RenderDevice::CreateTexture(const Bitmap& bitmap) {
  if (!impl_->renderer || bitmap.empty()) return 0;
  SDL_Texture* t = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                     bitmap.height);
  if (!t) {
    Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  // Rows are packed with four bytes per pixel, so a picture 10 wide has a pitch of 40.
  SDL_UpdateTexture(t, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return impl_->Store(t);
}

// Gives a texture without uploading pixels; UploadRows and UpdateTexture write into it.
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

// Writes rows.height rows starting at row y, from the left edge.
bool RenderDevice::UploadRows(TextureId id, const Bitmap& rows, int y) {
  SDL_Texture* t = impl_->Get(id);
  if (!t || rows.empty()) return false;
  // Kept draws must still see the old pixels, so the frame goes out before the upload.
  impl_->BeforeChange(id);
  impl_->content[id] = impl_->Fresh();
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
  // Must come before the slot is emptied, or the kept draws reading this texture would be skipped
  // in the replay.
  impl_->BeforeChange(id);
  SDL_DestroyTexture(t);
  impl_->textures[id] = nullptr;
  impl_->freeIds.push_back(id);
}

bool RenderDevice::TextureSize(TextureId id, int& width, int& height) const {
  SDL_Texture* t = impl_->Get(id);
  if (!t) return false;
  return SDL_QueryTexture(t, nullptr, nullptr, &width, &height) == 0;
}

// With 5 slots, one of them freed, 5 - 1 - 1 = 3 textures are alive; slot 0 never counts.
size_t RenderDevice::TextureCount() const { return impl_->textures.size() - 1 - impl_->freeIds.size(); }

// Directs the following draws into a texture, or to the screen for 0 or an id without a texture.
// View, clip and drawn bounds start afresh, so the caller sets its viewport and clip after this
// call.
void RenderDevice::SetTarget(TextureId target) {
  if (!impl_->renderer) return;
  // Choosing a target counts as changing it, because the draws that follow go into it at once.
  if (impl_->Get(target)) impl_->BeforeChange(target);
  SDL_SetRenderTarget(impl_->renderer, impl_->Get(target));
  impl_->target = impl_->Get(target) ? target : 0;
  impl_->drawn = {};
  impl_->stats.targets++;
  impl_->ResetView();
  // SDL brings back the screen's own viewport and clip; the caller starts from none.
  SDL_RenderSetViewport(impl_->renderer, nullptr);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  impl_->clipped = false;
}

TextureId RenderDevice::CurrentTarget() const { return impl_->target; }

RectI RenderDevice::DrawnBounds() const { return impl_->target != 0 ? impl_->drawn : RectI{}; }

// Sets both SDL's viewport, which direct draws use, and the record, which kept draws copy.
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
  // This flag decides whether the clip applies; when it is lifted, the old rectangle stays in clip
  // unused.
  impl_->clipped = rect != nullptr;
  if (!rect) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  SDL_Rect r{rect->x, rect->y, std::max(0, rect->w), std::max(0, rect->h)};
  impl_->clip = {r.x, r.y, r.w, r.h};
  SDL_RenderSetClipRect(impl_->renderer, &r);
}

// The region has the same place in the bitmap as in the texture, so the bitmap is the full picture
// and not just the changed part.
bool RenderDevice::UpdateTexture(TextureId id, const Bitmap& bitmap, const RectI& region) {
  SDL_Texture* t = impl_->Get(id);
  if (!t || bitmap.empty() || region.w <= 0 || region.h <= 0) return false;
  impl_->BeforeChange(id);
  impl_->content[id] = impl_->Fresh();
  SDL_Rect r{region.x, region.y, region.w, region.h};
  // For a bitmap 8 wide and a region at x = 2, y = 3 the first byte is (3 * 8 + 2) * 4 = 104; the
  // full-width pitch below then steps from row to row.
  const std::uint8_t* at = bitmap.pixels.data() + (static_cast<size_t>(region.y) * bitmap.width + region.x) * 4;
  return SDL_UpdateTexture(t, &r, at, bitmap.width * 4) == 0;
}

void RenderDevice::Clear(Color32 c) {
  if (!impl_->renderer) return;
  Kept k;
  k.kind = Kept::Clear;
  k.color = c;
  const TextureId into = impl_->target;
  impl_->Submit(k, nullptr, 0, nullptr, 0);
  if (into != 0) {
    // A cleared target holds the same pixels whatever it held before.
    int w = 0, h = 0;
    SDL_QueryTexture(impl_->Get(into), nullptr, nullptr, &w, &h);
    DrawHash m;
    m.Add(c);
    m.AddWord((std::uint64_t(static_cast<std::uint32_t>(w)) << 32) | static_cast<std::uint32_t>(h));
    // Replaces the chained hash Submit has just stored. Colour and size describe a cleared target
    // fully, so repeating the same picture after a clear leads to the same hash.
    impl_->content[into] = m.value();
  }
  impl_->stats.clears++;
  impl_->Count(impl_->TargetArea());
}

void RenderDevice::FillRect(const RectI& rect, Color32 c, BlendMode blend) {
  if (!impl_->renderer) return;
  Kept k;
  k.kind = Kept::Fill;
  k.blend = ToSdl(blend);
  k.color = c;
  k.rect = {rect.x, rect.y, rect.w, rect.h};
  impl_->Submit(k, nullptr, 0, nullptr, 0);
  // Fills are counted together with clears, by their full area even where view or clip cuts them.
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
  // A quad at -10, 100 long, of a 50 pixel picture with limit 60 shows 0 to 60, which is source
  // pixels 5 to 35.
  float u0 = (v0 - pos) / size * texSize, u1 = (v1 - pos) / size * texSize;
  // Flipped, the same stretch shows the mirrored pixels: 50 - 35 = 15 up to 50 - 5 = 45.
  if (flipped) {
    float a = texSize - u1, b = texSize - u0;
    u0 = a;
    u1 = b;
  }
  // Rounded outwards, so a source pixel seen only in part is still included.
  s0 = std::clamp(static_cast<int>(std::floor(u0)), 0, texSize);
  s1 = std::clamp(static_cast<int>(std::ceil(u1)), 0, texSize);
  if (s1 <= s0) return false;
  // Mirrors the range back, so that the positions below can be counted from the quad's start in
  // either case.
  float a = static_cast<float>(flipped ? texSize - s1 : s0), b = static_cast<float>(flipped ? texSize - s0 : s1);
  // Whole source pixels reach a little past the edge; the sliver is squeezed in, unseen.
  d0 = std::max(pos + a / texSize * size, 0.0f);
  d1 = std::min(pos + b / texSize * size, limit);
  return d1 > d0;
}

// Source pixels [s0, s1) of a picture, landing on [d0, d1), cut to the part [start, start + len)
// a texture holds and moved into its pixels; the part keeps its place on the target.
bool CutToPart(int& s0, int& s1, float& d0, float& d1, bool flipped, int start, int len) {
  // Pixels 0 to 100 landing on 0 to 200, with a part of 25 from 50, leave 50 to 75 landing on 100
  // to 150. Flipped, the same pixels land on 50 to 100.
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
  // From pixels of the full picture to pixels of the texture holding the part: 50 to 75 becomes 0
  // to 25.
  s0 -= start;
  s1 -= start;
  return d1 > d0;
}
}  // namespace

// Cuts an unrotated quad to the view before submitting it; one that is not seen is neither drawn
// nor counted.
void RenderDevice::Draw(const DrawQuad& q) {
  SDL_Texture* t = impl_->Get(q.texture);
  if (!t || !impl_->renderer || q.w <= 0 || q.h <= 0) return;
  int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  Kept k;
  k.texture = q.texture;
  k.color = q.tint;
  k.blend = ToSdl(q.blend);
  k.flip = flip;
  // A rotated quad goes to SDL uncut with its whole texture, since cutting along the axes does not
  // fit a turned rectangle.
  if (q.angle != 0) {
    k.kind = Kept::CopyEx;
    k.wholeSource = true;
    k.dst = {q.x, q.y, q.w, q.h};
    k.angle = q.angle;
    k.centre = {q.cx, q.cy};
    impl_->Submit(k, nullptr, 0, nullptr, 0);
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
  // For a part, the quad stands for the full partW by partH picture, so the cut to the view uses
  // that size; CutToPart then narrows it to the pixels this texture holds.
  if (!ClipAxis(q.x, q.w, part ? q.partW : tw, q.flipX, static_cast<float>(v.w), sx0, sx1, dx0, dx1) ||
      !ClipAxis(q.y, q.h, part ? q.partH : th, q.flipY, static_cast<float>(v.h), sy0, sy1, dy0, dy1))
    return;  // nothing of it is seen
  if (part && (!CutToPart(sx0, sx1, dx0, dx1, q.flipX, q.partX, tw) ||
               !CutToPart(sy0, sy1, dy0, dy1, q.flipY, q.partY, th)))
    return;
  // Keep accepts only the plain Copy as a base for partial frames, so an unflipped background must
  // not become a CopyEx.
  k.kind = flip == 0 ? Kept::Copy : Kept::CopyEx;
  k.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
  k.dst = {dx0, dy0, dx1 - dx0, dy1 - dy0};
  // Flipped unrotated copies turn about the middle, as SDL does without a centre.
  k.centre = {k.dst.w / 2, k.dst.h / 2};
  impl_->Submit(k, nullptr, 0, nullptr, 0);
  impl_->stats.draws++;
  impl_->Count(static_cast<double>(k.dst.w) * k.dst.h);
}

void RenderDevice::DrawTriangles(TextureId texture, const DrawVertex* v, int n, const int* idx, int ni,
                                 BlendMode blend) {
  if (!impl_->renderer || n <= 0) return;
  auto& s = impl_->scratch;
  if (s.size() < static_cast<size_t>(n)) s.resize(static_cast<size_t>(n));  // grows once, then reused
  for (int i = 0; i < n; ++i)
    s[i] = SDL_Vertex{{v[i].x, v[i].y}, {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a}, {v[i].u, v[i].v}};
  Kept k;
  k.kind = Kept::Geometry;
  // An unknown texture becomes 0, and the triangles are drawn in their vertex colours alone.
  k.texture = impl_->Get(texture) ? texture : 0;
  k.blend = ToSdl(blend);
  k.vertexCount = n;
  k.indexCount = ni;
  // When the frame is kept, Submit copies the vertices, so scratch is free for the next call.
  impl_->Submit(k, s.data(), n, idx, ni);
  // The box around all vertices, cut to the view, stands for the pixels drawn; it is a statistic
  // and does not affect drawing.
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
  // A frame that is still being kept is drawn before it is shown.
  impl_->DrawKeptNow();
  impl_->stats.presents++;
  if (impl_->renderer && impl_->window) SDL_RenderPresent(impl_->renderer);
  if (impl_->renderer && impl_->surface) {
    // SDL may hold draws back in a batch; the flush brings them into the surface before its bytes
    // are used.
    SDL_RenderFlush(impl_->renderer);
    if (impl_->flips) {
      // The picture just shown goes to the front; the back holds the one shown before it.
      SDL_Surface* s = impl_->surface;
      const size_t bytes = static_cast<size_t>(s->pitch) * s->h;
      auto* px = static_cast<std::uint8_t*>(s->pixels);
      // The first time there is no earlier picture, so the back starts out as zero bytes.
      impl_->otherPicture.resize(bytes, 0);
      std::swap_ranges(px, px + bytes, impl_->otherPicture.begin());
    }
  }
}

void RenderDevice::SetOffscreenFlips(bool flips) {
  // Only an offscreen device can imitate flipping; with a window the request has no effect.
  impl_->flips = flips && impl_->surface;
  impl_->otherPicture.clear();
}

bool RenderDevice::ClipsExactly() const { return impl_->exactClip; }

// For when the screen no longer holds the last frame: the next EndScreenFrame then draws
// everything.
void RenderDevice::ForgetScreen() { impl_->lastValid = false; }

// Replays the records of the latest frame, which stay until the next BeginScreenFrame; does
// nothing while a frame is being kept. Textures are looked up by id again, so their present pixels
// are what is drawn.
void RenderDevice::RedrawKeptWhole() {
  if (impl_->renderer && !impl_->keeping) impl_->Replay(nullptr);
}

void RenderDevice::BeginScreenFrame() {
  Impl& m = *impl_;
  if (!m.renderer) return;
  // A frame that was begun but never ended is drawn, not lost.
  m.DrawKeptNow();
  m.keeping = true;
  // A new number makes all marks in readIn stale at once, without walking the array.
  m.frame++;
  m.kept.clear();
  m.keptVertices.clear();
  m.keptIndices.clear();
  m.pieces.clear();
  m.based = false;
}

// Returns false only when the comparison found no change and nothing was drawn.
bool RenderDevice::EndScreenFrame(bool whole) {
  Impl& m = *impl_;
  // Keeping ended early, and lastValid was cleared with it, so the next frame is drawn whole as
  // well.
  if (!m.keeping) return true;  // drawn already
  m.keeping = false;
  int w = 0, h = 0;
  OutputSize(w, h);
  // Rectangles can be redrawn only over a known last picture of the same size, and only if this
  // frame's first draw wipes what lies beneath.
  bool partial = !whole && m.lastValid && m.based && w == m.lastW && h == m.lastH;
  // A false result sends the frame down the whole path below.
  if (partial) partial = m.diff.Compare(m.lastPieces, m.pieces, w, h, kMaxDirtyRects, kMaxDirtyShare);
  bool changed = true;
  if (partial) {
    changed = !m.diff.rects().empty();
    if (changed) m.Replay(&m.diff.rects());
    m.stats.partialFrames++;
    m.stats.dirtyPixels += m.diff.area();
  } else {
    m.Replay(nullptr);
    m.stats.wholeFrames++;
  }
  // This frame's pieces become the ones to compare with; BeginScreenFrame empties the older list
  // and reuses its memory.
  std::swap(m.lastPieces, m.pieces);
  m.lastValid = true;
  m.lastW = w;
  m.lastH = h;
  return changed;
}

bool RenderDevice::ReadPixel(int x, int y, Color32& out) {
  if (!impl_->renderer) return false;
  // What is kept must be on the screen before it is read; this ends keeping, so the rest of the
  // frame is issued directly.
  if (impl_->target == 0) impl_->DrawKeptNow();
  SDL_RenderFlush(impl_->renderer);
  const RectI view = impl_->view;
  // Lifts the viewport so that a pixel outside the current view can be read too, then puts it back
  // below.
  SDL_RenderSetViewport(impl_->renderer, nullptr);
  SDL_Rect r{x, y, 1, 1};
  std::uint8_t px[4] = {};
  const bool ok = SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_RGBA32, px, 4) == 0;
  const SDL_Rect vp{view.x, view.y, view.w, view.h};
  SDL_RenderSetViewport(impl_->renderer, &vp);
  out = {px[0], px[1], px[2], px[3]};
  return ok;
}

// Reads the whole current target, or the screen if none is chosen, as packed rows of four bytes
// per pixel. The size in `out` is set before the read, so on a failed read it has changed already.
bool RenderDevice::ReadPixels(Bitmap& out) {
  if (!impl_->renderer) return false;
  if (impl_->target == 0) impl_->DrawKeptNow();
  SDL_RenderFlush(impl_->renderer);
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Texture* target = SDL_GetRenderTarget(impl_->renderer);
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0) return false;
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * h * 4);
  // The whole picture is wanted, so the view is reset; unlike in ReadPixel it stays that way, and
  // the caller sets its viewport again.
  ResetViewport();
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
    Log::Error(std::string("Cannot read the rendered picture: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace zeve
