#pragma once
// The saved sections, as the registry of the save system names them.
#include <optional>
#include <string>
#include <string_view>

namespace Save {

enum class SaveName {
  DailyTotalSummaryManager = 0,
  MainEmployeeTeam = 1,
  ImpressionRecordManager = 2,
  InventoryManager = 3,
  InventorySo = 4,
  LocationManger = 5,
  RestaurantNameManager = 6,
  ZoneSystem = 7,
  CookingStation = 8,
  SaveFurniture = 9,
  MenuCollection = 10,
  EmployeeAppearance = 11,
  LevelManageSo = 12,
  FurnitureManageSo = 13,
  QuestManager = 14,
  MailMessageManager = 15,
  PomodoroDataSo = 16,
  AchievementManager = 17,  // the achievements reached in this slot
};

// "InventorySo" for SaveName::InventorySo.
std::string_view ToString(SaveName name);
// The value named by its text or its number in designer data; nothing for anything else.
std::optional<SaveName> SaveNameFromString(std::string_view text);

}  // namespace Save
