#pragma once
// Designer reference to a saved section: a scene object carrying an ISaveAndLoad component
// (by path), or a data asset that is a section (by asset name). Code-built worlds and tests may
// point at a section directly.
//
// Scene-file form: {"object": "Managers/DailyTotalSummaryManager"} or {"asset": "InventorySO"}.
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Save/ISaveAndLoad.h"

namespace Save {

class SaveSectionRef {
 public:
  std::string object;  // path of a scene object
  std::string asset;   // name of a data asset section
  ISaveAndLoad* direct = nullptr;

  SaveSectionRef() = default;
  explicit SaveSectionRef(ISaveAndLoad* section) : direct(section) {}
  static SaveSectionRef FromJson(const nlohmann::json& j);

  // The section at this moment, or null when its object or asset is not there.
  ISaveAndLoad* Resolve() const;
  std::string Describe() const;

  // Data-asset sections announce themselves under their asset name while they are loaded.
  static void RegisterAsset(const std::string& name, ISaveAndLoad* section);
  static void UnregisterAsset(const std::string& name);

 private:
  static std::map<std::string, ISaveAndLoad*>& Assets();
};

}  // namespace Save
