/*
 * Scores one customer's visit from 0 to 5 out of the wait for its dish, the decoration value and
 * the dish's level. SetMenuData has to run before StopWaitFoodTime, because it loads the
 * thresholds the wait is measured against. The table starts the clock when it places the order and
 * stops it when it serves, and each update in between adds to the wait. GetTotalImpression later
 * combines the stored wait points with the other two parts.
 */
#include "Scripts/Impression/CustomerImpression.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

ZEVE_REGISTER_COMPONENT(CustomerImpression);

namespace {
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

void CustomerImpression::Awake() {
  if (!customerBehavior) customerBehavior = gameObject().GetComponent<CustomerBehavior>();
}

void CustomerImpression::SetMenuData(MenuData* menu) {
  menuData = menu;
  const CustomerType type = customerBehavior ? customerBehavior->type : CustomerType::Chilling;
  if (ImpressionRecordManager* record = ImpressionRecordManager::Instance)
    record->GetWaitFoodDurationList(menu, type, waitFoodDurationList);
  else
    waitFoodDurationList.clear();
  totalImpressionPoint = 0;
}

void CustomerImpression::KeepRoomForWaits() {
  if (const ImpressionRecordManager* record = ImpressionRecordManager::Instance)
    waitFoodDurationList.reserve(record->WaitStageCount());
}

void CustomerImpression::StartWaitFoodTime() {
  waitFoodTime = 0;
  isTiming = true;
}

void CustomerImpression::StopWaitFoodTime() {
  isTiming = false;
  const std::vector<float>& d = waitFoodDurationList;
  const float t = waitFoodTime;
  // Fewer than four thresholds: the missing ones never let a wait through.
  auto over = [&](size_t i) { return i >= d.size() || t > d[i]; };
  // Tested from the longest threshold down: with 10, 20, 30 and 40, a wait of 25 is over the
  // second only and gives 1. A list shorter than four always gives 0.
  waitFoodImpressionPoint = over(3) ? 0.0f : over(2) ? 0.5f : over(1) ? 1.0f : over(0) ? 1.5f : 2.0f;
}

void CustomerImpression::GetTotalImpression(float& total) {
  totalWaitFoodImpressionPoint = waitFoodImpressionPoint;
  const ImpressionRecordManager* record = ImpressionRecordManager::Instance;
  // std::clamp would let a NaN through, so Finite turns it into 0 first.
  decorationInZoneImpression = std::clamp(Finite(record ? record->decorationInZoneImpression : 0.0f), 0.0f, 3.0f);
  // The integer division drops part hundreds: level 99 gives 0, level 100 gives 5.
  levelFoodImpresisonPoint = static_cast<float>(5 * ((menuData ? menuData->level : 0) / 100));
  total = std::clamp(decorationInZoneImpression + totalWaitFoodImpressionPoint + levelFoodImpresisonPoint, 0.0f, 5.0f);
  totalImpressionPoint = total;
}

void CustomerImpression::WaitFoodTimer() {
  if (isTiming) waitFoodTime += zeve::Time::deltaTime;
}
