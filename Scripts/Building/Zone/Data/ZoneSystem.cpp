#include "Scripts/Building/Zone/Data/ZoneSystem.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace Zone::Data {

ZEVE_REGISTER_COMPONENT(ZoneSystem);

void ZoneSystem::Awake() {
  if (zoneDataArray.empty()) NewGameInitData();
}

void ZoneSystem::NewGameInitData() {
  zoneDataArray.clear();
  for (const auto& preset : initzoneDataArray)
    if (preset) zoneDataArray.push_back(preset->Clone());
}

void ZoneSystem::CreateZoneImage(const std::shared_ptr<ZonePresetData>& zone, int currentX) {
  if (!zone) return;
  zeve::GameObject& go = gameObject().scene()->CreateGameObject("ZoneImage", &gameObject());
  zeve::GameObject& box = gameObject().scene()->CreateGameObject("Container", &go);
  ZoneImage& image = go.AddComponent<ZoneImage>();
  image.container = &box;
  zoneImageList.emplace_back(&image);
  const RequireMap* required = requireFurnitureTypeDictionary.Find(zone->zoneID.shopZone);
  RequireMap none;
  image.SetupForFirstZone(zone, required ? *required : none, currentX);

  ZoneData data;
  data.zonePresetData = zone;
  data.zoneImage = &image;
  if (required) data.requireFurnitureDictionary = *required;
  zoneDataDictionary[zone->zoneID] = std::move(data);
}

ZoneID ZoneSystem::GetZoneID(int id) const {
  for (const auto& [zoneID, zone] : zoneDataDictionary)
    if (zoneID.idZone == id) return zoneID;
  return {};
}

ZoneID ZoneSystem::GetZoneID(ShopZone shopZone) const {
  for (const auto& [zoneID, zone] : zoneDataDictionary)
    if (zoneID.shopZone == shopZone) return zoneID;
  return {};
}

ZoneData* ZoneSystem::GetZoneData(ShopZone shopZone) {
  for (auto& [zoneID, zone] : zoneDataDictionary)
    if (zoneID.shopZone == shopZone) return &zone;
  return nullptr;
}

ZonePresetData* ZoneSystem::GetZonePresetData(ShopZone shopZone) const {
  for (const auto& preset : zoneDataArray)
    if (preset && preset->zoneID.shopZone == shopZone) return preset.get();
  return nullptr;
}

}  // namespace Zone::Data
