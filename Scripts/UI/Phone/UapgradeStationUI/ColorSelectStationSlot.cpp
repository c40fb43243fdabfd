/*
 * Lets one button write a look number into a furniture kind, then has the description panel redraw
 * itself. The panel fills the slot through SetColorSelectFurnitureSprite, which also binds the
 * click. A click stores the index and calls back into the panel, which fills its slots again.
 */
#include "Scripts/UI/Phone/UapgradeStationUI/ColorSelectStationSlot.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/UapgradeStationUI/DescriptionInCookingStation.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(ColorSelectStationSlot);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
// The button's label: a text on the button or under it.
zeve::Text* Label(CustomButton* button) {
  if (!button) return nullptr;
  if (auto* text = button->gameObject().GetComponent<zeve::Text>()) return text;
  return button->gameObject().GetComponentInChildren<zeve::Text>();
}
}  // namespace

CustomButton* ColorSelectStationSlot::Button() { return Get(customButton, *this); }

// Also called by SetColorSelectFurnitureSprite, so a slot filled before its first start already
// reacts. bound_ keeps the handler from being added twice, which would run ClickButton twice per
// click.
void ColorSelectStationSlot::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* button = Button()) button->onClick.Add([this] { ClickButton(); });
}

// Opens the button whenever it is filled, so a caller that wants it shut must call
// SetInteractButton(false) afterwards.
void ColorSelectStationSlot::SetColorSelectFurnitureSprite(Tessarets::FurnitureData::FurnitureBaseSO* baseSO, int index) {
  Start();
  furnitureSo = baseSO;
  colorIndex = index;
  SetInteractButton(true);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void ColorSelectStationSlot::SetLevelText(const std::string& text) {
  if (zeve::Text* label = Label(Button())) label->SetText(text);
}

std::string ColorSelectStationSlot::LevelText() {
  zeve::Text* label = Label(Button());
  return label ? label->text() : std::string();
}

void ColorSelectStationSlot::SetColorBackground(zeve::Color32 color) {
  if (zeve::Image* background = Get(image, *this)) background->SetColor(color.ToColor());
}

void ColorSelectStationSlot::SetInteractButton(bool value) {
  if (CustomButton* button = Button()) button->SetInteractable(value);
}

bool ColorSelectStationSlot::Interactable() {
  CustomButton* button = Button();
  return button && button->interactable();
}

void ColorSelectStationSlot::ClickButton() {
  if (!furnitureSo) return;
  // The index must be stored before the panel is told, because the panel's refresh reads
  // furnitureColorIndex to decide which button to shut.
  furnitureSo->furnitureColorIndex = colorIndex;
  if (DescriptionInCookingStation* panel = Get(description, *this)) panel->ResetImageAfterSelectColor();
}

}  // namespace UI
