// Placed pieces at work in the building test café: the place and remove effects, the door, the
// radio decoration, the per-size layouts and the seats that chairs give tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"
#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using Furniture::NotInteract::DoorFurniture;
using Size = Tessarets::FurnitureData::FurnitureSize;

// The kinds with full names carry the fields their tests read. The short-named ones give little
// more than a furnitureSize, so the layout test sees what the size alone does. Some sizes, such as
// X5Y5 for a floor piece or X3Y2 for a wall piece, are there because they have no layout of their
// own.
const char* kMore = R"({"assets": [
  {"type": "FloorDecorationSO", "name": "311_Floor_Radio", "fields": {"furnitureCategoryBase": "FloorDecoration",
    "isRadio": true, "radioOffset": [0, 0.2], "radioSize": [0.4, 0.6], "furnitureSize": "X2Y1", "zoneCanPlace": ["Diner"]}},
  {"type": "TableSO", "name": "103_Table_Wide", "fields": {"furnitureCategoryBase": "Table", "zoneCanPlace": ["Diner"],
    "FoodPositions": [[-0.3, 0.2], [0.5, 0.15]], "shadowPosition": [0.1, -0.4]}},
  {"type": "ChairSO", "name": "112_Chair_Shadowed", "fields": {"furnitureCategoryBase": "Chair", "zoneCanPlace": ["Diner"],
    "shadowSprite": "Furniture/Chair/111_Chair_Wood_Shadow.svg", "shadowPosition": [0.02, -0.01]}},
  {"type": "CarpetFurnitureSO", "name": "c21", "fields": {"furnitureSize": "X2Y1"}},
  {"type": "CarpetFurnitureSO", "name": "c43", "fields": {"furnitureSize": "X4Y3"}},
  {"type": "CarpetFurnitureSO", "name": "c11", "fields": {"furnitureSize": "X1Y1"}},
  {"type": "FloorDecorationSO", "name": "f22", "fields": {"furnitureSize": "X2Y2"}},
  {"type": "FloorDecorationSO", "name": "f55", "fields": {"furnitureSize": "X5Y5"}},
  {"type": "WallDecorationSO", "name": "d23", "fields": {"furnitureSize": "X2Y3"}},
  {"type": "WallDecorationSO", "name": "d32", "fields": {"furnitureSize": "X3Y2"}},
  {"type": "WindowSO", "name": "n14", "fields": {"furnitureSize": "X1Y4"}},
  {"type": "WindowSO", "name": "n22", "fields": {"furnitureSize": "X2Y2"}},
  {"type": "WindowSO", "name": "n11", "fields": {"furnitureSize": "X1Y1"}},
  {"type": "CookingCounterSO", "name": "k21", "fields": {"furnitureSize": "X2Y1"}},
  {"type": "CookingCounterSO", "name": "k11", "fields": {"furnitureSize": "X1Y1"}},
  {"type": "CookingCounterSO", "name": "k31", "fields": {"furnitureSize": "X3Y1"}}
]})";

class PlacedPiecesTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  PlacedPiecesTest() : BuildingWorld(kMore, buildingtest::Sound::Recorded) {
    w.world.Step();
  }
  // Runs whole steps of 1/16 s, rounded to the nearest. The times used below are multiples of
  // that, for example 0.125 s for 2 steps and 2.875 s for 46.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 16)); ++i) w.world.Step();
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_F(PlacedPiecesTest, ARemovedPieceFadesAndRisesThenIsDestroyed) {
  FurnitureBase* lamp = w.Spawn("FloorDecoration", "302_Floor_Fern", 3, 1);
  // The raw pointer cannot tell when the piece is destroyed. The Ref turns false then, which is
  // what the test waits for.
  zeve::Ref<FurnitureBase> ref = lamp;
  const float y = lamp->transform().position().y;
  lamp->RemoveFurniture(false);
  // The flag and the sound come from the call itself, before the world steps, while the fade needs
  // time.
  EXPECT_TRUE(lamp->isDeleting);
  EXPECT_EQ(w.Posts("Play_UI_Destroy"), 1);
  w.world.Step();
  w.world.Step();  // 0.125 s of 0.2 s
  ASSERT_TRUE(ref);
  const float alpha = lamp->MainSprite()->color.a;
  // After two steps the effect is at 0.125 of 0.2, about 63 per cent, so the alpha must lie
  // strictly between its two ends. The wide limits leave the easing curve open.
  EXPECT_GT(alpha, 0.05f);
  EXPECT_LT(alpha, 0.95f);
  EXPECT_GT(lamp->transform().position().y, y);
  // The rise is small, less than 0.05 units at this point.
  EXPECT_LT(lamp->transform().position().y, y + 0.05f);
  // Two more steps reach 0.25 s, past the end of the effect, and the piece must be gone.
  Seconds(0.125f);
  EXPECT_FALSE(ref);

  // A silent removal plays no sound but the same effect.
  FurnitureBase* fern = w.Spawn("FloorDecoration", "302_Floor_Fern", 5, 1);
  ref = fern;
  // The flag is read when the removal starts, so it has to be cleared before the call.
  fern->isPlaySoundWhereRemove = false;
  fern->RemoveFurniture(false);
  // Posts counts from the start of the test, so the one here is still the first piece's sound.
  EXPECT_EQ(w.Posts("Play_UI_Destroy"), 1);
  Seconds(0.25f);
  EXPECT_FALSE(ref);
}

