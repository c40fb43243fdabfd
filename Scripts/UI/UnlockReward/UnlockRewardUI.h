#pragma once
// The unlock-reward window: the rewards just unlocked by a quest, one page each. It keeps what it
// shows and whether it is open; the phone draws it.
#include <vector>

#include "Engine/Core/Component.h"
#include "Scripts/Quest/IReward.h"

class UnlockRewardUI : public zeve::Behaviour {
 public:
  std::vector<IReward*> rewardList;  // rewards are data assets, alive for the whole run
  bool isOpen = false;

  // Open: appends the rewards to those shown. Closed: shows only these and opens.
  void SetRewardData(const std::vector<IReward*>& rewards);
  void CloseWindow() { isOpen = false; }
};
