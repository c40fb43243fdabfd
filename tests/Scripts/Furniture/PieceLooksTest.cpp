// How placed pieces look: animated wall and floor pieces play their colour's sprite library.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteResolver.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::NotInteract::WallDecorationFurniture;
using Tessarets::FurnitureData::WallDecorationSO;
using Furniture::NotInteract::FloorDecorationFurniture;
using Tessarets::FurnitureData::FloorDecorationSO;

// Entry n of the sprite list and entry n of the library list belong to colour n, so the lists of
// an animated kind are equally long. Wall kinds are marked animated by isAnimation, the floor kind
// by its subFurnitureType. The spinner borrows the clock's art, as only the library matters here.
const char* kWallKinds = R"({"assets": [
  {"type": "WallDecorationSO", "name": "411_Wall_Cuckoo", "fields": {"furnitureCategoryBase": "WallDecoration",
    "isAnimation": true, "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/WallDecoration/411_Wall_CuckooClock_0.svg", "Furniture/WallDecoration/411_Wall_CuckooClock_1.svg"],
    "spriteLibraryList": ["Furniture/WallDecoration/411_Wall_CuckooClock_0.json", "Furniture/WallDecoration/411_Wall_CuckooClock_1.json"]}},
  {"type": "WallDecorationSO", "name": "401_Wall_Picture", "fields": {"furnitureCategoryBase": "WallDecoration",
    "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/WallDecoration/401_Wall_Picture_0.svg", "Furniture/WallDecoration/401_Wall_Picture_1.svg"]}},
  {"type": "FloorDecorationSO", "name": "399_Floor_Spinner", "fields": {"furnitureCategoryBase": "FloorDecoration",
    "subFurnitureType": "Animation", "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/WallDecoration/411_Wall_CuckooClock_0.svg", "Furniture/WallDecoration/411_Wall_CuckooClock_1.svg"],
    "spriteLibraryList": ["Furniture/WallDecoration/411_Wall_CuckooClock_0.json", "Furniture/WallDecoration/411_Wall_CuckooClock_1.json"]}},
  {"type": "WindowSO", "name": "501_Window_Square", "fields": {"furnitureCategoryBase": "Window", "zoneCanPlace": ["Diner", "Kitchen"],
    "furnitureSpriteList": ["Furniture/Window/501_Window_Square_0.svg"]}}
]})";

class PieceLooksTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  PieceLooksTest() : BuildingWorld(kWallKinds, buildingtest::Sound::Recorded) {
    w.world.Step();
  }
  // The world moves a sixteenth of a second per step, and the time is rounded to whole steps: 0.6
  // s becomes 9.6, so 10 steps or 0.625 s.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 16)); ++i) w.world.Step();
  }
  WallDecorationFurniture& Wall(const std::string& kind, int colour) {
    // The colour goes into the kind before the spawn, because the new piece reads it from there.
    // It stays in the kind afterwards, so each caller passes the colour it needs.
    buildingtest::A<WallDecorationSO>(kind)->furnitureColorIndex = colour;
    return *dynamic_cast<WallDecorationFurniture*>(w.Spawn("WallDecoration", kind, 3, 5));
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_F(PieceLooksTest, AnAnimatedWallPiecePlaysItsColoursLibraryAndAPlainOneShowsItsPicture) {
  struct Case {
    const char* kind;
    int colour;
    int repaint;  // the colour chosen afterwards in the palette
  };
  // The animated kind is repainted in both directions, so neither library can pass merely by being
  // the default.
  const Case cases[] = {{"411_Wall_Cuckoo", 0, 1}, {"411_Wall_Cuckoo", 1, 0}, {"401_Wall_Picture", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " colour " + std::to_string(c.colour));
    WallDecorationFurniture& piece = Wall(c.kind, c.colour);
    const WallDecorationSO* kind = buildingtest::A<WallDecorationSO>(c.kind);
    zeve::SpriteResolver* resolver = piece.spriteLibrary.Get(piece);
    zeve::ClipPlayer* clip = piece.idleAnimation.Get(piece);
    zeve::SpriteRenderer* picture = piece.MainSprite();
    ASSERT_TRUE(resolver && clip && picture) << "the template wires its library and clip";
    // The first pass checks the colour the piece was spawned with, the second the same piece after
    // a repaint. A repaint therefore has to replace the library of a clip that is already running.
    for (int colour : {c.colour, c.repaint}) {
      if (colour != c.colour) piece.UpdateSprite(piece.GetFurnitureBaseSo(), colour);
      // A piece without animation must leave the template's clip stopped, or the clip would
      // overwrite the picture chosen for the colour.
      if (!kind->isAnimation) {
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(picture->sprite, kind->furnitureSpriteList[static_cast<size_t>(colour)]);
        continue;
      }
      // The comparison below is by pointer, so it relies on Load giving the same library object
      // each time for one path.
      const zeve::SpriteLibrary* library = zeve::SpriteLibrary::Load(kind->spriteLibraryList[static_cast<size_t>(colour)]);
      ASSERT_TRUE(library);
      EXPECT_EQ(resolver->library(), library);
      EXPECT_TRUE(clip->isPlaying());
      // The idle clip steps both frames of the library in turn.
      const zeve::Sprite* first = picture->sprite;
      // The picture has to agree with the resolver's current label in the "Idle" category. Looking
      // the sprite up through the label keeps the test free of frame names.
      EXPECT_EQ(first, library->GetSprite("Idle", resolver->label()));
      // The wait must end on the other frame. A whole number of turns of a two-frame clip would
      // bring the first one back and hide a clip that works.
      Seconds(0.6f);
      EXPECT_NE(picture->sprite, first);
      EXPECT_EQ(picture->sprite, library->GetSprite("Idle", resolver->label()));
    }
    piece.RemoveFurniture(false);
    // Lets the removal effect run out before the next case uses the same cell.
    w.world.Step(5);
  }
}

TEST_F(PieceLooksTest, AnAnimatedWallPieceWithoutALibraryForItsColourShowsItsPicture) {
  // The capture has to exist before UpdateSprite, which logs the message looked for below.
  zeve::LogCapture log;
  WallDecorationFurniture& piece = Wall("411_Wall_Cuckoo", 0);
  const WallDecorationSO* kind = buildingtest::A<WallDecorationSO>("411_Wall_Cuckoo");
  auto* editable = buildingtest::A<WallDecorationSO>("411_Wall_Cuckoo");
  // Dropping the last entry leaves one library for two pictures, so colour 1 has a picture but no
  // library. Both kind and editable point at this same asset.
  editable->spriteLibraryList.pop_back();
  piece.UpdateSprite(editable, 1);
  EXPECT_TRUE(log.Contains("has no sprite library 1"));
  // The clip started for colour 0 has to be stopped as well, or it would go on drawing the old
  // colour's frames over the new picture.
  EXPECT_FALSE(piece.idleAnimation.Get(piece)->isPlaying());
  EXPECT_EQ(piece.MainSprite()->sprite, kind->furnitureSpriteList[1]);
}

TEST_F(PieceLooksTest, AnAnimatedFloorPiecePlaysItsColoursLibraryAndFollowsARepaint) {
  const FloorDecorationSO* kind = buildingtest::A<FloorDecorationSO>("399_Floor_Spinner");
  auto& piece = *dynamic_cast<FloorDecorationFurniture*>(w.Spawn("FloorDecoration", "399_Floor_Spinner", 3, 1));
  zeve::SpriteResolver* resolver = piece.spriteLibrary.Get(piece);
  zeve::ClipPlayer* clip = piece.idleAnimation.Get(piece);
  ASSERT_TRUE(resolver && clip) << "the template wires its library and clip";
  for (int colour : {0, 1}) {
    SCOPED_TRACE("colour " + std::to_string(colour));
    // Colour 0 is what the spawn itself set up, so only colour 1 goes through a repaint.
    if (colour == 1) piece.UpdateSprite(piece.GetFurnitureBaseSo(), colour);
    EXPECT_EQ(resolver->library(), zeve::SpriteLibrary::Load(kind->spriteLibraryList[static_cast<size_t>(colour)]));
    EXPECT_TRUE(clip->isPlaying());
    const zeve::Sprite* first = piece.MainSprite()->sprite;
    Seconds(0.6f);
    // A moving picture proves more than isPlaying, which would also hold for a clip that does not
    // reach the renderer.
    EXPECT_NE(piece.MainSprite()->sprite, first);
  }
}

TEST_F(PieceLooksTest, WallPiecesTakeTheirKindsZonesEvenWhenItsDataIsNotCopied) {
  for (const char* templ : {"WallDecoration", "Window"}) {
    SCOPED_TRACE(templ);
    const std::string kind = std::string(templ) == "Window" ? "501_Window_Square" : "401_Wall_Picture";
    Furniture::BaseClass::FurnitureBase& piece = *w.Spawn(templ, kind, 3, 5);
    // With the piece's own list emptied, the zones found afterwards can only come from the
    // SetupFurnitureData call.
    piece.zoneCanPlace.clear();
    piece.SetupFurnitureData(false);
    // The picture must get back Diner alone, the window both Diner and Kitchen, so a list fixed in
    // the code would fail one of the two.
    EXPECT_EQ(piece.zoneCanPlace, buildingtest::A<Tessarets::FurnitureData::FurnitureBaseSO>(kind)->zoneCanPlace);
    piece.RemoveFurniture(false);
    w.world.Step(5);
  }
}

}  // namespace
