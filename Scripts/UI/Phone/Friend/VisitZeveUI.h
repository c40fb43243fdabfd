#pragma once
// The visit-reward panel: world clicks hide it.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class VisitZeveUI : public Singleton<VisitZeveUI> {
 public:
  // Outside a visit, collects the bubble rewards and hides the reward panel.
  void HideRewardPanelUI() {}
};
