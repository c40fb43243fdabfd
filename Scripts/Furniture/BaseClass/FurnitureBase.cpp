#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

namespace Furniture::BaseClass {

namespace {
constexpr zeve::Color kGreen{0.145f, 1.f, 0.639f, 1.f};
constexpr zeve::Color kRed{1.f, 0.076f, 0.145f, 1.f};
constexpr zeve::Color kOrange{1.f, 0.509f, 0.106f, 1.f};
constexpr zeve::Color kBlue{0.106f, 0.914f, 1.f, 1.f};
constexpr zeve::Color kWhite{1.f, 1.f, 1.f, 1.f};

// Pieces whose interaction cells other furniture may stand on.
bool IsTableStableOrPlot(const FurnitureBase* user) {
  return dynamic_cast<const SingleInteract::TableFurniture*>(user) || dynamic_cast<const FarmInteractFurniture*>(user);
}
}  // namespace

bool FurnitureBase::BlocksPath() const {
  const FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return !kind || kind->blocksPath;
}

Grid::GridCellData* FurnitureBase::GetCurrentGridCellData() const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid || !currentGridPosition) return nullptr;
  Grid::GridCellData* cell = nullptr;
  grid->GetGridCellData(*currentGridPosition, cell);
  return cell;
}

void FurnitureBase::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  if (isSetFurnitureBaseSoData) SetFurnitureBaseSoData(GetFurnitureBaseSo());
}

void FurnitureBase::SetFurnitureBaseSoData(FurnitureBaseSO* furnitureBaseSo) {
  if (!furnitureBaseSo) return;
  colorIndex = furnitureBaseSo->furnitureColorIndex;
  UpdateSprite(furnitureBaseSo, colorIndex);
  zoneCanPlace = furnitureBaseSo->zoneCanPlace;
}

bool FurnitureBase::SetupGrid(bool isSetFurnitureBaseSoData) {
  SetupFurnitureData(isSetFurnitureBaseSoData);
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* anchor = nullptr;
  if (!grid || !grid->GetGridCellData(transform().position().xy(), anchor)) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("Can't Found Grid " + gameObject().Path());
    return false;
  }
  anchor->SetIsHaveBuilding(true, this);
  currentGridPosition = anchor->gridPosition;
  sizeFurnitureGridCellList.clear();
  auto [width, height] = GetFurnitureSize();
  const Grid::GridPosition at = anchor->gridPosition;
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      Grid::GridCellData* cell = nullptr;
      if (!grid->GetGridCellData(Grid::GridPosition{at.x - i, at.y + j}, cell)) continue;
      cell->SetIsHaveBuilding(true, this);
      sizeFurnitureGridCellList.push_back(cell->gridPosition);
    }
  Zone::Data::ZoneData* zone = nullptr;
  if (grid->GetZoneData(anchor->zoneID, zone)) zone->AddFurniture(this);
  SetMainSpriteSortingOrder();
  if (zeve::SpriteRenderer* sprite = MainSprite())
    sprite->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(at));
  SetupSelect();
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(false);
  return true;
}

zeve::SpriteRenderer* FurnitureBase::MainSprite() const {
  std::vector<zeve::SpriteRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  zeve::SpriteRenderer* frame = const_cast<FurnitureBase*>(this)->selectSpriteRenderer.Get(*this);
  for (zeve::SpriteRenderer* r : renderers)
    if (r != frame) return r;
  return nullptr;
}

std::pair<int, int> FurnitureBase::GetFurnitureSize(Size size) {
  return {Tessarets::FurnitureData::FurnitureSizeWidth(size), Tessarets::FurnitureData::FurnitureSizeHeight(size)};
}

std::pair<int, int> FurnitureBase::GetFurnitureSize() const { return GetFurnitureSize(GetCurrentSize()); }

void FurnitureBase::CrateFurniturePreset(FurnitureBaseSO* furnitureBaseSo, int index) {
  colorIndex = index;
  UpdateSprite(furnitureBaseSo, index);
  ChangeFurnitureBaseSo(furnitureBaseSo);
  SetupGrid(false);
}

void FurnitureBase::UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int color) {
  zeve::SpriteRenderer* sprite = MainSprite();
  if (!sprite || !furnitureBaseSo) return;
  if (color >= 0 && color < static_cast<int>(furnitureBaseSo->furnitureSpriteList.size()))
    sprite->sprite = furnitureBaseSo->furnitureSpriteList[static_cast<size_t>(color)];
}

void FurnitureBase::SetColorIndexInPreview(FurnitureBaseSO* furnitureBaseSo, int index) {
  colorIndex = index;
  UpdateSprite(furnitureBaseSo, index);
}

