// GridSystem: the zone checklists, the building-mode overlay squares and the tutorial arrow.
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridDebug.h"
#include "Scripts/Building/Grid/GridSystem.h"

namespace Grid {

namespace {
// Null when the cell has no living square, which lets the callers skip it.
zeve::GameObject* SquareOf(const GridCellData& cell) {
  GridDebug* square = cell.cell.get();
  return square ? &square->gameObject() : nullptr;
}

void ShowSquare(const GridCellData& cell, bool show) {
  if (zeve::GameObject* go = SquareOf(cell)) go->SetActive(show);
}

// A null sprite leaves the current one in place; the colour changes either way.
void PaintSquare(const GridCellData& cell, zeve::Color32 color, const zeve::Sprite* sprite) {
  GridDebug* square = cell.cell.get();
  zeve::SpriteRenderer* sr = square ? square->renderer() : nullptr;
  if (!sr) return;
  sr->color = color.ToColor();
  if (sprite) sr->sprite = sprite;
}

bool IsFloorOf(const GridCellData& cell, Zone::ShopZone kind) {
  return cell.zoneID.shopZone == kind && cell.gridType == GridType::Floor;
}
}  // namespace

// --- zones and checklists ---

bool GridSystem::GetZoneData(ZoneID zoneID, ZoneData*& zoneData) {
  // Cleared before any early return, so a caller that gets false holds null and not an old
  // pointer. On success the pointer leads into the zone map itself, so edits reach the stored zone
  // and it must not be kept past the entry's removal.
  zoneData = nullptr;
  Zone::Data::ZoneSystem* z = zones();
  if (!z) return false;
  auto it = z->zoneDataDictionary.find(zoneID);
  if (it == z->zoneDataDictionary.end()) return false;
  zoneData = &it->second;
  return true;
}

void GridSystem::UpdateTextInZone(ZoneID zoneID) {
  ZoneData* zone = nullptr;
  if (!GetZoneData(zoneID, zone)) return;
  if (Zone::Data::ZoneImage* image = zone->zoneImage.get()) image->UpdateText(&onUpdateBuilding);
}

void GridSystem::UpdateTextInZone() {
  Zone::Data::ZoneSystem* z = zones();
  if (!z) return;
  // A listener may refresh a checklist too; walk the ids, not the map being read.
  std::vector<ZoneID> ids;
  ids.reserve(z->zoneDataDictionary.size());
  for (const auto& [id, zone] : z->zoneDataDictionary) ids.push_back(id);
  // Each id is looked up afresh, so a zone that a listener removed meanwhile is skipped.
  for (const ZoneID& id : ids) UpdateTextInZone(id);
}

void GridSystem::OpenAllContainerInZone() {
  // Texts are refreshed before the containers show, so none opens with old counts.
  UpdateTextInZone();
  if (Zone::Data::ZoneSystem* z = zones())
    for (const auto& image : z->zoneImageList)
      if (image) image->SetContainerActive(true);
}

void GridSystem::CloseAllContainerInZone() {
  if (Zone::Data::ZoneSystem* z = zones())
    for (const auto& image : z->zoneImageList)
      if (image) image->SetContainerActive(false);
}

// --- overlays ---

void GridSystem::ShowOrHideGridDebug() {
  // Flips each square by its own state: if some are shown and others hidden, they swap rather than
  // end up alike.
  for (auto& [p, cell] : gridCellDataDictionary)
    if (zeve::GameObject* go = SquareOf(cell)) go->SetActive(!go->activeSelf());
}

void GridSystem::SetGridDebug(ShopZone shopZone, GridType gridType, bool value) {
  for (auto& [p, cell] : gridCellDataDictionary)
    if (cell.zoneID.shopZone == shopZone && cell.gridType == gridType) ShowSquare(cell, value);
}

void GridSystem::SetKitchenGridDebug() {
  Zone::Data::ZoneSystem* z = zones();
  // Presets are read by position: entry 0 gives the diner's width, entry 1 the kitchen's.
  if (!z || z->zoneDataArray.size() < 2 || !z->zoneDataArray[0] || !z->zoneDataArray[1]) {
    zeve::Log::Warning("[GridSystem]SetKitchenGridDebug: the café has no diner and kitchen presets");
    return;
  }
  int dinerWidth = z->zoneDataArray[0]->gridSizeX;
  // Columns count from the diner's first at x = 0, with the kitchen right behind it. With a diner
  // 10 wide and a kitchen 6 wide, kitchenEnd is 16, so columns 10 and 15 are the kitchen's edges
  // and get marked, as do rows 1 and 2 in between.
  int kitchenEnd = dinerWidth + z->zoneDataArray[1]->gridSizeX;
  for (auto& [p, cell] : gridCellDataDictionary) {
    if (!IsFloorOf(cell, ShopZone::Kitchen)) continue;
    // Stations keep off the middle rows and the kitchen's first and last columns.
    if (p.y == 1 || p.y == 2 || p.x == dinerWidth || p.x + 1 == kitchenEnd)
      PaintSquare(cell, z->dontPlaceGridDebugColor, z->dontPlaceGridDebugSprite);
    // Every kitchen floor square is shown, marked or not; an unmarked one keeps the paint it
    // already had.
    ShowSquare(cell, true);
  }
}

void GridSystem::CloseKitchenGridDebug() {
  Zone::Data::ZoneSystem* z = zones();
  if (!z || z->zoneDataArray.size() < 2 || !z->zoneDataArray[1]) {
    zeve::Log::Warning("[GridSystem]CloseKitchenGridDebug: the café has no kitchen preset");
    return;
  }
  // Repaints the whole kitchen floor with the preset's colour and the normal sprite while hiding
  // it. Without this the marks would still be there the next time the squares are shown.
  PaintFloorSquares(ShopZone::Kitchen, false, z->zoneDataArray[1]->gridDebugColor, false);
}

void GridSystem::SetZoneGridDebugRedTutorial(ShopZone shopZone) {
  if (Zone::Data::ZoneSystem* z = zones()) PaintFloorSquares(shopZone, true, z->dontPlaceGridDebugColor, true);
}

// Undoes SetZoneGridDebugRedTutorial: the zone's own colour and the normal sprite return and the
// squares hide. A zone kind without a preset is left as it is.
void GridSystem::CloseZoneGridDebugRedTutorial(ShopZone shopZone) {
  Zone::Data::ZoneSystem* z = zones();
  const ZonePresetData* preset = z ? z->GetZonePresetData(shopZone) : nullptr;
  if (!preset) return;
  PaintFloorSquares(shopZone, false, preset->gridDebugColor, false);
}

void GridSystem::PaintFloorSquares(ShopZone shopZone, bool dontPlace, zeve::Color32 color, bool show) {
  Zone::Data::ZoneSystem* z = zones();
  // dontPlace picks only the sprite; the caller has to pass the matching colour. Without a zone
  // system the sprite is null and PaintSquare changes the colour alone.
  const zeve::Sprite* sprite = z ? (dontPlace ? z->dontPlaceGridDebugSprite : z->gridDebugSprite) : nullptr;
  for (auto& [p, cell] : gridCellDataDictionary) {
    if (!IsFloorOf(cell, shopZone)) continue;
    PaintSquare(cell, color, sprite);
    ShowSquare(cell, show);
  }
}

// --- tutorial arrow ---

void GridSystem::PointArrowAt(const GridCellData* cell) {
  UI::PointArrowWorldSpace* arrow = pointArrow.Get(*this);
  if (!arrow) return;
  if (!cell) {  // pointing at the world's origin would send the player nowhere
    zeve::Log::Warning("[GridSystem]The tutorial arrow's cell is no floor cell of its zone: the arrow hides");
    arrow->SetActivePointArrow(false);
    return;
  }
  arrow->SetPointArrowPosition(cell->GetCenterPosition());
  arrow->SetActivePointArrow(true);
}

void GridSystem::OpenPointArrowFoodDeliverDinner() {
  const GridCellData* last = nullptr;
  // Each match overwrites the one before, so the arrow gets the last diner floor cell of row 3 in
  // the dictionary's order. With no match, last stays null and PointArrowAt hides the arrow.
  for (const auto& [p, cell] : gridCellDataDictionary)
    if (p.y == 3 && IsFloorOf(cell, ShopZone::Diner)) last = &cell;
  PointArrowAt(last);
}

void GridSystem::OpenPointArrow(ShopZone zone, zeve::Vector2 position) {
  GridCellData* cell = nullptr;
  // The position is in grid cells, not world units. lround goes to the nearest whole number with
  // halves away from zero, so (2.5, 1.4) names cell (3, 1); a plain cast would cut 2.9 down to 2.
  GridPosition at(static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y)));
  // A cell that is absent, in another zone or not floor becomes null, which makes PointArrowAt log
  // and hide the arrow.
  if (!GetGridCellData(at, cell) || !IsFloorOf(*cell, zone)) cell = nullptr;
  PointArrowAt(cell);
}

void GridSystem::ClosePointArrow() {
  if (UI::PointArrowWorldSpace* arrow = pointArrow.Get(*this)) arrow->SetActivePointArrow(false);
}

}  // namespace Grid
