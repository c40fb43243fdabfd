#pragma once
// The pop-ups as the game's scenes lay them out: the manager with its three world pop-ups from
// the main scene, and the dish pop-up from the interface scene.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"

namespace popuptest {

inline nlohmann::json SceneObject(const std::string& scene, const std::string& name) {
  std::ifstream in(zeve::Paths::DataPath("Scenes/" + scene + ".json"));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_object())
    for (const nlohmann::json& o : doc["objects"])
      if (o.value("name", "") == name) return o;
  ADD_FAILURE() << scene << " has no object " << name;
  return {};
}

template <class T>
T& FromScene(const std::string& scene, const std::string& name) {
  zeve::GameObject* go = zeve::SceneManager::Instantiate(SceneObject(scene, name));
  T* found = go ? go->GetComponent<T>() : nullptr;
  if (!found) throw std::runtime_error(name + " did not instantiate with its component");
  return *found;
}

// The manager first, so the dish pop-up finds it when it wakes.
struct ScenePopups {
  FurniturePopupManager& manager = FromScene<FurniturePopupManager>("MainScene", "FurniturePopupManager");
  PopupMenu& dish = FromScene<PopupMenu>("UIScene", "DishPopupCanvas");
  CookingCounterPopup& cooking = *manager.cookingCounterPopup.Get(manager);
  PreparationCounterPopup& preparation = *manager.preparationCounterPopup.Get(manager);
  FarmFurniturePopup& farm = *manager.farmFurniturePopup.Get(manager);
};

}  // namespace popuptest
