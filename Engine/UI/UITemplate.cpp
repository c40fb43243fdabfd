/*
 * Builds copies of interface templates through SceneManager and recycles them: UIPool::Release
 * parks a deactivated copy, and Get prefers a parked one to building anew.
 */
#include "Engine/UI/UITemplate.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

GameObject* UITemplate::Instantiate(const std::string& name, GameObject* parent) {
  const nlohmann::json* j = SceneManager::Template(name);
  if (!j) return nullptr;
  return Instantiate(*j, parent);
}

GameObject* UITemplate::Instantiate(const nlohmann::json& templ, GameObject* parent) {
  GameObject* go = SceneManager::Instantiate(templ, parent);
  if (!go) Log::Error("UITemplate: the template could not be built");
  if (go) RectTransform::Ensure(*go);
  UISystem::MarkLayoutDirty();
  return go;
}

GameObject* UITemplate::Find(GameObject& root, const std::string& path) { return ResolveUIPath(root, path); }

GameObject* UIPool::Get(GameObject* parent) {
  while (!free_.empty()) {
    GameObject* go = free_.back().get();
    free_.pop_back();
    if (!go) continue;  // destroyed while pooled
    go->SetParent(parent);
    go->SetActive(true);
    // Puts a reused copy last, so a list refilled by successive Gets keeps the order of the calls.
    RectTransform::Ensure(*go).SetAsLastSibling();
    return go;
  }
  GameObject* go = hasJson_ ? UITemplate::Instantiate(json_, parent) : UITemplate::Instantiate(name_, parent);
  // Counts copies built, not reused ones or failed builds.
  if (go) created_++;
  return go;
}

void UIPool::Release(GameObject* copy) {
  if (!copy) return;
  copy->SetActive(false);
  // The copy stays under its old parent until Get moves it; being inactive, it is passed over by
  // the layout and draw walks.
  free_.push_back(copy);
  UISystem::MarkLayoutDirty();
}

}  // namespace zeve
