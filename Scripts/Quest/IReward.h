#pragma once

// Everything a quest can give: a dish, a furniture kind, a tile style or an outfit part.
class IReward {
 public:
  virtual ~IReward() = default;
  // Unlocks the reward; with isNotification also shows it in the unlock window.
  virtual void ClaimReward(bool isNotification) = 0;
  virtual bool GetIsUnlock() const = 0;
};
