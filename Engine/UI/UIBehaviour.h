#pragma once
// UIBehaviour: base of every interface component. It finds its RectTransform when enabled and
// receives the event system's events. A handler returns true when it took the event; an event
// nobody takes bubbles on to the parent (pointer down, click, drag, scroll, submit, cancel, move).
// Enter and exit go to every object whose hover changed, without bubbling.
//
// Subclasses that override OnEnable/OnDisable call the base first.
#include "Engine/Core/Component.h"
#include "Engine/UI/UIEvents.h"

namespace zeve {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  RectTransform& rectTransform();
  RectTransform* rectTransformIfAny() const { return rect_; }

  void OnEnable() override;
  void OnDisable() override;

  // Pointer events (screen positions in the data).
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual bool OnPointerDown(PointerEventData&) { return false; }  // true: this object takes up and click
  virtual void OnPointerUp(PointerEventData&) {}
  virtual bool OnPointerClick(PointerEventData&) { return false; }
  // Asked at the press, bubbling: true makes this object the one that will take the drag.
  virtual bool OnInitializePotentialDrag(PointerEventData&) { return false; }
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual bool OnScroll(PointerEventData&) { return false; }
  // Capture phase: called on every ancestor of the target, root first, before the target sees
  // a pointer down, click or scroll; true stops the event there.
  virtual bool OnCapture(PointerEventData&) { return false; }

  // Selection and keys, sent to the selected object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual bool OnMove(MoveDirection) { return false; }
  virtual bool OnSubmit() { return false; }
  virtual bool OnCancel() { return false; }
  // Keys while selected, before navigation; true keeps them from moving the selection.
  virtual bool OnKey(Key) { return false; }
  // Text typed and the input method's composition, while selected.
  virtual void OnTextInput(const char*) {}
  virtual void OnTextComposition(const char*, int /*cursor*/) {}

 protected:
  // Where the RectTransform keeps this part (typed slots); the base files it as a handler.
  virtual void AttachTo(RectTransform& rt);
  virtual void DetachFrom(RectTransform& rt);

 private:
  RectTransform* rect_ = nullptr;
};

}  // namespace zeve
