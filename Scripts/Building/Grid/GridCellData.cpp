/*
 * Keeps the claims on one grid cell and answers from them whether characters may walk or work
 * there. Building and carpet are each a flag with a handle, written together, while interaction
 * pieces and characters are lists without duplicates. The queries test floor type first, then the
 * building flag, and look at handles only when that flag is set.
 */
#include "Scripts/Building/Grid/GridCellData.h"

#include <algorithm>

#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace Grid {

void GridCellData::SetIsHaveBuilding(bool haveBuilding, FurnitureBase* furnitureBase) {
  building = furnitureBase;
  isHaveBuilding = haveBuilding;
}

void GridCellData::RemoveIsHaveBuilding() {
  building = nullptr;
  isHaveBuilding = false;
}

void GridCellData::SetIsHaveCarpetFurniture(bool haveCarpet, CarpetFurniture* carpet) {
  carpetFurniture = carpet;
  isHaveCarpetFurniture = haveCarpet;
}

void GridCellData::RemoveIsHaveCarpetFurniture() {
  carpetFurniture = nullptr;
  isHaveCarpetFurniture = false;
}

void GridCellData::SetIsInteractGrid(bool isInteract, FurnitureBase* furnitureBase) {
  // A null piece adds no entry, but the flag below is still written.
  if (furnitureBase && std::find(interactFurnitureInGird.begin(), interactFurnitureInGird.end(), furnitureBase) ==
                           interactFurnitureInGird.end())
    interactFurnitureInGird.emplace_back(furnitureBase);
  isInteractGrid = isInteract;
}

void GridCellData::RemoveInteractFurniture(FurnitureBase* furnitureBase) {
  // Dead handles go in the same pass; the flag falls only once no other piece claims the cell.
  std::erase_if(interactFurnitureInGird, [&](const zeve::Ref<FurnitureBase>& r) { return r == furnitureBase || !r; });
  if (interactFurnitureInGird.empty()) isInteractGrid = false;
}

void GridCellData::AddAi(zeve::Behaviour* aiMove) {
  if (aiMove && std::find(aiInGrid.begin(), aiInGrid.end(), aiMove) == aiInGrid.end()) aiInGrid.emplace_back(aiMove);
}

void GridCellData::RemoveAi(zeve::Behaviour* aiMove) {
  std::erase_if(aiInGrid, [&](const zeve::Ref<zeve::Behaviour>& r) { return r == aiMove || !r; });
}

bool GridCellData::HaveTwoAiInGrid() const {
  // Dead handles stay listed until the next RemoveAi, so only live ones count.
  return std::count_if(aiInGrid.begin(), aiInGrid.end(), [](const auto& r) { return static_cast<bool>(r); }) > 1;
}

bool GridCellData::CheckIsCanInteractTable() const {
  if (gridType != GridType::Floor) return false;
  if (!isHaveBuilding) return true;
  return std::any_of(interactFurnitureInGird.begin(), interactFurnitureInGird.end(), [](const auto& r) {
    return dynamic_cast<const Furniture::SingleInteract::TableFurniture*>(r.get()) != nullptr;
  });
}

bool GridCellData::IsWalkable() const {
  if (gridType != GridType::Floor) return false;
  if (!isHaveBuilding) return true;
  const FurnitureBase* piece = building.get();
  // A set flag whose handle is dead reads as blocked.
  return piece && !piece->BlocksPath();
}

}  // namespace Grid
