#pragma once
// The click target of a preparation counter's pop-up (shown while the counter processes).
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Furniture::SingleInteract {
class PreparationCounterFurniture;
}

class ClickPreparationCounterPopup : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::SingleInteract::PreparationCounterFurniture> preparationCounterFurniture;  // unset: the counter above it

  void Awake() override;
  // Opens or closes the counter's pop-up.
  void OnClick();
};
