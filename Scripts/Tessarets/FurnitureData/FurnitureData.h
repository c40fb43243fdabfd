#pragma once
// One category of the furniture catalogue: the templates building mode copies to place a piece
// (names under Data/Templates/), then the category's kinds in designer order.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

struct FurnitureData {
  std::vector<std::string> furnitureList;  // template names
  std::vector<zeve::DataAssetRef<FurnitureBaseSO>> furnitureSoList;

  void AddFurniture(const std::string& furnitureTemplate) { furnitureList.push_back(furnitureTemplate); }
  void Clear() {
    furnitureList.clear();
    furnitureSoList.clear();
  }
};

void to_json(nlohmann::json& j, const FurnitureData& d);
void from_json(const nlohmann::json& j, FurnitureData& d);

}  // namespace Tessarets::FurnitureData
