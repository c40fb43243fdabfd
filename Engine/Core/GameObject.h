#pragma once
// GameObject: a named node of a scene with a transform, children and components.
// Parents own their children, scenes own their root objects. Create objects through
// Scene::CreateGameObject or Instantiate; destroy them with Object::Destroy.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace zeve {

class Scene;
class GameObject;

class Transform {
 public:
  Vector3 localPosition{};
  Vector3 localScale{1, 1, 1};
  float localRotationZ = 0;  // degrees, counter-clockwise

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  float rotationZ() const;
  Transform* parent() const;
  GameObject& gameObject() const { return *owner_; }
  // World point of a point given in this transform's local space.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

class GameObject : public Object {
 public:
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Room for n children: objects moved in and out below that count take no memory.
  void ReserveChildren(size_t n) { children_.reserve(n); }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Scene* scene() const { return scene_; }

  std::string tag;
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Moves this object under a new parent (null: a root of its scene). Keeps its local values.
  void SetParent(GameObject* newParent);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from zeve::Component");
    auto comp = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour&>(*comp).frameHooks_ = detail::FrameHooksOf<T>();
    T& ref = *comp;
    Attach(std::move(comp));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  // Depth first, this object first. Inactive objects are searched only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& ch : children_) ch->template GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  // Child by name, or by a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;
  // "Root/Child/Grandchild" across all loaded scenes; a bare name matches the first root or
  // descendant of that name.
  static GameObject* Find(std::string_view path);
  // Path from the scene root, for messages.
  std::string Path() const;

  // Live objects take part in the frame; objects being built from a file are not live yet.
  bool isLive() const { return live_; }

 private:
  friend class Scene;
  friend struct RuntimeAccess;
  friend class SceneManager;
  friend class Runtime;
  friend class SceneBuilder;
  GameObject(std::string name, Scene* scene, GameObject* parent, bool live);
  void Attach(std::unique_ptr<Component> comp);
  void SetSceneRecursive(Scene* scene);

  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool live_ = true;
  std::shared_ptr<const nlohmann::json> source_;  // the template this object was built from
};

}  // namespace zeve
