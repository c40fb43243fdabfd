#pragma once
// A tiny world for tests: resets the runtime, gives an empty scene and steps frames.
#include <gtest/gtest.h>

#include "Engine/Core/ComponentFactoryDecl.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"

namespace zeve::test {

class TestWorld {
 public:
  explicit TestWorld(float step = 1.0f / 60.0f) : step_(step) {
    Runtime::Reset();
    Random::Seed(1234);
    scene_ = &SceneManager::CreateScene("Test");
  }
  ~TestWorld() {
    Runtime::Reset();
    ComponentFactory::ClearOverrides();
  }
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Scene& scene() { return *scene_; }
  GameObject& Create(const std::string& name, GameObject* parent = nullptr) {
    return scene_->CreateGameObject(name, parent);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Runtime::Step(step_);
  }
  // Steps frames of `dt` real seconds until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = -1) {
    if (dt <= 0) dt = step_;
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Runtime::Step(dt);
  }

 private:
  float step_;
  Scene* scene_;
};

}  // namespace zeve::test
