#include "Scripts/Building/UI/FurnitureTypeGroup.h"

#include <algorithm>

#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"

namespace UI {

namespace {
using Tessarets::FurnitureData::CarpetFurnitureSO;
using Tessarets::FurnitureData::FloorDecorationSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;
using Tessarets::FurnitureData::FurnitureData;
using Kinds = std::vector<zeve::DataAssetRef<FurnitureBaseSO>>;

// Appends the kinds that pass, ordered by the key, equal keys in the source's order.
template <class Pass, class Key>
void AppendBand(const Kinds& source, Kinds& out, Pass pass, Key key) {
  Kinds band;
  for (const auto& ref : source)
    if (const FurnitureBaseSO* asset = ref.get(); asset && asset->isUnlock && pass(*asset)) band.push_back(ref);
  std::stable_sort(band.begin(), band.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
  out.insert(out.end(), band.begin(), band.end());
}

int Price(const FurnitureBaseSO& a) { return a.price; }
int StarPrice(const FurnitureBaseSO& a) { return a.starPrice; }
bool IsMoney(const FurnitureBaseSO& a) { return !a.IsUseStarPrice(); }
bool IsStar(const FurnitureBaseSO& a) { return a.IsUseStarPrice(); }
}  // namespace

bool FurnitureTypeGroup::Lists(FurnitureCategoryBase category) const {
  return std::find(subGroup.begin(), subGroup.end(), category) != subGroup.end();
}

bool FurnitureTypeGroup::Holds(const FurnitureBaseSO& asset) const {
  if (!Lists(asset.furnitureCategoryBase)) return false;
  if (asset.furnitureCategoryBase != FurnitureCategoryBase::FloorDecoration) return true;
  const auto* decoration = dynamic_cast<const FloorDecorationSO*>(&asset);
  return decoration && decoration->floorDecorationType == floorDecorationType;
}

std::vector<FurnitureData> GroupCatalogue(const FurnitureTypeGroup& group,
                                          Tessarets::FurnitureData::FurnitureManageSo& catalogue, int* total) {
  std::vector<FurnitureData> out;
  if (total) *total = 0;
  for (FurnitureCategoryBase category : group.subGroup) {
    FurnitureData* source = catalogue.GetFurnitureData(category);
    FurnitureData entry;
    if (!source) {
      out.push_back(entry);
      continue;
    }
    if (total) *total += static_cast<int>(source->furnitureSoList.size());
    entry.furnitureList = source->furnitureList;
    const Kinds& kinds = source->furnitureSoList;
    Kinds& listed = entry.furnitureSoList;
    if (category == FurnitureCategoryBase::Carpet) {
      auto carpet = [](bool threshold) {
        return [threshold](const FurnitureBaseSO& a) {
          const auto* c = dynamic_cast<const CarpetFurnitureSO*>(&a);
          return c && IsMoney(a) && c->isThreshold == threshold;
        };
      };
      AppendBand(kinds, listed, carpet(false), Price);
      AppendBand(kinds, listed, carpet(true), Price);
      AppendBand(kinds, listed, IsStar, StarPrice);
    } else if (category == FurnitureCategoryBase::FloorDecoration) {
      auto ofType = [&group](bool star) {
        return [&group, star](const FurnitureBaseSO& a) {
          const auto* d = dynamic_cast<const FloorDecorationSO*>(&a);
          return d && d->floorDecorationType == group.floorDecorationType && a.IsUseStarPrice() == star;
        };
      };
      AppendBand(kinds, listed, ofType(false), Price);
      AppendBand(kinds, listed, ofType(true), StarPrice);
    } else {
      AppendBand(kinds, listed, IsMoney, Price);
      AppendBand(kinds, listed, IsStar, StarPrice);
    }
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace UI
