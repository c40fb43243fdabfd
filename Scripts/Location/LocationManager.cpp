#include "Scripts/Location/LocationManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"

ZEVE_REGISTER_COMPONENT(LocationManager);

LocationDataSO* LocationManager::FindLocation(const std::string& locationName) const {
  for (LocationDataSO* l : allLocationDataSo)
    if (l && l->locationName == locationName) return l;
  return nullptr;
}
