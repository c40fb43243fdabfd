#pragma once
// A cell's coordinates: column x (0 at the café's right edge, growing toward the world's left)
// and row y (0 at the bottom).
#include <cstddef>
#include <functional>
#include <string>

namespace Grid {

struct GridPosition {
  int x = 0;
  int y = 0;

  constexpr GridPosition() = default;
  constexpr GridPosition(int x_, int y_) : x(x_), y(y_) {}

  constexpr bool operator==(const GridPosition&) const = default;
  constexpr GridPosition operator+(GridPosition o) const { return {x + o.x, y + o.y}; }
  constexpr GridPosition operator-(GridPosition o) const { return {x - o.x, y - o.y}; }
  // The cell map's order: by column, then by row.
  constexpr bool operator<(GridPosition o) const { return x != o.x ? x < o.x : y < o.y; }

  std::string ToString() const { return "X = " + std::to_string(x) + " , Y = " + std::to_string(y); }
};

}  // namespace Grid

template <>
struct std::hash<Grid::GridPosition> {
  std::size_t operator()(const Grid::GridPosition& p) const noexcept {
    return std::hash<long long>()((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned int>(p.y));
  }
};