TEST_F(PlacedPiecesTest, APlacedPieceDipsAndSettlesWhereItStood) {
  FurnitureBase* lamp = w.Spawn("FloorDecoration", "302_Floor_Fern", 3, 1);
  const float y = lamp->transform().position().y;
  lamp->PlaceVfx();
  EXPECT_EQ(w.Posts("Play_UI_Place"), 1);
  w.world.Step();
  EXPECT_LT(lamp->transform().position().y, y);
  // The dip may reach 0.05 units. The extra 0.0001 absorbs rounding at the lowest point.
  EXPECT_GT(lamp->transform().position().y, y - 0.0501f);
  Seconds(0.25f);
  // The bounce must end exactly where it began, or a piece would drift off its cell each time it
  // is placed.
  EXPECT_NEAR(lamp->transform().position().y, y, 1e-4);

  // Removed in the middle of its bounce, it still rises from where it is and goes.
  zeve::Ref<FurnitureBase> ref = lamp;
  // Starts a second bounce so that the removal finds one under way. Both effects move the same
  // transform, and the unfinished one must not keep the piece from being destroyed.
  lamp->PlaceVfx();
  w.world.Step();
  lamp->RemoveFurniture(false);
  Seconds(0.25f);
  EXPECT_FALSE(ref);
}

TEST_F(PlacedPiecesTest, ADamagedFootprintValueCountsAsOneCell) {
  zeve::LogCapture log;
  // Neither 30 nor -1 names a size. Both fall back to one cell, so a damaged value still gives a
  // usable footprint, and the log tells which value it was.
  EXPECT_EQ(FurnitureBase::GetFurnitureSize(static_cast<Size>(30)), (std::pair<int, int>{1, 1}));
  EXPECT_EQ(FurnitureBase::GetFurnitureSize(static_cast<Size>(-1)), (std::pair<int, int>{1, 1}));
  EXPECT_TRUE(log.Contains("Unknown furniture size 30"));
  // A proper size is still split into columns and rows, here 6 and 4.
  EXPECT_EQ(FurnitureBase::GetFurnitureSize(Size::X6Y4), (std::pair<int, int>{6, 4}));
}

TEST_F(PlacedPiecesTest, ADoorUsedAtZeroAndTwoClosesAtFiveWithOneUseSoundPerUse) {
  auto* door = dynamic_cast<DoorFurniture*>(w.Spawn("Door", "121_Door_Test", 0, 1));
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->isOpen);
  door->OpenDoor();
  // isOpen is not set by OpenDoor directly but by the opening clip, so the world has to step once
  // before it can be true.
  w.world.Step();
  EXPECT_TRUE(door->isOpen);  // the open clip said so
  // The step above already used 1/16 s. Taking it off here makes the second use fall at exactly 2
  // s, 32 steps after the first.
  Seconds(2 - 1.0f / 16);
  // The second use starts the three-second countdown afresh. Counted from the first use, the door
  // would close at 3 s and fail the check at 4.875 s.
  door->OpenDoor();
  // The use sound is posted per use, the opening sound only when the door goes from closed to
  // open, hence two against one.
  EXPECT_EQ(w.Posts("Play_Diner_UseDoor"), 2);
  EXPECT_EQ(w.Posts("Play_Diner_OpenDoor"), 1);  // already open the second time
  Seconds(2.875f);  // t = 4.875
  EXPECT_TRUE(door->isOpen);
  EXPECT_EQ(w.Posts("Play_Diner_CloseDoor"), 0);
  // The two readings bracket the closing time: still open at 4.875 s, closed at 5.125 s, so it
  // falls at about 5 s.
  Seconds(0.25f);  // t = 5.125
  EXPECT_FALSE(door->isOpen);
  // The countdown has to be off once the door has closed, so that nothing is left running to close
  // it again.
  EXPECT_FALSE(door->isAutoCloseTiming);
  EXPECT_EQ(w.Posts("Play_Diner_CloseDoor"), 1);
  // A closed door is not closed again, and makes no sound.
  door->CloseDoor();
  Seconds(0.25f);
  EXPECT_EQ(w.Posts("Play_Diner_CloseDoor"), 1);
  // Its exit point lies outside, below it.
  EXPECT_LT(door->GetExitPosition().y, door->transform().position().y);
}

