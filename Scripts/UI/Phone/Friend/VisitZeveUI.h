#pragma once
// The visit-reward panel. Only the hide request world clicks make so far.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class VisitZeveUI : public Singleton<VisitZeveUI> {
 public:
  // Outside a visit, collects the bubble rewards and hides the reward panel.
  virtual void HideRewardPanelUI() {}
};
