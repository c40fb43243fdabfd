/*
 * Converts section names to text and back through one table whose positions are the enum's
 * numbers, so a change to the order or count of one must be made in the other.
 */
#include "Scripts/Save/SaveName.h"

#include <array>
#include <charconv>

namespace Save {
namespace {
constexpr std::array<std::string_view, 18> kNames = {
    "DailyTotalSummaryManager", "MainEmployeeTeam", "ImpressionRecordManager", "InventoryManager",
    "InventorySo",              "LocationManger",   "RestaurantNameManager",   "ZoneSystem",
    "CookingStation",           "SaveFurniture",    "MenuCollection",          "EmployeeAppearance",
    "LevelManageSo",            "FurnitureManageSo", "QuestManager",           "MailMessageManager",
    "PomodoroDataSo",           "AchievementManager"};
}  // namespace

// A number past the table gives "?", and so does a negative one, which becomes huge as size_t.
std::string_view ToString(SaveName name) {
  const auto i = static_cast<size_t>(name);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::optional<SaveName> SaveNameFromString(std::string_view text) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<SaveName>(i);
  // No name matched, so the text may be a number: "9" gives SaveFurniture, while "9x" and "18"
  // give nothing.
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value >= 0 && value < static_cast<int>(kNames.size()))
    return static_cast<SaveName>(value);
  return std::nullopt;
}

}  // namespace Save
