/*
 * Builds, searches and frees the object tree of one scene, in which the scene owns its roots and
 * each parent owns its children.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/Runtime.h"

namespace zeve {

Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::NewObject(std::string name, GameObject* parent, bool live) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name), this, parent, live));
  GameObject& ref = *go;
  if (parent)
    parent->children_.push_back(std::move(go));
  else
    roots_.push_back(std::move(go));
  return ref;
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
  // A child follows its parent's live state, so nothing added under a tree still being built
  // counts as live early.
  bool live = parent ? parent->isLive() : loaded_;
  return NewObject(std::move(name), parent, live);
}

// Only the first matching root is searched: for "A/B", a second root named A is not tried.
GameObject* Scene::Find(std::string_view path) const {
  std::string_view head = path, rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (const auto& r : roots_)
    if (r->name() == head && !r->IsDestroying()) return rest.empty() ? r.get() : r->FindChild(rest);
  return nullptr;
}

}  // namespace zeve