TEST_F(PlacedPiecesTest, TheDoorCountsDownOnGameTime) {
  auto* door = dynamic_cast<DoorFurniture*>(w.Spawn("Door", "121_Door_Test", 0, 1));
  door->OpenDoor();
  // With the time scale at zero the steps go on but game time stands still. Four seconds of steps
  // would be enough to close the door if it counted them.
  zeve::Time::timeScale = 0;
  Seconds(4);
  EXPECT_TRUE(door->isOpen);
  // The scale is static and outlives this door, so it has to go back to 1 for the countdown to
  // resume.
  zeve::Time::timeScale = 1;
  // The full three seconds are still to run, and 3.25 s covers them with a little to spare.
  Seconds(3.25f);
  EXPECT_FALSE(door->isOpen);
}

TEST_F(PlacedPiecesTest, OnlyARadioDecorationIsClickableAndTagged) {
  using Furniture::NotInteract::FloorDecorationFurniture;
  auto* radio = dynamic_cast<FloorDecorationFurniture*>(w.Spawn("FloorDecoration", "311_Floor_Radio", 3, 1));
  auto* fern = dynamic_cast<FloorDecorationFurniture*>(w.Spawn("FloorDecoration", "302_Floor_Fern", 5, 1));
  ASSERT_TRUE(radio && fern);
  EXPECT_EQ(radio->gameObject().tag, "Radio");
  EXPECT_EQ(radio->gameObject().layer, ClickInteractManager::kPropLayer);
  EXPECT_NE(radio->gameObject().GetComponent<JunkOpenRadio>(), nullptr);
  // The click area is a collider of its own, separate from the footprint box checked at the end.
  zeve::BoxCollider2D* area = radio->radioCollider2D.Get(*radio);
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->enabled());
  // Size and offset are the kind's radioSize and radioOffset unchanged, so they can be compared
  // exactly.
  EXPECT_EQ(area->size, (zeve::Vector2{0.4f, 0.6f}));
  EXPECT_EQ(area->offset, (zeve::Vector2{0, 0.2f}));
  EXPECT_EQ(fern->gameObject().tag, "Untagged");
  // The fern comes from the same template and so has the collider too. It must be switched off,
  // not absent.
  EXPECT_FALSE(fern->radioCollider2D.Get(*fern)->enabled());
  EXPECT_EQ(fern->gameObject().GetComponent<JunkOpenRadio>(), nullptr);
  // The radio's footprint box follows its size.
  EXPECT_EQ(radio->BlockGrid.Get(*radio)->size, (zeve::Vector2{0.96f, 0.34f}));
}

