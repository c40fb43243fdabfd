#pragma once
// A cell's place on the grid: x grows towards the world's left, y upwards.
namespace Grid {

struct GridPosition {
  int x = 0;
  int y = 0;
  auto operator<=>(const GridPosition&) const = default;
};

}  // namespace Grid
