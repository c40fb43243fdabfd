/*
 * Paints floor or wall tiles over a rectangle dragged with the left button. A press fixes the
 * start, Update moves the end, and DrawTilePreview fills the preview maps, tileBaseDictionary and
 * the price; the release redraws, then Paint charges and writes the real map. Fence styles lift
 * tiles off the real wall during the drag, so oldTile holds them and both the release and
 * AbandonDrag run RestoreOldTiles. Paint takes min, max and the price from the last drawing, so it
 * must follow DrawTilePreview.
 */
#include "Scripts/Building/System/BuildingModule/TileModule.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/TileMapData/TileMapManager.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(TileModule);

namespace {
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;

// Where the pointer sprite waits while it has no place to follow, without being disabled.
constexpr zeve::Vector3 kParking{-1000, -1000, 0};
// A wall drag covers rows 4 to 7 whatever rows the pointer crossed, and a floor drag stops at row
// 3.
constexpr int kWallBottomRow = 4;
constexpr int kWallTopRow = 7;
constexpr int kFloorTopRow = 3;
constexpr float kFadeDuration = 0.2f;
constexpr float kPriceLift = 0.16f;

void SetCanMoveCam(bool value) {
  if (CameraController* camera = CameraController::Instance) camera->canMoveCam = value;
}

// Taking a pointer to member lets one null check serve all the maps: the result is null when the
// manager is missing or the reference does not resolve.
zeve::Tilemap* MapOf(TileMapData::TileMapManager* maps, zeve::SceneRef<zeve::Tilemap> TileMapData::TileMapManager::*map) {
  return maps ? (maps->*map).Get(*maps) : nullptr;
}

zeve::TileSlot Plain(const zeve::Sprite* sprite) { return zeve::TileSlot{sprite, nullptr}; }
}  // namespace

// Looked up on first use and kept; while none is found, the next call tries again.
TileMapData::TileMapManager* TileModule::TileMaps() {
  if (!tileMapManager) tileMapManager = TileMapData::TileMapManager::Current();
  return tileMapManager.get();
}

// Answers true when the button cannot be read, because a false here makes Update drop the drag.
bool TileModule::LeftHeld() const {
  const BuildingSystem* building = buildingSystem();
  return !building || !building->leftClick || building->leftClick->IsInProgress();
}

void TileModule::UpdatePreviewSprite() {
  const TileBaseSO* style = currentTileBaseSo.get();
  if (zeve::SpriteRenderer* pointer = reviewSpriteRenderer.Get(*this)) pointer->sprite = style ? style->GetPreViewBuilding() : nullptr;
}

void TileModule::SetPointerSprite(bool shown) {
  if (zeve::SpriteRenderer* pointer = reviewSpriteRenderer.Get(*this)) pointer->SetEnabled(shown);
}

void TileModule::SetFrame(bool shown) {
  if (zeve::SpriteRenderer* frame = gridSpriteRenderer.Get(*this)) frame->SetEnabled(shown);
  if (zeve::TextRenderer* text = priceText.Get(*this)) text->SetEnabled(shown);
}

void TileModule::OnEnable() {
  isOpen = true;
  isClick = false;
  SetPointerSprite(true);
  // Parked until the next Update, so the sprite does not appear where the tool was last used.
  if (zeve::SpriteRenderer* pointer = reviewSpriteRenderer.Get(*this)) pointer->transform().SetPosition(kParking);
  SetFrame(false);
  SetCanMoveCam(false);
}

void TileModule::OnDisable() {
  // Switched off mid-drag (the app closed, another tool chosen): nothing of the drag stays.
  if (isClick) AbandonDrag();
  isOpen = false;
  SetPointerSprite(false);
  SetFrame(false);
  SetCanMoveCam(true);
}

// Undoes a drag without paying. Running it twice is harmless, since the second run finds oldTile
// and the dictionary already empty.
void TileModule::AbandonDrag() {
  isClick = false;
  RestoreOldTiles();
  ClearPreviewMaps();
  tileBaseDictionary.clear();
  SetFrame(false);
  if (BuildingSystem* building = buildingSystem()) building->currentGridCellData.reset();
}

