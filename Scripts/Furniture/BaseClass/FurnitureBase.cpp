/*
 * Binds a piece of furniture to the café grid, draws it there and takes it away again. The world
 * position picks the anchor cell, the anchor and footprint size give the claimed cells, and the
 * anchor's row gives the drawing layer that the picture, frame and shadow share. The claimed cells
 * are remembered by position, and releasing works from that list and the stored anchor, so old
 * claims must go before a new anchor is stored. Previews move and tint the piece without claiming
 * anything. Removal frees the grid at once, while the object itself lives on until its closing
 * effect ends.
 */
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

namespace Furniture::BaseClass {

namespace {
constexpr float kEffectRise = 0.05f;  // world units the place and remove effects move a piece
constexpr zeve::Color kGreen{0.145f, 1.f, 0.639f, 1.f};
constexpr zeve::Color kRed{1.f, 0.076f, 0.145f, 1.f};
constexpr zeve::Color kOrange{1.f, 0.509f, 0.106f, 1.f};
constexpr zeve::Color kBlue{0.106f, 0.914f, 1.f, 1.f};
constexpr zeve::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr zeve::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Pieces whose interaction cells other furniture may stand on.
bool IsTableStableOrPlot(const FurnitureBase* user) {
  // One cast to the farm base covers plots and stables alike, so a new farm kind derived from it
  // falls under this rule without a change here. A null user gives false.
  return dynamic_cast<const SingleInteract::TableFurniture*>(user) || dynamic_cast<const FarmInteractFurniture*>(user);
}
}  // namespace

void FurnitureBase::ReportInvalidAsset(bool alwaysReport) {
  if (alwaysReport || Save::SaveSystem::IsShowDebug) zeve::Log::Info("Invalid furniture data type");
}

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

std::pair<int, int> FurnitureBase::GetFurnitureSize(Size size) {
  // The length of the name list sets the valid range, so a new size needs its name there too. The
  // one-cell fallback keeps the footprint loops working on the anchor alone.
  const int value = static_cast<int>(size);
  if (value < 0 || value >= static_cast<int>(Tessarets::FurnitureData::kFurnitureSizeNames.size())) {
    zeve::Log::Error("[FurnitureBase]Unknown furniture size " + std::to_string(value) + "; counted as X1Y1");
    return {1, 1};
  }
  return {Tessarets::FurnitureData::FurnitureSizeWidth(size), Tessarets::FurnitureData::FurnitureSizeHeight(size)};
}

// GetCurrentSize is virtual, so a kind that overrides it changes the claimed cells, the picture's
// place and the frame together.
std::pair<int, int> FurnitureBase::GetFurnitureSize() const { return GetFurnitureSize(GetCurrentSize()); }

namespace {
// The first sprite renderer in GetComponentsInChildren's order (inactive objects included) that
// is not `skip`; walks the tree in place, as growing plants ask for it every stage.
zeve::SpriteRenderer* FirstSpriteExcept(const zeve::GameObject& go, const zeve::SpriteRenderer* skip) {
  // The object's own components are tried before its children, and each child's whole subtree
  // before the next child. A renderer already being destroyed is passed over, so a replaced
  // picture is not returned by mistake.
  for (const auto& c : go.components())
    if (auto* r = dynamic_cast<zeve::SpriteRenderer*>(c.get()); r && !c->IsDestroying() && r != skip) return r;
  for (const auto& child : go.children())
    if (zeve::SpriteRenderer* r = FirstSpriteExcept(*child, skip)) return r;
  return nullptr;
}
}  // namespace

// The frame is a sprite renderer in the same tree and has to be left out, or it could be taken for
// the picture. The ground shadow is not left out, so the picture must come before it in tree
// order. Nothing is cached: a swapped child is found on the next call, and the result may be null.
zeve::SpriteRenderer* FurnitureBase::MainSprite() const {
  zeve::SpriteRenderer* frame = const_cast<FurnitureBase*>(this)->selectSpriteRenderer.Get(*this);
  return FirstSpriteExcept(gameObject(), frame);
}


bool FurnitureBase::IsMirrored() const {
  zeve::SpriteRenderer* sr = MainSprite();
  // The renderer's own flag wins over the stored one; the stored one answers only while there is
  // no picture.
  return sr ? sr->flipX : mirrored_;
}

void FurnitureBase::SetMirrored(bool mirrored) {
  mirrored_ = mirrored;
  if (zeve::SpriteRenderer* sr = MainSprite()) sr->flipX = mirrored;
}

void FurnitureBase::FlipMainSprite() {
  // Goes through the virtual setter so that kinds with further parts turn them as well.
  SetMirrored(!IsMirrored());
  SonavoPlaySound* sound = SonavoPlaySound::Instance;
  if (!sound) return;
  if (const FurnitureBaseSO* kind = GetFurnitureBaseSo()) sound->Play(kind->placeSound);
  sound->Play(SoundUI::Place);
}

void FurnitureBase::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  // With false, colour, picture and zones stay as they are. CrateFurniturePreset depends on this,
  // since reading the asset would replace the stored colour with the asset's own index.
  if (isSetFurnitureBaseSoData) SetFurnitureBaseSoData(GetFurnitureBaseSo());
  LayOutFootprint();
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
  // The anchor comes from the transform, so the piece must already stand at its target. When no
  // cell is found the method leaves before ReleaseCells, and earlier claims and the old anchor
  // stay in force.
  if (!grid || !grid->GetGridCellData(transform().position().xy(), anchor)) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("Can't Found Grid");
    return false;
  }
  // Has to run before currentGridPosition changes, because the zone to leave is looked up through
  // the old anchor. It also lets a bound piece be bound again without leaving stale claims.
  ReleaseCells();
  currentGridPosition = anchor->gridPosition;
  auto [width, height] = GetFurnitureSize();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      // Columns run toward smaller x and rows toward larger y. Width 2 and height 3 anchored at
      // (5, 2) claim x 5 and 4 with y 2, 3 and 4, six cells in all.
      Grid::GridPosition p(anchor->gridPosition.x - i, anchor->gridPosition.y + j);
      Grid::GridCellData* cell = nullptr;
      // Positions without a cell are neither claimed nor recorded, so the own list can be shorter
      // than width times height.
      if (!grid->GetGridCellData(p, cell)) continue;
      // Carpets use a mark of their own, apart from the building mark, so a carpet does not make
      // its cell count as built on.
      if (furnitureType == FurnitureType::Carpet)
        cell->SetIsHaveCarpetFurniture(true, dynamic_cast<NotInteract::CarpetFurniture*>(this));
      else
        cell->SetIsHaveBuilding(true, this);
      ownGridList_.push_back(p);
    }
  // The anchor alone decides the zone, even when the footprint reaches into another one.
  Zone::Data::ZoneData* zone = nullptr;
  if (grid->GetZoneData(anchor->zoneID, zone)) zone->AddFurniture(this);
  // The picture gets its layer first because SetupSelect copies that layer to the frame.
  PlaceMainSprite();
  SetMainSpriteSortingOrder();
  SetupSelect();
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(false);
  return true;
}

