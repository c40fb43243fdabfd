/*
 * Reads a reference from JSON and finds the section behind it. Object and asset names are looked
 * up anew at each Resolve, so no pointer from an earlier lookup is kept.
 */
#include "Scripts/Save/SaveSectionRef.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"

namespace Save {

SaveSectionRef SaveSectionRef::FromJson(const nlohmann::json& j) {
  SaveSectionRef ref;
  if (j.is_string()) {
    ref.object = j.get<std::string>();
  } else if (j.is_object()) {
    ref.object = j.value("object", std::string());
    ref.asset = j.value("asset", std::string());
  }
  return ref;
}

// The direct pointer wins over the object, and the object over the asset. An object that is gone
// gives null even when an asset is named too.
ISaveAndLoad* SaveSectionRef::Resolve() const {
  if (direct) return direct;
  if (!object.empty()) {
    zeve::GameObject* go = zeve::GameObject::Find(object);
    if (!go || go->IsDestroying()) return nullptr;
    for (const auto& c : go->components())
      if (auto* s = dynamic_cast<ISaveAndLoad*>(c.get()); s && !c->IsDestroying()) return s;
    return nullptr;
  }
  if (!asset.empty()) return dynamic_cast<ISaveAndLoad*>(zeve::AssetDatabase::FindAny(asset));
  return nullptr;
}

std::string SaveSectionRef::Describe() const {
  if (direct) return "(set in code)";
  return !object.empty() ? "object " + object : "asset " + asset;
}

}  // namespace Save
