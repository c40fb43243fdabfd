/*
 * Holds the café's name, turns typed or stored text into a name that may be kept, and moves it in
 * and out of the save slot. CheckedName serves typed input and LoadedName serves slot data; the
 * setter stores its argument as given, so callers clean it first.
 */
#include "Scripts/RestaurantName/RestaurantNameManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Twitch/ChatText.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(RestaurantNameManager);

namespace {
constexpr const char* kNameKey = "{0}-restaurantName";
}  // namespace

std::string RestaurantNameManager::CheckedName(std::string_view input, const ProfanityFilter* filter, bool& refused) {
  refused = false;
  const std::string cut = ChatText::Clean(input, kMaxNameLength);
  // Returns before the filter runs, so a blank name gives the default with refused still false.
  if (cut.empty()) return kDefaultName;  // cleaning trims: a blank name is empty
  // The filter gets the whole input, not the cut text, so words beyond character 24 count too.
  if (filter && filter->ContainsProfanity(input)) {
    refused = true;
    return kDefaultName;
  }
  return cut;
}

std::string RestaurantNameManager::LoadedName(std::string_view stored) {
  const std::string cut = ChatText::Clean(stored, kMaxNameLength);
  return cut.empty() ? std::string(kDefaultName) : cut;
}

void RestaurantNameManager::SetRestaurantName(const std::string& value) {
  restaurantName = value;
  OnRestaurantNameChanged.Invoke();
  // No phone or no tutorial screen counts as being outside the tutorial.
  const UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (saves && !(tutorial && tutorial->IsTutorial)) saves->Save(Save::SaveName::RestaurantNameManager, false);
}

void RestaurantNameManager::Save(bool /*isAutoSave*/) {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance)
    saves->SaveData(Save::SaveKeys::For(kNameKey, *this), restaurantName);
}

void RestaurantNameManager::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->LoadData(Save::SaveKeys::For(kNameKey, *this), restaurantName);
  // Runs even when the slot lacks the key; the live name then goes through the same cleaning.
  restaurantName = LoadedName(restaurantName);
}
