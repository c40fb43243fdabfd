#pragma once
// One customer's score of its visit: the wait for its dish (timed from the order to the serve),
// the diner's decoration and the dish's level give 0..5 points, read by the table at the bill.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class CustomerBehavior;
class MenuData;

class CustomerImpression : public zeve::Behaviour {
 public:
  zeve::Ref<CustomerBehavior> customerBehavior;  // unset: the customer on the same object
  float totalImpressionPoint = 0;
  float totalWaitFoodImpressionPoint = 0;
  float waitFoodImpressionPoint = 0;  // 0..2, from the last wait
  float decorationInZoneImpression = 0;
  float levelFoodImpresisonPoint = 0;
  float waitFoodTime = 0;  // seconds waited so far
  bool isTiming = false;
  std::vector<float> waitFoodDurationList;  // wait thresholds of this dish and temper, rising
  MenuData* menuData = nullptr;

  void Awake() override;
  void Update() override { WaitFoodTimer(); }

  // The customer's dish: its thresholds are taken for the customer's temper.
  void SetMenuData(MenuData* menu);
  // Room for a dish's thresholds, taken before the customer first comes in.
  void KeepRoomForWaits();
  void StartWaitFoodTime();
  // Stops the clock and scores the wait: 2, 1.5, 1, 0.5 or 0 by the thresholds it stayed within
  // (a wait equal to a threshold still counts as within it).
  void StopWaitFoodTime();
  // Decoration (0..3) + wait points + 5 per hundred dish levels, within 0..5.
  void GetTotalImpression(float& total);
  void ResetImpressionPoint() { totalImpressionPoint = 0; }
  void WaitFoodTimer();
};
