/*
 * Turns world positions into mouse events on the engine's input queue. MoveTo projects the point
 * through ScreenPoint and remembers the result in the shared last_, and Press and Release read
 * that position, so a move has to come first to aim them.
 */
#include "Scripts/Building/System/ScriptedPointer.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Controller/PlayerInputManager.h"

namespace System {

namespace {
zeve::InputEvent Event(zeve::InputEventType type) {
  zeve::InputEvent e;
  e.type = type;
  e.time = zeve::InputSystem::Now();
  return e;
}
}  // namespace

bool ScriptedPointer::ScreenPoint(zeve::Vector3 world, zeve::Vector2& screen) {
  Controller::PlayerInputManager* hub = Controller::PlayerInputManager::Instance;
  zeve::Camera* camera = hub && hub->cam ? hub->cam.get() : zeve::Camera::main();
  if (!camera) {
    // The flag lives in shared engine state, so a script that moves the pointer every frame logs
    // the missing camera once.
    bool& reported = zeve::EngineState::Of<Shared>().reportedNoCamera;
    if (!reported) zeve::Log::Error("ScriptedPointer: no world camera to place the pointer through");
    reported = true;
    return false;
  }
  screen = camera->WorldToScreenPoint(world);
  return true;
}

void ScriptedPointer::MoveTo(zeve::Vector3 world) {
  zeve::Vector2 screen;
  if (!ScreenPoint(world, screen)) return;
  zeve::InputEvent e = Event(zeve::InputEventType::MouseMove);
  e.position = screen;
  // The delta runs from the last queued position: from (100, 50) to (130, 40) it is (30, -10).
  e.delta = {screen.x - last_.x, screen.y - last_.y};
  last_ = screen;
  zeve::InputSystem::Queue(e);
}

void ScriptedPointer::Press(zeve::MouseButton button) {
  zeve::InputEvent e = Event(zeve::InputEventType::MouseButtonDown);
  e.button = button;
  e.position = last_;
  zeve::InputSystem::Queue(e);
}

void ScriptedPointer::Release(zeve::MouseButton button) {
  zeve::InputEvent e = Event(zeve::InputEventType::MouseButtonUp);
  e.button = button;
  e.position = last_;
  zeve::InputSystem::Queue(e);
}

}  // namespace System
