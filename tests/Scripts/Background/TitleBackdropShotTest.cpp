// The title backdrop drawn offscreen at each time of day with the shipped art. Set
// ZEVE_SHOT_DIR to keep the pictures (title-Dawn.png ... title-Night.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Graphics.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Background/BackdropRig.h"

namespace zeve {
namespace {

// Mean channel values on the 0 to 255 scale of the pixels. The luma weights add up to 1, so Luma
// stays on that scale too.
struct Stats {
  double r = 0, g = 0, b = 0;
  double Luma() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

Stats Mean(const Bitmap& bmp) {
  Stats s;
  // One factor is widened before the product, so the pixel count is formed in double. An empty
  // bitmap skips the loops and yields zeros rather than a division by zero.
  const double n = static_cast<double>(bmp.width) * bmp.height;
  for (int y = 0; y < bmp.height; ++y)
    for (int x = 0; x < bmp.width; ++x) {
      Color32 c = bmp.At(x, y);
      s.r += c.r / n;
      s.g += c.g / n;
      s.b += c.b / n;
    }
  return s;
}

nlohmann::json Title() {
  return nlohmann::json::parse(R"({"name": "Title", "position": [0, 3.4, 0], "components": [
    {"type": "TextRenderer", "fields": {"text": "Zeve", "fontSize": 1.9, "color": "#FFF4DC", "outlineWidth": 0.09,
      "outlineColor": "#6B4226", "sortingLayerName": "UI"}}]})");
}

Bitmap Shoot(const char* period) {
  test::TestWorld world;  // a run of its own for each shot; its screen closes with it
  world.Screen(1280, 720, GraphicsMode::Offscreen);
  AssetDatabase::LoadFrom(Paths::DataPath("Assets/Location"));
  // The period must be set before the rig is instantiated, since an override takes effect while
  // the component's fields are filled.
  ComponentFactory::SetOverride("BackgroundManager", "currentTimePeriod", period);
  for (const auto& obj : test::BackdropRig()) SceneManager::Instantiate(obj);
  SceneManager::Instantiate(Title());
  world.Step(30);
  Graphics::RenderFrame();
  Bitmap bmp;
  EXPECT_TRUE(Graphics::ReadPixels(bmp));
  // Without the variable nothing is written to disk; the picture is returned either way.
  if (const char* dir = std::getenv("ZEVE_SHOT_DIR"))
    bmp.SavePng(std::filesystem::path(dir) / (std::string("title-") + period + ".png"));
  return bmp;
}

TEST(TitleBackdropShot, EachTimeOfDayDrawsItsOwnWarmPicture) {
  LogCapture log;
  Stats dawn = Mean(Shoot("Dawn")), day = Mean(Shoot("Day")), dusk = Mean(Shoot("Dusk")), night = Mean(Shoot("Night"));
  // The capture spans the four shots, so an error logged while drawing any of them fails the test.
  for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_GT(day.Luma(), dawn.Luma());
  EXPECT_GT(day.Luma(), dusk.Luma());
  // With a day mean of 150, for example, night has to stay below 90.
  EXPECT_LT(night.Luma(), 0.6 * day.Luma());
  EXPECT_GT(dusk.r, dusk.b);  // evening light is warm
  EXPECT_GT(dawn.r, dawn.b);
  EXPECT_GT(night.b, night.r);  // night is blue
}

TEST(TitleBackdropShot, PictureIsNotFlat) {
  Bitmap bmp = Shoot("Day");
  Color32 first = bmp.At(0, 0);
  int differing = 0;
  for (int y = 0; y < bmp.height; y += 8)
    for (int x = 0; x < bmp.width; x += 8)
      if (!(bmp.At(x, y) == first)) ++differing;
  // Every eighth pixel is sampled both ways: 1280 / 8 = 160 by 720 / 8 = 90 gives 14400 samples,
  // of which more than 7200 must differ from the corner pixel.
  EXPECT_GT(differing, (bmp.width / 8) * (bmp.height / 8) / 2);
}

}  // namespace
}  // namespace zeve
