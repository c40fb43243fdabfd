/*
 * Turns a mouse drag over farm cells into a bought and placed block of plots or stables. OnEnable
 * makes a single preview that follows the pointer; a press on a farm cell fixes gridCellDataStart,
 * and Update then moves gridCellDataEnd and calls DrawTilePreview, which rebuilds the preview
 * items, dataToCratePlant and price. The release reads those last two, so what was drawn is what
 * is charged and placed through CrateFarm. The press, Update and the release share isClick, and
 * the building system's currentGridCellData keeps an unchanged rectangle from being drawn again.
 */
#include "Scripts/Building/System/BuildingModule/FarmPlantAndAnimalModule.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/TileMapData/TileMapManager.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(FarmPlantAndAnimalModule);

namespace {
using Furniture::SingleInteract::AnimalType;

void SetCanMoveCam(bool value) {
  if (CameraController* camera = CameraController::Instance) camera->canMoveCam = value;
}

TileMapData::TileMapManager* TileMaps() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  return grid ? grid->tileMapManager.Get(*grid) : nullptr;
}
}  // namespace

// Depends on isAnimal and the building system's previewFurnitureBaseSo, so both must be set before
// OnEnable asks for the template. With isAnimal set, an asset that is not an AnimalDataSO counts
// as Water and ends in the logged null.
Furniture::BaseClass::FurnitureBase* FarmPlantAndAnimalModule::GetTemplate() {
  BuildingSystem* building = buildingSystem();
  if (!building) return nullptr;
  std::string name = plantPlotFurniture;
  if (isAnimal) {
    const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(building->previewFurnitureBaseSo.get());
    AnimalType type = animal ? animal->animalType : AnimalType::Water;
    if (type == AnimalType::StayStill) name = animalStayStill;
    else if (type == AnimalType::Walk4) name = animalWalk4;
    else if (type == AnimalType::Walk2) name = animalWalk2;
    else {
      zeve::Log::Error("FarmPlantAndAnimalModule: water animals are placed one by one, not by rectangle");
      return nullptr;
    }
  }
  return building->GetFurnitureTemplate(name);
}

// Clears what an earlier session may have left before it builds the preview. Without a template
// the module is still open, just without a single preview under the pointer.
void FarmPlantAndAnimalModule::OnEnable() {
  SetCanMoveCam(false);
  isOpen = true;
  isClick = false;
  ClearPreview();
  SetFrame(false);
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  building->currentGridCellData.reset();
  if (FurnitureBase* templ = GetTemplate()) {
    FurnitureBase* preview = building->InstantiateFurniture(*templ);
    if (preview) {
      preview->ChangeFurnitureBaseSo(building->previewFurnitureBaseSo.get());
      preview->SetupFurnitureData(true);
    }
    previewFurniture = preview;
  }
}

// Undoes OnEnable. The rectangle's items go through ClearPreview, while the single preview is held
// apart in previewFurniture and has to be destroyed here.
void FarmPlantAndAnimalModule::OnDisable() {
  SetCanMoveCam(true);
  isOpen = false;
  ClearPreview();
  SetFrame(false);
  if (FurnitureBase* preview = previewFurniture.get()) {
    preview->SetVisible(false);
    zeve::Object::Destroy(&preview->gameObject());
  }
  previewFurniture = nullptr;
}

// Leaves dataToCratePlant and price alone, which lets the release handler wipe the preview first
// and still buy the same cells. Refs whose item has already gone yield null and are skipped.
void FarmPlantAndAnimalModule::ClearPreview() {
  for (const auto& ref : showPlantList)
    if (FurnitureBase* item = ref.get()) {
      item->SetVisible(false);
      zeve::Object::Destroy(&item->gameObject());
    }
  showPlantList.clear();
  if (TileMapData::TileMapManager* maps = TileMaps())
    if (zeve::Tilemap* soil = maps->tileDirtPreView.Get(*maps)) soil->ClearAllTiles();
}

void FarmPlantAndAnimalModule::SetFrame(bool shown) {
  if (zeve::SpriteRenderer* frame = gridSpriteRenderer.Get(*this)) frame->SetEnabled(shown);
  if (zeve::TextRenderer* text = priceText.Get(*this)) text->SetEnabled(shown);
}

void FarmPlantAndAnimalModule::FadeTo(zeve::Color color) {
  if (zeve::SpriteRenderer* frame = gridSpriteRenderer.Get(*this)) zeve::Tween::Color(*frame, color, 0.5f);
  if (zeve::TextRenderer* text = priceText.Get(*this)) zeve::Tween::Color(*text, color, 0.5f);
}