TEST_F(PlacedPiecesTest, ClickingTheRadioAsksForTheRadioAppWithSoundSquashAndAchievementExceptInTheTutorialOrOnAVisit) {
  using Furniture::NotInteract::FloorDecorationFurniture;
  auto* radio = dynamic_cast<FloorDecorationFurniture*>(w.Spawn("FloorDecoration", "311_Floor_Radio", 3, 1));
  ASSERT_NE(radio, nullptr);
  auto* click = radio->gameObject().GetComponent<JunkOpenRadio>();
  ASSERT_NE(click, nullptr);
  // The tutorial is made as a child of the phone, and tutorialUIPath gives its name below the
  // phone.
  auto& tutorial = w.world.Create("Tutorial", &w.phone->gameObject()).AddComponent<UI::UITutorial>();
  w.phone->tutorialUIPath = "Tutorial";
  auto& achievements = w.world.Create("Achievements").AddComponent<AchievementManager>();
  int clicks = 0;
  achievements.updateAchievement.Add([&](AchievementManager::AchievementType type, AchievementManager::AchievementObject o) {
    // Only a Click that carries this radio's own kind is counted, so other achievement updates
    // cannot satisfy the test.
    if (type == AchievementManager::AchievementType::Click && o.asset == radio->GetFurnitureBaseSo()) ++clicks;
  });
  w.world.Step();
  struct Case {
    const char* name;
    bool tutorial, visiting, answered;
  };
  // Each refusing condition is set alone, so either one must be enough to block the click. The
  // playing case comes first and shows that the click works at all.
  for (Case c : {Case{"playing", false, false, true}, Case{"tutorial", true, false, false}, Case{"visit", false, true, false}}) {
    SCOPED_TRACE(c.name);
    tutorial.IsTutorial = c.tutorial;
    w.phone->isVisitZeve = c.visiting;
    // The sound count runs on through all the cases, so each case compares against its own
    // starting value.
    const int sounds = w.Posts("Play_Kitchen_FrigdeInteract");
    clicks = 0;
    zeve::LogCapture log;  // this phone has no radio app, so an answered click is refused there
    click->OnClickRadio();
    w.world.Step();
    // The refusal in the log stands in for the opened app: one line means the phone was asked,
    // none that the click stopped earlier.
    EXPECT_EQ(log.Count("[UIPhone]The app asked for is not on this phone"), c.answered ? 1 : 0);
    EXPECT_EQ(w.Posts("Play_Kitchen_FrigdeInteract") - sounds, c.answered ? 1 : 0);
    EXPECT_EQ(clicks, c.answered ? 1 : 0);
    // One step after the click the radio is taller than its normal scale of 1 only if the click
    // was answered.
    EXPECT_EQ(radio->transform().localScale.y > 1.f, c.answered) << "squashed up";
    // The scale must be back at 1 before the next case, which would otherwise take the rest of
    // this squash for its own.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(radio->transform().localScale.y, 1.f);
  }
}

// The layout functions work from a size and a cell alone, so no world is needed.
TEST(FootprintLayoutTest, LayoutsBySizeForEachKind) {
  using namespace Furniture::NotInteract;
  // The cell is not square, so a layout that mixed up width and height would give wrong numbers.
  const zeve::Vector2 c{0.48f, 0.34f};
  const float w = c.x, h = c.y;
  struct Case {
    const char* what;
    std::optional<FootprintLayout> got;
    std::optional<FootprintLayout> want;
  };
  // Each layout lists the picture's position, the box size and the box offset. A carpet of 6 by 3
  // has its centre 2.5 cells right and 1 cell up, for both picture and box. The two rows of a
  // floor piece's box do not move its picture, which stays at 2 * h. A window of four rows gets a
  // box of only two, centred half a cell up. No value means that the template's own layout stands.
  const Case cases[] = {
      {"carpet X6Y3", CarpetLayout(Size::X6Y3, c), FootprintLayout{{2.5f * w, h}, {6 * w, 3 * h}, {2.5f * w, h}}},
      {"carpet X1Y2", CarpetLayout(Size::X1Y2, c), FootprintLayout{{0, 0.5f * h}, {w, 2 * h}, {0, 0.5f * h}}},
      {"carpet X1Y1 keeps the template", CarpetLayout(Size::X1Y1, c), std::nullopt},
      {"floor X1Y1", FloorDecorationLayout(Size::X1Y1, c), FootprintLayout{{0, 2 * h}, {w, h}, {0, 0}}},
      {"floor X3Y2", FloorDecorationLayout(Size::X3Y2, c), FootprintLayout{{w, 2 * h}, {3 * w, 2 * h}, {w, 0.5f * h}}},
      {"floor X4Y2", FloorDecorationLayout(Size::X4Y2, c),
       FootprintLayout{{1.5f * w, 2 * h}, {4 * w, 2 * h}, {1.5f * w, 0.5f * h}}},
      {"floor other", FloorDecorationLayout(Size::X6Y5, c), FootprintLayout{{0, 0}, {w, h}, {0, 0}}},
      {"wall X3Y4", WallDecorationLayout(Size::X3Y4, c), FootprintLayout{{w, 1.5f * h}, {3 * w, 4 * h}, {w, 1.5f * h}}},
      {"wall other", WallDecorationLayout(Size::X3Y2, c), FootprintLayout{{0, 0}, {w, h}, {0, 0}}},
      {"window X4Y4", WindowLayout(Size::X4Y4, c), FootprintLayout{{1.5f * w, 1.5f * h}, {4 * w, 4 * h}, {1.5f * w, 1.5f * h}}},
      {"window X1Y4", WindowLayout(Size::X1Y4, c), FootprintLayout{{0, 1.5f * h}, {w, 2 * h}, {0, 0.5f * h}}},
      {"window X1Y1 keeps the template", WindowLayout(Size::X1Y1, c), std::nullopt},
  };
  auto near = [](zeve::Vector2 a, zeve::Vector2 b) { return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f; };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // An ASSERT, because the checks below read through both optionals and need them to be filled
    // alike.
    ASSERT_EQ(k.got.has_value(), k.want.has_value());
    if (!k.got) continue;
    EXPECT_TRUE(near(k.got->sprite, k.want->sprite));
    EXPECT_TRUE(near(k.got->size, k.want->size));
    EXPECT_TRUE(near(k.got->offset, k.want->offset));
  }
}

