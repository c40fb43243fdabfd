// The test world's own promise: what a piece opens goes with the world, so the next test finds
// nothing of it even within one process.
#include <gtest/gtest.h>

#include "Engine/Render/Graphics.h"
#include "support/TestWorld.h"

namespace zeve::test {
namespace {

TEST(TestWorldPieces, AnOffScreenScreenClosesWithTheWorld) {
  {
    TestWorld world;
    world.Screen(40, 30, GraphicsMode::Offscreen);
    ASSERT_EQ(Graphics::Mode(), GraphicsMode::Offscreen);
  }
  EXPECT_EQ(Graphics::Mode(), GraphicsMode::None);
}

}  // namespace
}  // namespace zeve::test
