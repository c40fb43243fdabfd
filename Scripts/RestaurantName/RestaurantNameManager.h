#pragma once
// The café's name: kept, saved at once when set outside the tutorial, and checked before it is
// committed (an empty or profane name becomes the default; a long one is cut).
#include <string>
#include <string_view>

#include "Engine/Core/Action.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ProfanityFilter;

class RestaurantNameManager : public Singleton<RestaurantNameManager>, public Save::ISaveAndLoad {
 public:
  static constexpr const char* kDefaultName = "Quillory Zeve";
  // Longest name kept, in characters (code points): room for the phone's name line.
  static constexpr std::size_t kMaxNameLength = 24;

  std::string restaurantName;
  // Raised when SetRestaurantName gave the café a name, before it is saved.
  zeve::Action<> OnRestaurantNameChanged;

  // The name the input commits: cut to kMaxNameLength characters; the default when empty or
  // when the filter finds profanity (refused tells the caller to show its warning).
  static std::string CheckedName(std::string_view input, const ProfanityFilter* filter, bool& refused);
  // A name read from a slot (outside input): control characters and markup dropped, cut to
  // kMaxNameLength characters; the default when nothing is left.
  static std::string LoadedName(std::string_view stored);

  void SetRestaurantName(const std::string& value);
  void NewGameInitData() override {}
  void Save(bool isAutoSave) override;
  void Load() override;
};
