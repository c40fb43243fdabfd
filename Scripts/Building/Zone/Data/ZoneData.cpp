/*
 * Keeps a zone's list of pieces and its checklist of required types in step: adding a piece can
 * only tick its type, while removing one works the flag out again from the pieces left.
 */
#include "Scripts/Building/Zone/Data/ZoneData.h"

#include <algorithm>

namespace Zone::Data {
using Furniture::BaseClass::FurnitureBase;

void ZoneData::AddFurniture(FurnitureBase* piece) {
  if (!piece) return;
  if (std::find(furnitureInZone.begin(), furnitureInZone.end(), piece) == furnitureInZone.end())
    furnitureInZone.emplace_back(piece);
  // Find gives null for a type the zone does not require, so no checklist entry is added for it.
  if (bool* present = requireFurnitureDictionary.Find(piece->furnitureType)) *present = true;
}

void ZoneData::RemoveFurniture(FurnitureBase* piece) {
  if (!piece) return;
  // Empty references go too. With two pieces of one type listed, removing the first leaves the
  // flag true and removing the second clears it.
  std::erase_if(furnitureInZone, [&](const zeve::Ref<FurnitureBase>& r) { return r == piece || !r; });
  bool* present = requireFurnitureDictionary.Find(piece->furnitureType);
  if (!present) return;
  *present = std::any_of(furnitureInZone.begin(), furnitureInZone.end(),
                         [&](const zeve::Ref<FurnitureBase>& r) { return r && r->furnitureType == piece->furnitureType; });
}

std::optional<Grid::GridPosition> ZoneData::GetLastGridPosition() const {
  if (gridInZone.empty()) return std::nullopt;
  return gridInZone.back();
}

}  // namespace Zone::Data
