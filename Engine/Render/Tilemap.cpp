/*
 * Stores tiles in one dense row-major array over a rectangle that grows to take in new cells, and
 * draws the part in view. Both SetTile overloads end in SetSlot, which grows the rectangle, keeps
 * the count of filled cells and reports through Changed. Rule tiles are resolved from their
 * current neighbours whenever a sprite is asked for, so changing a cell needs no update of the
 * cells around it.
 */
#include "Engine/Render/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/FrameChanges.h"
#include "Engine/Render/SpriteDraw.h"

namespace zeve {

ZEVE_REGISTER_COMPONENT(Tilemap);

namespace {
// A map this wide or tall is a fault (a wild cell index), not a café.
constexpr int kMaxExtent = 4096;
}  // namespace

// Identity decides, not equal rules: two RuleTile objects with the same rules are NotThis to each
// other. A plain sprite has a null tile, so it is NotThis too.
bool RuleTile::RuleMatch(int neighbor, const TileSlot& other) const {
  switch (neighbor) {
    case This: return other.tile == this;
    case NotThis: return other.tile != this;
    default: return false;
  }
}

// Order matters: a rule made only of DontCare always matches and hides those after it. A matching
// rule with a null sprite yields null, not defaultSprite.
const Sprite* RuleTile::GetSprite(const Tilemap& map, TileCell cell) const {
  for (const Rule& rule : rules) {
    bool all = true;
    for (size_t i = 0; i < 8 && all; ++i) {
      int kind = rule.neighbors[i];
      if (kind == DontCare) continue;
      TileCell n{cell.x + kNeighborOffsets[i].x, cell.y + kNeighborOffsets[i].y};
      // Cells outside the map read as empty, so they satisfy NotThis.
      all = RuleMatch(kind, map.GetTile(n));
    }
    if (all) return rule.sprite;
  }
  return defaultSprite;
}

// With minX_ -2, minY_ 0 and width_ 5, cell (1, 2) is at 2 * 5 + 3 = 13. The result is -1 outside
// the rectangle.
int Tilemap::Index(TileCell c) const {
  int x = c.x - minX_, y = c.y - minY_;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return y * width_ + x;
}

// Widens the rectangle just enough to include c. Columns 0 to 3 plus a cell at x = 6 give the
// half-open range 0 to 7, so nw is 7. On false the map is unchanged.
bool Tilemap::Grow(TileCell c) {
  int nx0 = width_ ? std::min(minX_, c.x) : c.x, ny0 = height_ ? std::min(minY_, c.y) : c.y;
  int nx1 = width_ ? std::max(minX_ + width_, c.x + 1) : c.x + 1;
  int ny1 = height_ ? std::max(minY_ + height_, c.y + 1) : c.y + 1;
  if (nx1 - nx0 > kMaxExtent || ny1 - ny0 > kMaxExtent) {
    Log::Error("[Tilemap]Cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is too far from the map's tiles");
    return false;
  }
  int nw = nx1 - nx0, nh = ny1 - ny0;
  std::vector<TileSlot> grown(static_cast<size_t>(nw) * static_cast<size_t>(nh));
  // Each old slot moves to the index its cell has in the new layout. This reads the old bounds, so
  // they are replaced only afterwards.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      grown[static_cast<size_t>((y + minY_ - ny0) * nw + (x + minX_ - nx0))] = slots_[static_cast<size_t>(y * width_ + x)];
  slots_ = std::move(grown);
  minX_ = nx0;
  minY_ = ny0;
  width_ = nw;
  height_ = nh;
  return true;
}

void Tilemap::SetTile(TileCell cell, const Sprite* sprite) { SetSlot(cell, sprite ? TileSlot{sprite, nullptr} : TileSlot{}); }
void Tilemap::SetTile(TileCell cell, const TileBase* tile) { SetSlot(cell, tile ? TileSlot{nullptr, tile} : TileSlot{}); }

void Tilemap::SetSlot(TileCell cell, TileSlot slot) {
  int i = Index(cell);
  if (i < 0) {
    // Clearing a cell outside the map must not enlarge it.
    if (slot.empty()) return;
    if (!Grow(cell)) return;
    // Grow changes the layout, so the index has to be worked out again.
    i = Index(cell);
  }
  TileSlot& s = slots_[static_cast<size_t>(i)];
  // Writing the same content again leaves the revision alone and causes no invalidation.
  if (s == slot) return;
  // Adds 1 when an empty cell is filled, subtracts 1 when a filled one is cleared, and 0 when one
  // tile replaces another.
  count_ += (slot.empty() ? 0 : 1) - (s.empty() ? 0 : 1);
  s = slot;
  Changed();
}

TileSlot Tilemap::GetTile(TileCell cell) const {
  int i = Index(cell);
  return i < 0 ? TileSlot{} : slots_[static_cast<size_t>(i)];
}

// If a slot holds both a tile and a sprite, the tile decides.
const Sprite* Tilemap::GetSprite(TileCell cell) const {
  TileSlot s = GetTile(cell);
  if (s.tile) return s.tile->GetSprite(*this, cell);
  return s.sprite;
}

void Tilemap::ClearAllTiles() {
  // The bounds stay as well as the storage, so clearing an already cleared map still counts as a
  // change.
  if (count_ == 0 && slots_.empty()) return;
  // Keep the storage: a redraw fills the same cells again.
  std::fill(slots_.begin(), slots_.end(), TileSlot{});
  count_ = 0;
  Changed();
}

void Tilemap::Changed() {
  ++revision_;
  FrameChanges::Invalidate();
}

// Floor rather than truncation keeps negative cells right: with cell size 0.5 and origin 0, x =
// -0.2 gives -0.4 and so cell -1, not 0. A zero cell size counts as 1.
TileCell Tilemap::WorldToCell(Vector3 world) const {
  Vector3 o = transform().position();
  float cw = cellSize.x != 0 ? cellSize.x : 1, ch = cellSize.y != 0 ? cellSize.y : 1;
  return {static_cast<int>(std::floor((world.x - o.x) / cw)), static_cast<int>(std::floor((world.y - o.y) / ch))};
}

Vector3 Tilemap::GetCellCenterWorld(TileCell cell) const {
  Vector3 o = transform().position();
  return {o.x + (static_cast<float>(cell.x) + 0.5f) * cellSize.x, o.y + (static_cast<float>(cell.y) + 0.5f) * cellSize.y, o.z};
}

void Tilemap::Render(const RenderView& view) {
  if (count_ == 0 || color.a <= 0 || view.pixelsPerUnit <= 0) return;
  // Only the cells the view can show (plus one, for sprites larger than their cell).
  Vector3 o = transform().position();
  float halfW = view.viewport.w * 0.5f / view.pixelsPerUnit, halfH = view.viewport.h * 0.5f / view.pixelsPerUnit;
  float cw = std::fabs(cellSize.x) > 0 ? std::fabs(cellSize.x) : 1, ch = std::fabs(cellSize.y) > 0 ? std::fabs(cellSize.y) : 1;
  // With halfW 4, cell width 0.5 and camera and origin at 0, the columns run from -9 to 9 before
  // being cut to the map. If the view misses the map, x0 exceeds x1 and nothing is drawn.
  int x0 = std::max(minX_, static_cast<int>(std::floor((view.cameraPosition.x - halfW - o.x) / cw)) - 1);
  int x1 = std::min(minX_ + width_ - 1, static_cast<int>(std::floor((view.cameraPosition.x + halfW - o.x) / cw)) + 1);
  int y0 = std::max(minY_, static_cast<int>(std::floor((view.cameraPosition.y - halfH - o.y) / ch)) - 1);
  int y1 = std::min(minY_ + height_ - 1, static_cast<int>(std::floor((view.cameraPosition.y + halfH - o.y) / ch)) + 1);
  // Upper rows first, so a lower row's overhang lies over the row above it.
  for (int y = y1; y >= y0; --y)
    for (int x = x0; x <= x1; ++x) {
      // The ranges are already cut to the stored rectangle, so the slot is indexed without a
      // bounds test.
      const TileSlot& s = slots_[static_cast<size_t>((y - minY_) * width_ + (x - minX_))];
      if (s.empty()) continue;
      const Sprite* sprite = s.tile ? s.tile->GetSprite(*this, {x, y}) : s.sprite;
      if (!sprite) continue;
      // A screen pixel more on each side, so the soft edges of neighbours leave no seam.
      Vector2 px = sprite->worldSize() * view.pixelsPerUnit;
      // A 48 pixel sprite is scaled by 50/48. Sprites of a pixel or less are left alone, which
      // also avoids dividing by zero.
      Vector3 scale{px.x > 1 ? (px.x + 2) / px.x : 1, px.y > 1 ? (px.y + 2) / px.y : 1, 1};
      DrawSprite(view, *sprite, GetCellCenterWorld({x, y}), scale, 0, false, false, color, BlendMode::Alpha);
    }
}

// The revision stands in for the contents of the slots, so hashing does not walk the map.
void Tilemap::HashDrawState(DrawHash& h) const {
  Renderer::HashDrawState(h);
  h.Add(revision_);
  h.Add(cellSize);
  h.Add(color);
}

}  // namespace zeve
