#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Core/EngineState.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {
namespace {
struct Canvases {
  EnabledRegistry<Canvas, RegistryOrder::Unordered> enabled;
  size_t made = 0;  // canvases alive
  std::uint64_t sequence = 0;  // orders canvases made at the same depth
  void Reset() { sequence = 0; }  // the canvases leave the list themselves
};
Canvases& State() { return EngineState::Of<Canvases>(); }
}  // namespace

const std::vector<Canvas*>& Canvas::All() { return State().enabled.items(); }

// A canvas takes its room when made (loading, filling a pool), not when first shown mid-day: its
// draw list's, and a place in the lists of enabled and root canvases.
Canvas::Canvas() {
  drawList_.reserve(64);
  Canvases& s = State();
  ++s.made;
  if (s.enabled.capacity() < s.made) s.enabled.Reserve(std::max(s.made, s.enabled.capacity() * 2));
  UISystem::ReserveCanvases(s.made);
}

Canvas::~Canvas() {
  if (State().made > 0) State().made--;
  State().enabled.Remove(listed_);
}

void Canvas::OnEnable() {
  UIBehaviour::OnEnable();
  if (sequence_ == 0) sequence_ = ++State().sequence;
  State().enabled.Add(this, listed_);
  UISystem::Hook();
  EventSystem::Attach();
  UISystem::MarkDirty();
}

void Canvas::OnDisable() {
  State().enabled.Remove(listed_);
  drawList_.clear();
  if (rectTransformIfAny()) UIBehaviour::OnDisable();
  UISystem::MarkLayoutDirty();  // the canvas lists of the last update name it
}

void Canvas::AttachTo(RectTransform& rt) {
  UIBehaviour::AttachTo(rt);
  rt.canvas_ = this;
}

void Canvas::DetachFrom(RectTransform& rt) {
  UIBehaviour::DetachFrom(rt);
  if (rt.canvas_ == this) rt.canvas_ = nullptr;
}

}  // namespace zeve