void TileModule::Update() {
  if (!isOpen) return;
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (isClick) {
    // The release landed on the interface, which keeps it from the tool: the rectangle is
    // dropped as with a quick right click.
    if (!LeftHeld()) {
      // Clears isClick before the module closes, so OnDisable has no drag left to abandon.
      AbandonDrag();
      building->CloseCurrentModule();
      return;
    }
    Grid::GridCellData* cell = CellUnderPointer();
    // Over a farm cell or off the grid the rectangle keeps its last valid end.
    if (cell && !cell->isFarm) gridCellDataEnd = cell->gridPosition;
    DrawTilePreview();
    return;
  }
  zeve::SpriteRenderer* pointer = reviewSpriteRenderer.Get(*this);
  if (!pointer) return;
  Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance;
  if (building->pointerOverUI || !input) {
    pointer->transform().SetPosition(kParking);
  } else {
    const zeve::Vector2 at = input->GetMousePosition();
    pointer->transform().SetPosition({at.x, at.y, 0});
  }
}

// A tile lifted by this drag is found in oldTile first; the wall map itself is already empty at
// that cell.
zeve::TileSlot TileModule::RealWallTile(zeve::TileCell cell) {
  if (auto it = oldTile.find(cell); it != oldTile.end()) return it->second;
  zeve::Tilemap* wall = MapOf(TileMaps(), &TileMapData::TileMapManager::tileMapWall);
  return wall ? wall->GetTile(cell) : zeve::TileSlot{};
}

// try_emplace keeps the first tile saved for a cell. Later drawings of the same drag read a cell
// that is already lifted, and overwriting would lose the real tile.
void TileModule::AddDataToOld(zeve::TileCell cell, zeve::TileSlot tile) { oldTile.try_emplace(cell, tile); }

// Puts lifted tiles back and forgets them, except in the inclusive column range given; without a
// range everything goes back.
void TileModule::RestoreOldTiles(std::optional<std::pair<int, int>> keepColumns) {
  zeve::Tilemap* wall = MapOf(TileMaps(), &TileMapData::TileMapManager::tileMapWall);
  for (auto it = oldTile.begin(); it != oldTile.end();) {
    // Map cell x -5 is grid column 5, so a kept range of 3 to 6 leaves its tile lifted.
    const int column = -it->first.x;  // map cells run against the grid's columns
    if (keepColumns && column >= keepColumns->first && column <= keepColumns->second) {
      ++it;
      continue;
    }
    if (wall) wall->SetSlot(it->first, it->second);
    // erase returns the next entry, which is why the loop header does not advance the iterator.
    it = oldTile.erase(it);
  }
}

void TileModule::ClearPreviewMaps() {
  TileMapData::TileMapManager* maps = TileMaps();
  if (zeve::Tilemap* floor = MapOf(maps, &TileMapData::TileMapManager::tileMapFloorPreView)) floor->ClearAllTiles();
  if (zeve::Tilemap* wall = MapOf(maps, &TileMapData::TileMapManager::tileMapWallPreView)) wall->ClearAllTiles();
}

