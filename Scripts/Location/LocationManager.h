#pragma once
// The café's location: which customer characters come and how often, which backdrop pictures
// belong to each season and time of day, which character a chat viewer asked for, and moving the
// café. A saved section: the location is saved by its name.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Background/Season.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class LocationManager : public Singleton<LocationManager>, public Save::ISaveAndLoad {
 public:
  std::vector<zeve::DataAssetRef<LocationDataSO>> allLocationDataSo;  // designer list of every location
  // The designer value is the starting location; a load or a move changes it.
  zeve::DataAssetRef<LocationDataSO> currentLocation;
  ZEVE_FIELDS(allLocationDataSo, currentLocation)

  // Raised when the café has moved: the backdrop re-applies its season and time of day.
  zeve::Action<> OnLocationChanged;
  // Raised when the moved café's extra land may show: once a screen transition covers the
  // world, or at once without one.
  zeve::Action<const LocationDataSO*> OnLocationLandReady;

  float totalWeight = 0;   // working values of the last draw
  float resultWeight = 0;

  void Awake() override;

  // The first location with that name, or null.
  LocationDataSO* FindLocation(const std::string& locationName) const;
  // The location a new café starts in (the designer's current location), or null.
  LocationDataSO* StartingLocation() const;

  // A weighted random customer of the current location; null (logged) when its list is empty
  // or missing. Callers skip the customer then.
  CharacterDataSO* RandomCharacterData();
  // The draw's walk for a point resultWeight in [0, sum of rates]: the first entry whose rate is
  // at least what is left; null when nothing can be picked (an empty list).
  static CharacterDataSO* PickAt(const std::vector<CustomerRate>& list, float& resultWeight);
  // The character a viewer asked for by its English name or a chat name (lower-cased, in any
  // location), else a random one of the current location.
  CharacterDataSO* GetCharacterData(const std::string& characterName);

  // Entry `season` of the current location's list for the time period; null when there is no
  // location, no such entry or the period is not one of the four.
  const BackgroundSprite* GetBackgroundSprite(Season season, TimePeriod timePeriod) const;

  // Moves the café: new pictures, then the extra land once a screen transition has covered it.
  void SetCurrentLocation(LocationDataSO* locationDataSo);
  void SetCurrentLocationNoTransition(LocationDataSO* locationDataSo);
  // Back to the slot's saved location (the new-game page closed without starting).
  void ResetCurrentLocation();

  void NewGameInitData() override {}
  void Save(bool isAutoSave) override;
  // The saved location by name; one that no location carries (a save is outside input) falls
  // back to the starting location.
  void Load() override;

 private:
  zeve::DataAssetRef<LocationDataSO> startingLocation_;
};
