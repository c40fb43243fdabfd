#include "Scripts/Character/Customer/CustomerBehavior.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Animation/CharacterAnimation.h"

ZEVE_REGISTER_COMPONENT(CustomerBehavior);

void CustomerBehavior::SetPositionRotationToSit() {
  if (characterAnimation) characterAnimation->CloseCanFacing();
}

void CustomerBehavior::SetPositionRotationToStand() {
  if (characterAnimation) characterAnimation->isCanFacing = true;
}

void CustomerBehavior::ReturnToPool(bool /*isOpenDoor*/) {
  if (customerGroup) {
    auto& list = customerGroup->customerList;
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      if (list[i].customer == this && list[i + 1].customer) list[i + 1].customer->customerIndex = 0;
  }
  isCanClick = true;
  if (characterAnimation) characterAnimation->isCanFacing = true;
  customerState = CustomerState::WalkIn;
  gameObject().SetActive(false);
}
