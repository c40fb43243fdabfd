/*
 * Drives the camera controller with simulated keys and mouse and reads the camera's x after whole
 * frames. PanWorld builds the managers, a camera and the controller and counts move events. Input
 * given to the feeder takes effect at the next Step, so the tests change the input first and then
 * step. They cover key panning, dragging, limits, blocking, zone expansion and the parallax
 * background.
 */
#include "Scripts/Camera/CameraController.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "support/TestWorld.h"

using namespace zeve;

namespace {

struct PanWorld {
  PanWorld() {
    // Graphics come first, without a real device, to give the 1280 by 720 screen that the camera's
    // pixel conversions depend on.
    Graphics::Init(GraphicsMode::None, 1280, 720);
    GameObject& managers = world.Create("Managers");
    managers.AddComponent<Controller::PlayerInputManager>();
    building = &managers.AddComponent<BuildingSystem>();
    GameObject& camObject = world.Create("Main Camera");
    camObject.tag = "MainCamera";
    cam = &camObject.AddComponent<Camera>();
    cam->orthographicSize = 5;
    controller = &camObject.AddComponent<CameraController>();
    controller->onCameraMove.Add([this] { moves++; });
    // One frame before any input, so the new components have started when a test begins.
    world.Step();
  }
  float X() const { return cam->gameObject().transform().position().x; }

  test::TestWorld world;
  InputTestFeeder feeder{InputTestFeeder::Clock::FrameLoop};
  BuildingSystem* building = nullptr;
  Camera* cam = nullptr;
  CameraController* controller = nullptr;
  int moves = 0;
};

}  // namespace

TEST(CameraControllerPan, KeysPanPerFrame) {
  PanWorld w;
  w.feeder.KeyDown(Key::D);
  w.world.Step();
  float afterOne = w.X();
  // Orthographic size 5 times 1.5 over 250 is 0.03 units a frame.
  EXPECT_NEAR(afterOne, 5 * 1.5f / 250, 1e-5f);
  w.world.Step();
  EXPECT_NEAR(w.X(), 2 * afterOne, 1e-5f);
  w.feeder.KeyUp(Key::D);
  w.feeder.KeyDown(Key::LeftArrow);
  w.world.Step(3);
  // Two frames right and three left: 0.06 - 0.09 = -0.03, with one move event for each of the five
  // frames.
  EXPECT_NEAR(w.X(), -afterOne, 1e-5f);
  EXPECT_EQ(w.moves, 5);
}

TEST(CameraControllerPan, DragFollowsThePointerAndWinsOverKeys) {
  PanWorld w;
  w.feeder.MouseMove({500, 300});
  w.world.Step();
  // Taken before the press, while the camera is still at its start, to compare with the same world
  // point after the drag.
  Vector3 grabbed = w.cam->ScreenToWorldPoint({500, 300});
  w.feeder.MouseDown(MouseButton::Right);
  w.feeder.KeyDown(Key::D);
  w.feeder.MouseMove({540, 300});
  w.world.Step();
  w.feeder.MouseMove({800, 300});
  w.world.Step();
  // The point grabbed is still under the pointer, 300 px further right.
  EXPECT_NEAR(w.cam->WorldToScreenPoint(grabbed).x, 800, 0.5f);
  // D alone would push the camera right; a negative x shows that the drag won.
  EXPECT_LT(w.X(), 0);
}

TEST(CameraControllerPan, LimitsHoldAndStillRaiseTheMoveEvent) {
  PanWorld w;
  w.controller->SetCameraLimitXPosition({-1, 0.02f});
  w.feeder.KeyDown(Key::D);
  w.world.Step(5);
  // A single frame of 0.03 already passes the limit, so the camera stands at 0.02 from the first
  // step, yet all five frames raise the event.
  EXPECT_FLOAT_EQ(w.X(), 0.02f);
  EXPECT_EQ(w.moves, 5);
}

TEST(CameraControllerPan, NothingMovesOverTheInterfaceOrWhenLocked) {
  PanWorld w;
  w.feeder.KeyDown(Key::D);
  w.building->pointerOverUI = true;
  w.world.Step(2);
  w.building->pointerOverUI = false;
  w.controller->SetCanMoveCam(false);
  w.world.Step(2);
  EXPECT_FLOAT_EQ(w.X(), 0);
  EXPECT_EQ(w.moves, 0);
}

TEST(CameraControllerPan, ZoneExpansionShiftsByCellsWithinLimits) {
  PanWorld w;
  w.controller->SetCurrentPosition(2);
  // Two cells move the camera 0.96 to the left, 0.48 a cell.
  EXPECT_NEAR(w.X(), -0.96f, 1e-5f);
  w.controller->SetCameraLimitXPosition({0, -1});  // reversed limits still give a range
  w.controller->SetCurrentPosition(3);
  EXPECT_NEAR(w.X(), -1, 1e-5f);
}

TEST(CameraControllerPan, ParallaxFollowsOnlyWhilePanningIsAllowed) {
  PanWorld w;
  BackgroundManager& backdrop = w.world.Create("Backdrop").AddComponent<BackgroundManager>();
  w.world.Step();
  w.feeder.KeyDown(Key::D);
  w.world.Step(2);
  EXPECT_FLOAT_EQ(backdrop.lastCameraXPosition, w.X());
  float seen = backdrop.lastCameraXPosition;
  w.building->pointerOverUI = true;
  // Moved by hand while panning is blocked, so the backdrop has something it must ignore.
  w.cam->gameObject().transform().SetPosition({4, 0, 0});
  w.world.Step();
  EXPECT_FLOAT_EQ(backdrop.lastCameraXPosition, seen);
  w.building->pointerOverUI = false;
  w.feeder.KeyUp(Key::D);
  w.world.Step();
  EXPECT_FLOAT_EQ(backdrop.lastCameraXPosition, 4);  // no pan, but the parallax still follows
}
