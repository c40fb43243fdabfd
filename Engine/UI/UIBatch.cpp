/*
 * Gathers triangles that share a texture and a clip rectangle and sends them as one draw call when
 * either changes or the batch ends. Calls to Add belong between Begin, which resets everything,
 * and End, which sends the rest. Without a device the counts are still kept.
 */
#include "Engine/UI/UIBatch.h"

#include <cmath>

namespace zeve {

void UIBatch::Begin(RenderDevice* device, int sw, int sh) {
  device_ = device;
  sw_ = sw;
  sh_ = sh;
  drawCalls_ = triangles_ = 0;
  texture_ = 0;
  clipped_ = false;
  vertices_.clear();
  indices_.clear();
  if (device_) device_->SetClipRect(nullptr);
}

void UIBatch::End() {
  Flush();
  if (device_) device_->SetClipRect(nullptr);
}

void UIBatch::SetClip(bool clipped, const RectF& r) {
  RectI c;
  if (clipped) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    // Rounds outward so that partly covered pixels stay visible: 10.4 to 20.2 becomes x 10, width
    // 11.
    c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  if (clipped == clipped_ && (!clipped || (c.x == clip_.x && c.y == clip_.y && c.w == clip_.w && c.h == clip_.h))) return;
  // Queued triangles belong to the old clip, so they must go out before it changes.
  Flush();
  clipped_ = clipped;
  clip_ = c;
  if (device_) device_->SetClipRect(clipped ? &clip_ : nullptr);
}

void UIBatch::Add(TextureId texture, const UIVertex* v, int n, const int* idx, int ni, Color tint) {
  if (n <= 0 || ni <= 0 || tint.a <= 0) return;
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  // Indices are shifted past the vertices already queued: a second quad's 0, 1, 2 become 4, 5, 6.
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < n; ++i) {
    Vector2 p = transform_.Apply(v[i].position);
    Color c = v[i].color.ToColor() * tint;
    vertices_.push_back({p.x, p.y, Color32::From(c), v[i].u, v[i].v});
  }
  for (int i = 0; i < ni; ++i) indices_.push_back(base + idx[i]);
  triangles_ += static_cast<size_t>(ni / 3);
}

void UIBatch::Quad(TextureId texture, const RectF& r, float u0, float v0, float u1, float v1, Color color) {
  const UIVertex q[4] = {{{r.x, r.y}, {}, u0, v0},
                         {{r.x, r.yMax()}, {}, u0, v1},
                         {{r.xMax(), r.yMax()}, {}, u1, v1},
                         {{r.xMax(), r.y}, {}, u1, v0}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, q, 4, idx, 6, color);
}

void UIBatch::Flush() {
  // An empty flush is not counted, so a change of clip or texture with nothing queued costs no
  // draw call.
  if (indices_.empty()) return;
  drawCalls_++;
  if (device_)
    device_->DrawTriangles(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()), BlendMode::Alpha);
  vertices_.clear();
  indices_.clear();
}

}  // namespace zeve
