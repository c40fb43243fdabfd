#pragma once
// The click target of a cooking counter's pop-up (shown while the counter has an order).
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}

class ClickCookingCounterPopup : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::MultiInteract::CookingCounterFurniture> cookingCounterFurniture;  // unset: the counter above it

  void Awake() override;
  // Opens or closes the counter's pop-up.
  void OnClick();
};
