#pragma once
// OutfitMaterial: the colours one cloth, hat or face (eyes) can be worn in. Colour index 0 is
// the part's own colours (shown as defaultColorCode); index k from 1 is entry k - 1 of the lists.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"

namespace Tessarets::EmployeeData {

struct OutfitMaterial {
  std::vector<zeve::DataAssetRef<RecolorMaterial>> worldSpaceMaterialList;  // for world figures
  std::string defaultColorCode;                                         // e.g. "#c8553d"
  std::vector<zeve::DataAssetRef<RecolorMaterial>> uiMaterialList;          // for interface pictures
};

void from_json(const nlohmann::json& j, OutfitMaterial& m);
void to_json(nlohmann::json& j, const OutfitMaterial& m);

}  // namespace Tessarets::EmployeeData
