// The real game drawn with `zeve --screenshot`: the café behind the title, and a new café in each
// season and time of day, during the sky's cross-fade and in building mode. Two things a player sees are checked in pixels:
//  - under the café's floor line, inside its footprint, nothing of the backdrop shows (each shot
//    is taken twice, with and without the backdrop's pictures, and that region must not change);
//  - the sky holds one sun or moon, also while two times of day cross-fade.
// Set ZEVE_SHOT_DIR to keep the pictures.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Render/Bitmap.h"
#include "support/TempDir.h"

namespace zeve {
namespace {

namespace fs = std::filesystem;

// A new café at the start-up camera in a 1280 x 720 shot: its floor line and its left and right
// edges (the farm's far side to the diner's door side).
constexpr int kFloorY = 486;
constexpr int kLeft = 128, kRight = 894;
constexpr int kSkyBottom = 280;   // above the café's roof and the far hills
constexpr int kViewBottom = 718;  // the world camera's last row; the one below is the task-bar strip

struct Shot {
  std::string name;
  std::string args;  // what picks the season, the time of day and the mode
  int bodies;        // suns or moons the sky shows
  bool newGame = true;  // false: the title screen, with the café behind it
};

// The season is drawn when the first day opens (by the seed); a short day walks through the
// four times of day in 2 s each, so the frame count picks the time of day.
const std::string kShortDay =
    " --set TimeCircleManager.preparationDuration=0.5 --set TimeCircleManager.openDuration=8";
const std::vector<Shot> kShots = {
    {"title", " --frames 30", 1, false},
    {"summer-fading", " --frames 50", 1},                            // the new game's Day to Dawn cross-fade
    {"fall-dusk-to-night", kShortDay + " --seed 2 --frames 560", 1},  // the moon fading in
    {"winter-dawn", kShortDay + " --seed 6 --frames 620", 1},
    {"building", " --frames 80 --set InitializationLoader.isDebug=true --set BuildingDebug.enterOnStart=true"
                 " --set BuildingDebug.kind=801_Plant_Wheat --set BuildingDebug.dragCells=[20,0,22,2]", 1},
};
const char* kNoBackdrop =
    " --set BackgroundManager.frontSpriteRenderer=./Gone --set BackgroundManager.rearSpriteRenderer=./Gone"
    " --set BackgroundManager.frontTransitionSpriteRenderer=./Gone"
    " --set BackgroundManager.rearTransitionSpriteRenderer=./Gone";

fs::path Take(const fs::path& dir, const std::string& name, const std::string& args, bool newGame) {
  const fs::path png = dir / (name + ".png");
  const std::string cmd = std::string(ZEVE_BIN_DIR) + "/zeve" + (newGame ? " --new-game" : "") + " --screenshot " + png.string() +
                          " --data-dir " + (dir / (name + "-data")).string() + args + " > " +
                          (dir / (name + ".log")).string() + " 2>&1";
  if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "zeve failed: " << cmd;
  return png;
}

Bitmap Load(const fs::path& png) {
  Bitmap bmp;
  std::string error;
  EXPECT_TRUE(Bitmap::LoadPng(png, bmp, &error)) << png << ": " << error;
  return bmp;
}

int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Pixels under the floor line inside the footprint that differ between the two pictures.
int BackdropPixelsUnderCafe(const Bitmap& with, const Bitmap& without) {
  int differing = 0;
  for (int y = kFloorY + 2; y <= kViewBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x) {
      Color32 a = with.At(x, y), b = without.At(x, y);
      if (Distance(a, b) > 12) ++differing;
    }
  return differing;
}

// Suns and moons: flat discs of one light colour. Each region of pixels close to the colour it
// starts from is measured; a round, filled one of a body's size counts (a disc fills 79% of its
// box; the flat glow ring around a body, about 63%, does not). The glow around a body,
// the sky's gradient and the clouds (wide, over a changing sky) do not. Two times of day that
// draw their bodies at different places show two discs while they cross-fade.
int Bodies(const Bitmap& bmp) {
  const int w = bmp.width, h = std::min(bmp.height, kSkyBottom);
  std::vector<char> seen(static_cast<size_t>(w * h), 0);
  int bodies = 0;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      const Color32 seed = bmp.At(x0, y0);
      if (seen[static_cast<size_t>(y0 * w + x0)] || seed.r + seed.g + seed.b < 3 * 170 || seed.r < seed.b) continue;
      int area = 0, minX = x0, maxX = x0, minY = y0, maxY = y0;
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      seen[static_cast<size_t>(y0 * w + x0)] = 1;
      while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        ++area;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[static_cast<size_t>(ny * w + nx)]) continue;
          if (Distance(bmp.At(nx, ny), seed) > 9) continue;
          seen[static_cast<size_t>(ny * w + nx)] = 1;
          stack.push_back({nx, ny});
        }
      }
      const int bw = maxX - minX + 1, bh = maxY - minY + 1;
      const bool round = bw * 4 >= bh * 3 && bh * 4 >= bw * 3 && area * 10 >= bw * bh * 7;
      if (area >= 1500 && area <= 30000 && round) ++bodies;
    }
  return bodies;
}

TEST(CafeScreenshot, NoBackdropUnderTheCafeAndOneBodyInTheSky) {
  test::TempDir tmp;
  const fs::path dir = std::getenv("ZEVE_SHOT_DIR") ? fs::path(std::getenv("ZEVE_SHOT_DIR")) : tmp.path();
  // Each picture is a separate run of the game; they run side by side.
  std::vector<std::thread> runs;
  for (const Shot& shot : kShots) {
    runs.emplace_back([&] { Take(dir, shot.name, shot.args, shot.newGame); });
    runs.emplace_back([&] { Take(dir, shot.name + "-bare", shot.args + kNoBackdrop, shot.newGame); });
  }
  for (std::thread& t : runs) t.join();
  for (const Shot& shot : kShots) {
    SCOPED_TRACE(shot.name);
    Bitmap with = Load(dir / (shot.name + ".png")), without = Load(dir / (shot.name + "-bare.png"));
    ASSERT_EQ(with.width, 1280);
    ASSERT_EQ(with.height, 720);
    EXPECT_EQ(BackdropPixelsUnderCafe(with, without), 0);
    EXPECT_EQ(Bodies(with), shot.bodies);
  }
}

}  // namespace
}  // namespace zeve
