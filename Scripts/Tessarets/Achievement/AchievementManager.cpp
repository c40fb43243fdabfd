/*
 * Keeps the reached marks of the achievement assets in step with game events and with the save
 * slot. Events raised through updateAchievement are tested against the list of their type, while
 * CheckAchievement walks the whole table without an event. The marks live in isUnlocked on the
 * assets themselves, so Save gathers them from there by asset name and Load writes them back.
 */
#include "Scripts/Tessarets/Achievement/AchievementManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(AchievementManager);

using Tessarets::Achievement::AchievementDataSO;

namespace {
constexpr const char* kReachedKey = "{0}-unlockedAchievements";
}

void AchievementManager::Deserialize(const nlohmann::json& zeve_fields_) {
  ZEVE_READ_ONE_FIELD(achievementDataTable)
}

bool AchievementManager::ZeveListFields(std::vector<std::string>& names) {
  names.push_back("achievementDataTable");
  return true;
}

// Skips empty references and repeats, so an asset listed under both Click and Unlock comes back
// once and its name is saved once.
std::vector<AchievementDataSO*> AchievementManager::AllAchievements() const {
  std::vector<AchievementDataSO*> all;
  for (const auto& entry : achievementDataTable)
    for (const auto& ref : entry.value)
      if (AchievementDataSO* a = ref.get(); a && std::find(all.begin(), all.end(), a) == all.end()) all.push_back(a);
  return all;
}

void AchievementManager::OnEnable() {
  // The handler captures this, which is why OnDisable drops the subscription.
  updating_ = updateAchievement.Subscribe([this](AchievementType type, AchievementObject data) { UpdateAchievement(type, data); });
}

void AchievementManager::OnDisable() {
  updating_.Reset();
}

void AchievementManager::UpdateAchievement(AchievementType achievementType, const AchievementObject& data) {
  if (UIPhone::IsVisitZeve()) return;
  const AchievementList* list = achievementDataTable.Find(achievementType);
  if (!list) return;
  for (const auto& ref : *list) {
    AchievementDataSO* a = ref.get();
    if (!a || a->isUnlocked) continue;
    if (a->CheckAchievements(data)) a->UpdateAchievementsToAPI();
  }
}

void AchievementManager::CheckAchievement() {
  if (UIPhone::IsVisitZeve()) return;
  // An asset listed under two types is met twice here, but once marked it is not tested again.
  for (const auto& entry : achievementDataTable) {
    for (const auto& ref : entry.value) {
      AchievementDataSO* a = ref.get();
      // A kind that waits for something to happen cannot pass on an empty event.
      if (a && !a->isUnlocked && a->ReadsGameState() && a->CheckAchievements({})) a->UpdateAchievementsToAPI();
    }
  }
}

void AchievementManager::NewGameInitData() {
  // The assets outlast a single game, so marks from the one played before have to be cleared.
  for (AchievementDataSO* a : AllAchievements()) a->isUnlocked = false;
}

void AchievementManager::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  std::vector<std::string> reached;
  // The asset's name is the saved identity: renaming an asset loses its mark in existing saves.
  for (AchievementDataSO* a : AllAchievements())
    if (a->isUnlocked) reached.push_back(a->name());
  saves->SaveData(Save::SaveKeys::For(kReachedKey, *this), reached);
}

void AchievementManager::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  std::vector<std::string> reached;
  try {
    saves->LoadData(Save::SaveKeys::For(kReachedKey, *this), reached);
  } catch (const std::exception& e) {
    // The full check after the load reaches again whatever the café's state allows.
    zeve::Log::Error(std::string("Reached achievements not readable: ") + e.what());
    reached.clear();
  }
  // Assigns both ways, so marks left by another slot are cleared too: with only "A" saved, A
  // becomes true and B false.
  for (AchievementDataSO* a : AllAchievements())
    a->isUnlocked = std::find(reached.begin(), reached.end(), a->name()) != reached.end();
}
