#pragma once
// Draws one frame offscreen and reads it back (waiting for pictures still being made).
#include <gtest/gtest.h>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Graphics.h"
#include "support/TestWorld.h"

namespace zeve::test {

inline Bitmap StepAndRead(TestWorld& world) {
  world.Step();
  Graphics::RenderFrame();
  Bitmap bmp;
  EXPECT_TRUE(Graphics::ReadPixels(bmp));
  return bmp;
}

}  // namespace zeve::test
