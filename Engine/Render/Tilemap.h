#pragma once
// Tilemap: a grid of tiles drawn on one sorting layer. Cell (x, y) covers the rectangle from
// origin + (x, y) * cellSize to origin + (x + 1, y + 1) * cellSize, the origin being the
// object's position; a tile's sprite is drawn with its pivot at the cell's centre. A cell holds
// either a plain tile (a sprite) or a scripted tile (TileBase: rule tiles pick their sprite from
// their neighbours). Designer fields: "cellSize": [0.48, 0.34], "color", "sortingLayerName",
// "sortingOrder". Changing tiles may allocate (the map grows to hold them); drawing never does.
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/MathJson.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

struct TileCell {
  int x = 0, y = 0;
  constexpr bool operator==(const TileCell&) const = default;
};

class Tilemap;

// A tile that decides its own sprite.
class TileBase {
 public:
  virtual ~TileBase() = default;
  virtual const Sprite* GetSprite(const Tilemap& map, TileCell cell) const = 0;
};

// What a cell holds: a plain tile, a scripted tile, or nothing.
struct TileSlot {
  const Sprite* sprite = nullptr;
  const TileBase* tile = nullptr;
  bool empty() const { return !sprite && !tile; }
  constexpr bool operator==(const TileSlot&) const = default;
};

// RuleTile: the sprite of the first rule whose eight neighbours all match, else defaultSprite.
// Neighbours in rule order: up-left, up, up-right, left, right, down-left, down, down-right.
class RuleTile : public TileBase {
 public:
  enum Neighbor : int { DontCare = 0, This = 1, NotThis = 2 };
  struct Rule {
    std::array<int, 8> neighbors{};
    const Sprite* sprite = nullptr;
  };
  static constexpr std::array<TileCell, 8> kNeighborOffsets{
      {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

  const Sprite* defaultSprite = nullptr;
  std::vector<Rule> rules;

  // Whether the neighbour's content satisfies one rule entry. This: the same tile; NotThis:
  // anything else, empty included. Kinds this class does not know never match.
  virtual bool RuleMatch(int neighbor, const TileSlot& other) const;
  const Sprite* GetSprite(const Tilemap& map, TileCell cell) const override;
};

class Tilemap : public Renderer {
 public:
  Vector2 cellSize{1, 1};
  Color color = Color::White();
  ZEVE_FIELDS_WITH_BASE(Renderer, cellSize, color)

  void SetTile(TileCell cell, const Sprite* sprite);
  void SetTile(TileCell cell, const TileBase* tile);
  void SetSlot(TileCell cell, TileSlot slot);
  TileSlot GetTile(TileCell cell) const;
  bool HasTile(TileCell cell) const { return !GetTile(cell).empty(); }
  void RemoveTile(TileCell cell) { SetSlot(cell, {}); }
  void ClearAllTiles();
  // The sprite the cell shows (a rule tile's choice), null when empty.
  const Sprite* GetSprite(TileCell cell) const;
  int tileCount() const { return count_; }
  std::uint64_t revision() const { return revision_; }

  // The cell containing a world point, and a cell's centre in the world.
  TileCell WorldToCell(Vector3 world) const;
  Vector3 GetCellCenterWorld(TileCell cell) const;

  void Render(const RenderView& view) override;
  void HashDrawState(DrawHash& hash) const override;

 private:
  void Changed();
  bool Grow(TileCell cell);
  int Index(TileCell cell) const;

  // Dense storage over [minX, minX + width) x [minY, minY + height).
  int minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;
  std::vector<TileSlot> slots_;
  int count_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace zeve
