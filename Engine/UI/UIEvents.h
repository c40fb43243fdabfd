#pragma once
// The data an interface event carries. One PointerEventData lives per pointer (the mouse and
// each finger) for as long as the event system runs; handlers may read it during the call only.
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/InputEvent.h"

namespace zeve {

class RectTransform;

enum class MoveDirection : std::uint8_t { None, Left, Up, Right, Down };

struct PointerEventData {
  static constexpr int kMouseId = -1;
  int pointerId = kMouseId;   // -1 the mouse, else the finger's id
  bool isTouch = false;
  Vector2 position;           // screen pixels, y down
  Vector2 delta;              // screen pixels since the last event of this pointer
  Vector2 pressPosition;      // where the press began
  Vector2 scrollDelta;        // wheel steps (y up is away from the player)
  MouseButton button = MouseButton::Left;
  bool pressed = false;       // the button or finger is down
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  double clickTime = 0;       // time of the last click, for double clicks
  Ref<RectTransform> pointerEnter;    // topmost object under the pointer
  Ref<RectTransform> pointerPress;    // object that took the press (gets up and click)
  Ref<RectTransform> rawPointerPress; // object hit at the press, whether or not it took it
  Ref<RectTransform> pointerDrag;     // object that takes the drag once it begins
};

}  // namespace zeve
