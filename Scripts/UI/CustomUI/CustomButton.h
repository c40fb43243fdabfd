#pragma once
// CustomButton: only whether it takes clicks; the interface toolkit fills it in.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

class CustomButton : public zeve::Behaviour {
 public:
  bool interactable = true;
  ZEVE_FIELDS(interactable)
};
