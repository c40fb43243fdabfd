#pragma once
// UITemplate: an interface subtree kept as a JSON file under Data/Templates/ (the scene-file
// object format, with RectTransform and the interface components), instantiated like world
// templates. Fields that name other nodes of the subtree are paths from the node that holds
// them ("Label", "../Handle"), resolved when the copy wakes.
//
// UIPool keeps released copies of one template inactive and hands them out again, so lists
// that refill (shop rows, chat lines) do not build objects each time.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace zeve {

class GameObject;

class UITemplate {
 public:
  // A copy of Data/Templates/<name>.json under `parent`; null (logged) when it cannot be read.
  static GameObject* Instantiate(const std::string& name, GameObject* parent);
  // A copy of a template given as JSON.
  static GameObject* Instantiate(const nlohmann::json& templ, GameObject* parent);
  // A node of a copy by its path from the copy's root.
  static GameObject* Find(GameObject& root, const std::string& path);
};

class UIPool {
 public:
  explicit UIPool(std::string templateName) : name_(std::move(templateName)) {}
  explicit UIPool(nlohmann::json templ) : json_(std::move(templ)), hasJson_(true) {}

  // A released copy made active under `parent`, else a new one.
  GameObject* Get(GameObject* parent);
  // Deactivates the copy and keeps it for the next Get.
  void Release(GameObject* copy);
  size_t freeCount() const { return free_.size(); }
  size_t createdCount() const { return created_; }

 private:
  std::string name_;
  nlohmann::json json_;
  bool hasJson_ = false;
  std::vector<Ref<GameObject>> free_;
  size_t created_ = 0;
};

}  // namespace zeve