// Leaves currentGridPosition as it was, so the old anchor can still be asked for until the next
// SetupGrid. After MoveFurniture, SetupGrid releases a second time: the cell list is then empty,
// but the zone is asked again to remove the piece and has to accept one it no longer lists.
void FurnitureBase::ReleaseCells() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) {
    ownGridList_.clear();
    return;
  }
  for (const Grid::GridPosition& p : ownGridList_) {
    Grid::GridCellData* cell = nullptr;
    if (!grid->GetGridCellData(p, cell)) continue;
    // A cell that meanwhile belongs to another building is left alone; clearing it would wipe that
    // piece's claim.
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
  LayOutFootprint();
  PlaceGroundShadow();
}

void FurnitureBase::SetGroundShadow(const zeve::Sprite* sprite, zeve::Vector2 offset) {
  zeve::SpriteRenderer* shadow = GroundShadow();
  if (!shadow) return;
  shadow->sprite = sprite;
  shadowOffset_ = offset;
  PlaceGroundShadow();
}

void FurnitureBase::PlaceGroundShadow() {
  zeve::SpriteRenderer* shadow = GroundShadow();
  zeve::SpriteRenderer* sr = MainSprite();
  // If the shadow is the first renderer in the tree, MainSprite returns it as the picture. Placing
  // it relative to itself would add the offset again on each call, drifting further every time.
  if (!shadow || !sr || shadow == sr) return;
  shadow->SetSortingLayerName(sr->sortingLayerName());
  shadow->sortingOrder = Utilities::SortingOrderByGird::furnitureShadow;
  // Both positions are local, so the shadow lands under the picture when the two share a parent.
  const zeve::Vector3 foot = sr->transform().localPosition;
  shadow->transform().localPosition = {foot.x + shadowOffset_.x, foot.y + shadowOffset_.y, foot.z};
  shadow->SetEnabled(sr->enabled() && shadow->sprite);
}

