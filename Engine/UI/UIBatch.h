#pragma once
// UIBatch: collects the interface's triangles in screen pixels and hands them to the render
// device in as few calls as it can (one per run of the same texture and clip). Without a
// device it only counts, so headless runs measure the same work. Reuses its buffers.
#include <cstdint>
#include <vector>

#include "Engine/Render/RenderDevice.h"
#include "Engine/UI/UIMath.h"

namespace zeve {

struct UIVertex {
  Vector2 position;  // the graphic's own space
  Color32 color{255, 255, 255, 255};
  float u = 0, v = 0;
};

class UIBatch {
 public:
  void Begin(RenderDevice* device, int screenWidth, int screenHeight);
  void End();

  // The map from the graphic's space to screen pixels for the calls that follow.
  void SetTransform(const Affine2& toScreen) { transform_ = toScreen; }
  // A clip rectangle in screen pixels, or none.
  void SetClip(bool clipped, const RectF& screenRect);
  // Adds triangles; every vertex colour is multiplied by `tint`.
  void Add(TextureId texture, const UIVertex* vertices, int count, const int* indices, int indexCount, Color tint);
  // One rectangle in the graphic's space with texture coordinates u0,v0 (lower-left) to u1,v1.
  void Quad(TextureId texture, const RectF& r, float u0, float v0, float u1, float v1, Color color);

  RenderDevice* device() const { return device_; }
  size_t drawCalls() const { return drawCalls_; }
  size_t triangles() const { return triangles_; }

 private:
  void Flush();
  RenderDevice* device_ = nullptr;
  int sw_ = 0, sh_ = 0;
  Affine2 transform_;
  TextureId texture_ = 0;
  bool clipped_ = false;
  RectI clip_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  size_t drawCalls_ = 0, triangles_ = 0;
};

}  // namespace zeve