void FurnitureBase::SetMainSpriteSortingOrder() {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->sortingOrder = 0;
}

void FurnitureBase::PlaceOverFootprint(zeve::Transform& part) const {
  auto [width, height] = GetFurnitureSize();
  const zeve::Vector2 cell = Grid::GridSystem::GetCellSize();
  // Columns grow toward the world's left, so the footprint's middle lies right of the anchor.
  part.localPosition = {cell.x * 0.5f * static_cast<float>(width - 1), cell.y * 0.5f * static_cast<float>(height - 1),
                        part.localPosition.z};
}

void FurnitureBase::SetSortingOrderAndPosition(Grid::GridCellData& cellData) {
  if (zeve::SpriteRenderer* sprite = MainSprite()) {
    if (&sprite->gameObject() != &gameObject()) PlaceOverFootprint(sprite->transform());
    sprite->SetEnabled(true);
    sprite->sortingOrder = 0;
    sprite->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(cellData.gridPosition));
  }
  zeve::Vector3 centre = cellData.centerPosition;
  centre.z = 0;
  transform().SetPosition(centre);
}

void FurnitureBase::SetIncreaseSortingOrderSprite() {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->sortingOrder += 1;
}

void FurnitureBase::SetIncreaseSortingOrderSelect() {
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->sortingOrder += 1;
}

void FurnitureBase::SetupSelect() {
  if (!isSetupSelect) return;
  zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this);
  if (!frame) return;
  // The frame sprite is one cell; its object is scaled to the footprint.
  auto [width, height] = GetFurnitureSize();
  zeve::Transform& t = frame->transform();
  if (&frame->gameObject() != &gameObject()) PlaceOverFootprint(t);
  t.localScale = {static_cast<float>(width), static_cast<float>(height), 1};
  if (zeve::SpriteRenderer* sprite = MainSprite()) frame->SetSortingLayerName(sprite->sortingLayerName());
}

void FurnitureBase::SetFurnitureColorOpacity() {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->color = {1, 1, 1, 0.5f};
}

void FurnitureBase::ResetSetFurnitureColor() {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->color = kWhite;
}

void FurnitureBase::PlaceVfx() {
  if (!isPlaySoundWhereSpawn) return;
  SonavoPlaySound* sound = SonavoPlaySound::Instance;
  if (!sound) return;
  if (const FurnitureBaseSO* kind = GetFurnitureBaseSo()) sound->Play(kind->placeSound);
  sound->Play(SoundUI::Place);
}

void FurnitureBase::SetVisible(bool visible) {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->SetEnabled(visible);
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(visible);
}

void FurnitureBase::SetSelectColor(zeve::Color color) {
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->color = color;
}
void FurnitureBase::SetColorGreen() { SetSelectColor(kGreen); }
void FurnitureBase::SetColorRed() { SetSelectColor(kRed); }
void FurnitureBase::SetColorOrange() { SetSelectColor(kOrange); }
void FurnitureBase::SetColorBlue() { SetSelectColor(kBlue); }
void FurnitureBase::SetColorWhite() { SetSelectColor(kWhite); }

void FurnitureBase::OpenSelect() {
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(true);
  SetColorWhite();
}

void FurnitureBase::CloseSelect() {
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(false);
  SetColorWhite();
}

bool FurnitureBase::CheckBuildingAndInteract(const Grid::GridCellData& cell, std::string& debug,
                                             bool isCheckBuilding) const {
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  for (const zeve::Ref<FurnitureBase>& user : cell.interactFurnitureInGird)
    if (user && !IsTableStableOrPlot(user.get())) {
      debug = "isInteractGrid";
      return false;
    }
  return true;
}

bool FurnitureBase::CheckIsCanPlaceBuilding(const Grid::GridCellData& gridCellData, std::string& debug,
                                            bool isCheckBuilding) {
  debug.clear();
  if (isCheckBuilding && gridCellData.isHaveBuilding && Save::SaveSystem::IsShowDebug) zeve::Log::Info("This1.1");
  return CheckBuildingAndInteract(gridCellData, debug, isCheckBuilding);
}

bool FurnitureBase::CanPlaceInKitchen() const {
  for (Zone::ShopZone zone : zoneCanPlace)
    if (zone == Zone::ShopZone::Kitchen) return true;
  return false;
}

bool FurnitureBase::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& gridCellData,
                                                   const Grid::GridCellData& /*current*/, std::string& debug,
                                                   bool isCheckBuilding) {
  debug.clear();
  if (!CheckBuildingAndInteract(gridCellData, debug, isCheckBuilding)) return false;
  if (!CanPlaceInKitchen() && gridCellData.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  return true;
}

}  // namespace Furniture::BaseClass