zeve::Transform* FurnitureBase::MainSpritePart() const {
  zeve::SpriteRenderer* sr = MainSprite();
  // Callers set the local position of the returned part. On the root that would move the whole
  // piece off its cell.
  if (!sr || &sr->gameObject() == &gameObject()) return nullptr;
  return &sr->transform();
}

void FurnitureBase::LayOutFootprint() {
  zeve::Transform* picture = MainSpritePart();
  if (!picture) return;
  // Cells run toward the world's right of the anchor.
  auto [width, height] = GetFurnitureSize();
  (void)height;
  // Width 1 gives an x of 0, and width 3 gives (3 - 1) * 0.5, one whole cell to the right. The y
  // does not depend on the height: it is half a cell below the piece's position, the anchor's
  // lower edge when the piece stands at the cell's centre.
  picture->localPosition = {(width - 1) * Grid::GridSystem::GetCellSize().x * 0.5f,
                            -Grid::GridSystem::GetCellSize().y * 0.5f, 0};
}

void FurnitureBase::CrateFurniturePreset(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) {
  colorIndex = colour;
  UpdateSprite(furnitureBaseSo, colour);
  // The kind must be stored before SetupGrid, which asks for the footprint of the stored kind.
  ChangeFurnitureBaseSo(furnitureBaseSo);
  SetupGrid(false);
}

void FurnitureBase::UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) {
  zeve::SpriteRenderer* sr = MainSprite();
  if (!sr || !furnitureBaseSo) return;
  const auto& sprites = furnitureBaseSo->furnitureSpriteList;
  // An index outside the list shows the first sprite: 5 in a list of three draws entry 0, while
  // colorIndex keeps the 5. With an empty list the old picture stays.
  if (colour >= 0 && colour < static_cast<int>(sprites.size())) sr->sprite = sprites[static_cast<size_t>(colour)];
  else if (!sprites.empty()) sr->sprite = sprites.front();
}

int FurnitureBase::GetSellPrice() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return kind ? kind->price : 0;
}

void FurnitureBase::RemoveFurniture(bool isRefund) {
  // The piece outlives this call by the length of the remove effect, and the flag marks it during
  // that time. Its cells are free straight away, so another piece can take them while this one
  // still fades.
  isDeleting = true;
  ReleaseCells();
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->RemoveData(this);
  if (isRefund)
    if (InventoryManager* inventory = InventoryManager::Instance) {
      const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
      // A kind bought with stars gives back stars and no money.
      if (kind && kind->IsUseStarPrice())
        inventory->AddStarPoint(kind->starPrice, isPlaySoundWhereRemove);
      else
        inventory->AddMoney(GetSellPrice());
    }
  PlayRemoveVFX();
}

void FurnitureBase::MoveFurniture(Grid::GridCellData& cell) {
  // Between this and the next SetupGrid the piece owns no cells, though its anchor still names the
  // old one. The colour reset at the end undoes the half opacity of SetFurnitureColorOpacity.
  ReleaseCells();
  transform().SetPosition(cell.centerPosition);
  ResetSetFurnitureColor();
}

