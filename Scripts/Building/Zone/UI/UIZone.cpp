#include "Scripts/Building/Zone/UI/UIZone.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/TileMapData/TileMapManager.h"

namespace Zone::UI {
ZEVE_REGISTER_COMPONENT(UIZone);

namespace {
using Tessarets::LevelData::LevelManageSO;
using Tessarets::LevelData::TileBaseSO;

const LevelManageSO* Catalogue() {
  TileMapData::TileMapManager* maps = TileMapData::TileMapManager::Current();
  return maps ? maps->levelManageSo.get() : nullptr;
}
}  // namespace

bool UIZone::IsOffered(const TileBaseSO& tile) {
  if (!tile.isUnlock) return false;
  const LevelManageSO* catalogue = Catalogue();
  if (!catalogue) return true;
  return std::none_of(catalogue->farmistSO.begin(), catalogue->farmistSO.end(),
                      [&](const auto& farm) { return farm.get() == &tile; });
}

void UIZone::SelectSpriteForZone(TileBaseSO* tile) {
  isSelectFurniture = true;
  isCopyFurniture = false;
  if (BuildingSystem* building = BuildingSystem::Instance) building->OpenChangeZoneImage(tile);
}

bool UIZone::SelectTileButtonByCopy(const Grid::GridCellData& thisGridCellData) {
  const LevelManageSO* catalogue = Catalogue();
  TileBaseSO* style = catalogue ? catalogue->GetLevel(thisGridCellData.tileType, thisGridCellData.tileID) : nullptr;
  if (!style) {
    zeve::Log::Warning("UIZone: cell " + std::to_string(thisGridCellData.gridPosition.x) + "," +
                       std::to_string(thisGridCellData.gridPosition.y) + " shows no style of the catalogue");
    return false;
  }
  // The copy takes the colour too, even of a style the app does not offer.
  style->currentColorIndex = thisGridCellData.tileColorIndex;
  if (!IsOffered(*style)) {
    zeve::Log::Info("UIZone: " + style->name() + " is not on offer; nothing picked");
    return false;
  }
  SelectSpriteForZone(style);
  return true;
}

}  // namespace Zone::UI
