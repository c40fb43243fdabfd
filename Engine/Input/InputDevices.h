#pragma once
// The current state of the keyboard, the mouse and the touch screen, built from input events.
// Deltas and scrolling add up over a frame and return to zero when the next frame begins.
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "Engine/Input/InputControl.h"
#include "Engine/Input/InputEvent.h"

namespace zeve {

// A control's reading: buttons read 0 or 1 with a zero vector; positions and deltas read their
// vector, with its length as actuation.
struct InputControlValue {
  float actuation = 0;
  Vector2 vector;
};

class InputDevices {
 public:
  // Applies one event and appends every control whose reading may have changed.
  void Apply(const InputEvent& e, std::vector<InputControl>& changed);
  // Starts a frame: deltas and scrolling go back to zero.
  void BeginFrame(std::vector<InputControl>& changed);
  void Reset();

  InputControlValue Read(InputControl c) const;
  // Order of a button control's current press among all presses (later presses are larger),
  // or 0 while it is up (or not a button).
  std::uint64_t PressOrder(InputControl c) const;

  bool IsKeyDown(Key key) const { return keys_.test(static_cast<size_t>(key)); }
  bool IsMouseButtonDown(MouseButton b) const { return mouseButtons_[static_cast<size_t>(b)].down; }
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  int touchCount() const;
  // The primary touch is the earliest finger still on the screen.
  bool HasPrimaryTouch() const { return primary_ >= 0; }
  Vector2 primaryTouchPosition() const;

 private:
  struct Button {
    bool down = false;
    std::uint64_t order = 0;
  };
  struct Touch {
    bool active = false;
    std::int64_t finger = 0;
    Vector2 position;
    Vector2 delta;
    std::uint64_t order = 0;
  };

  void ApplyKey(const InputEvent& e, bool down, std::vector<InputControl>& changed);
  void ApplyMouseButton(const InputEvent& e, bool down, std::vector<InputControl>& changed);
  void ApplyTouch(const InputEvent& e, std::vector<InputControl>& changed);
  void ReleaseAll(std::vector<InputControl>& changed);
  void ReportTouch(int slot, std::vector<InputControl>& changed) const;
  int SlotOf(std::int64_t finger) const;
  void ChoosePrimary();
  std::uint64_t EitherSidePressOrder(Key left, Key right) const;

  std::bitset<static_cast<size_t>(Key::Count)> keys_;
  std::array<std::uint64_t, static_cast<size_t>(Key::Count)> keyOrder_{};
  std::uint64_t presses_ = 0;
  std::array<Button, static_cast<size_t>(MouseButton::Count)> mouseButtons_{};
  Vector2 mousePosition_, mouseDelta_, scroll_;
  std::array<Touch, InputControl::kTouchSlots> touches_{};
  int primary_ = -1;
  Vector2 lastPrimaryPosition_;
};

}  // namespace zeve