void FurnitureBase::SetSortingOrderAndPosition(Grid::GridCellData& cell) {
  if (zeve::SpriteRenderer* sr = MainSprite()) {
    LayOutFootprint();
    sr->SetEnabled(true);
    // Holds while the piece is a preview; SetupGrid then calls SetMainSpriteSortingOrder, which
    // sets 0 unless a kind overrides it.
    sr->sortingOrder = Utilities::SortingOrderByGird::furniture;
    sr->SetSortingLayerName(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(cell.gridPosition));
    // The verdict frame goes with the piece to its row, or the row's floor would cover it.
    if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetSortingLayerName(sr->sortingLayerName());
    PlaceGroundShadow();
  }
  zeve::Vector3 p = cell.centerPosition;
  p.z = 0;
  transform().SetPosition(p);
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
  // A footprint of 2 by 3 puts the part half a cell right and one cell up. Unlike LayOutFootprint
  // this follows the height too, since the frame has to cover all rows. The z is kept.
  const zeve::Vector2 cell = Grid::GridSystem::GetCellSize();
  // Columns grow toward the world's left, so the footprint's middle lies right of the anchor.
  part.localPosition = {cell.x * 0.5f * static_cast<float>(width - 1), cell.y * 0.5f * static_cast<float>(height - 1),
                        part.localPosition.z};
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
  // A frame on the root object is not moved, because that would shift the piece itself.
  if (&frame->gameObject() != &gameObject()) PlaceOverFootprint(t);
  t.localScale = {static_cast<float>(width), static_cast<float>(height), 1};
  if (zeve::SpriteRenderer* sprite = MainSprite()) frame->SetSortingLayerName(sprite->sortingLayerName());
}

void FurnitureBase::SizeSelect(float width, float height, float dx, float dy) {
  zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this);
  if (!frame) return;
  zeve::Transform& t = frame->transform();
  if (&frame->gameObject() != &gameObject()) {
    // Starting from the middle each time keeps repeated calls from adding up their offsets. For a
    // footprint two cells wide, a dx of 0.5 ends one cell right of the anchor: half from the
    // middle, half from the offset.
    PlaceOverFootprint(t);
    const zeve::Vector2 cell = Grid::GridSystem::GetCellSize();
    t.localPosition.x += dx * cell.x;
    t.localPosition.y += dy * cell.y;
  }
  t.localScale = {width, height, 1};
  if (zeve::SpriteRenderer* sprite = MainSprite()) frame->SetSortingLayerName(sprite->sortingLayerName());
}

void FurnitureBase::PlaceSelectAt(float width, float height, std::optional<float> x, float y) {
  zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this);
  if (!frame) return;
  zeve::Transform& t = frame->transform();
  // The point is in local units, not in cells as in SizeSelect, and the footprint has no part in
  // it.
  if (&frame->gameObject() != &gameObject()) t.localPosition = {x.value_or(t.localPosition.x), y, t.localPosition.z};
  t.localScale = {width, height, 1};
  if (zeve::SpriteRenderer* sprite = MainSprite()) frame->SetSortingLayerName(sprite->sortingLayerName());
}

void FurnitureBase::SetFurnitureColorOpacity() {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->color = {1, 1, 1, 0.5f};
}

void FurnitureBase::ResetSetFurnitureColor() {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->color = kWhite;
}

zeve::TweenHandle FurnitureBase::RiseBy(float dy, float duration, zeve::Ease ease) {
  // Moved by the step each frame, so a move tool setting the position meanwhile is kept.
  auto done = std::make_shared<float>(0.f);
  // Each step adds only the progress since the last one. With dy 0.05, progress 0.25 and then 0.6
  // moves 0.0125 and then 0.0175, 0.03 together. An ease that runs backward for a moment gives a
  // negative step, so bounces work too. The count is shared because both callbacks need the same
  // one, and passing the piece as the tween's target lets Kill(this) stop it.
  return zeve::Tween::Custom([done] { *done = 0; },
                             [this, done, dy](float progress) {
                               zeve::Vector3 p = transform().position();
                               p.y += (progress - *done) * dy;
                               *done = progress;
                               transform().SetPosition(p);
                             },
                             duration, this)
      .SetEase(ease);
}

bool FurnitureBase::IsOnScreen() const {
  WindowController* window = WindowController::Instance;
  return !window || window->IsInCameraScreen(transform().position());
}

