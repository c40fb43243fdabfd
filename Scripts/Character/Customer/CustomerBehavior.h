#pragma once
// A customer in the café. Only what world clicks need so far; the customer's own click
// reaction comes with the customers.
#include "Engine/Core/Component.h"

class CustomerBehavior : public zeve::Behaviour {
 public:
  bool isCanClick = false;  // the customer can be clicked now

  virtual void ClickOnCustomer() {}
};
