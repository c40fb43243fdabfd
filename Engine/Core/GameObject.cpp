/*
 * Implements the object tree: world transforms, activation, reparenting and lookup by name. Each
 * object is owned by its parent's child list or, without a parent, by its scene's root list. World
 * values are not cached but computed by walking up the parents at each call. Changes that flip an
 * object's effective active state are passed on to Runtime when the object is live.
 */
#include "Engine/Core/GameObject.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace zeve {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Turns v about the z axis, counter-clockwise for positive degrees with y up: (1, 0) by 90 gives
// (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const { return owner_->parent() ? &owner_->parent()->transform() : nullptr; }

// Scale, then rotation, then translation. With position (10, 0), rotation 90 and scale 2, local
// (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + Rotate(Vector3::Scale(local, lossyScale()), rotationZ());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint's steps in reverse order.
  Vector3 d = Rotate(world - position(), -rotationZ());
  Vector3 s = lossyScale();
  // An axis scaled to zero has no inverse; it yields 0 instead of a division by zero.
  return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vector3 Transform::position() const {
  // TransformPoint asks the parent for its own position, so this recurses up to the root.
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

float Transform::rotationZ() const {
  const Transform* p = parent();
  return p ? p->rotationZ() + localRotationZ : localRotationZ;
}

GameObject::GameObject(std::string name, Scene* scene, GameObject* parent, bool live)
    : parent_(parent), scene_(scene), live_(live) {
  SetName(std::move(name));
  transform_.owner_ = this;
}

GameObject::~GameObject() {
  // Components first (they may look at their object), children after.
  while (!components_.empty()) components_.pop_back();
  while (!children_.empty()) children_.pop_back();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Compared before and after the change: under an inactive parent both are false, so Runtime is
  // not called.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  bool isActive = activeInHierarchy();
  if (!live_ || wasActive == isActive) return;
  if (isActive)
    Runtime::Activate(*this);
  else
    Runtime::Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
  // Set before Awaken, so the behaviour can already reach its object.
  comp->owner_ = this;
  Component* raw = comp.get();
  components_.push_back(std::move(comp));
  if (live_ && raw->IsBehaviour() && activeInHierarchy()) Runtime::Awaken(static_cast<Behaviour&>(*raw));
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Local values are left alone, so the world position can change: a child at local (1, 0) under an
// unrotated, unscaled parent at (10, 0) moves from (11, 0) to (1, 0) when it becomes a root.
void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  bool wasActive = activeInHierarchy();
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  std::unique_ptr<GameObject> self;
  for (auto it = from.begin(); it != from.end(); ++it)
    if (it->get() == this) {
      // Ownership is taken out first, since erasing a filled entry would destroy this object.
      self = std::move(*it);
      from.erase(it);
      break;
    }
  if (!self) return;
  parent_ = newParent;
  if (newParent) {
    SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    // A detached object becomes a root of the scene it is already in.
    scene_->roots_.push_back(std::move(self));
  }
  bool isActive = activeInHierarchy();
  if (live_ && wasActive != isActive) {
    if (isActive)
      Runtime::Activate(*this);
    else
      Runtime::Deactivate(*this);
  }
}

// Resolves one path segment per call. The search commits to the first live child matching the
// segment, so a later sibling of the same name is not tried.
GameObject* GameObject::FindChild(std::string_view path) const {
  std::string_view head = path, rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (const auto& c : children_)
    if (c->name() == head && !c->IsDestroying()) return rest.empty() ? c.get() : c->FindChild(rest);
  return nullptr;
}

namespace {
GameObject* FindByName(const GameObject& go, std::string_view name) {
  for (const auto& c : go.children()) {
    if (c->name() == name && !c->IsDestroying()) return c.get();
    if (GameObject* g = FindByName(*c, name)) return g;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
  // Only a plain name falls back to the depth-first search. Scenes are handled one at a time, so a
  // deep match in an earlier scene wins over a root in a later one.
  bool hasSlash = path.find('/') != std::string_view::npos;
  for (Scene* scene : SceneManager::LoadedScenes()) {
    if (GameObject* g = scene->Find(path)) return g;
    if (!hasSlash)
      for (const auto& r : scene->roots())
        if (GameObject* g = FindByName(*r, path)) return g;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string p = name();
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name() + "/" + p;
  return p;
}

}  // namespace zeve
