#pragma once
// PathAgent: walks its object over the world's path graph (Pathfinder::active) at a constant
// speed, node centre to node centre, to a destination: a point, or a target object it follows
// every frame (followers chase moving markers). When the destination moves into another node
// the path is searched again; within the same node only the last leg changes. Reaching the end
// raises onTargetReached once per destination (and calls OnTargetReached first).
//
// With no path graph it walks straight to the destination; to a destination that no path
// reaches it stands still (logged once per destination). `canMove` off: it stands still and its
// velocity reads zero, whatever else moves the object. Steps on scaled game time in Update;
// Step(dt) does the same for callers that drive it. No allocation per step once a path's buffer
// has grown to the longest path walked.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace zeve::Path {

class PathAgent : public Behaviour {
 public:
  float speed = 1;  // world units a second
  bool canMove = true;
  ZEVE_FIELDS(speed, canMove)

  Action<> onTargetReached;

  void SetCanMove(bool value) { canMove = value; }
  // Follows `target` from now on (null: keeps the last destination).
  void SetTarget(GameObject* target);
  GameObject* target() const { return target_.get(); }
  void SetDestination(Vector3 destination);
  Vector3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  bool reachedEndOfPath() const { return reached_; }
  // World units a second during the last step; zero while standing.
  Vector3 velocity() const { return velocity_; }
  // The remaining corners of the path, next first.
  size_t remainingCorners() const { return path_.size() - next_; }
  // Room for the longest path on the active graph, so the first walk takes no memory (a walker
  // made ahead of its first walk is given it then).
  void KeepRoomForPath();

  void Update() override { Step(Time()); }
  void Step(float dt);

 protected:
  virtual void OnTargetReached() {}
  // A destination other than the last one was set (the end of the path is no longer reached).
  virtual void OnDestinationChanged() {}

 private:
  static float Time();
  void BuildPath(Vector3 from);

  Ref<GameObject> target_;
  Vector3 destination_{};
  Vector3 velocity_{};
  bool hasDestination_ = false;
  bool needsPath_ = false;
  bool reached_ = false;
  bool unreachable_ = false;
  int goalNode_ = -1;
  std::vector<Vector3> path_;
  size_t next_ = 0;
};

}  // namespace zeve::Path
