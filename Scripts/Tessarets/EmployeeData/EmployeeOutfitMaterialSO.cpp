/*
 * Reads and writes the colour sets of outfit parts and finds the material for a part number and
 * colour index. Each public getter picks the map for cloth, hat or eyes, then hands the set it
 * found, or null, to WorldMaterial or UIMaterial. These two differ in colour 0: world figures get
 * the shared default material, interface pictures get null. For example, GetOutfitUIMaterial(3, 2)
 * takes set 3 of outfitMaterials and returns entry 1 of its uiMaterialList.
 */
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::EmployeeData {

ZEVE_REGISTER_ASSET(RecolorMaterial);
ZEVE_REGISTER_ASSET(EmployeeOutfitMaterialSO);

void from_json(const nlohmann::json& j, OutfitMaterial& m) {
  if (!j.is_object())
    throw nlohmann::json::type_error::create(
        302, "an outfit material is {\"worldSpaceMaterialList\", \"defaultColorCode\", \"uiMaterialList\"}", &j);
  // Filled separately and moved over at the end, so m keeps its old content if a field throws
  // while being read.
  OutfitMaterial out;
  zeve::ReadField(j, "worldSpaceMaterialList", out.worldSpaceMaterialList);
  zeve::ReadField(j, "defaultColorCode", out.defaultColorCode);
  zeve::ReadField(j, "uiMaterialList", out.uiMaterialList);
  m = std::move(out);
}

// The three key names must stay the same as in from_json, or written sets would not read back.
void to_json(nlohmann::json& j, const OutfitMaterial& m) {
  j = {{"worldSpaceMaterialList", m.worldSpaceMaterialList},
       {"defaultColorCode", m.defaultColorCode},
       {"uiMaterialList", m.uiMaterialList}};
}

namespace {
// With four materials, index 4 is entry 3 and index 5 gives null. The lower check also keeps
// colorIndex - 1 from going negative.
RecolorMaterial* Entry(const std::vector<zeve::DataAssetRef<RecolorMaterial>>& list, int colorIndex) {
  // Index k from 1 is entry k - 1; 0 and below have no entry here.
  if (colorIndex <= 0 || colorIndex > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(colorIndex - 1)].get();
}
}  // namespace

RecolorMaterial* EmployeeOutfitMaterialSO::WorldMaterial(const OutfitMaterial* m, int colorIndex) const {
  // Tested before m, so a part number without a colour set still gets the default material for its
  // own colours.
  if (colorIndex <= 0) return defaultWorldSpaceMaterial.get();
  return m ? Entry(m->worldSpaceMaterialList, colorIndex) : nullptr;
}

// Needs no test for colour 0, because Entry already answers null for it.
RecolorMaterial* EmployeeOutfitMaterialSO::UIMaterial(const OutfitMaterial* m, int colorIndex) {
  return m ? Entry(m->uiMaterialList, colorIndex) : nullptr;
}

RecolorMaterial* EmployeeOutfitMaterialSO::GetOutfitWorldSpaceMaterial(int outfitIndex, int outfitColorIndex) const {
  return WorldMaterial(GetOutfitOutfitMaterial(outfitIndex), outfitColorIndex);
}
RecolorMaterial* EmployeeOutfitMaterialSO::GetHatWorldSpaceMaterial(int outfitIndex, int outfitColorIndex) const {
  return WorldMaterial(GetHatOutfitMaterial(outfitIndex), outfitColorIndex);
}
// outfitIndex is the face part's number here, as eye colours are keyed by face.
RecolorMaterial* EmployeeOutfitMaterialSO::GetEyeWorldSpaceMaterial(int outfitIndex, int outfitColorIndex) const {
  return WorldMaterial(GetEyeOutfitMaterial(outfitIndex), outfitColorIndex);
}
RecolorMaterial* EmployeeOutfitMaterialSO::GetOutfitUIMaterial(int outfitIndex, int outfitColorIndex) const {
  return UIMaterial(GetOutfitOutfitMaterial(outfitIndex), outfitColorIndex);
}
RecolorMaterial* EmployeeOutfitMaterialSO::GetHatUIMaterial(int outfitIndex, int outfitColorIndex) const {
  return UIMaterial(GetHatOutfitMaterial(outfitIndex), outfitColorIndex);
}
RecolorMaterial* EmployeeOutfitMaterialSO::GetEyeUIMaterial(int outfitIndex, int outfitColorIndex) const {
  return UIMaterial(GetEyeOutfitMaterial(outfitIndex), outfitColorIndex);
}

}  // namespace Tessarets::EmployeeData
