#pragma once
// Empty: hiding the reward panel does nothing.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class VisitZeveUI : public Singleton<VisitZeveUI> {
 public:
  void HideRewardPanelUI() {}
};
