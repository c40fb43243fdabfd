#pragma once
// EmployeeOutfitMaterialSO: the colours of cloths, hats and eyes, each keyed by the part number
// after the plus sign of the part's id ("Cloth+3" is 3), and the material that draws a world
// figure's part in its own colours. Colour index 0 is the part's own colours, k from 1 is entry
// k - 1 of the number's lists; every getter answers null for an index it has no entry for.
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Tessarets/EmployeeData/OutfitMaterial.h"

namespace Tessarets::EmployeeData {

class EmployeeOutfitMaterialSO : public zeve::DataAsset {
 public:
  zeve::OrderedMap<int, OutfitMaterial> outfitMaterials;
  zeve::OrderedMap<int, OutfitMaterial> hatMaterials;
  zeve::OrderedMap<int, OutfitMaterial> eyeMaterials;
  zeve::DataAssetRef<RecolorMaterial> defaultWorldSpaceMaterial;
  ZEVE_ASSET_FIELDS(outfitMaterials, hatMaterials, eyeMaterials, defaultWorldSpaceMaterial)

  const OutfitMaterial* GetOutfitOutfitMaterial(int outfitIndex) const { return outfitMaterials.Find(outfitIndex); }
  const OutfitMaterial* GetHatOutfitMaterial(int outfitIndex) const { return hatMaterials.Find(outfitIndex); }
  const OutfitMaterial* GetEyeOutfitMaterial(int outfitIndex) const { return eyeMaterials.Find(outfitIndex); }

  // defaultWorldSpaceMaterial for colour 0 or less.
  RecolorMaterial* GetOutfitWorldSpaceMaterial(int outfitIndex, int outfitColorIndex) const;
  RecolorMaterial* GetHatWorldSpaceMaterial(int outfitIndex, int outfitColorIndex) const;
  RecolorMaterial* GetEyeWorldSpaceMaterial(int outfitIndex, int outfitColorIndex) const;
  // Null for colour 0 or less: interface pictures show the own colours without a material.
  RecolorMaterial* GetOutfitUIMaterial(int outfitIndex, int outfitColorIndex) const;
  RecolorMaterial* GetHatUIMaterial(int outfitIndex, int outfitColorIndex) const;
  RecolorMaterial* GetEyeUIMaterial(int outfitIndex, int outfitColorIndex) const;

 private:
  RecolorMaterial* WorldMaterial(const OutfitMaterial* m, int colorIndex) const;
  static RecolorMaterial* UIMaterial(const OutfitMaterial* m, int colorIndex);
};

}  // namespace Tessarets::EmployeeData
