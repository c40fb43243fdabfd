#pragma once
// RenderDevice: the one place that talks to SDL's renderer. It owns the window (or the offscreen
// surface), the textures and the draw calls; everything above it speaks in engine types.
// Main thread only. Textures die with the device: holders compare Epoch() to know.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"

namespace zeve {

using TextureId = std::uint32_t;  // 0 is no texture

enum class BlendMode { Alpha, Additive, Multiply, Modulate, None };

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
};

struct DrawQuad {
  TextureId texture = 0;
  float x = 0, y = 0, w = 0, h = 0;  // destination in pixels of the current target
  float angle = 0;                   // degrees clockwise on screen, about (cx, cy)
  float cx = 0, cy = 0;              // rotation centre, relative to (x, y)
  bool flipX = false, flipY = false;
  Color32 tint{255, 255, 255, 255};
  BlendMode blend = BlendMode::Alpha;
  // The texture holds only part of the picture the quad shows (unrotated quads only): the picture
  // is partW x partH pixels and the texture starts at its pixel (partX, partY). What the texture
  // lacks is not drawn. 0 x 0: the texture is the whole picture.
  int partX = 0, partY = 0, partW = 0, partH = 0;
};

struct DrawVertex {
  float x = 0, y = 0;  // pixels
  Color32 color{255, 255, 255, 255};
  float u = 0, v = 0;
};

// What the device was asked to draw since the last ResetStats: the passes a software rasteriser
// pays for, in pixels of the targets they cover (benchmarks, tests, diagnosis).
struct RenderStats {
  std::uint64_t draws = 0;       // quads and triangle lists
  std::uint64_t clears = 0;      // clears and fills
  std::uint64_t targets = 0;     // target switches
  std::uint64_t presents = 0;
  double pixels = 0;             // destination area of every draw, clear and fill
  double screenPixels = 0;       // the same, drawn straight into the screen
  // Frames kept between BeginScreenFrame and EndScreenFrame: drawn in part, drawn whole, and the
  // screen area the partial ones drew.
  std::uint64_t partialFrames = 0;
  std::uint64_t wholeFrames = 0;
  double dirtyPixels = 0;
};

class RenderDevice {
 public:
  RenderDevice();
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // A resizable window with an accelerated renderer (software when none is available).
  bool OpenWindow(const char* title, int width, int height, std::string* error);
  // A software renderer drawing into memory: no window, no video driver.
  bool OpenOffscreen(int width, int height, std::string* error);
  void Close();
  bool isOpen() const;
  bool isWindow() const;
  // Bumped by every open and close; a TextureId from another epoch is dead.
  static std::uint32_t Epoch();

  void OutputSize(int& width, int& height) const;

  TextureId CreateTexture(const Bitmap& bitmap);  // 0 (logged) on failure
  // A texture that can be drawn into, then copied at its own size (it is sampled nearest).
  TextureId CreateTarget(int width, int height);
  // A picture texture whose pixels come later, a strip at a time (UploadRows); draw it only once
  // every row has been given.
  TextureId CreateEmptyTexture(int width, int height);
  bool UploadRows(TextureId id, const Bitmap& rows, int y);  // the bitmap's rows from row y on
  void DestroyTexture(TextureId id);
  // Replaces the pixels of `region` (in the texture) with the same region of `bitmap`, which is
  // the texture's size (glyph atlases grow in place).
  bool UpdateTexture(TextureId id, const Bitmap& bitmap, const RectI& region);
  bool TextureSize(TextureId id, int& width, int& height) const;
  size_t TextureCount() const;

  void SetTarget(TextureId target);  // 0: the screen (or offscreen surface)
  TextureId CurrentTarget() const;   // what SetTarget last chose
  // The pixels of the current target (not the screen) that draws may have touched since it was
  // chosen or cleared: a rectangle in target pixels, empty when nothing was drawn.
  RectI DrawnBounds() const;
  void SetViewport(const RectI& rect);
  void ResetViewport();
  // Limits drawing to a rectangle of the current viewport; null lifts the limit.
  void SetClipRect(const RectI* rect);
  void Clear(Color32 color);
  void FillRect(const RectI& rect, Color32 color, BlendMode blend);
  void Draw(const DrawQuad& quad);
  void DrawTriangles(TextureId texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                     int indexCount, BlendMode blend);
  void Present();
  // The current target's pixels (call after drawing, before Present for a window).
  bool ReadPixels(Bitmap& out);
  // One pixel of the current target, in target pixels.
  bool ReadPixel(int x, int y, Color32& out);

  // Partial frames, for a screen that keeps its pixels from one present to the next. Between
  // BeginScreenFrame and EndScreenFrame the draws into the screen are kept, not drawn (draws into
  // other targets happen at once). EndScreenFrame compares them with the last frame's and draws
  // only the rectangles where they differ, each clipped to its rectangle, or all of them when
  // `whole`, the change is large, or the screen's pixels are unknown (ForgetScreen, a new size,
  // no earlier frame). The pixels are those a whole frame gives. It returns false when no pixel
  // changed (nothing to present). A kept draw that the frame would otherwise change under it
  // (its texture drawn into, updated or destroyed, the screen read) makes the frame whole at once.
  void BeginScreenFrame();
  bool EndScreenFrame(bool whole);
  // What the screen shows is unknown (exposed, resized, drawn outside kept frames).
  void ForgetScreen();
  // Diagnosis: draws the last kept frame again, whole (to compare with what its parts gave).
  void RedrawKeptWhole();
  // Whether clipping leaves every pixel inside the clip as an unclipped draw gives it. SDL's
  // software renderer resamples a scaled picture from the clip's edge, so it does not.
  bool ClipsExactly() const;
  // Tests: an offscreen device whose Present swaps two pictures, as a page-flipping screen does.
  void SetOffscreenFlips(bool flips);

  const RenderStats& Stats() const;
  void ResetStats();

  // The native handle for the platform layer's event pump (SDL_Window*); null offscreen.
  void* NativeWindow() const;

 private:
  // Finishes an open: false (closing again) when no renderer was made.
  bool Opened(const char* failure, std::string* error);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zeve
