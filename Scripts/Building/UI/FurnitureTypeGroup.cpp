/*
 * Turns a catalogue tab's category list into the ordered kinds it shows, and tells whether a given
 * kind belongs to the tab. GroupCatalogue fills one output entry per listed category by calling
 * AppendBand once per band, so the order of those calls is the display order. Each call filters
 * the whole source list and sorts only what it appended itself. The output holds plain pointers
 * into the catalogue's data, which must therefore outlive it.
 */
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

// Appends the kinds that pass, ordered by the key, equal keys in the source's order. An insertion
// sort: stable, and it needs no buffer (the lists are a few dozen kinds).
template <class Pass, class Key>
void AppendBand(const Kinds& source, std::vector<FurnitureBaseSO*>& out, Pass pass, Key key) {
  // Marks where this band begins; the sort never moves a kind past it, so earlier bands stay as
  // they are.
  const size_t first = out.size();
  for (const auto& ref : source)
    if (FurnitureBaseSO* asset = ref.get(); asset && asset->isUnlock && pass(*asset)) {
      out.push_back(asset);
      // Walks the new kind down while its key is strictly smaller. With 10 and 30 in the band, a
      // new 20 swaps once with 30 and stops at 10; a new 30 stays behind the old one, which keeps
      // equal prices in source order.
      for (size_t i = out.size() - 1; i > first && key(*out[i]) < key(*out[i - 1]); --i) std::swap(out[i], out[i - 1]);
    }
}

int Price(const FurnitureBaseSO& a) { return a.price; }
int StarPrice(const FurnitureBaseSO& a) { return a.starPrice; }
bool IsMoney(const FurnitureBaseSO& a) { return !a.IsUseStarPrice(); }
bool IsStar(const FurnitureBaseSO& a) { return a.IsUseStarPrice(); }
}  // namespace

bool FurnitureTypeGroup::Lists(FurnitureCategoryBase category) const {
  return std::find(subGroup.begin(), subGroup.end(), category) != subGroup.end();
}

// Does not look at isUnlock, so a locked kind can belong to a group whose list leaves it out.
bool FurnitureTypeGroup::Holds(const FurnitureBaseSO& asset) const {
  if (!Lists(asset.furnitureCategoryBase)) return false;
  if (asset.furnitureCategoryBase != FurnitureCategoryBase::FloorDecoration) return true;
  const auto* decoration = dynamic_cast<const FloorDecorationSO*>(&asset);
  return decoration && decoration->floorDecorationType == floorDecorationType;
}

void GroupCatalogue(const FurnitureTypeGroup& group, Tessarets::FurnitureData::FurnitureManageSo& catalogue,
                    std::vector<CatalogueList>& out, size_t& count, int* total) {
  if (total) *total = 0;
  count = group.subGroup.size();
  if (out.size() < count) out.resize(count);
  // Clears the entries beyond count too, so none keeps a pointer or kinds from an earlier, longer
  // group. Clearing a vector keeps its capacity for the next fill.
  for (CatalogueList& list : out) list.templates = nullptr, list.kinds.clear();
  for (size_t i = 0; i < count; ++i) {
    const FurnitureCategoryBase category = group.subGroup[i];
    FurnitureData* source = catalogue.GetFurnitureData(category);
    // A category without data keeps its emptied entry, so entry i still matches subGroup[i].
    if (!source) continue;
    // Counted before filtering, so locked kinds are included.
    if (total) *total += static_cast<int>(source->furnitureSoList.size());
    CatalogueList& entry = out[i];
    entry.templates = &source->furnitureList;
    const Kinds& kinds = source->furnitureSoList;
    auto& listed = entry.kinds;
    if (category == FurnitureCategoryBase::Carpet) {
      auto carpet = [](bool threshold) {
        // The threshold is captured by value because the returned filter outlives the call that
        // made it.
        return [threshold](const FurnitureBaseSO& a) {
          const auto* c = dynamic_cast<const CarpetFurnitureSO*>(&a);
          return c && IsMoney(a) && c->isThreshold == threshold;
        };
      };
      AppendBand(kinds, listed, carpet(false), Price);
      AppendBand(kinds, listed, carpet(true), Price);
      // Star carpets form a single band, with and without threshold mixed by star price.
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
      // The two filters are exact opposites, so an unlocked kind lands in exactly one band.
      AppendBand(kinds, listed, IsMoney, Price);
      AppendBand(kinds, listed, IsStar, StarPrice);
    }
  }
}

}  // namespace UI
