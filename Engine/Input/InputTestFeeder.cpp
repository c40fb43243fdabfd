/*
 * Builds input events for tests and puts them in the input system's queue; they take effect at the
 * next InputSystem update that reaches their time. It remembers the pointer and each finger's
 * position, so moves can be given as targets and the delta worked out from the last one.
 * Construction and destruction both reset the shared input system, so two feeders alive at once
 * would disturb each other.
 */
#include "Engine/Input/InputTestFeeder.h"

#include <cstdio>

#include "Engine/Input/InputSystem.h"

namespace zeve {

InputTestFeeder::InputTestFeeder(Clock clock) : clock_(clock) {
  // Reset clears the clock, so it has to come before either branch sets one.
  InputSystem::Reset();
  if (clock == Clock::FrameLoop)
    InputSystem::AttachToFrameLoop();
  else
    InputSystem::SetClock([this] { return now_; });
}

InputTestFeeder::~InputTestFeeder() {
  if (clock_ == Clock::FrameLoop) InputSystem::DetachFromFrameLoop();
  // In manual mode the clock captures this object, so it must be dropped before the feeder goes
  // away.
  InputSystem::Reset();
}

double InputTestFeeder::now() const { return clock_ == Clock::FrameLoop ? InputSystem::Now() : now_; }

InputEvent InputTestFeeder::Make(InputEventType type, double at) const {
  InputEvent e;
  e.type = type;
  // A negative time means the current one, so 0 is a usable stamp.
  e.time = at >= 0 ? at : now();
  return e;
}

void InputTestFeeder::Inject(const InputEvent& e) { InputSystem::Queue(e); }

void InputTestFeeder::KeyDown(Key key, double at) {
  InputEvent e = Make(InputEventType::KeyDown, at);
  e.key = key;
  Inject(e);
}

void InputTestFeeder::KeyUp(Key key, double at) {
  InputEvent e = Make(InputEventType::KeyUp, at);
  e.key = key;
  Inject(e);
}

void InputTestFeeder::MouseDown(MouseButton button, double at) {
  InputEvent e = Make(InputEventType::MouseButtonDown, at);
  e.button = button;
  e.position = mouse_;
  Inject(e);
}

void InputTestFeeder::MouseUp(MouseButton button, double at) {
  InputEvent e = Make(InputEventType::MouseButtonUp, at);
  e.button = button;
  e.position = mouse_;
  Inject(e);
}

void InputTestFeeder::MouseMove(Vector2 to, double at) {
  InputEvent e = Make(InputEventType::MouseMove, at);
  e.position = to;
  // Taken before mouse_ is overwritten: from (10, 10) to (15, 12) gives (5, 2).
  e.delta = to - mouse_;
  mouse_ = to;
  Inject(e);
}

void InputTestFeeder::TextInput(const char* utf8, double at) {
  InputEvent e = Make(InputEventType::TextInput, at);
  // The text field holds 32 bytes, so longer text is cut to 31 and the terminator.
  std::snprintf(e.text, sizeof e.text, "%s", utf8);
  Inject(e);
}

void InputTestFeeder::TextEditing(const char* utf8, int cursor, double at) {
  InputEvent e = Make(InputEventType::TextEditing, at);
  std::snprintf(e.text, sizeof e.text, "%s", utf8);
  e.cursor = cursor;
  Inject(e);
}

void InputTestFeeder::MouseWheel(Vector2 amount, double at) {
  InputEvent e = Make(InputEventType::MouseWheel, at);
  e.delta = amount;
  Inject(e);
}

void InputTestFeeder::TouchDown(std::int64_t finger, Vector2 position, double at) {
  InputEvent e = Make(InputEventType::TouchDown, at);
  e.finger = finger;
  e.position = position;
  fingers_[finger] = position;
  Inject(e);
}

void InputTestFeeder::TouchMove(std::int64_t finger, Vector2 to, double at) {
  InputEvent e = Make(InputEventType::TouchMove, at);
  e.finger = finger;
  e.position = to;
  e.delta = to - fingers_[finger];
  fingers_[finger] = to;
  Inject(e);
}

void InputTestFeeder::TouchUp(std::int64_t finger, double at) {
  InputEvent e = Make(InputEventType::TouchUp, at);
  e.finger = finger;
  // The finger lifts where it was last put, so the position is read before its entry is erased.
  e.position = fingers_[finger];
  fingers_.erase(finger);
  Inject(e);
}

void InputTestFeeder::FocusLost(double at) { Inject(Make(InputEventType::FocusLost, at)); }

void InputTestFeeder::Update() { InputSystem::Update(); }

void InputTestFeeder::Frame(double seconds) {
  Advance(seconds);
  Update();
}

}  // namespace zeve
