// Palette recolouring of sprite frames: the pass over pixels and the cache of recoloured twins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/Render/Sprite.h"

namespace zeve {
namespace {

// These match the hex colours in kShirt exactly, so a pixel with no edge blending compares equal
// to one of them.
constexpr Color32 kOutline{0x5b, 0x3f, 0x32, 255};
constexpr Color32 kSkin{0xf2, 0xc9, 0xa0, 255};
constexpr Color32 kMain{0xc8, 0x55, 0x3d, 255};
constexpr Color32 kShade{0x9c, 0x3f, 0x2c, 255};
constexpr Color32 kBlue{0x3d, 0x6f, 0xc8, 255};
constexpr Color32 kDarkBlue{0x2c, 0x4f, 0x9c, 255};

// A shirt (main colour with a shaded lower half) and a hand in skin, both outlined, as the
// outfit art draws them.
const char* kShirt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <g stroke="#5b3f32" stroke-width="1.3">
    <rect x="6" y="6" width="24" height="30" rx="4" fill="#c8553d"/>
    <rect x="6" y="24" width="24" height="12" fill="#9c3f2c" stroke="none"/>
    <circle cx="38" cy="38" r="7" fill="#f2c9a0"/>
  </g></svg>)";

// Main and shade are swapped separately, which keeps the lower half of the shirt darker than the
// rest after recolouring.
RecolorPalette BluePalette() { return RecolorPalette{{{kMain, kBlue}, {kShade, kDarkBlue}}}; }

Bitmap Raster(const char* svg, int size) {
  Bitmap bmp;
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning a
  // Bitmap cannot do.
  EXPECT_TRUE(Bitmap::FromSvg(svg, size, size, bmp));
  return bmp;
}

std::uint32_t Rgb(Color32 c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

TEST(RecolorBitmap, GivesTheChosenColoursAndLeavesOutlineAndSkinAlone) {
  for (int size : {48, 96, 150}) {  // every zoom rasterises anew, with its own edge blends
    SCOPED_TRACE(size);
    Bitmap before = Raster(kShirt, size);
    Bitmap after = before;
    RecolorBitmap(after, BluePalette());
    // Scales the drawing's 48 units to pixels: at size 96, s is 2 and the point (18, 14) reads
    // pixel (36, 28).
    const float s = size / 48.0f;
    auto at = [&](const Bitmap& b, float x, float y) { return b.At(int(x * s), int(y * s)); };
    EXPECT_EQ(at(before, 18, 14), kMain);
    EXPECT_EQ(at(after, 18, 14), kBlue);
    EXPECT_EQ(at(after, 18, 30), kDarkBlue);
    EXPECT_EQ(at(after, 38, 38), kSkin);

    int outlineKept = 0, skinKept = 0, oldColourLeft = 0, alphaChanged = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        Color32 was = before.At(x, y), now = after.At(x, y);
        if (was.a != now.a) alphaChanged++;
        // Alpha is compared for every pixel, colour only for nearly opaque ones; the soft outer
        // rim stays out of the colour counts.
        if (was.a < 250) continue;
        if (was == kOutline) outlineKept += now == kOutline;
        if (was == kSkin) skinKept += now == kSkin;
        if (Rgb(now) == Rgb(kMain) || Rgb(now) == Rgb(kShade)) oldColourLeft++;
        // The hand and its outline are far from the shirt: nothing there may change.
        if (x > 31 * s && y > 31 * s) {
          // The shirt ends at x = 30 and half its stroke adds 0.65, so 31 units is just clear of
          // it.
          EXPECT_EQ(was, now) << x << "," << y;
        }
      }
    // Without these two checks, a raster with no outline or skin pixel would pass the equalities
    // below as 0 == 0.
    EXPECT_GT(outlineKept, 0);
    EXPECT_GT(skinKept, 0);
    // Counted apart from the loop above, which skips pixels of low alpha; both colours have alpha
    // 255, so the totals must agree.
    int outlines = 0, skins = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        outlines += before.At(x, y) == kOutline;
        skins += before.At(x, y) == kSkin;
      }
    EXPECT_EQ(outlineKept, outlines) << "every outline pixel keeps its colour";
    EXPECT_EQ(skinKept, skins);
    EXPECT_EQ(oldColourLeft, 0) << "no pixel keeps the part's own colours";
    EXPECT_EQ(alphaChanged, 0);
  }
}

