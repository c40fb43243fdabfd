/*
 * Writes a zone's checklist of required furniture as text lines keyed by type. The set-up fills
 * the lines from the types it is given; UpdateText later rewrites them from the flags of the built
 * zone, which it finds through GridSystem by zone id.
 */
#include "Scripts/Building/Zone/Data/ZoneImage.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ZoneData.h"
#include "Scripts/Utilities/Helper/GetName.h"

namespace Zone::Data {

ZEVE_REGISTER_COMPONENT(ZoneImage);

namespace {
// Every kind a zone may require gets a label, the two without an English name too.
std::string Label(ZoneImage::FurnitureType type) {
  switch (type) {
    case ZoneImage::FurnitureType::DishWasher: return "Dish Washer";
    case ZoneImage::FurnitureType::PlantCrop: return "Plant Crop";
    default: return Utilities::Helper::GetName::GetFurnitureName(type);
  }
}

std::string Line(ZoneImage::FurnitureType type, bool present) {
  std::string name = Label(type);
  return present ? "<s>" + name + "</s>" : name;
}
}  // namespace

void ZoneImage::SetupForFirstZone(std::shared_ptr<ZonePresetData> preset,
                                  const zeve::OrderedMap<FurnitureType, bool>& requireFurniture, int /*currentX*/) {
  requireFurnitureText.Clear();
  zonePresetData = std::move(preset);
  sizeX = zonePresetData ? zonePresetData->gridSizeX : 0;
  for (const auto& entry : requireFurniture) requireFurnitureText[entry.key] = Line(entry.key, true);
  // The kind's JSON name, such as "Diner", becomes the object's name, so it follows the spelling
  // used in the data.
  if (zonePresetData) gameObject().SetName(nlohmann::json(zonePresetData->zoneID.shopZone).get<std::string>());
  SetContainerActive(false);
}

void ZoneImage::UpdateText(zeve::Action<FurnitureType, bool>* onUpdateBuilding) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  ZoneData* zone = nullptr;
  // The zone is looked up on every call instead of being held, so the flags are the current ones.
  if (!grid || !zonePresetData || !grid->GetZoneData(zonePresetData->zoneID, zone)) return;
  for (const auto& entry : zone->requireFurnitureDictionary) {
    // Raised before the line is rewritten, so a listener that reads requireFurnitureText still
    // sees the old text for this type.
    if (onUpdateBuilding) onUpdateBuilding->Invoke(entry.key, entry.value);
    requireFurnitureText[entry.key] = Line(entry.key, entry.value);
  }
}

void ZoneImage::SetContainerActive(bool active) {
  if (zeve::GameObject* box = container.get()) box->SetActive(active);
}

}  // namespace Zone::Data
