#pragma once
// A customer in the café: its visit's state as the behaviour graph reads and drives it. The
// visit itself (walking in, the seat and order, the bill, the pool) comes with the customers.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Character/Customer/CustomerState.h"
#include "Scripts/Character/Customer/CustomerType.h"

class AIMove;
class BubbleChatBehavior;
class CharacterAnimation;
struct ChatMessageLab;

class CustomerBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<AIMove> aiMove;
  zeve::Ref<CharacterAnimation> characterAnimation;
  zeve::Ref<BubbleChatBehavior> bubbleChat;
  CustomerType type = CustomerType::Chilling;
  int customerIndex = 0;  // position in the group; 0 leads
  std::shared_ptr<CustomerGroup> customerGroup;
  CustomerState customerState = CustomerState::WalkIn;
  zeve::Vector2 waitToRestLimitTime;  // x = min, y = max seconds of a random rest
  zeve::Vector2 talkTime;             // x = min, y = max seconds of a table-talk turn
  bool isCanClick = false;            // the player can click the customer now
  std::shared_ptr<ChatMessageLab> chatMessageInfo;  // set for a viewer's customer

  virtual void ClickOnCustomer() {}
  // Seated: automatic facing is off while the customer sits.
  void SetPositionRotationToSit();
  // Standing up: automatic facing is on again.
  void SetPositionRotationToStand();
  // Ends the visit: the next member leads, this one is ready for a new visit and leaves the scene.
  void ReturnToPool(bool isOpenDoor);
};