void TileModule::DrawTilePreview() {
  BuildingSystem* building = buildingSystem();
  Grid::GridSystem* grid = gridSystem();
  const TileBaseSO* style = currentTileBaseSo.get();
  if (!building || !grid || !style || building->pointerOverUI || !gridCellDataStart || !gridCellDataEnd) return;
  // currentGridCellData doubles as the end cell of the last drawing; resetting it forces a new
  // one.
  if (building->currentGridCellData == gridCellDataEnd) return;  // nothing moved since the last drawing
  tileBaseDictionary.clear();
  size = 0;
  building->currentGridCellData = gridCellDataEnd;
  const Grid::GridPosition start = *gridCellDataStart, end = *gridCellDataEnd;
  min = {std::min(start.x, end.x), std::min(start.y, end.y)};
  max = {std::max(start.x, end.x), std::max(start.y, end.y)};
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) {
    // Passes the longer side in steps, so a drag from column 2 to 6 within one row gives 4. This
    // is taken before the rows are limited below.
    sound->SetRTPCValueDrag(std::max(max.x - min.x, max.y - min.y));
    sound->Play(SoundUI::Drag);
  }
  ClearPreviewMaps();
  TileMapData::TileMapManager* maps = TileMaps();
  // Gives null for farm cells as well as for positions off the grid, so both leave gaps in the
  // rectangle that are neither drawn nor counted.
  auto cellAt = [&](int x, int y) {
    Grid::GridCellData* cell = nullptr;
    return grid->GetGridCellData(Grid::GridPosition{x, y}, cell) && !cell->isFarm ? cell : nullptr;
  };
  if (isFloor) {
    // A drag over rows 2 to 6 is cut to 2 and 3. One that starts and ends above row 3 leaves max.y
    // below min.y, so the loop finds no cell and size stays 0.
    max.y = std::min(max.y, kFloorTopRow);
    zeve::Tilemap* preview = MapOf(maps, &TileMapData::TileMapManager::tileMapFloorPreView);
    zeve::Tilemap* floor = MapOf(maps, &TileMapData::TileMapManager::tileMapFloor);
    for (int x = min.x; x <= max.x; ++x)
      for (int y = min.y; y <= max.y; ++y) {
        Grid::GridCellData* cell = cellAt(x, y);
        if (!cell) continue;
        const zeve::Sprite* tile = style->GetTileBuildingOnly(*cell);
        const zeve::TileCell at = TileMapData::TileMapManager::CellOf(*cell);
        if (preview) preview->SetTile(at, tile);
        tileBaseDictionary.emplace_back(at, tile);
        // Only cells whose tile would change are charged, though unchanged ones stay in the
        // dictionary and are written again.
        if (!floor || floor->GetTile(at) != Plain(tile)) ++size;
      }
  } else {
    const bool fence = style->tileType == TileType::Fence;
    // Columns the rectangle left get their wall back at once.
    if (fence) RestoreOldTiles(std::pair{min.x, max.x});
    // The wall is painted in full columns, from bottom to top, whichever rows were dragged.
    min.y = kWallBottomRow;
    max.y = kWallTopRow;
    zeve::Tilemap* preview = MapOf(maps, &TileMapData::TileMapManager::tileMapWallPreView);
    zeve::Tilemap* wall = MapOf(maps, &TileMapData::TileMapManager::tileMapWall);
    for (int x = min.x; x <= max.x; ++x)
      for (int y = min.y; y <= max.y; ++y) {
        Grid::GridCellData* cell = cellAt(x, y);
        if (!cell) continue;
        const zeve::Sprite* tile = style->GetTileBuildingOnly(*cell);
        const zeve::TileCell at = TileMapData::TileMapManager::CellOf(*cell);
        if (preview) preview->SetTile(at, tile);
        // Compared with the real wall, not with a column this drag already lifted.
        if (y == kWallBottomRow && RealWallTile(at) != Plain(tile)) ++size;
        // The old tile must be saved before it is removed, since oldTile is its only copy from
        // then on.
        if (fence && wall) {
          AddDataToOld(at, wall->GetTile(at));
          wall->RemoveTile(at);
        }
        tileBaseDictionary.emplace_back(at, tile);
      }
  }
  PlaceFrame();
  const bool star = style->IsUseStarPrice();
  // Only the price in the style's own currency is updated. Paint picks between the two with the
  // same test, so it never reads the stale one. On a wall, size counts columns: three changed
  // columns cost 3 times the price, not 12.
  if (star) starPrice = size * style->starPrice;
  else price = size * style->price;
  const int shown = star ? starPrice : price;
  InventoryManager* inventory = InventoryManager::Instance;
  // Without an inventory the price shows as unaffordable.
  const bool affordable = inventory && (star ? inventory->CanUseStarPoint(shown, false) : inventory->CanUseMoney(shown, false));
  const zeve::Color color = affordable ? kAffordable : kUnaffordable;
  if (zeve::TextRenderer* text = priceText.Get(*this)) {
    text->text = std::to_string(shown);
    zeve::Tween::Color(*text, color, kFadeDuration);
  }
  if (zeve::SpriteRenderer* frame = gridSpriteRenderer.Get(*this)) zeve::Tween::Color(*frame, color, kFadeDuration);
}