// Each kind's picture, footprint box and (for a cooking counter) the pop-up's click area, placed
// as a loaded layout places it and then dragged as a preview to another cell.
TEST_F(PlacedPiecesTest, TheSizeLaysOutThePictureAndTheBoxesOfTheTemplates) {
  using namespace Furniture::NotInteract;
  using Furniture::MultiInteract::CookingCounterFurniture;
  const float cw = 0.48f, ch = 0.34f;
  struct Case {
    const char* templ;
    const char* kind;
    int x, y;
    zeve::Vector2 picture, box, boxOffset;
    // Cases for other kinds leave this at zero, and it is not read for them.
    zeve::Vector2 popup{0, 0};  // a cooking counter's click area: width and x offset
  };
  // A size without a layout keeps the template's: a one-cell box, the picture on the anchor (a
  // cooking counter's raised as a one-cell counter's).
  const Case cases[] = {
      {"Carpet", "c21", 3, 1, {0.5f * cw, 0}, {2 * cw, ch}, {0.5f * cw, 0}},
      {"Carpet", "c43", 3, 0, {1.5f * cw, ch}, {4 * cw, 3 * ch}, {1.5f * cw, ch}},
      {"Carpet", "c11", 3, 1, {0, 0}, {cw, ch}, {0, 0}},
      {"FloorDecoration", "f22", 3, 1, {0.5f * cw, 2 * ch}, {2 * cw, 2 * ch}, {0.5f * cw, 0}},
      {"FloorDecoration", "f55", 3, 1, {0, 0}, {cw, ch}, {0, 0}},
      {"WallDecoration", "d23", 3, 4, {0.5f * cw, ch}, {2 * cw, 3 * ch}, {0.5f * cw, ch}},
      {"WallDecoration", "d32", 3, 4, {0, 0}, {cw, ch}, {0, 0}},
      {"Window", "n14", 3, 4, {0, 1.5f * ch}, {cw, 2 * ch}, {0, 0.5f * ch}},
      {"Window", "n22", 3, 4, {0.5f * cw, 0.5f * ch}, {2 * cw, 2 * ch}, {0.5f * cw, 0.5f * ch}},
      {"Window", "n11", 3, 4, {0, 0}, {cw, ch}, {0, 0}},
      {"CookingCounter", "k21", 12, 0, {0.5f * cw, 1.5f * ch}, {2 * cw, ch}, {0.5f * cw, 0}, {2 * cw, 0.5f * cw}},
      {"CookingCounter", "k11", 12, 0, {0, 1.5f * ch}, {cw, ch}, {0, 0}, {cw, 0}},
      {"CookingCounter", "k31", 12, 0, {0, 1.5f * ch}, {cw, ch}, {0, 0}, {cw, 0}},
  };
  // A carpet keeps its footprint in floorGrid, the others in BlockGrid, so the box is found
  // through the concrete type. A kind not listed here gives null, which the ASSERT in the loop
  // reports.
  auto box = [](FurnitureBase& piece) -> zeve::BoxCollider2D* {
    if (auto* carpet = dynamic_cast<CarpetFurniture*>(&piece)) return carpet->floorGrid.Get(*carpet);
    if (auto* floor = dynamic_cast<FloorDecorationFurniture*>(&piece)) return floor->BlockGrid.Get(*floor);
    if (auto* wall = dynamic_cast<WallDecorationFurniture*>(&piece)) return wall->BlockGrid.Get(*wall);
    if (auto* window = dynamic_cast<WindowFurniture*>(&piece)) return window->BlockGrid.Get(*window);
    if (auto* counter = dynamic_cast<CookingCounterFurniture*>(&piece)) return counter->BlockGrid.Get(*counter);
    return nullptr;
  };
  // Takes a label because one case makes several such checks, and the trace names only the kind.
  auto expectNear = [](zeve::Vector2 got, zeve::Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    FurnitureBase* piece = w.Spawn(c.templ, c.kind, c.x, c.y);
    // The first pass checks the layout after the spawn, the second after the move at the end of
    // the first. A move that reset the picture or the boxes would show in the second.
    for (int pass = 0; pass < 2; ++pass) {
      ASSERT_NE(piece->MainSprite(), nullptr);
      expectNear(piece->MainSprite()->transform().localPosition.xy(), c.picture, "picture");
      zeve::BoxCollider2D* collider = box(*piece);
      ASSERT_NE(collider, nullptr);
      expectNear(collider->size, c.box, "box size");
      expectNear(collider->offset, c.boxOffset, "box offset");
      if (auto* counter = dynamic_cast<CookingCounterFurniture*>(piece)) {
        zeve::GameObject* target = counter->clickCookingCounterPopupCollider.Get(*counter);
        ASSERT_NE(target, nullptr);
        const zeve::BoxCollider2D* popup = target->GetComponent<zeve::BoxCollider2D>();
        ASSERT_NE(popup, nullptr);
        // Width and x offset travel as one vector so that the same comparison can be used: k21
        // expects 0.96 and 0.24.
        expectNear({popup->size.x, popup->offset.x}, c.popup, "pop-up width and x offset");
        // The size changes only the width. The height stays at two cells, 2 * 0.34, and the offset
        // at half a cell.
        expectNear({popup->size.y, popup->offset.y}, {0.68f, 0.17f}, "pop-up height and y offset (the template's)");
      }
      // The expected values are local to the piece, so they stay the same when it moves one column
      // to the right.
      piece->SetSortingOrderAndPosition(*w.Cell(c.x + 1, c.y));  // the preview keeps the layout
    }
  }
}

