/*
 * Turns a click on a colour swatch into a change of the app's working look. Listen ties the button
 * to one kind, and Click finds the app through the panel, writes colorIndex and has the panel
 * refresh that kind's swatches.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DressUpColorSlotButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"

ZEVE_REGISTER_COMPONENT(DressUpColorSlotButton);

using Tessarets::EmployeeData::BodyPart;

// The owner set in code wins over the designer's reference.
DescriptionInDressUpEmployee* DressUpColorSlotButton::Panel() {
  if (DescriptionInDressUpEmployee* o = owner.get()) return o;
  return staffapp::Get(description, *this);
}

// Falls back to a button on the same object when none is assigned.
CustomButton* DressUpColorSlotButton::Button() {
  if (CustomButton* b = staffapp::Get(button, *this)) return b;
  return gameObject().GetComponent<CustomButton>();
}

void DressUpColorSlotButton::SetColor(zeve::Color color) {
  if (zeve::Image* picture = staffapp::Get(image, *this)) picture->SetColor(color);
}

void DressUpColorSlotButton::SetInteractable(bool value) {
  if (CustomButton* b = Button()) b->SetInteractable(value);
}

bool DressUpColorSlotButton::IsInteractable() const {
  auto* self = const_cast<DressUpColorSlotButton*>(this);
  CustomButton* b = self->Button();
  return b && b->interactable();
}

void DressUpColorSlotButton::Listen(Kind kind) {
  kind_ = kind;
  CustomButton* b = Button();
  // Assigning replaces the subscription held before; with no button it is left empty, though kind_
  // is still set.
  click_ = b ? b->onClick.Subscribe([this, kind] { Click(kind); }) : zeve::Subscription{};
}

void DressUpColorSlotButton::RemoveListenerToButton() {
  click_ = {};
  kind_ = Kind::None;
}

// Without a panel or its app the click changes nothing, not even the swatch's own state.
void DressUpColorSlotButton::Click(Kind kind) {
  DescriptionInDressUpEmployee* panel = Panel();
  DressUpEmployeeUI* app = panel ? panel->App() : nullptr;
  if (!app) return;
  switch (kind) {
    case Kind::Body:
      app->ChangeEmployeeBodyIndex(BodyPart::Body, colorIndex);
      panel->ResetBodyColorInteractableButton();
      break;
    case Kind::Hair:
      app->ChangeHairColor(colorIndex);
      panel->ResetHairColorInteractableButton();
      break;
    case Kind::Cloth:
      app->ChangeClothColor(colorIndex);
      panel->ResetOutfitColorInteractableButton();
      break;
    case Kind::Eye:
      app->ChangeEyeColor(colorIndex);
      panel->ResetEyeColorInteractableButton();
      break;
    case Kind::Hat:
      app->ChangeHatColor(colorIndex);
      panel->ResetHatColorInteractableButton();
      break;
    case Kind::None: return;
  }
  // Must follow the panel's reset, which would enable this swatch again. With swatch 1 current, a
  // click on 3 frees them all and then disables 3.
  SetInteractable(false);
}
