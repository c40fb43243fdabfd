/*
 * Folds input events into the held state of keys, mouse buttons and touches, and answers reads of
 * single controls from it. Apply sends each event to a handler that updates the state and appends
 * the affected controls to a list, which the caller uses to decide what to evaluate again. Keys,
 * buttons and fingers draw their press numbers from one counter, so PressOrder values compare
 * across devices. BeginFrame has to run before a frame's events, since motion and scrolling are
 * summed until then.
 */
#include "Engine/Input/InputDevices.h"

namespace zeve {
namespace {

// A left or right modifier also feeds its either-side control, so both are reported; otherwise a
// binding to "shift" would miss the change.
void AddKeyControls(Key key, std::vector<InputControl>& changed) {
  changed.push_back(InputControl::ForKey(key));
  switch (key) {
    case Key::LeftShift: case Key::RightShift: changed.push_back({InputDeviceKind::Keyboard, InputControl::kAnyShift}); break;
    case Key::LeftCtrl: case Key::RightCtrl: changed.push_back({InputDeviceKind::Keyboard, InputControl::kAnyCtrl}); break;
    case Key::LeftAlt: case Key::RightAlt: changed.push_back({InputDeviceKind::Keyboard, InputControl::kAnyAlt}); break;
    default: break;
  }
}

InputControlValue ButtonValue(bool down) { return {down ? 1.0f : 0.0f, {}}; }
InputControlValue VectorValue(Vector2 v) { return {v.Length(), v}; }

}  // namespace

void InputDevices::Apply(const InputEvent& e, std::vector<InputControl>& changed) {
  switch (e.type) {
    case InputEventType::KeyDown: ApplyKey(e, true, changed); break;
    case InputEventType::KeyUp: ApplyKey(e, false, changed); break;
    case InputEventType::MouseButtonDown: ApplyMouseButton(e, true, changed); break;
    case InputEventType::MouseButtonUp: ApplyMouseButton(e, false, changed); break;
    case InputEventType::MouseMove:
      mousePosition_ = e.position;
      // Several moves can arrive in one frame, so movement is summed while the position is
      // replaced: deltas (2, 0) and (3, 0) read as (5, 0).
      mouseDelta_ = mouseDelta_ + e.delta;
      changed.push_back(InputControl::ForMouse(InputControl::MousePosition));
      changed.push_back(InputControl::ForMouse(InputControl::MouseDelta));
      break;
    case InputEventType::MouseWheel:
      scroll_ = scroll_ + e.delta;
      changed.push_back(InputControl::ForMouse(InputControl::Scroll));
      break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp: ApplyTouch(e, changed); break;
    case InputEventType::FocusLost: ReleaseAll(changed); break;
    case InputEventType::TextInput:
    case InputEventType::TextEditing: break;  // the interface reads these (InputSystem::onEvent)
  }
}

void InputDevices::ApplyKey(const InputEvent& e, bool down, std::vector<InputControl>& changed) {
  if (e.key == Key::None || e.key >= Key::Count) return;
  size_t i = static_cast<size_t>(e.key);
  if (keys_.test(i) == down) return;  // key repeat or a lost release
  keys_.set(i, down);
  // Counting up before use makes the first press 1, which leaves 0 free to mean that the key is
  // up.
  keyOrder_[i] = down ? ++presses_ : 0;
  AddKeyControls(e.key, changed);
}

void InputDevices::ApplyMouseButton(const InputEvent& e, bool down, std::vector<InputControl>& changed) {
  if (e.button >= MouseButton::Count) return;
  Button& b = mouseButtons_[static_cast<size_t>(e.button)];
  // A repeated press returns here and keeps its first order number. ReleaseAll also relies on this
  // to pass over buttons that are up.
  if (b.down == down) return;
  b.down = down;
  b.order = down ? ++presses_ : 0;
  changed.push_back(InputControl::ForMouse(static_cast<InputControl::MouseCode>(e.button)));
}

void InputDevices::ApplyTouch(const InputEvent& e, std::vector<InputControl>& changed) {
  int slot = SlotOf(e.finger);
  if (e.type == InputEventType::TouchDown) {
    if (slot < 0) {
      for (int i = 0; i < InputControl::kTouchSlots && slot < 0; ++i)
        if (!touches_[i].active) slot = i;
      if (slot < 0) return;  // more fingers than slots: the extra ones are not tracked
    }
    touches_[slot] = Touch{true, e.finger, e.position, {}, ++presses_};
  } else {
    if (slot < 0) return;  // a finger we never saw go down
    Touch& t = touches_[slot];
    t.delta = t.delta + e.delta;
    t.position = e.position;
    // Position and delta are stored before the slot is freed, because ChoosePrimary then copies
    // this final position if the finger was the primary one.
    if (e.type == InputEventType::TouchUp) t.active = false;
  }
  int oldPrimary = primary_;
  ChoosePrimary();
  ReportTouch(slot, changed);
  // Slot -1 mirrors whichever slot is primary, so its controls are reported when this touch was or
  // has become primary, even though the slot's own codes are already in the list.
  if (oldPrimary == slot || primary_ == slot || oldPrimary != primary_) ReportTouch(-1, changed);
}

void InputDevices::ReportTouch(int slot, std::vector<InputControl>& changed) const {
  for (int part = 0; part < InputControl::kTouchParts; ++part)
    changed.push_back(InputControl::ForTouch(slot, static_cast<InputControl::TouchPart>(part)));
}

// A freed slot keeps its old finger id, so the active test is what stops a stale slot from
// matching.
int InputDevices::SlotOf(std::int64_t finger) const {
  for (int i = 0; i < InputControl::kTouchSlots; ++i)
    if (touches_[i].active && touches_[i].finger == finger) return i;
  return -1;
}

// The primary touch stays the same until its finger lifts, then passes to the smallest order left.
// With orders 1, 2 and 5, lifting 1 selects 2; a finger landing later in the freed slot gets a
// larger order and does not take over.
void InputDevices::ChoosePrimary() {
  if (primary_ >= 0 && touches_[primary_].active) return;
  if (primary_ >= 0) lastPrimaryPosition_ = touches_[primary_].position;
  primary_ = -1;
  for (int i = 0; i < InputControl::kTouchSlots; ++i)
    if (touches_[i].active && (primary_ < 0 || touches_[i].order < touches_[primary_].order)) primary_ = i;
}

// Releases go through the normal handlers, so each one is reported like a real one. The key and
// button handlers take the direction as an argument and ignore the event type, but ApplyTouch
// reads it, hence the TouchUp set below.
void InputDevices::ReleaseAll(std::vector<InputControl>& changed) {
  InputEvent up;
  for (size_t i = 1; i < static_cast<size_t>(Key::Count); ++i)
    if (keys_.test(i)) {
      up.key = static_cast<Key>(i);
      ApplyKey(up, false, changed);
    }
  for (size_t i = 0; i < mouseButtons_.size(); ++i) {
    up.button = static_cast<MouseButton>(i);
    ApplyMouseButton(up, false, changed);
  }
  for (int i = 0; i < InputControl::kTouchSlots; ++i)
    if (touches_[i].active) {
      up.type = InputEventType::TouchUp;
      up.finger = touches_[i].finger;
      up.position = touches_[i].position;
      ApplyTouch(up, changed);
    }
}

void InputDevices::BeginFrame(std::vector<InputControl>& changed) {
  if (!(mouseDelta_ == Vector2{})) {
    mouseDelta_ = {};
    changed.push_back(InputControl::ForMouse(InputControl::MouseDelta));
  }
  if (!(scroll_ == Vector2{})) {
    scroll_ = {};
    changed.push_back(InputControl::ForMouse(InputControl::Scroll));
  }
  // Freed slots are visited too, because a lifted finger leaves its last delta behind.
  for (int i = 0; i < InputControl::kTouchSlots; ++i) {
    if (touches_[i].delta == Vector2{}) continue;
    touches_[i].delta = {};
    changed.push_back(InputControl::ForTouch(i, InputControl::TouchDelta));
    if (i == primary_) changed.push_back(InputControl::ForTouch(-1, InputControl::TouchDelta));
  }
}

// Nothing is reported for what was held, and press numbers start again from 1.
void InputDevices::Reset() { *this = InputDevices{}; }

InputControlValue InputDevices::Read(InputControl c) const {
  switch (c.device) {
    case InputDeviceKind::Keyboard:
      switch (c.code) {
        case InputControl::kAnyShift: return ButtonValue(IsKeyDown(Key::LeftShift) || IsKeyDown(Key::RightShift));
        case InputControl::kAnyCtrl: return ButtonValue(IsKeyDown(Key::LeftCtrl) || IsKeyDown(Key::RightCtrl));
        case InputControl::kAnyAlt: return ButtonValue(IsKeyDown(Key::LeftAlt) || IsKeyDown(Key::RightAlt));
        default: return ButtonValue(c.code < keys_.size() && keys_.test(c.code));
      }
    case InputDeviceKind::Mouse:
      switch (c.code) {
        case InputControl::MousePosition: return VectorValue(mousePosition_);
        case InputControl::MouseDelta: return VectorValue(mouseDelta_);
        case InputControl::Scroll: return VectorValue(scroll_);
        default: return ButtonValue(c.code < mouseButtons_.size() && mouseButtons_[c.code].down);
      }
    case InputDeviceKind::Touchscreen: {
      int slot = c.TouchSlot() < 0 ? primary_ : c.TouchSlot();
      bool active = slot >= 0 && slot < InputControl::kTouchSlots && touches_[slot].active;
      switch (c.TouchPartOf()) {
        case InputControl::TouchPress: return ButtonValue(active);
        // Positions stay readable after the finger lifts, from the slot or, with no primary touch,
        // from the saved position. Deltas read zero once the touch is inactive.
        case InputControl::TouchPosition:
          if (slot >= 0 && slot < InputControl::kTouchSlots) return VectorValue(touches_[slot].position);
          return VectorValue(lastPrimaryPosition_);
        default: return VectorValue(active ? touches_[slot].delta : Vector2{});
      }
    }
  }
  return {};
}

// The pair counts as pressed since the earlier of the presses still held. With left at 4 and right
// at 7 the result is 4, and letting go of left makes it 7.
std::uint64_t InputDevices::EitherSidePressOrder(Key left, Key right) const {
  std::uint64_t l = IsKeyDown(left) ? keyOrder_[static_cast<size_t>(left)] : 0;
  std::uint64_t r = IsKeyDown(right) ? keyOrder_[static_cast<size_t>(right)] : 0;
  if (l == 0) return r;
  if (r == 0) return l;
  return l < r ? l : r;
}

std::uint64_t InputDevices::PressOrder(InputControl c) const {
  switch (c.device) {
    case InputDeviceKind::Keyboard:
      switch (c.code) {
        case InputControl::kAnyShift: return EitherSidePressOrder(Key::LeftShift, Key::RightShift);
        case InputControl::kAnyCtrl: return EitherSidePressOrder(Key::LeftCtrl, Key::RightCtrl);
        case InputControl::kAnyAlt: return EitherSidePressOrder(Key::LeftAlt, Key::RightAlt);
        default: return c.code < keys_.size() && keys_.test(c.code) ? keyOrder_[c.code] : 0;
      }
    case InputDeviceKind::Mouse:
      // The codes for position, delta and scroll lie past the button array, so they give 0 here.
      return c.code < mouseButtons_.size() && mouseButtons_[c.code].down ? mouseButtons_[c.code].order : 0;
    case InputDeviceKind::Touchscreen: {
      if (c.TouchPartOf() != InputControl::TouchPress) return 0;
      int slot = c.TouchSlot() < 0 ? primary_ : c.TouchSlot();
      return slot >= 0 && touches_[slot].active ? touches_[slot].order : 0;
    }
  }
  return 0;
}

int InputDevices::touchCount() const {
  int n = 0;
  for (const Touch& t : touches_) n += t.active ? 1 : 0;
  return n;
}

Vector2 InputDevices::primaryTouchPosition() const {
  return primary_ >= 0 ? touches_[primary_].position : lastPrimaryPosition_;
}

}  // namespace zeve
