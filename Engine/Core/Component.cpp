/*
 * Forwards enable changes, coroutine calls and a behaviour's destruction to Runtime and Routines,
 * which do the actual work.
 */
#include "Engine/Core/Component.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace zeve {

Component::~Component() = default;
Transform& Component::transform() const { return owner_->transform(); }
void Component::Deserialize(const nlohmann::json&) {}

Behaviour::~Behaviour() { Runtime::Forget(*this); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before Runtime is told, so enabled() already gives the new value during that call.
  enabled_ = enabled;
  Runtime::EnableChanged(*this);
}


RoutineHandle Behaviour::StartCoroutine(Routine routine) { return Routines::Start(std::move(routine), this); }
void Behaviour::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

}  // namespace zeve
