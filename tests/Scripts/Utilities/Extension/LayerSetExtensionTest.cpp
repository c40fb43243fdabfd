#include "Scripts/Utilities/Extension/LayerSetExtension.h"

#include <gtest/gtest.h>

#include <climits>

using Utilities::Extension::LayerSetExtension;

TEST(LayerSetExtensionTest, ContainLayer) {
  const zeve::LayerMask mask{(1u << 0) | (1u << 5) | (1u << 31)};
  struct Case {
    int layer;
    bool contained;
  } cases[] = {
      {0, true}, {5, true}, {31, true}, {1, false}, {30, false},
      {32, true},   // 32 mod 32 = 0
      {37, true},   // 5
      {-1, true},   // the non-negative remainder: 31
      {-27, true},  // 5
      {-2, false},  // 30
      {-32, true},  // 0
      {INT_MIN, true},
  };
  for (const Case& c : cases) EXPECT_EQ(LayerSetExtension::ContainLayer(mask, c.layer), c.contained) << c.layer;
  EXPECT_FALSE(LayerSetExtension::ContainLayer({}, 0));
}
