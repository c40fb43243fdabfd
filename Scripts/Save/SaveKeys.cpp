/*
 * Turns key formats into the literal keys of the save file and holds the table that says which
 * section owns which keys. KeysOf picks a row of that table by SaveName and runs its formats
 * through Format with the row's owner type. The furniture and zone formats have no placeholder, so
 * they pass through unchanged and their owner type does not show in the key.
 */
#include "Scripts/Save/SaveKeys.h"

namespace Save {

// Walks the format and appends the type name at each placeholder. With "{0}-money" and
// "InventorySO" the first three characters match, then the rest is copied, giving
// "InventorySO-money". Inserted text is not scanned again.
std::string SaveKeys::Format(std::string_view format, std::string_view typeName) {
  std::string out;
  out.reserve(format.size() + typeName.size());
  for (size_t i = 0; i < format.size(); ++i) {
    // compare shortens its range at the end of the string, so a lone "{" in the last place is
    // copied like other text.
    if (format.compare(i, 3, "{0}") == 0) {
      out += typeName;
      // Two here plus the loop's own step skip the three characters of the placeholder.
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

const std::vector<SaveKeys::Section>& SaveKeys::Map() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<Section> map = {
      {SaveName::DailyTotalSummaryManager, "DailyTotalSummary.DailyTotalSummaryManager", {"{0} currentDay"}},
      {SaveName::MainEmployeeTeam, "EmployeeTeamSO",
       {"{0}-activeEmployeeList", "{0}-inventoryEmployeeList", "{0}-freelanceEmployeeList"}},
      {SaveName::ImpressionRecordManager, "ImpressionRecordManager", {"{0}-totalImpressionRecord", "{0}-reviewRecord"}},
      {SaveName::InventoryManager, "InventoryManager",
       {"{0}-incomeMoneyAmount", "{0}-tipMoneyAmount", "{0}-costMoneyAmount", "{0}-profitAmount",
        "{0}-customerInDayAmount"}},
      {SaveName::InventorySo, "InventorySO",
       {"{0}-money", "{0}-tipMoney", "{0}-starPoint", "{0}-allIngredientData", "{0}-IngredientDataSo",
        "{0}-expandFarmLevel", "{0}-expandKitchenLevel", "{0}-expandDinerLevel"}},
      {SaveName::LocationManger, "LocationManager", {"{0}-currentLocation"}},
      {SaveName::RestaurantNameManager, "RestaurantNameManager", {"{0}-restaurantName"}},
      {SaveName::ZoneSystem, "Zone.Data.ZoneSystem", {kZonePresetData}},
      {SaveName::CookingStation, "CookingStationManageSO", {"{0}-cookingStationList", "{0}-processedStationList"}},
      {SaveName::SaveFurniture, "Save.SaveFurnitureSystem", {kFurnitureSaveDataIndex, kFurnitureSaveData}},
      {SaveName::MenuCollection, "MenuCollection", {"{0}-menuList"}},
      {SaveName::EmployeeAppearance, "Tessarets.EmployeeData.EmployeeAppearanceSO", {"{0}-appearanceList"}},
      {SaveName::LevelManageSo, "LevelManageSO", {"{0}-fenceListSO", "{0}-floorListSO", "{0}-wallListSO"}},
      {SaveName::FurnitureManageSo, "Tessarets.FurnitureData.FurnitureManageSo", {"{0}-allFurnitureBaseSo"}},
      {SaveName::QuestManager, "QuestManager",
       {"{0}-currentQuestTier", "{0}-currentCompletedQuestAmount", "{0}-totalCompletedQuestAmount", "{0}-currentQuest",
        "{0}-questPoolList", "{0}-rewardPoolList"}},
      {SaveName::MailMessageManager, "MailMessageManager",
       {"{0}-mail", "{0}-deletedMails", "{0}-unreadMail", "{0}-readTutorialMails", "{0}-startDateTime",
        "{0}-lastMailDateTime", "{0}-lastExitDateTime", "{0}-visitedFriendIds2"}},
      {SaveName::PomodoroDataSo, "PomodoroData",
       {"{0}-defaultTime", "{0}-defaultFocusTime", "{0}-defaultRestTime", "{0}-defaultLongRestTime", "{0}-isPomodoro",
        "{0}-alarmIndex"}},
      {SaveName::AchievementManager, "AchievementManager", {"{0}-unlockedAchievements"}},
  };
  return map;
}

// A name without a row gives an empty list.
std::vector<std::string> SaveKeys::KeysOf(SaveName name) {
  std::vector<std::string> keys;
  for (const Section& s : Map()) {
    if (s.name != name) continue;
    for (const char* f : s.formats) keys.push_back(Format(f, s.ownerType));
  }
  return keys;
}

}  // namespace Save
