#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

namespace Furniture::BaseClass {

bool FurnitureBase::BlocksPath() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return !kind || kind->blocksPath;
}

Grid::GridCellData* FurnitureBase::GetCurrentGridCellData() const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid || !currentGridPosition) return nullptr;
  Grid::GridCellData* cell = nullptr;
  grid->GetGridCellData(*currentGridPosition, cell);
  return cell;
}

std::pair<int, int> FurnitureBase::GetFurnitureSize() const {
  return {Tessarets::FurnitureData::FurnitureSizeWidth(furnitureSize),
          Tessarets::FurnitureData::FurnitureSizeHeight(furnitureSize)};
}

zeve::SpriteRenderer* FurnitureBase::MainSprite() const {
  return gameObject().GetComponentInChildren<zeve::SpriteRenderer>(true);
}

bool FurnitureBase::IsMirrored() const {
  zeve::SpriteRenderer* sr = MainSprite();
  return sr ? sr->flipX : mirrored_;
}

void FurnitureBase::SetMirrored(bool mirrored) {
  mirrored_ = mirrored;
  if (zeve::SpriteRenderer* sr = MainSprite()) sr->flipX = mirrored;
}

bool FurnitureBase::SetupGrid(bool /*isSetFurnitureBaseSoData*/) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* anchor = nullptr;
  if (!grid || !grid->GetGridCellData(transform().position().xy(), anchor)) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("Can't Found Grid");
    return false;
  }
  ReleaseCells();
  currentGridPosition = anchor->gridPosition;
  auto [width, height] = GetFurnitureSize();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      Grid::GridPosition p(anchor->gridPosition.x - i, anchor->gridPosition.y + j);
      Grid::GridCellData* cell = nullptr;
      if (!grid->GetGridCellData(p, cell)) continue;
      if (furnitureType == FurnitureType::Carpet)
        cell->SetIsHaveCarpetFurniture(true, dynamic_cast<NotInteract::CarpetFurniture*>(this));
      else
        cell->SetIsHaveBuilding(true, this);
      ownGridList_.push_back(p);
    }
  Zone::Data::ZoneData* zone = nullptr;
  if (grid->GetZoneData(anchor->zoneID, zone)) zone->AddFurniture(this);
  PlaceMainSprite();
  return true;
}

void FurnitureBase::ReleaseCells() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) {
    ownGridList_.clear();
    return;
  }
  for (const Grid::GridPosition& p : ownGridList_) {
    Grid::GridCellData* cell = nullptr;
    if (!grid->GetGridCellData(p, cell)) continue;
    if (furnitureType == FurnitureType::Carpet)
      cell->RemoveIsHaveCarpetFurniture();
    else if (cell->building == this)
      cell->RemoveIsHaveBuilding();
  }
  ownGridList_.clear();
  Zone::Data::ZoneData* zone = nullptr;
  if (Grid::GridCellData* anchor = GetCurrentGridCellData(); anchor && grid->GetZoneData(anchor->zoneID, zone))
    zone->RemoveFurniture(this);
}

void FurnitureBase::PlaceMainSprite() {
  zeve::SpriteRenderer* sr = MainSprite();
  if (!sr || !currentGridPosition) return;
  sr->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition));
  // Wide pieces stand over the middle of their footprint; cells run toward the world's right.
  auto [width, height] = GetFurnitureSize();
  (void)height;
  if (&sr->gameObject() != &gameObject())
    sr->transform().localPosition = {(width - 1) * Grid::GridSystem::GetCellSize().x * 0.5f,
                                     -Grid::GridSystem::GetCellSize().y * 0.5f, 0};
}

void FurnitureBase::CrateFurniturePreset(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) {
  colorIndex = colour;
  UpdateSprite(furnitureBaseSo, colour);
  ChangeFurnitureBaseSo(furnitureBaseSo);
  SetupGrid(false);
}

void FurnitureBase::UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) {
  zeve::SpriteRenderer* sr = MainSprite();
  if (!sr || !furnitureBaseSo) return;
  const auto& sprites = furnitureBaseSo->furnitureSpriteList;
  if (colour >= 0 && colour < static_cast<int>(sprites.size())) sr->sprite = sprites[static_cast<size_t>(colour)];
  else if (!sprites.empty()) sr->sprite = sprites.front();
}

int FurnitureBase::GetSellPrice() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return kind ? kind->price : 0;
}

void FurnitureBase::RemoveFurniture(bool isRefund) {
  ReleaseCells();
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->RemoveData(this);
  if (isRefund)
    if (InventoryManager* inventory = InventoryManager::Instance) {
      const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
      if (kind && kind->IsUseStarPrice())
        inventory->AddStarPoint(kind->starPrice, isPlaySoundWhereRemove);
      else
        inventory->AddMoney(GetSellPrice());
    }
  zeve::Object::Destroy(&gameObject());
}

void FurnitureBase::MoveFurniture(Grid::GridCellData& cell) {
  ReleaseCells();
  transform().SetPosition(cell.centerPosition);
}

void FurnitureBase::SetSortingOrderAndPosition(Grid::GridCellData& cell) {
  if (zeve::SpriteRenderer* sr = MainSprite()) {
    sr->SetEnabled(true);
    sr->sortingOrder = Utilities::SortingOrderByGird::furniture;
    sr->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(cell.gridPosition));
  }
  zeve::Vector3 p = cell.centerPosition;
  p.z = 0;
  transform().SetPosition(p);
}

}  // namespace Furniture::BaseClass