// Expects min and max as DrawTilePreview left them, after the row limits. The centre is the
// midpoint between the two corner cells.
void TileModule::PlaceFrame() {
  const zeve::Vector3 a = Grid::GridSystem::GetWorldPosition(min), b = Grid::GridSystem::GetWorldPosition(max);
  const zeve::Vector3 centre{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  if (zeve::SpriteRenderer* frame = gridSpriteRenderer.Get(*this)) {
    zeve::Transform& t = frame->transform();
    t.SetPosition(centre);
    // The frame sprite is one cell; a floor drag over wall rows alone holds no cell at all.
    t.localScale = {static_cast<float>(std::max(0, max.x - min.x + 1)), static_cast<float>(std::max(0, max.y - min.y + 1)), 1};
  }
  // The price sits just above the frame, clear of the tiles it is about.
  const float top = centre.y + 0.34f * static_cast<float>(std::max(0, max.y - min.y + 1)) / 2;
  if (zeve::TextRenderer* text = priceText.Get(*this)) text->transform().SetPosition({centre.x, top + kPriceLift, 0});
}

void TileModule::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (IsPressed(context)) {
    if (!isOpen) return;
    if (!currentTileBaseSo) {
      zeve::Log::Warning("TileModule: no style to paint; pick one in the zone app first");
      return;
    }
    Grid::GridCellData* cell = CellUnderPointer();
    if (!cell || cell->isFarm) return;
    // Both ends start on the pressed cell, so a plain click paints a single floor cell or one wall
    // column.
    gridCellDataStart = cell->gridPosition;
    gridCellDataEnd = cell->gridPosition;
    building->currentGridCellData.reset();  // the first drawing always runs
    isClick = true;
    // Drawn before the frame is shown, so the frame appears already in place and with the new
    // price.
    DrawTilePreview();
    SetPointerSprite(false);
    SetFrame(true);
    return;
  }
  // A release without a drag of this tool, such as after a press on a farm cell, does nothing.
  if (!IsReleased(context) || !isClick) return;
  isClick = false;
  if (Grid::GridCellData* cell = CellUnderPointer(); cell && !cell->isFarm) gridCellDataEnd = cell->gridPosition;
  // Refreshes tiles and price if the end moved since the last Update; otherwise it returns early
  // and the last result stands.
  DrawTilePreview();
  // Must come before Paint: putting the old wall back afterwards would overwrite the new fence
  // tiles.
  RestoreOldTiles();
  PlaySound(SoundUI::StopDrag);
  Paint();
  ClearPreviewMaps();
  tileBaseDictionary.clear();
  SetPointerSprite(true);
  SetFrame(false);
  building->currentGridCellData.reset();
  building->CloseCurrentModule();
}

void TileModule::Paint() {
  TileBaseSO* style = currentTileBaseSo.get();
  InventoryManager* inventory = InventoryManager::Instance;
  Grid::GridSystem* grid = gridSystem();
  if (!style || !inventory || !grid) return;
  const bool star = style->IsUseStarPrice();
  // Checked before any tile is written, so a refusal leaves the real map as it was.
  if (star ? !inventory->CanUseStarPoint(starPrice, false) : !inventory->CanUseMoney(price, false)) {
    DebugBuilding(star ? "Not enough star" : "Not enough money");
    return;
  }
  TileMapData::TileMapManager* maps = TileMaps();
  zeve::Tilemap* map = MapOf(maps, isFloor ? &TileMapData::TileMapManager::tileMapFloor : &TileMapData::TileMapManager::tileMapWall);
  if (map)
    for (const auto& [at, tile] : tileBaseDictionary) map->SetTile(at, tile);
  if (star) {
    inventory->UseStarPoint(starPrice);
  } else {
    inventory->UseMoney(price);
  }
  DebugBuilding("Paid " + std::to_string(star ? starPrice : price) + " for " + style->name());
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(style->placeSound);
  // Only money spent counts towards the quest; star points do not.
  if (!star)
    if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::SpendDecorate, price);
  // Runs over the same rectangle the preview was built from, already limited in rows, and skips
  // farm cells as the preview did.
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y) {
      Grid::GridCellData* cell = nullptr;
      if (grid->GetGridCellData(Grid::GridPosition{x, y}, cell) && !cell->isFarm) style->SetTileBuilding(*cell);
    }
}

void TileModule::RightClickOnCanceled(const zeve::InputActionContext& /*context*/) {
  if (!IsQuickRightPress()) return;  // a long press keeps the drag going
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  building->CloseCurrentModule();  // switching off drops the rectangle and its lifted tiles
  // When closing has already switched the tool off in mid-drag, this second call finds nothing to
  // restore.
  AbandonDrag();
}

}  // namespace System::BuildingModule
