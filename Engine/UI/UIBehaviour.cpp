/*
 * Looks up a component's RectTransform on first use, caches it, and files the component as one of
 * its handlers from enable to disable, marking the layout dirty at both ends.
 */
#include "Engine/UI/UIBehaviour.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

RectTransform& UIBehaviour::rectTransform() {
  if (!rect_) rect_ = &RectTransform::Ensure(gameObject());
  return *rect_;
}

void UIBehaviour::OnEnable() {
  AttachTo(rectTransform());
  UISystem::MarkLayoutDirty();
}

void UIBehaviour::OnDisable() {
  if (rect_) DetachFrom(*rect_);
  UISystem::MarkLayoutDirty();
}

void UIBehaviour::AttachTo(RectTransform& rt) {
  // The search keeps a second attach from listing the same handler twice.
  if (std::find(rt.handlers_.begin(), rt.handlers_.end(), this) == rt.handlers_.end()) rt.handlers_.push_back(this);
}

void UIBehaviour::DetachFrom(RectTransform& rt) { std::erase(rt.handlers_, this); }

}  // namespace zeve
