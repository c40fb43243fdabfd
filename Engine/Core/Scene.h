#pragma once
// Scene: a set of root game objects loaded from Data/Scenes/<name>.json (or made empty).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace zeve {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  // Creates a live object at once (its behaviours wake as it is added).
  GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* Find(std::string_view path) const;
  bool isLoaded() const { return loaded_; }

 private:
  friend class SceneManager;
  friend class SceneBuilder;
  friend class GameObject;
  friend struct RuntimeAccess;
  GameObject& NewObject(std::string name, GameObject* parent, bool live);
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool loaded_ = true;
};

}  // namespace zeve
