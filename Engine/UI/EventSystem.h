#pragma once
// EventSystem: routes the input system's pointer, wheel, key and text events to the interface.
//
// A pointer hits the topmost shown graphic that is a raycast target under it (overlay canvases by
// sorting order, later siblings over earlier ones, then world canvases), skipping subtrees whose
// canvas group lets rays through and whatever a mask clips away. Touch comes first: each finger
// is a pointer of its own, and a finger that lifts leaves what it was over.
//
// A press goes to the first object from the hit upwards that takes it; the drag goes to the
// first that offers to take one. When the drag begins on another object than the press (a button
// inside a scroll view), the press is handed over: the button gets its up and no click.
// Keys go to the selected object; arrows it does not use move the selection to the nearest
// selectable in that direction, Enter submits and Escape cancels.
#include <vector>

#include "Engine/Input/InputEvent.h"
#include "Engine/UI/UIEvents.h"

namespace zeve {

class Canvas;
class RectTransform;

class EventSystem {
 public:
  // Screen pixels a pressed pointer moves before a drag begins.
  static constexpr float dragThreshold = 10;

  // Listens to the input system, and to the interface's after-layout step for enter and exit
  // of widgets that moved under a still pointer (the first canvas does it).
  static void Attach();
  // Handles one input event (the input system's listener calls it), hit-testing what the last
  // interface update laid out: what changed since shows from the next update on.
  static void Process(const InputEvent& e);

  // The topmost raycast target under a screen point, or null.
  static RectTransform* Raycast(Vector2 screen);
  // Whether the mouse (or any finger down) is over the interface; world clicks ask this.
  static bool IsPointerOverUI();
  static bool IsPointerOverUI(int pointerId);
  static bool IsPointOverUI(Vector2 screen) { return Raycast(screen) != nullptr; }

  static RectTransform* selected();
  static void SetSelected(RectTransform* rt);

  // The pointer's data while it is known (the mouse once it moved, a finger while it is down).
  static const PointerEventData* Pointer(int pointerId);

  // Sends up the hierarchy until a handler takes it; returns the object that took it.
  template <class F>
  static RectTransform* Bubble(RectTransform* from, F&& f);
};

}  // namespace zeve
