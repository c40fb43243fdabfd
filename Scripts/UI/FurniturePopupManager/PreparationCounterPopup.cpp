/*
 * Shows what a preparation counter is making, the raw ingredient it comes from and the time left.
 * SetPreparationCounterFurniture fills the pictures once, and Update then follows the counter's
 * timer until Hide drops the reference. Closing when the work ends is left to the manager.
 */
#include "Scripts/UI/FurniturePopupManager/PreparationCounterPopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"

ZEVE_REGISTER_COMPONENT(PreparationCounterPopup);

using Furniture::SingleInteract::PreparationCounterFurniture;

void PreparationCounterPopup::SetPreparationCounterFurniture(PreparationCounterFurniture* counter) {
  preparationCounterFurniture = counter;
  // A null counter is stored but the old pictures and text stay, so this does not blank the
  // pop-up.
  if (!counter) return;
  transform().SetPosition(counter->transform().position() + offset);
  const ProcessedIngredientData* made = counter->GetProcessedIngredientData();
  const BaseIngredientData* raw = made ? made->baseIngredientData.get() : nullptr;
  if (zeve::Image* image = processedIngredientImage.Get(*this)) image->SetSprite(made ? made->ingredientSprite : nullptr);
  if (zeve::Image* image = ingredientImage.Get(*this)) image->SetSprite(raw ? raw->ingredientSprite : nullptr);
  // Forces the first write for this counter, even at the second last shown.
  shownSecond_ = -1;
  ShowTime(counter->GetProcessedTimer());
}

void PreparationCounterPopup::ShowTime(float seconds) {
  const long long whole = PopupText::WholeSeconds(seconds);
  // From 65.9 down to 65.0 the text stays "1m:5s", so it is set once per second rather than once
  // per frame.
  if (whole == shownSecond_) return;
  shownSecond_ = whole;
  if (zeve::Text* text = durationText.Get(*this)) text->SetText(PopupText::TimeLeft(seconds));
}

void PreparationCounterPopup::Update() {
  if (const PreparationCounterFurniture* counter = preparationCounterFurniture.get()) ShowTime(counter->GetProcessedTimer());
}

void PreparationCounterPopup::Show() { gameObject().SetActive(true); }

void PreparationCounterPopup::Hide() {
  preparationCounterFurniture.reset();
  gameObject().SetActive(false);
}

bool PreparationCounterPopup::IsShown() const { return gameObject().activeSelf(); }
