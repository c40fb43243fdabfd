#pragma once
// Whether every Chilling customer of a table's group with an open order has its dish, so they
// start eating together; a Starving customer never waits for the others.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class CustomerBehavior;

class CustomerQueueFood : public zeve::Behaviour {
 public:
  int index = 0;  // scratch: Chilling members with an order not yet eaten up
  std::vector<zeve::Ref<CustomerBehavior>> chillingCustomerServeFoodList;
  bool isEveryChillingInServeFood = false;

  // Room for a table's seats up front, so a table's first guests add nothing mid-day.
  void Awake() override { chillingCustomerServeFoodList.reserve(4); }
  void AddCustomerToServeFoodList(CustomerBehavior* customer);
  void RemoveFromServeFoodList(CustomerBehavior* customer);
  void CheckIsEveryChillingCustomerInServeFoodList(CustomerBehavior* customer);
  bool GetIsEveryChillingCustomerInServeFoodList() const { return isEveryChillingInServeFood; }
  void ClearList();
};
