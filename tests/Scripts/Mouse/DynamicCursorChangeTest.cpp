/*
 * Moves a pointer over three props and checks which picture the cursor shows. The fixture sets up
 * the cursor component and the props; At places the pointer, steps the world once and reads the
 * picture, so an expectation sees the result of one step. The picture carries over from one call
 * to the next, so the order of the calls is part of each test.
 */
#include "Scripts/Mouse/DynamicCursorChange.h"

#include <gtest/gtest.h>

#include "Engine/Platform/Cursor.h"
#include "Scripts/Mouse/ChangeMouseOverOnSelect.h"
#include "support/ClickWorld.h"

namespace {

class DynamicCursorChangeTest : public ::testing::Test, public zeve::test::ClickWorld {
 protected:
  DynamicCursorChangeTest() {
    zeve::GameObject& go = w.world.Create("Cursor");
    // Kept inactive while the fields are filled in, so the component starts with its picture, hot
    // spot and layers already set.
    go.SetActive(false);
    cursor = &go.AddComponent<DynamicCursorChange>();
    cursor->defaultCursor = "Cursors/Default.svg";
    cursor->hotSpot = {3, 2};
    cursor->interactableLayers = zeve::LayerMask::Of({13});
    go.SetActive(true);
    w.world.Step();  // Start shows the default
    w.Prop("Jukebox", 13, "Radio", {0, 0}).AddComponent<ChangeMouseOverOnSelect>().mouseSelectorSo = &hand;
    w.Prop("Plot", 13, "", {2, 0}).AddComponent<ChangeMouseOverOnSelect>().mouseSelectorSo = &water;
    // The wall has a hand picture too, so showing the default there can only be due to layer 4.
    w.Prop("Wall", 4, "", {4, 0}).AddComponent<ChangeMouseOverOnSelect>().mouseSelectorSo = &hand;
  }

  const std::string& At(zeve::Vector2 p) {
    w.PointAt(p);
    w.world.Step();
    return zeve::Cursor::picture();
  }

  zeve::test::ClickWorld& w = *this;  // the world this fixture is, by its old name
  DynamicCursorChange* cursor = nullptr;
  Tessarets::Mouse::MouseSelectorSO hand{"Cursors/Hand.svg"};
  Tessarets::Mouse::MouseSelectorSO water{"Cursors/Water.svg"};
};

TEST_F(DynamicCursorChangeTest, PicturesFollowThePointer) {
  EXPECT_EQ(zeve::Cursor::picture(), "Cursors/Default.svg");
  EXPECT_EQ(zeve::Cursor::hotSpot(), (zeve::Vector2{3, 2}));
  EXPECT_EQ(At({0, 0}), "Cursors/Hand.svg");
  EXPECT_EQ(cursor->currentCursorChanger, &hand);
  EXPECT_TRUE(cursor->cursorChanged);
  int changes = zeve::Cursor::changeCount();
  EXPECT_EQ(At({0.1f, 0}), "Cursors/Hand.svg");
  EXPECT_EQ(zeve::Cursor::changeCount(), changes);  // same asset: nothing set again
  EXPECT_EQ(At({2, 0}), "Cursors/Water.svg");
  EXPECT_EQ(At({4, 0}), "Cursors/Default.svg");  // a layer the cursor does not search
  EXPECT_EQ(cursor->currentCursorChanger, nullptr);
}

TEST_F(DynamicCursorChangeTest, InterfaceBuildingModeHeldClicksAndTitleScreen) {
  // Puts the hand up first, so the default seen next comes from pointerOverUI.
  At({0, 0});
  w.building->pointerOverUI = true;
  EXPECT_EQ(At({0, 0}), "Cursors/Default.svg");
  w.building->pointerOverUI = false;
  EXPECT_EQ(At({0.2f, 0}), "Cursors/Hand.svg");

  w.gameState->ChangeStateGame(Controller::State::Build);
  EXPECT_EQ(At({0.3f, 0}), "Cursors/Default.svg");
  EXPECT_EQ(cursor->currentCursorChanger, &hand);  // still recorded
  w.gameState->ChangeStateGame(Controller::State::Play);
  EXPECT_EQ(At({0.1f, 0}), "Cursors/Hand.svg");  // and shown again on the same object

  // The button stays down during the move from jukebox to plot, so water appears only after the
  // release.
  w.Press();
  EXPECT_EQ(At({2, 0}), "Cursors/Hand.svg");  // a held click keeps the picture
  w.Release();
  EXPECT_EQ(At({2.1f, 0}), "Cursors/Water.svg");

  w.clicks->SetCanInteract(false);
  // With interaction off the last picture freezes: the pointer is back on the jukebox, yet neither
  // hand nor default appears.
  EXPECT_EQ(At({0, 0}), "Cursors/Water.svg");
}

}  // namespace
