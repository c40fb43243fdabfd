#pragma once
// Achievements. So far only the re-test after each load; there are no achievements to test yet.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class AchievementManager : public Singleton<AchievementManager> {
 public:
  // Tests every achievement once.
  void CheckAchievement() {}
};
