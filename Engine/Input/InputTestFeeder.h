#pragma once
// Drives the input system in tests. The input system is reset around it. By default it owns
// the input clock (a manual one that starts at 0) and nothing happens until Update() or Frame().
// Following the frame loop instead, the clock is the frame's real time and each
// Runtime::Step (TestWorld::Step) runs the update. Events are stamped with the clock's time
// unless a time is given.
#include <cstdint>
#include <map>

#include "Engine/Input/InputEvent.h"

namespace zeve {

class InputTestFeeder {
 public:
  enum class Clock { Manual, FrameLoop };
  explicit InputTestFeeder(Clock clock = Clock::Manual);
  ~InputTestFeeder();
  InputTestFeeder(const InputTestFeeder&) = delete;
  InputTestFeeder& operator=(const InputTestFeeder&) = delete;

  double now() const;
  void SetTime(double seconds) { now_ = seconds; }
  void Advance(double seconds) { now_ += seconds; }

  void Inject(const InputEvent& e);
  void KeyDown(Key key, double at = -1);
  void KeyUp(Key key, double at = -1);
  void MouseDown(MouseButton button, double at = -1);
  void MouseUp(MouseButton button, double at = -1);
  void MouseMove(Vector2 to, double at = -1);  // delta from the last position fed
  void MouseWheel(Vector2 amount, double at = -1);
  void TouchDown(std::int64_t finger, Vector2 position, double at = -1);
  void TouchMove(std::int64_t finger, Vector2 to, double at = -1);
  void TouchUp(std::int64_t finger, double at = -1);
  void FocusLost(double at = -1);
  // Typed text and the input method's composition (at most 31 bytes, as the platform sends).
  void TextInput(const char* utf8, double at = -1);
  void TextEditing(const char* utf8, int cursor, double at = -1);

  // One input update at the clock's time.
  void Update();
  // Moves the clock by seconds, then updates.
  void Frame(double seconds);

 private:
  InputEvent Make(InputEventType type, double at) const;

  Clock clock_;
  double now_ = 0;
  Vector2 mouse_;
  std::map<std::int64_t, Vector2> fingers_;
};

}  // namespace zeve
