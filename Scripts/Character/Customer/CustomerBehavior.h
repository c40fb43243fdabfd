#pragma once
// A customer in the café, as world clicks see it: whether it may be clicked now, and the
// click on it.
#include "Engine/Core/Component.h"

class CustomerBehavior : public zeve::Behaviour {
 public:
  bool isCanClick = false;  // the customer can be clicked now

  virtual void ClickOnCustomer() {}
};
