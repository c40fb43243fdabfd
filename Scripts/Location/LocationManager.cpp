#include "Scripts/Location/LocationManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(LocationManager);

LocationDataSO* LocationManager::FindLocation(const std::string& locationName) const {
  for (LocationDataSO* l : allLocationDataSo)
    if (l && l->locationName == locationName) return l;
  return nullptr;
}

const BackgroundSprite* LocationManager::GetBackgroundSprite(Season season, TimePeriod timePeriod) const {
  const LocationDataSO* loc = currentLocation.get();
  if (!loc) return nullptr;
  const std::vector<BackgroundSprite>* list = nullptr;
  switch (timePeriod) {
    case TimePeriod::Dawn: list = &loc->dawnBackgrounds; break;
    case TimePeriod::Day: list = &loc->dayBackgrounds; break;
    case TimePeriod::Dusk: list = &loc->duskBackgrounds; break;
    case TimePeriod::Night: list = &loc->nightBackgrounds; break;
  }
  int i = static_cast<int>(season);
  if (!list || i < 0 || i >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(i)];
}
