/*
 * Checks two static colour helpers: a brightness read from red, green and blue, and a blend of two
 * byte colours weighted by the alpha of the second.
 */
#include "Scripts/Utilities/Helper/TextureHelper.h"

#include <gtest/gtest.h>

using Utilities::Helper::TextureHelper;
using zeve::Color32;

TEST(TextureHelperTest, BrightnessIsTheLargestColourChannel) {
  EXPECT_FLOAT_EQ(TextureHelper::GetBrightness({0.2f, 0.7f, 0.4f, 0.1f}), 0.7f);
  EXPECT_FLOAT_EQ(TextureHelper::GetBrightness({0.9f, 0.1f, 0.3f, 1.0f}), 0.9f);
  EXPECT_FLOAT_EQ(TextureHelper::GetBrightness({0, 0, 0, 1}), 0.0f);  // alpha never counts
}

// Alpha 128 weighs 128/255, about 0.502, so blue goes from 200 to 200 * 0.498 = 99.6. Alpha itself
// is not blended: the larger one is kept, 77 out of 10 and 77.
TEST(TextureHelperTest, BlendColors) {
  struct Case {
    Color32 base, over, expected;
  } cases[] = {
      {{100, 0, 200, 255}, {10, 20, 30, 0}, {100, 0, 200, 255}},    // transparent: the base, larger alpha
      {{100, 0, 200, 40}, {10, 20, 30, 0}, {100, 0, 200, 40}},
      {{100, 0, 200, 255}, {10, 20, 30, 255}, {10, 20, 30, 255}},   // opaque: the new colour
      {{100, 0, 200, 255}, {200, 100, 0, 128}, {150, 50, 99, 255}}, // truncated: 150.2, 50.2, 99.6
      {{255, 255, 255, 10}, {255, 255, 255, 77}, {255, 255, 255, 77}},  // white stays white
  };
  for (const Case& c : cases) EXPECT_EQ(TextureHelper::BlendColors(c.base, c.over), c.expected);
}
