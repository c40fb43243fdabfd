#pragma once
// The conversation at one table: every turn a seated customer starts lengthens the one shared
// talk; it ends when its time is spent, when only one speaker is left, or when the table resets.
// The component is on only while a talk runs.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class CustomerBehavior;

class CustomerTalkInTable : public zeve::Behaviour {
 public:
  std::vector<zeve::Ref<CustomerBehavior>> customerStartTalk;
  float talkingTimer = 0;  // seconds left
  bool isTalking = false;

  // Room for a table's turns up front, so a table's first talk adds nothing mid-day.
  void Awake() override { customerStartTalk.reserve(8); }
  void Update() override;

  void StartTalk(CustomerBehavior* customer, float talkTime);
  void StopTalk(CustomerBehavior* customer);
  void FinishTalk();
  bool GetIsTalking() const { return isTalking; }
};
