#pragma once
// ZoneImage: the zone's checklist of required furniture types in building mode, one line per
// type, struck through ("<s>name</s>") while the zone holds one, inside a container that
// building mode shows and hides.
#include <memory>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Building/Zone/Data/ZonePresetData.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"

namespace Zone::Data {

class ZoneImage : public zeve::Behaviour {
 public:
  using FurnitureType = Furniture::BaseClass::FurnitureType;

  std::shared_ptr<ZonePresetData> zonePresetData;
  int sizeX = 0;
  zeve::Ref<zeve::GameObject> container;  // the checklist, hidden until building mode shows it
  zeve::OrderedMap<FurnitureType, std::string> requireFurnitureText;

  // Takes the zone's preset and writes one plain line per required type; the container starts hidden.
  void SetupForFirstZone(std::shared_ptr<ZonePresetData> preset,
                         const zeve::OrderedMap<FurnitureType, bool>& requireFurniture, int currentX);
  // Refreshes the lines from the zone's flags, raising onUpdateBuilding for each required type
  // (when given). Nothing happens when the zone is not built.
  void UpdateText(zeve::Action<FurnitureType, bool>* onUpdateBuilding);
  void SetContainerActive(bool active);
};

}  // namespace Zone::Data