TEST_F(PlacedPiecesTest, AChairFacingNeitherSeatLeavesNoSeatBehind) {
  using Furniture::NotInteract::ChairFurniture;
  auto* table = dynamic_cast<Furniture::SingleInteract::TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  auto* chair = dynamic_cast<ChairFurniture*>(w.Spawn("Chair", "111_Chair_Test", 3, 1));
  ASSERT_TRUE(table && chair);
  // Only a chair facing left or right can take a seat, so facing up AddChair must bind neither
  // side and count no seat.
  chair->RotateChair(Directions::Up);
  table->AddChair(chair);
  EXPECT_FALSE(chair->table);
  EXPECT_EQ(table->availableSeatAmount, 0);

  // Bound on the right, then turned away: its removal still empties the seat it had.
  chair->RotateChair(Directions::Right);
  table->AddChair(chair);
  ASSERT_EQ(table->rightFoodOnTable.chair.get(), chair);
  // The seat was bound while the chair faced right. After this turn its direction no longer tells
  // which seat it holds, so the removal cannot rely on the direction to find it.
  chair->RotateChair(Directions::Down);
  chair->RemoveFurniture(false);
  // No step has run since the removal, so the seat is emptied by the call itself and not at the
  // end of the fade.
  EXPECT_FALSE(table->rightFoodOnTable.chair);
  EXPECT_FALSE(table->leftFoodOnTable.chair);
  EXPECT_EQ(table->availableSeatAmount, 0);
}

