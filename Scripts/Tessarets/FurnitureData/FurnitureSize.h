#pragma once
// The footprint of a placed piece: X, the width in cells, then Y, the height in cells.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Tessarets::FurnitureData {

enum class FurnitureSize {
  X1Y1 = 0, X1Y2 = 1, X1Y3 = 2, X1Y4 = 3, X2Y1 = 4, X2Y2 = 5, X2Y3 = 6, X2Y4 = 7, X2Y5 = 8, X3Y4 = 9,
  X3Y5 = 10, X4Y5 = 11, X5Y3 = 12, X5Y5 = 13, X6Y5 = 14, X1Y5 = 15, X3Y1 = 16, X3Y2 = 17, X3Y3 = 18,
  X4Y1 = 19, X4Y2 = 20, X4Y3 = 21, X4Y4 = 22, X5Y1 = 23, X5Y2 = 24, X5Y4 = 25, X6Y1 = 26, X6Y2 = 27,
  X6Y3 = 28, X6Y4 = 29,
};

// Names in value order.
inline constexpr std::array<std::string_view, 30> kFurnitureSizeNames = {
    "X1Y1", "X1Y2", "X1Y3", "X1Y4", "X2Y1", "X2Y2", "X2Y3", "X2Y4", "X2Y5", "X3Y4",
    "X3Y5", "X4Y5", "X5Y3", "X5Y5", "X6Y5", "X1Y5", "X3Y1", "X3Y2", "X3Y3", "X4Y1",
    "X4Y2", "X4Y3", "X4Y4", "X5Y1", "X5Y2", "X5Y4", "X6Y1", "X6Y2", "X6Y3", "X6Y4"};

// Cells across and down, read from the name.
inline int FurnitureSizeWidth(FurnitureSize s) { return kFurnitureSizeNames[static_cast<size_t>(s)][1] - '0'; }
inline int FurnitureSizeHeight(FurnitureSize s) { return kFurnitureSizeNames[static_cast<size_t>(s)][3] - '0'; }

void to_json(nlohmann::json& j, const FurnitureSize& s);
// A name or a number; anything else is a type error.
void from_json(const nlohmann::json& j, FurnitureSize& s);

}  // namespace Tessarets::FurnitureData
