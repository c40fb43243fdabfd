#pragma once
// Designer reference to a saved section: a scene object carrying an ISaveAndLoad component
// (by path), or a data asset that is a section (by asset name). Code-built worlds and tests may
// point at a section directly.
//
// Scene-file form: {"object": "Managers/DailyTotalSummaryManager"} or {"asset": "InventorySO"}.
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
};

}  // namespace Save
