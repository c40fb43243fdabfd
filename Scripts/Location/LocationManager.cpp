/*
 * Holds which location the café is at and answers customer and backdrop queries from that
 * location's data. A move sets currentLocation first and then raises OnLocationChanged, so
 * listeners already read the new place; OnLocationLandReady follows, through TransitionUI when
 * there is one. Load turns the saved name back into a location and goes through the move without
 * transition. Awake has to run before a load or move, because it records the location a failed
 * load falls back to.
 */
#include "Scripts/Location/LocationManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Transition/TransitionUI.h"

ZEVE_REGISTER_COMPONENT(LocationManager);

namespace {
constexpr const char* kLocationKey = "{0}-currentLocation";

// Changes ASCII letters only; the bytes of other UTF-8 characters pass through as they are.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Chat paths differ in what they pass (lower-cased or as typed), so both sides are reduced: to
// the dish-name normal form, or for names in other scripts to the lower-cased text.
struct WantedName {
  std::string simple, lower;
  explicit WantedName(const std::string& typed) : simple(MenuManager::SimplifyName(typed)), lower(Lower(typed)) {}
  bool Matches(const std::string& name) const {
    if (!simple.empty()) return MenuManager::SimplifyName(name) == simple;
    // Reached when the typed name has no normal form. Empty text matches nothing, so a blank
    // request ends in a random draw instead of hitting a blank name.
    return !lower.empty() && Lower(name) == lower;
  }
};

bool NameMatches(const CharacterDataSO& character, const WantedName& wanted) {
  if (wanted.Matches(character.customerName.English())) return true;
  for (const std::string& name : character.commandName)
    if (wanted.Matches(name)) return true;
  return false;
}
}  // namespace

void LocationManager::Awake() {
  Singleton<LocationManager>::Awake();
  // Load and the move methods overwrite currentLocation, so the designer's value is copied before
  // they can run.
  startingLocation_ = currentLocation;
}

LocationDataSO* LocationManager::FindLocation(const std::string& locationName) const {
  for (const auto& ref : allLocationDataSo)
    if (LocationDataSO* l = ref.get(); l && l->locationName == locationName) return l;
  return nullptr;
}

LocationDataSO* LocationManager::StartingLocation() const { return startingLocation_.get(); }

// With rates 2, 3, 5 and a draw of 4, the first entry leaves 2, and the second is picked because 3
// >= 2. The caller's resultWeight is reduced on the way and ends at 2.
CharacterDataSO* LocationManager::PickAt(const std::vector<CustomerRate>& list, float& resultWeight) {
  CharacterDataSO* lastWeighted = nullptr;
  for (const CustomerRate& entry : list) {
    if (entry.rate >= resultWeight) return entry.characterData.get();
    resultWeight -= entry.rate;
    if (entry.rate > 0) lastWeighted = entry.characterData.get();
  }
  // Rounding in the running subtraction can step past the end of a list of positive weights
  // by a hair (a draw at the very top of the range); the draw then belongs to the last one.
  return lastWeighted;
}

CharacterDataSO* LocationManager::RandomCharacterData() {
  const LocationDataSO* location = currentLocation.get();
  const CustomerSetSO* set = location ? location->customerSetSO.get() : nullptr;
  // Summed afresh for each draw, so entries added to the set at run time, such as mod looks, count
  // at once.
  totalWeight = 0;
  if (set)
    for (const CustomerRate& entry : set->customerList) totalWeight += entry.rate;
  resultWeight = zeve::Random::Range(0.0f, totalWeight);
  CharacterDataSO* picked = set ? PickAt(set->customerList, resultWeight) : nullptr;
  if (!picked) zeve::Log::Error("Random character failed");
  return picked;
}

CharacterDataSO* LocationManager::GetCharacterData(const std::string& characterName) {
  const WantedName wanted(characterName);
  // Searches every location in list order, not just the current one, so a viewer can call a
  // character that does not normally come here. The first match wins.
  for (const auto& ref : allLocationDataSo) {
    const LocationDataSO* location = ref.get();
    const CustomerSetSO* set = location ? location->customerSetSO.get() : nullptr;
    if (!set) continue;
    for (const CustomerRate& entry : set->customerList)
      if (CharacterDataSO* character = entry.characterData.get(); character && NameMatches(*character, wanted))
        return character;
  }
  return RandomCharacterData();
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
  // The season's numeric value is the index, so each background list must follow the order of the
  // Season enum. The returned pointer points into the location's own list and is valid only while
  // that list is unchanged.
  int i = static_cast<int>(season);
  if (!list || i < 0 || i >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(i)];
}

void LocationManager::SetCurrentLocation(LocationDataSO* locationDataSo) {
  if (!locationDataSo) {
    zeve::Log::Error("[LocationManager]No location to move to; the café stays where it is");
    return;
  }
  currentLocation = locationDataSo;
  OnLocationChanged.Invoke();
  zeve::DataAssetRef<LocationDataSO> moved = currentLocation;
  // The transition may run this later: the Ref covers a manager destroyed by then, and the
  // captured location keeps this move's land even if currentLocation has changed again.
  auto showLand = [self = zeve::Ref<LocationManager>(this), moved] {
    if (LocationManager* locations = self.get()) {
      locations->OnLocationLandReady.Invoke(moved.get());
      if (const LocationDataSO* at = moved.get()) zeve::Log::Info("[LocationManager]The café stands at " + at->name());
    }
  };
  if (TransitionUI* transition = TransitionUI::Instance)
    transition->StartTransition(showLand);
  else
    showLand();
}

void LocationManager::SetCurrentLocationNoTransition(LocationDataSO* locationDataSo) {
  if (!locationDataSo) return;
  currentLocation = locationDataSo;
  OnLocationChanged.Invoke();
  OnLocationLandReady.Invoke(currentLocation.get());
}

void LocationManager::ResetCurrentLocation() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  // Without a save of the same version the location stays and no event is raised.
  if (!saves || !saves->HaveSaveFileAndSameVersion()) return;
  Load();
  OnLocationChanged.Invoke();
  OnLocationLandReady.Invoke(currentLocation.get());
}

void LocationManager::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  const LocationDataSO* location = currentLocation.get();
  // The name is the saved identity, so renaming a location sends older saves to the starting
  // location.
  if (saves && location) saves->SaveData(Save::SaveKeys::For(kLocationKey, *this), location->locationName);
}

void LocationManager::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  std::string name;
  saves->LoadData(Save::SaveKeys::For(kLocationKey, *this), name);
  LocationDataSO* found = FindLocation(name);
  if (!found) {
    zeve::Log::Warning("Can't Found currentLocation");
    found = StartingLocation();
  }
  // If there is no starting location either, this gets null and returns, leaving the current
  // location in place.
  SetCurrentLocationNoTransition(found);
}