TEST(RecolorBitmap, EdgeBlendsTakeTheNewColour) {
  Bitmap before = Raster(kShirt, 96);
  Bitmap after = before;
  RecolorBitmap(after, BluePalette());
  // Along the shirt's left edge the fill blends into the outline; there blue must show
  // through, never the old red.
  int blended = 0;
  // Two pixels per unit here: the edge at x = 6 falls on pixel 12 and its stroke covers about 10.7
  // to 13.3, inside this range. Row 40 is 20 units down, above the shaded part that starts at 24.
  for (int x = 8; x < 18; ++x) {
    Color32 was = before.At(x, 40), now = after.At(x, 40);
    // Leaves the true mixtures: pure fill, pure outline and see-through rim pixels prove nothing
    // about blending.
    if (was == kMain || was == kOutline || was.a < 250) continue;
    blended++;
    // The old fill and the outline both hold more red than blue, so blue can lead only if the new
    // colour went into the blend.
    EXPECT_GT(int(now.b), int(now.r)) << "edge pixel at x " << x << " is still reddish";
  }
  EXPECT_GT(blended, 0) << "the raster had no blended edge to check";
}

TEST(RecolorBitmap, AnEmptyPaletteOrOneThatChangesNothingLeavesThePicture) {
  Bitmap before = Raster(kShirt, 48);
  // The second palette swaps a colour for itself; it has an entry and still has to count as empty.
  for (const RecolorPalette& p : {RecolorPalette{}, RecolorPalette{{{kMain, kMain}}}}) {
    Bitmap after = before;
    RecolorBitmap(after, p);
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_TRUE(p.empty());
  }
}

TEST(RecolorPaletteJson, ReadsListsOfSwapsAndRefusesOtherShapes) {
  RecolorPalette p = nlohmann::json::parse(R"([{"from": "#c8553d", "to": "#3d6fc8"}])").get<RecolorPalette>();
  ASSERT_EQ(p.swaps.size(), 1u);
  EXPECT_EQ(p.swaps[0].to, kBlue);
  // Writing the palette out and reading it back must give an equal one.
  EXPECT_EQ(nlohmann::json(p).get<RecolorPalette>(), p);
  // In turn: an object in place of the list, a swap without its "to", a number as a swap, and a
  // bare string. The missing key must also surface as a type_error, though nlohmann's own at()
  // throws out_of_range for one.
  for (const char* bad : {R"({"from": "#000000"})", R"([{"from": "#000000"}])", R"([3])", R"("red")"})
    EXPECT_THROW(nlohmann::json::parse(bad).get<RecolorPalette>(), nlohmann::json::type_error) << bad;
}

TEST(RecoloredSprites, OneTwinPerSpriteAndPaletteRecolouredAsItIsRasterised) {
  const Sprite* shirt = Sprite::FromSvgText("Test/Shirt.svg", kShirt);
  // The same drawing under a second name: twins belong to a sprite, not to a picture's content, so
  // this one needs its own.
  const Sprite* other = Sprite::FromSvgText("Test/Other.svg", kShirt);
  ASSERT_TRUE(shirt && other);
  // The cache is reached through static calls and may already hold twins, so the test compares the
  // growth and not the total.
  const size_t before = RecoloredSprites::Count();

  EXPECT_EQ(RecoloredSprites::Get(*shirt, RecolorPalette{}), shirt) << "own colours need no twin";
  const Sprite* blue = RecoloredSprites::Get(*shirt, BluePalette());
  ASSERT_NE(blue, nullptr);
  EXPECT_NE(blue, shirt);
  EXPECT_EQ(RecoloredSprites::Get(*shirt, BluePalette()), blue) << "asked again: the cached twin";
  const Sprite* green = RecoloredSprites::Get(*shirt, RecolorPalette{{{kMain, {0x4f, 0x9c, 0x50, 255}}}});
  const Sprite* otherBlue = RecoloredSprites::Get(*other, BluePalette());
  std::set<const Sprite*> distinct{shirt, blue, green, otherBlue};
  EXPECT_EQ(distinct.size(), 4u);
  // Blue, green and the other shirt's blue; the empty palette and the repeated request add
  // nothing.
  EXPECT_EQ(RecoloredSprites::Count() - before, 3u);
  EXPECT_EQ(blue->width(), shirt->width());
  EXPECT_EQ(blue->pivot(), shirt->pivot());

  Bitmap raster = Raster(kShirt, 48);
  const Bitmap original = raster;
  // ApplyTo finds the palette by sprite id and changes the bitmap in place, so the same raster can
  // serve first the base sprite and then its twin.
  RecoloredSprites::ApplyTo(shirt->id(), raster);
  EXPECT_EQ(raster.pixels, original.pixels) << "the base sprite is drawn as it is";
  RecoloredSprites::ApplyTo(blue->id(), raster);
  EXPECT_EQ(raster.At(18, 14), kBlue);
}

}  // namespace
}  // namespace zeve
