#pragma once
// An interface scene in a test world: a screen-space canvas of 1920×1080, with the input feeder
// driving the event system headless. Screen points are pixels, y down; canvas units are y up.
#include <gtest/gtest.h>

#include "Engine/Input/InputTestFeeder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "support/TestWorld.h"

namespace zeve::test {

class UIFixture : public ::testing::Test, public TestWorld {
 protected:
  void SetUp() override {
    UISystem::SetScreenSize(1920, 1080);
    root = &Create("Canvas");
    RectTransform::Ensure(*root);
    canvas = &root->AddComponent<Canvas>();
  }
  // A child at the parent's centre, `size` big, `pos` from the centre (canvas units).
  GameObject& Node(const std::string& name, GameObject* parent = nullptr, Vector2 pos = {0, 0}, Vector2 size = {200, 100}) {
    GameObject& go = Create(name, parent ? parent : root);
    RectTransform& rt = RectTransform::Ensure(go);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return go;
  }
  GameObject& Box(const std::string& name, GameObject* parent = nullptr, Vector2 pos = {0, 0}, Vector2 size = {200, 100}) {
    GameObject& go = Node(name, parent, pos, size);
    go.AddComponent<Image>();
    return go;
  }
  // The screen point of a canvas point (scale 1: y flips).
  static Vector2 Screen(Vector2 canvasCentreOffset) { return {960 + canvasCentreOffset.x, 540 - canvasCentreOffset.y}; }
  void Frame() {
    Step();
    UISystem::Update();
  }
  void Click(Vector2 screen) {
    feeder.MouseMove(screen);
    feeder.MouseDown(MouseButton::Left);
    feeder.MouseUp(MouseButton::Left);
    feeder.Update();
  }

  InputTestFeeder feeder;
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace zeve::test