// The sum checked is the total from the last DrawTilePreview, not the price of one item.
bool FarmPlantAndAnimalModule::CanPayRectangle(bool showPopup) const {
  const BuildingSystem* building = buildingSystem();
  InventoryManager* inventory = InventoryManager::Instance;
  const auto* asset = building ? building->previewFurnitureBaseSo.get() : nullptr;
  if (!inventory || !asset) return false;
  return asset->IsUseStarPrice() ? inventory->CanUseStarPoint(price, showPopup) : inventory->CanUseMoney(price, showPopup);
}

void FarmPlantAndAnimalModule::Update() {
  if (!isOpen) return;
  BuildingSystem* building = buildingSystem();
  FurnitureBase* single = previewFurniture.get();
  if (!building) return;
  // Moving onto the UI abandons the drag: with isClick off, the later release only clears and
  // returns, and the module stays open for another try.
  if (building->pointerOverUI) {
    if (single) single->SetVisible(false);
    if (isClick) {
      isClick = false;
      ClearPreview();
      SetFrame(false);
    }
    return;
  }
  Grid::GridCellData* cell = CellUnderPointer();
  if (!isClick) {
    // Off the grid or above row 3 the single preview is left at its last valid cell rather than
    // hidden.
    if (single && cell && cell->gridPosition.y <= 3) {
      single->SetSortingOrderAndPosition(*cell);
      single->SetVisible(true);
    }
    return;
  }
  if (single) single->SetVisible(false);
  // Over a cell that is not farm the end stays at the last farm cell, so the rectangle holds its
  // size until the pointer returns.
  if (cell && cell->isFarm) gridCellDataEnd = cell->gridPosition;
  DrawTilePreview();
}

// Called on every frame of a drag, but works only when the end cell has changed. Then everything
// is rebuilt from scratch, which covers a shrinking rectangle as well as a growing one.
void FarmPlantAndAnimalModule::DrawTilePreview() {
  BuildingSystem* building = buildingSystem();
  Grid::GridSystem* grid = gridSystem();
  if (!building || !grid || building->pointerOverUI || !gridCellDataStart || !gridCellDataEnd) return;
  if (building->currentGridCellData == gridCellDataEnd) return;
  Grid::GridCellData* end = nullptr;
  if (!grid->GetGridCellData(*gridCellDataEnd, end) || !end->isFarm) {
    PlaySound(SoundUI::Deny);
    zeve::Log::Info("DrawTilePreview : Deny");
    return;
  }
  building->currentGridCellData = end->gridPosition;
  dataToCratePlant.clear();
  ClearPreview();
  const Grid::GridPosition start = *gridCellDataStart;
  // Sorting the corners lets the drag run in any direction: from (5,3) to (2,1) gives min (2,1)
  // and max (5,3), which is 4 by 3 or 12 cells, and the drag sound gets the longer distance, 3.
  min = {std::min(start.x, end->gridPosition.x), std::min(start.y, end->gridPosition.y)};
  max = {std::max(start.x, end->gridPosition.x), std::max(start.y, end->gridPosition.y)};
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) {
    sound->SetRTPCValueDrag(std::max(max.x - min.x, max.y - min.y));
    sound->Play(SoundUI::Drag);
  }
  // Comes after the sound value, which therefore follows the unclipped distance.
  if (max.y >= 4) max.y = 3;  // floor rows only

  FurnitureBase* templ = GetTemplate();
  auto* asset = building->previewFurnitureBaseSo.get();
  TileMapData::TileMapManager* maps = TileMaps();
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y) {
      Grid::GridCellData* cell = nullptr;
      // A cell with a building is neither previewed, charged nor filled: with one such cell among
      // 12, dataToCratePlant ends up with 11.
      if (!grid->GetGridCellData(Grid::GridPosition{x, y}, cell) || cell->isHaveBuilding) continue;
      if (templ)
        if (FurnitureBase* item = building->InstantiateFurniture(*templ)) {
          item->ChangeFurnitureBaseSo(asset);
          item->SetupFurnitureData(true);
          item->SetSortingOrderAndPosition(*cell);
          showPlantList.emplace_back(item);
        }
      dataToCratePlant.push_back(cell->gridPosition);
      if (maps) {
        if (isAnimal) maps->SetAnimalDirtPreView(*cell);
        else maps->SetPlantDirtPreView(*cell);
      }
    }

  const zeve::Vector3 a = Grid::GridSystem::GetWorldPosition(min), b = Grid::GridSystem::GetWorldPosition(max);
  if (zeve::SpriteRenderer* frame = gridSpriteRenderer.Get(*this)) {
    zeve::Transform& t = frame->transform();
    t.SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    // The frame sprite is one cell; its object is scaled to the rectangle.
    t.localScale = {static_cast<float>(max.x - min.x + 1), static_cast<float>(max.y - min.y + 1), 1};
  }
  // At a price of 50 each, 11 free cells make 550. The frame still spans the whole rectangle,
  // taken cells included.
  const int each = asset ? (asset->IsUseStarPrice() ? asset->starPrice : asset->price) : 0;
  price = each * static_cast<int>(dataToCratePlant.size());
  if (zeve::TextRenderer* text = priceText.Get(*this)) {
    text->text = std::to_string(price);
    // Just above the rectangle's middle, so the price reads as the preview's own.
    const zeve::Vector2 cell = Grid::GridSystem::GetCellSize();
    // Half a cell plus 0.18 above the highest row's position: with cells 1 high and that row at y
    // 3, the text sits at 3.68.
    text->transform().SetPosition({(a.x + b.x) / 2, std::max(a.y, b.y) + cell.y * 0.5f + 0.18f, 0});
  }
  if (CanPayRectangle(false)) {
    FadeTo({0, 1, 0, 1});
  } else {
    zeve::Log::Info("Not enough money");
    FadeTo({1, 0, 0, 1});
  }
}

