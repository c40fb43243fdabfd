#pragma once
// Achievements. So far the event list game code raises (updateAchievement) and the re-test after
// each load; there are no achievements to test yet.
#include "Engine/Core/Action.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace zeve {
class Component;
class DataAsset;
}  // namespace zeve

class AchievementManager : public Singleton<AchievementManager> {
 public:
  enum class AchievementType { Money = 0, Click = 1, Unlock = 2, Upgrade = 3, Quest = 4, Expand = 5, Hire = 6, Sent = 7 };
  // What an event is about, when anything: a data asset (a furniture kind, an animal) or a
  // scene component (a customer). Both empty for events without an object.
  struct AchievementObject {
    const zeve::DataAsset* asset = nullptr;
    const zeve::Component* component = nullptr;
  };

  zeve::Action<AchievementType, AchievementObject> updateAchievement;

  // Tests every achievement once.
  void CheckAchievement() {}
};
