/*
 * Walks a game object along a path at a set speed and signals arrival. SetDestination only records
 * the goal and marks the path as needed; Step builds it when movement is allowed, then uses up its
 * corners through next_. Reached and unreachable both halt the walk until a different destination
 * clears them.
 */
#include "Engine/Path/PathAgent.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Path/Pathfinder.h"

namespace zeve::Path {

float PathAgent::Time() { return zeve::Time::deltaTime; }

void PathAgent::KeepRoomForPath() {
  if (const Pathfinder* pf = Pathfinder::active) path_.reserve(static_cast<size_t>(pf->graph().nodeCount()));
}

void PathAgent::SetTarget(GameObject* target) {
  target_ = target;
  if (target) SetDestination(target->transform().position());
}

void PathAgent::SetDestination(Vector3 destination) {
  // Step passes the target's position on every call, so an unchanged x and y must not restart the
  // walk; a change in z alone is ignored.
  if (hasDestination_ && destination.x == destination_.x && destination.y == destination_.y) return;
  hasDestination_ = true;
  destination_ = destination;
  reached_ = false;
  unreachable_ = false;
  OnDestinationChanged();
  const Pathfinder* pf = Pathfinder::active;
  const int node = pf ? pf->GetNearest(destination) : -1;
  if (!needsPath_ && node == goalNode_ && next_ < path_.size()) {
    path_.back() = destination;  // same node: only the last leg moves
    return;
  }
  goalNode_ = node;
  needsPath_ = true;
}

void PathAgent::BuildPath(Vector3 from) {
  needsPath_ = false;
  path_.clear();
  next_ = 0;
  Pathfinder* pf = Pathfinder::active;
  if (!pf) {
    path_.push_back(destination_);
    return;
  }
  if (pf->FindPath(from, destination_, path_) == kUnreachable || path_.empty()) {
    path_.clear();
    unreachable_ = true;
    Log::Warning(gameObject().Path() + " finds no path to (" + std::to_string(destination_.x) + ", " +
                 std::to_string(destination_.y) + ")");
    return;
  }
  path_.back() = destination_;
  // A single-entry path keeps next_ at 0, so the agent still walks to the destination.
  if (path_.size() > 1) next_ = 1;  // the first node is the one under us: head for the next
}

void PathAgent::Step(float dt) {
  if (GameObject* t = target_.get()) SetDestination(t->transform().position());
  // Cleared before the early returns so a halted agent reports no velocity.
  velocity_ = {};
  if (!canMove || !hasDestination_ || reached_ || unreachable_) return;
  Transform& tr = transform();
  const Vector3 start = tr.position();
  if (needsPath_) BuildPath(start);
  if (unreachable_) return;
  Vector3 pos = start;
  float remaining = speed * dt;
  while (remaining > 0 && next_ < path_.size()) {
    const Vector3 corner = path_[next_];
    const float dx = corner.x - pos.x, dy = corner.y - pos.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Leftover distance carries past a corner: speed 4 and dt 0.5 give 2 units, so a corner 1.5
    // away leaves 0.5 for the next leg. A zero length also lands here, which keeps it out of the
    // division below.
    if (length <= remaining) {
      pos.x = corner.x;
      pos.y = corner.y;
      remaining -= length;
      ++next_;
    } else {
      pos.x += dx / length * remaining;
      pos.y += dy / length * remaining;
      remaining = 0;
    }
  }
  tr.SetPosition(pos);
  if (dt > 0) velocity_ = {(pos.x - start.x) / dt, (pos.y - start.y) / dt, 0};
  if (next_ >= path_.size()) {
    // Set before the callbacks, so a new destination chosen inside one clears it and the walk goes
    // on.
    reached_ = true;
    OnTargetReached();
    onTargetReached.Invoke();
  }
}

}  // namespace zeve::Path
