/*
 * Each component registers itself with its RectTransform on attach and, on detach, clears that
 * entry only if it still points to itself, so another component's registration survives.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/UI/RectTransform.h"

namespace zeve {

void CanvasGroup::AttachTo(RectTransform& rt) { rt.group_ = this; }
void CanvasGroup::DetachFrom(RectTransform& rt) {
  if (rt.group_ == this) rt.group_ = nullptr;
}

void RectMask::AttachTo(RectTransform& rt) { rt.mask_ = this; }
void RectMask::DetachFrom(RectTransform& rt) {
  if (rt.mask_ == this) rt.mask_ = nullptr;
}

}  // namespace zeve
