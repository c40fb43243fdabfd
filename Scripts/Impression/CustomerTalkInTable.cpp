/*
 * Runs one shared countdown: each started turn adds its seconds to talkingTimer, and Update counts
 * them down by frame time until FinishTalk clears the speakers and disables the component.
 */
#include "Scripts/Impression/CustomerTalkInTable.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"

ZEVE_REGISTER_COMPONENT(CustomerTalkInTable);

void CustomerTalkInTable::StartTalk(CustomerBehavior* customer, float talkTime) {
  customerStartTalk.emplace_back(customer);
  talkingTimer += talkTime;
  if (!isTalking) {
    SetEnabled(true);
    isTalking = true;
  }
}

void CustomerTalkInTable::StopTalk(CustomerBehavior* customer) {
  // Each turn added its own entry, so all entries of this customer go at once.
  std::erase_if(customerStartTalk, [&](const zeve::Ref<CustomerBehavior>& c) { return c.get() == customer; });
  if (customerStartTalk.size() == 1) FinishTalk();
}

void CustomerTalkInTable::FinishTalk() {
  customerStartTalk.clear();
  isTalking = false;
  talkingTimer = 0;
  SetEnabled(false);
}

void CustomerTalkInTable::Update() {
  if (!isTalking) return;
  if (talkingTimer > 0) {
    talkingTimer -= zeve::Time::deltaTime;
    if (talkingTimer > 0) return;
  }
  FinishTalk();
}
