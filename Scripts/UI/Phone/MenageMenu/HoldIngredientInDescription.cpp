/*
 * Fills and places the card that describes one ingredient. SetHoldIngredient picks the raw or the
 * processed layout, and in both SetStorage writes the storage part, for a processed ingredient
 * from the raw one it is made of. The card is switched on last, after its content and position are
 * set. Showing, closing and IsShown act on holdIngredientPanel, or on this object when none is
 * assigned.
 */
#include "Scripts/UI/Phone/MenageMenu/HoldIngredientInDescription.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"
#include "Scripts/UI/Phone/FullscreenUIManager.h"
#include "Scripts/UI/Phone/StationHoldButton.h"

ZEVE_REGISTER_COMPONENT(HoldIngredientInDescription);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

std::string HoldIngredientInDescription::GetDurationText(float seconds) { return PopupText::TimeLeft(seconds); }

// raw must not be null; both callers test their cast first. iconX moves the icon sideways only,
// its height stays.
void HoldIngredientInDescription::SetStorage(IngredientData* raw, float iconX) {
  if (zeve::Image* icon = Get(storageIngredientImage, *this)) {
    icon->SetSprite(raw->ingredientSprite);
    if (zeve::RectTransform* r = zeve::RectTransform::Of(icon->gameObject()))
      r->SetAnchoredPosition({iconX, r->anchoredPosition().y});
  }
  SetText(Get(storageIngredientNameText, *this), raw->ingredientName.ToString());
  zeve::Text* amount = Get(storageAmountText, *this);
  zeve::Text* grow = Get(storageGrowTimeText, *this);
  SetShown(Get(infiniteIngredientImage, *this), raw->isInfiniteIngredient);
  if (amount) amount->gameObject().SetActive(!raw->isInfiniteIngredient);
  // An endless ingredient shows its mark in place of the amount and has no growing time, so the
  // inventory and the producer are not asked.
  if (raw->isInfiniteIngredient) {
    if (grow) grow->gameObject().SetActive(false);
    return;
  }
  InventoryManager* inventory = InventoryManager::Instance;
  SetText(amount, std::to_string(inventory ? inventory->GetAvailableIngredientAmount(raw) : 0));
  // -1 means no growing time is known, as when the producer is neither an animal nor a plant. The
  // text is then hidden, while a time of 0 is still shown.
  float growDuration = -1;
  if (const IngredientManageSO* manage = ingredientManage.get()) {
    const auto* producer = manage->GetFurniture(raw);
    if (const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(producer))
      growDuration = animal->growDuration;
    else if (const auto* plant = dynamic_cast<const Tessarets::FurnitureData::PlantDataSO*>(producer))
      growDuration = plant->growDuration;
  }
  if (grow) {
    grow->gameObject().SetActive(growDuration >= 0);
    if (growDuration >= 0) grow->SetText(GetDurationText(growDuration));
  }
}

void HoldIngredientInDescription::SetHoldIngredient(BaseIngredientData* ingredient, zeve::Vector2 position) {
  if (!ingredient) return;
  zeve::RectTransform* back = Get(background, *this);
  auto* processed = dynamic_cast<ProcessedIngredientData*>(ingredient);
  if (!processed) {
    if (back) {
      back->SetAnchoredPosition(storagePosition);
      back->SetSizeDelta(storageSize);
    }
    // storageIngredientXPosition holds two horizontal positions, not a point: x for the raw layout
    // and y for the processed one. With (10, 40) the icon stands at 10 on a raw card and at 40 on
    // a processed card.
    if (auto* raw = dynamic_cast<IngredientData*>(ingredient)) SetStorage(raw, storageIngredientXPosition.x);
    SetShown(Get(processedPanel, *this), false);
  } else {
    if (back) {
      back->SetAnchoredPosition(processPosition);
      back->SetSizeDelta(processSize);
    }
    if (auto* raw = dynamic_cast<IngredientData*>(processed->baseIngredientData.get()))
      SetStorage(raw, storageIngredientXPosition.y);
    const ProcessedStationDataSO* station = processed->processedStationData.get();
    if (zeve::Image* image = Get(processedStationImage, *this)) {
      image->SetSprite(station ? station->stationUISprite : nullptr);
      // The colour tells whether the station stands in the kitchen, not whether the ingredient is
      // in stock.
      image->SetColor(StationHoldButton::IsInKitchen(station) ? activeColor : inactiveColor);
    }
    if (zeve::Image* image = Get(processedIngredientImage, *this)) image->SetSprite(processed->ingredientSprite);
    SetText(Get(processedIngredientNameText, *this), processed->ingredientName.ToString());
    SetText(Get(processedStationNameText, *this), station ? station->furnitureName.ToString() : std::string());
    SetShown(Get(processedPanel, *this), true);
  }
  SetText(Get(storageText, *this), storage.ToString() + " : ");
  zeve::RectTransform* card = Get(holdIngredientPanel, *this);
  // Falls back to this object's own rectangle; without one either, the card is filled but not
  // shown.
  if (!card) card = zeve::RectTransform::Of(gameObject());
  if (!card) return;
  // Moved before it is switched on, so it does not appear at the place of the last ingredient.
  UI::PlacePivotAt(*card, position);
  card->gameObject().SetActive(true);
}

void HoldIngredientInDescription::CloseHoldIngredient() {
  zeve::RectTransform* card = Get(holdIngredientPanel, *this);
  // Picks the object as SetHoldIngredient does, so the one switched on is the one switched off.
  SetShown(card ? &card->gameObject() : &gameObject(), false);
}

bool HoldIngredientInDescription::IsShown() {
  zeve::RectTransform* card = Get(holdIngredientPanel, *this);
  return card ? card->gameObject().activeSelf() : gameObject().activeSelf();
}
