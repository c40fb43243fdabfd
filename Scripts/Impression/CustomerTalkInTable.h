#pragma once
// The conversation at one table: whose turns were asked for and how long it runs. The talk
// itself (who speaks, the bubbles, the end) comes with the customers.
#include <algorithm>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class CustomerBehavior;

class CustomerTalkInTable : public zeve::Behaviour {
 public:
  std::vector<zeve::Ref<CustomerBehavior>> customerStartTalk;
  float talkingTimer = 0;
  bool isTalking = false;

  // Adds the customer's turn; every turn lengthens the one conversation.
  void StartTalk(CustomerBehavior* customer, float talkTime) {
    customerStartTalk.emplace_back(customer);
    talkingTimer += talkTime;
    isTalking = true;
  }
  void StopTalk(CustomerBehavior* customer) {
    std::erase_if(customerStartTalk, [&](const zeve::Ref<CustomerBehavior>& c) { return c == customer; });
  }
  bool GetIsTalking() const { return isTalking; }
};
