// Large pictures made a strip of rows at a time: the strips put together are the whole picture,
// and a picture whose root maps it in any other way is made whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Engine/Render/Bitmap.h"

namespace zeve {
namespace {

const char* kArt =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"60\" viewBox=\"0 0 160 60\" data-pixels-per-unit=\"25\">"
    "<defs><radialGradient id=\"glow\" cx=\"99\" cy=\"22\" r=\"11\" gradientUnits=\"userSpaceOnUse\">"
    "<stop offset=\"0\" stop-color=\"#fff4b8\" stop-opacity=\"0.7\"/><stop offset=\"1\" stop-color=\"#fff4b8\" stop-opacity=\"0\"/>"
    "</radialGradient></defs><rect width=\"160\" height=\"60\" fill=\"#5fa9e6\"/><circle cx=\"99\" cy=\"22\" r=\"11\" fill=\"url(#glow)\"/>"
    "<g fill=\"#ffffff\" fill-opacity=\"0.75\"><ellipse cx=\"22.4\" cy=\"22.5\" rx=\"13.8\" ry=\"5.9\"/></g>"
    "<path d=\"M0 50 Q40 30 80 48 T160 44 V60 H0 Z\" fill=\"#6a9f4a\" stroke=\"#3d6b2a\" stroke-width=\"1.5\"/></svg>";

TEST(BitmapStrips, StripsPutTogetherAreTheWholePicture) {
  const int w = 381, h = 143;  // the picture's own size times 2.38, as a backdrop is drawn
  Bitmap whole;
  ASSERT_TRUE(Bitmap::FromSvg(kArt, w, h, whole));
  ASSERT_TRUE(Bitmap::CanCutRows(kArt));
  for (int rows : {1, 17, 64, h}) {
    int worst = 0;
    for (int y = 0; y < h; y += rows) {
      Bitmap strip;
      const int n = std::min(rows, h - y);
      ASSERT_TRUE(Bitmap::FromSvgRows(kArt, w, h, y, n, strip)) << rows << " rows from " << y;
      ASSERT_EQ(strip.width, w);
      ASSERT_EQ(strip.height, n);
      for (int r = 0; r < n; ++r)
        for (int i = 0; i < w * 4; ++i)
          worst = std::max(worst, std::abs(strip.pixels[static_cast<size_t>(r) * w * 4 + i] -
                                           whole.pixels[(static_cast<size_t>(y + r) * w) * 4 + i]));
    }
    EXPECT_LE(worst, 4) << "strips of " << rows << " rows";  // antialiasing at a strip edge may differ a little
  }
}

// A part cut anywhere (what a camera shows of a wide backdrop) is that part of the whole picture;
// a part reaching past the picture is refused.
TEST(BitmapStrips, APartCutAnywhereIsThatPartOfTheWholePicture) {
  const int w = 381, h = 143;
  Bitmap whole;
  ASSERT_TRUE(Bitmap::FromSvg(kArt, w, h, whole));
  struct Case {
    int x, y, cols, rows;
    bool made;
  } cases[] = {{0, 0, w, h, true},       {1, 0, 17, h, true},        {203, 31, 178, 50, true},
               {w - 1, h - 1, 1, 1, true}, {370, 0, 12, 4, false},   {-1, 0, 10, 10, false},
               {0, 140, 10, 4, false},     {5, 5, 0, 3, false}};
  for (const Case& c : cases) {
    Bitmap part;
    ASSERT_EQ(Bitmap::FromSvgPart(kArt, w, h, c.x, c.y, c.cols, c.rows, part), c.made)
        << c.cols << " x " << c.rows << " from " << c.x << "," << c.y;
    if (!c.made) continue;
    ASSERT_EQ(part.width, c.cols);
    ASSERT_EQ(part.height, c.rows);
    int worst = 0;
    for (int r = 0; r < c.rows; ++r)
      for (int i = 0; i < c.cols * 4; ++i)
        worst = std::max(worst, std::abs(part.pixels[(static_cast<size_t>(r) * c.cols) * 4 + i] -
                                         whole.pixels[(static_cast<size_t>(c.y + r) * w + c.x) * 4 + i]));
    EXPECT_LE(worst, 4) << c.cols << " x " << c.rows << " from " << c.x << "," << c.y;
  }
}

TEST(BitmapStrips, OnlyARootThatCarriesJustItsSizeIsCut) {
  struct Case {
    const char* root;
    bool cut;
  } cases[] = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"8\">", true},
      {"<svg width='10px' height='8' viewBox='0 0 10 8' version='1.1' data-pivot='0.5 0'>", true},
      {"<svg width=\"10\" height=\"8\" viewBox=\"0 0 20 16\">", false},  // scaled by its viewBox
      {"<svg width=\"10\" height=\"8\" viewBox=\"2 0 10 8\">", false},
      {"<svg width=\"10\" height=\"8\" style=\"opacity:0.5\">", false},
      {"<svg width=\"10\" height=\"8\" preserveAspectRatio=\"none\">", false},
      {"<svg width=\"10mm\" height=\"8\">", false},
      {"<svg viewBox=\"0 0 10 8\">", false},
      {"<svg width=\"10\" height=\"8\" broken>", false},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(c.root) + "<rect width=\"10\" height=\"8\" fill=\"#f00\"/></svg>";
    EXPECT_EQ(Bitmap::CanCutRows(text), c.cut) << c.root;
    Bitmap strip;
    EXPECT_EQ(Bitmap::FromSvgRows(text, 10, 8, 2, 3, strip), c.cut) << c.root;
  }
  EXPECT_FALSE(Bitmap::CanCutRows("<svg width=\"10\" height=\"8\"/>"));
  Bitmap strip;
  EXPECT_FALSE(Bitmap::FromSvgRows(kArt, 381, 143, 140, 4, strip));  // past the last row
}

}  // namespace
// A hostile size never reaches the rasteriser's allocation; a wide strip of a backdrop still does.
TEST(BitmapStrips, SizesPastTheCapsAreRefusedWithTheSize) {
  struct Case {
    int w, h;
    bool made;
  } cases[] = {{100000, 100000, false}, {Bitmap::kMaxRasterSide + 1, 1, false}, {9000, 9000, false},
               {Bitmap::kMaxRasterSide, 4, true}, {64, 64, true}};
  for (const Case& c : cases) {
    Bitmap out;
    std::string error;
    EXPECT_EQ(Bitmap::FromSvg(kArt, c.w, c.h, out, &error), c.made) << c.w << " x " << c.h;
    if (!c.made) {
      EXPECT_NE(error.find(std::to_string(c.w) + " x " + std::to_string(c.h)), std::string::npos) << error;
    }
  }
}

}  // namespace zeve