TEST_F(PlacedPiecesTest, TableDishesStandWhereTheKindSaysOnTheRowsLayer) {
  using Furniture::SingleInteract::TableFurniture;
  struct Case {
    const char* kind;
    zeve::Vector2 left, right;  // the template's when the kind gives no food positions
    float shadowY;
  } cases[] = {{"103_Table_Wide", {-0.3f, 0.2f}, {0.5f, 0.15f}, -0.4f},
               {"101_Table_Test", {0.06f, 0.37f}, {0.42f, 0.37f}, 0}};
  // The tables stay in the world, so the second is put four columns further on, at 9, clear of the
  // first.
  int x = 5;
  for (const Case& c : cases) {
    auto* table = dynamic_cast<TableFurniture*>(w.Spawn("Table", c.kind, x, 2));
    x += 4;
    ASSERT_TRUE(table) << c.kind;
    for (int i = 0; i < 2; ++i) {
      // Seat 0 is the left one and seat 1 the right one, matching the order of the expected
      // positions.
      DishOnTable* dish = table->Seat(i).dishOnTable.get();
      ASSERT_TRUE(dish) << c.kind;
      const zeve::Vector3 at = dish->transform().localPosition;
      const zeve::Vector2 want = i == 0 ? c.left : c.right;
      EXPECT_FLOAT_EQ(at.x, want.x) << c.kind << " seat " << i;
      EXPECT_FLOAT_EQ(at.y, want.y) << c.kind << " seat " << i;
      auto* picture = dish->gameObject().GetComponent<zeve::SpriteRenderer>();
      EXPECT_EQ(picture->sortingLayerName(), "Funiture2");
      // Dishes use order 20 and the shadow -20 on one layer, so the table's picture has room
      // between them.
      EXPECT_EQ(picture->sortingOrder, 20);
    }
    zeve::SpriteRenderer* shadow = table->shadowSpriteRender.Get(*table);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->sortingLayerName(), "Funiture2");
    EXPECT_EQ(shadow->sortingOrder, -20);
    // The shadow's position is taken from the picture's foot.
    EXPECT_FLOAT_EQ(shadow->transform().localPosition.y, table->MainSprite()->transform().localPosition.y + c.shadowY) << c.kind;
  }
}

// The ground shadow lies under the picture on its row's layer, below every piece of that row, and
// goes with a preview from row to row, hides with it and fades with the removal.
TEST_F(PlacedPiecesTest, AGroundShadowFollowsThePictureFromRowToRow) {
  using Furniture::NotInteract::ChairFurniture;
  auto* chair = dynamic_cast<ChairFurniture*>(w.Spawn("Chair", "112_Chair_Shadowed", 3, 1));
  ASSERT_NE(chair, nullptr);
  zeve::SpriteRenderer* shadow = chair->shadowSpriteRender.Get(*chair);
  zeve::SpriteRenderer* picture = chair->MainSprite();
  // The shadow needs a renderer of its own, or its sprite, layer and order would overwrite the
  // picture's.
  ASSERT_TRUE(shadow && picture && shadow != picture);
  ASSERT_NE(shadow->sprite, nullptr);
  EXPECT_TRUE(shadow->enabled());
  // The layer's number depends on the row: row 1 is drawn on Funiture3, row 2 on Funiture2.
  EXPECT_EQ(shadow->sortingLayerName(), "Funiture3");
  EXPECT_EQ(shadow->sortingOrder, -20);
  // The kind's shadowPosition of 0.02 and -0.01 is added to where the picture stands, so the two
  // stay together whatever the layout does.
  EXPECT_NEAR(shadow->transform().localPosition.x, picture->transform().localPosition.x + 0.02f, 1e-5);
  EXPECT_NEAR(shadow->transform().localPosition.y, picture->transform().localPosition.y - 0.01f, 1e-5);

  // Moves the chair up one row, as a drag does. The shadow has to change layer together with the
  // picture, or it would be sorted with the row it left.
  chair->SetSortingOrderAndPosition(*w.Cell(3, 2));
  EXPECT_EQ(shadow->sortingLayerName(), "Funiture2");
  EXPECT_EQ(shadow->sortingLayerName(), picture->sortingLayerName());
  // The shadow has its own renderer, so hiding the picture alone would leave it lying on the
  // floor.
  chair->SetVisible(false);
  EXPECT_FALSE(shadow->enabled());
  chair->SetVisible(true);
  EXPECT_TRUE(shadow->enabled());

  chair->RemoveFurniture(false);
  w.world.Step();
  w.world.Step();
  // Two steps are 0.125 s into the fade of 0.2 s, so the shadow must already have lost some of its
  // alpha.
  EXPECT_LT(shadow->color.a, 0.95f);
}

}  // namespace