// Handles both edges of the button. A press starts a drag only on a farm cell; a release during a
// drag closes the module whether or not the purchase went through.
void FarmPlantAndAnimalModule::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (IsPressed(context)) {
    if (building->pointerOverUI) return;
    Grid::GridCellData* cell = CellUnderPointer();
    gridCellDataStart = cell ? std::optional(cell->gridPosition) : std::nullopt;
    gridCellDataEnd = gridCellDataStart;
    // Without this reset, a drag beginning on the cell drawn last would be taken as unchanged and
    // get no preview, cells or price.
    building->currentGridCellData.reset();
    if (!cell || !cell->isFarm) return;
    isClick = true;
    dataToCratePlant.clear();
    DrawTilePreview();
    SetFrame(true);
    return;
  }
  if (!IsReleased(context)) return;
  ClearPreview();
  SetFrame(false);
  if (!isClick) return;
  isClick = false;
  // The balance is asked once more at the moment of payment. True here also means that the
  // inventory and the asset used below exist.
  if (CanPayRectangle(false)) {
    InventoryManager* inventory = InventoryManager::Instance;
    const auto* asset = building->previewFurnitureBaseSo.get();
    if (asset->IsUseStarPrice()) inventory->UseStarPoint(price);
    else inventory->UseMoney(price);
    FurnitureBase* templ = GetTemplate();
    Grid::GridSystem* grid = gridSystem();
    for (Grid::GridPosition at : dataToCratePlant) {
      Grid::GridCellData* cell = nullptr;
      if (templ && grid && grid->GetGridCellData(at, cell)) CrateFarm(*templ, *cell);
    }
    building->updateFarmAmountButton.Invoke();
    PlaySound(SoundUI::StopDrag);
    // Set back for the next rectangle, since CrateFarm switches it off after the first item.
    isPlaySoundFirstSpawn = true;
  }
  Close();
}

// Builds one real item in a cell that has already been paid for. The asset goes in before the grid
// set-up, and the registry entry and first jobs follow once the item stands in its cell.
void FarmPlantAndAnimalModule::CrateFarm(FurnitureBase& furnitureTemplate, Grid::GridCellData& cell) {
  BuildingSystem* building = buildingSystem();
  FurnitureBase* item = building->InstantiateFurniture(furnitureTemplate);
  if (!item) return;
  // Only the first item of a rectangle plays its placing sound.
  item->isPlaySoundWhereSpawn = isPlaySoundFirstSpawn;
  isPlaySoundFirstSpawn = false;
  item->ChangeFurnitureBaseSo(building->previewFurnitureBaseSo.get());
  item->SetSortingOrderAndPosition(cell);
  item->SetupGrid(true);
  item->SetColorWhite();
  item->PlaceVfx();
  item->SetupDeleteSelect();
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->AddData(item);
  // Their first jobs: a new plot waits for water (or drinks the rain), a new animal is hungry.
  if (auto* plot = dynamic_cast<Furniture::SingleInteract::PlantPlotFurniture*>(item)) plot->AddWork(true);
  if (auto* stable = dynamic_cast<Furniture::SingleInteract::AnimalStableFurniture*>(item)) stable->AddWork();
  zeve::Log::Info("BuildingSystem // Build Complete");
  if (Grid::GridSystem* grid = gridSystem()) grid->UpdateFurniture(furnitureTemplate.furnitureType);
}

// Shared end of a release and a right click. The drag flag goes off even when there is no building
// system to close the module.
void FarmPlantAndAnimalModule::Close() {
  isClick = false;
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  building->currentGridCellData.reset();
  building->CloseCurrentModule();
}

// A right press that IsQuickRightPress does not accept is ignored, so a drag and its preview go
// on.
void FarmPlantAndAnimalModule::RightClickOnCanceled(const zeve::InputActionContext& /*context*/) {
  if (!IsQuickRightPress()) return;
  ClearPreview();
  SetFrame(false);
  Close();
}

}  // namespace System::BuildingModule
