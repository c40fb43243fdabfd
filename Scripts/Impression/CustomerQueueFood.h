#pragma once
// Whether every Chilling customer of a table's group with an open order has its dish, so they
// start eating together. The bookkeeping behind the flag comes with the customers.
#include "Engine/Core/Component.h"

class CustomerQueueFood : public zeve::Behaviour {
 public:
  bool isEveryChillingInServeFood = false;
};