void FurnitureBase::PlaceVfx() {
  if (isPlaySoundWhereSpawn)
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) {
      if (const FurnitureBaseSO* kind = GetFurnitureBaseSo()) sound->Play(kind->placeSound);
      sound->Play(SoundUI::Place);
    }
  // The second half starts when the first completes, and the two moves cancel out, so the piece
  // ends at its starting height only if both run to their end.
  RiseBy(-kEffectRise, 0.1f, zeve::Ease::InOutSine).OnComplete([this] {
    RiseBy(kEffectRise, 0.1f, zeve::Ease::OutBounce);
  });
}

void FurnitureBase::PlayRemoveVFX() {
  if (isPlaySoundWhereRemove)
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) {
      if (const FurnitureBaseSO* kind = GetFurnitureBaseSo()) sound->Play(kind->destroySound);
      sound->Play(SoundUI::Destroy);
    }
  // A bounce still running would fight the rise.
  zeve::Tween::Kill(this);
  if (zeve::SpriteRenderer* sprite = MainSprite()) {
    // Keeps the current red, green and blue and takes only the alpha to 0, so a tinted picture
    // fades without changing its hue.
    zeve::Color clear = sprite->color;
    clear.a = 0;
    zeve::Tween::Color(*sprite, clear, 0.2f).SetEase(zeve::Ease::InOutSine);
  }
  if (zeve::SpriteRenderer* shadow = GroundShadow()) {
    zeve::Color clear = shadow->color;
    clear.a = 0;
    zeve::Tween::Color(*shadow, clear, 0.2f).SetEase(zeve::Ease::InOutSine);
  }
  // Must start after the Kill above, which would stop it as well. It lasts as long as the fades,
  // so the object goes when the picture is clear. Destruction hangs on this completion: killing
  // the piece's tweens during the rise would leave an invisible object behind.
  RiseBy(kEffectRise, 0.2f, zeve::Ease::InOutSine).OnComplete([this] { zeve::Object::Destroy(&gameObject()); });
}

void FurnitureBase::SetVisible(bool visible) {
  if (zeve::SpriteRenderer* sprite = MainSprite()) sprite->SetEnabled(visible);
  // A shadow without a sprite stays off even when the piece is shown, as in PlaceGroundShadow.
  if (zeve::SpriteRenderer* shadow = GroundShadow()) shadow->SetEnabled(visible && shadow->sprite);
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
void FurnitureBase::SetColorGrey() { SetSelectColor(kGrey); }

void FurnitureBase::OpenSelect() {
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(true);
  // Opening and closing both return the frame to white, so a verdict colour does not carry over to
  // the next selection.
  SetColorWhite();
}

void FurnitureBase::CloseSelect() {
  if (zeve::SpriteRenderer* frame = selectSpriteRenderer.Get(*this)) frame->SetEnabled(false);
  SetColorWhite();
}

bool FurnitureBase::CheckBuildingAndInteract(const Grid::GridCellData& cell, std::string& debug,
                                             bool isCheckBuilding) const {
  // Turning isCheckBuilding off drops just this rule; the interaction cells below are still
  // checked. On success debug is left untouched, which is why both public checks clear it first.
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  // One user outside the table, stable and plot group is enough to refuse the cell, even if a
  // table shares it. Empty references are skipped.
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
  // An empty zone list gives false, so a piece whose zones were not read yet is refused in the
  // kitchen.
  for (Zone::ShopZone zone : zoneCanPlace)
    if (zone == Zone::ShopZone::Kitchen) return true;
  return false;
}

bool FurnitureBase::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& gridCellData,
                                                   const Grid::GridCellData& /*current*/, std::string& debug,
                                                   bool isCheckBuilding) {
  debug.clear();
  // The shared rules come first, so an occupied kitchen cell reports the occupation and not the
  // zone. Of the allowed zones only the kitchen matters here: being allowed there does not confine
  // a piece to it.
  if (!CheckBuildingAndInteract(gridCellData, debug, isCheckBuilding)) return false;
  if (!CanPlaceInKitchen() && gridCellData.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  return true;
}

}  // namespace Furniture::BaseClass
