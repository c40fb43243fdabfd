#pragma once
// Marks a hoverable world object with the cursor picture shown while the pointer is over it.
#include "Engine/Core/Component.h"
#include "Scripts/Tessarets/Mouse/MouseSelectorSO.h"

class ChangeMouseOverOnSelect : public zeve::Behaviour {
 public:
  const Tessarets::Mouse::MouseSelectorSO* mouseSelectorSo = nullptr;
};
