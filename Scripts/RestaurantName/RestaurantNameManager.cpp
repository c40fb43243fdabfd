#include "Scripts/RestaurantName/RestaurantNameManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(RestaurantNameManager);

namespace {
constexpr const char* kNameKey = "{0}-restaurantName";

// The first `count` code points of a UTF-8 text (continuation bytes never start a character).
std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) return text.substr(0, i);
  return text;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }
}  // namespace

std::string RestaurantNameManager::CheckedName(std::string_view input, const ProfanityFilter* filter, bool& refused) {
  refused = false;
  const std::string_view cut = FirstCodePoints(input, kMaxNameLength);
  if (IsBlank(cut)) return kDefaultName;
  if (filter && filter->ContainsProfanity(input)) {
    refused = true;
    return kDefaultName;
  }
  return std::string(cut);
}

void RestaurantNameManager::SetRestaurantName(const std::string& value) {
  restaurantName = value;
  OnRestaurantNameChanged.Invoke();
  const UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (saves && !(tutorial && tutorial->IsTutorial)) saves->Save(Save::SaveName::RestaurantNameManager, false);
}

void RestaurantNameManager::Save(bool /*isAutoSave*/) {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance)
    saves->SaveData(Save::SaveKeys::For(kNameKey, *this), restaurantName);
}

void RestaurantNameManager::Load() {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->LoadData(Save::SaveKeys::For(kNameKey, *this), restaurantName);
}
