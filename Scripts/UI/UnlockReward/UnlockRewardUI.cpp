#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(UnlockRewardUI);

void UnlockRewardUI::SetRewardData(const std::vector<IReward*>& rewards) {
  if (!isOpen) rewardList.clear();
  rewardList.insert(rewardList.end(), rewards.begin(), rewards.end());
  isOpen = true;
}
