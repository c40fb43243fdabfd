#include "Scripts/Save/SaveSectionRef.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"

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

ISaveAndLoad* SaveSectionRef::Resolve() const {
  if (direct) return direct;
  if (!object.empty()) {
    zeve::GameObject* go = zeve::GameObject::Find(object);
    if (!go || go->IsDestroying()) return nullptr;
    for (const auto& c : go->components())
      if (auto* s = dynamic_cast<ISaveAndLoad*>(c.get()); s && !c->IsDestroying()) return s;
    return nullptr;
  }
  if (!asset.empty()) {
    auto it = Assets().find(asset);
    return it == Assets().end() ? nullptr : it->second;
  }
  return nullptr;
}

std::string SaveSectionRef::Describe() const {
  if (direct) return "(set in code)";
  return !object.empty() ? "object " + object : "asset " + asset;
}

std::map<std::string, ISaveAndLoad*>& SaveSectionRef::Assets() {
  static std::map<std::string, ISaveAndLoad*> assets;
  return assets;
}

void SaveSectionRef::RegisterAsset(const std::string& name, ISaveAndLoad* section) { Assets()[name] = section; }
void SaveSectionRef::UnregisterAsset(const std::string& name) { Assets().erase(name); }

}  // namespace Save
