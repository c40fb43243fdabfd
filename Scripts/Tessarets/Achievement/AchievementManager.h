#pragma once
// Achievements: game code raises an event type through updateAchievement, and the manager tests
// every achievement listed under that type that is not reached yet. After every load it tests
// them all once; only the kinds that read the game state can pass then. Nothing is tested while
// a friend's café is visited. There is no store platform: reaching an achievement only marks it.
//
// What is reached belongs to the save slot: the manager is a saved section of its own, so a
// slot never sees another slot's achievements and a restart keeps what was reached.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace zeve {
class Component;
class DataAsset;
}  // namespace zeve
namespace Tessarets::Achievement {
class AchievementDataSO;
}

class AchievementManager : public Singleton<AchievementManager>, public Save::ISaveAndLoad {
 public:
  enum class AchievementType { Money = 0, Click = 1, Unlock = 2, Upgrade = 3, Quest = 4, Expand = 5, Hire = 6, Sent = 7 };
  // What an event is about, when anything: a data asset (a furniture kind, an animal) or a
  // scene component (a customer). Both empty for events without an object.
  struct AchievementObject {
    const zeve::DataAsset* asset = nullptr;
    const zeve::Component* component = nullptr;
  };
  using AchievementList = std::vector<zeve::DataAssetRef<Tessarets::Achievement::AchievementDataSO>>;

  zeve::Action<AchievementType, AchievementObject> updateAchievement;
  // Designer data: which achievements each event type tests.
  zeve::OrderedMap<AchievementType, AchievementList> achievementDataTable;

  void Deserialize(const nlohmann::json& fields) override;
  static bool ZeveListFields(std::vector<std::string>& names);
  void OnEnable() override;
  void OnDisable() override;

  // The event handler: tests the type's open achievements against data.
  void UpdateAchievement(AchievementType achievementType, const AchievementObject& data);
  // Tests every achievement once (after each load).
  void CheckAchievement();

  // Every listed achievement once, in table order.
  std::vector<Tessarets::Achievement::AchievementDataSO*> AllAchievements() const;

  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  void Load() override;

 private:
  zeve::Subscription updating_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(AchievementManager::AchievementType,
                             {{AchievementManager::AchievementType::Money, "Money"},
                              {AchievementManager::AchievementType::Click, "Click"},
                              {AchievementManager::AchievementType::Unlock, "Unlock"},
                              {AchievementManager::AchievementType::Upgrade, "Upgrade"},
                              {AchievementManager::AchievementType::Quest, "Quest"},
                              {AchievementManager::AchievementType::Expand, "Expand"},
                              {AchievementManager::AchievementType::Hire, "Hire"},
                              {AchievementManager::AchievementType::Sent, "Sent"}})
