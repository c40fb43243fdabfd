#pragma once
// ZoneSystem: the café's zones side by side (normally diner, kitchen, farm): the presets they
// are built from, the built zones with their cells, pieces and checklists, and the overlay
// colours and sprites building mode uses.
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Data/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Building/Zone/Data/ZoneData.h"
#include "Scripts/Building/Zone/Data/ZoneImage.h"
#include "Scripts/Building/Zone/Data/ZonePresetData.h"
#include "Scripts/Building/Zone/ZoneID.h"
#include "Scripts/Save/ISaveAndLoad.h"

class InventorySO;

namespace Zone::Data {

class ZoneSystem : public zeve::Behaviour, public ::Save::ISaveAndLoad {
 public:
  using FurnitureType = Furniture::BaseClass::FurnitureType;
  using RequireMap = zeve::OrderedMap<FurnitureType, bool>;

  std::vector<std::shared_ptr<ZonePresetData>> initzoneDataArray;  // a new café's presets, in café order
  std::vector<std::shared_ptr<ZonePresetData>> zoneDataArray;      // the current presets
  std::vector<zeve::Ref<ZoneImage>> zoneImageList;
  zeve::Color32 dontPlaceGridDebugColor{255, 80, 80, 110};
  const zeve::Sprite* gridDebugSprite = nullptr;
  const zeve::Sprite* dontPlaceGridDebugSprite = nullptr;
  zeve::OrderedMap<ShopZone, RequireMap> requireFurnitureTypeDictionary;
  std::map<ZoneID, ZoneData, ZoneIdOrder> zoneDataDictionary;  // by ascending idZone
  ZEVE_FIELDS(initzoneDataArray, zoneDataArray, dontPlaceGridDebugColor, gridDebugSprite, dontPlaceGridDebugSprite,
              requireFurnitureTypeDictionary)

  // A café without current presets starts from clones of the initial ones.
  void Awake() override;
  // zoneDataArray := clones of every initial preset (also on a first start, before any zone
  // is built, so the new café gets its whole layout).
  void NewGameInitData() override;
  // The current presets under "ZonePresetData".
  void Save(bool isAutoSave) override;
  // Reads "ZonePresetData" (a missing key keeps the current presets). A record that is not a
  // café of one diner, one kitchen and one farm with widths and styles in range is logged and
  // the initial presets are used. Every overlay colour then becomes white at alpha 51.
  void Load() override;
  // Whether loaded presets describe a café this game can build; the reason when not.
  bool CheckLoadedPresets(const std::vector<ZonePresetData>& presets, std::string& reason) const;
  // Takes loaded presets (checked; the initial ones when they fail), fits their widths to the
  // inventory's expansion levels (when an inventory is loaded) and whitens the overlays.
  void ApplyLoadedPresets(const std::vector<ZonePresetData>& presets);
  // Every zone at least its new-game width and at most that plus what its expansion level can
  // have added, so a record cannot count another zone's cells as its own.
  void FitWidthsToLevels(const InventorySO& inventory);
  // The most one expansion level widens a zone by (the unlock buttons widen by 10 at a time).
  static int ColumnsPerLevel(const InventorySO& inventory, ShopZone zone);
  static constexpr int kUnlockZoneColumns = 10;

  // Makes the zone's image and registers its ZoneData (empty cell and piece lists, a copy of
  // its kind's required types). currentX is the zone's first column.
  void CreateZoneImage(const std::shared_ptr<ZonePresetData>& zone, int currentX);
  // The id of the first built zone with that number (zone-map order); {0, Diner} when none.
  ZoneID GetZoneID(int id) const;
  ZoneID GetZoneID(int id, int nextId) const { return GetZoneID(id + nextId); }
  // The id of the first built zone of that kind; {0, Diner} when none.
  ZoneID GetZoneID(ShopZone shopZone) const;
  // The first built zone of that kind, or null.
  ZoneData* GetZoneData(ShopZone shopZone);
  // The first current preset of that kind, or null.
  ZonePresetData* GetZonePresetData(ShopZone shopZone) const;
};

}  // namespace Zone::Data
