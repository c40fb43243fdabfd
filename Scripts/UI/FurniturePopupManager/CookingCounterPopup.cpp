/*
 * Shows one cooking order above its counter: the order is resolved by id through WorkManager, the
 * pictures are filled from it, and the text is either the preparing term or a countdown.
 * SetCookingCounterFurniture stores the counter and order id first, because the picture step and
 * the timer step both look the order up from that id. isTiming switches between the two texts, and
 * Update rewrites the time only while it is set. Update does not look at deliveries, so the two
 * setters must be called again when the order progresses.
 */
#include "Scripts/UI/FurniturePopupManager/CookingCounterPopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"
#include "Scripts/WorkInRestaurant/CookingOrder.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(CookingCounterPopup);

using Furniture::MultiInteract::CookingCounterFurniture;

void CookingCounterPopup::SetCookingCounterFurniture(CookingCounterFurniture* counter) {
  cookingCounterFurniture = counter;
  cookingOrderId = counter ? counter->cookingOrderIndex : 0;
  if (counter) transform().SetPosition(counter->transform().position() + offset);
  SetCookingCounterFurnitureIngredient();
  SetCookingCounterFurnitureTimer();
}

CookingOrder* CookingCounterPopup::GetCookingOrder() const {
  const WorkManager* board = WorkManager::Instance;
  // Id 0 means no order and is not looked up.
  return board && cookingOrderId != 0 ? board->GetCookingOrderById(cookingOrderId) : nullptr;
}

void CookingCounterPopup::SetCookingCounterFurnitureIngredient() {
  const CookingOrder* order = GetCookingOrder();
  const MenuData* dish = order && order->foodOrder ? order->foodOrder->menu.get() : nullptr;
  if (zeve::Image* image = foodImage.Get(*this)) image->SetSprite(dish ? dish->foodSprite : nullptr);
  const std::size_t lines = order ? order->ingredientList.size() : 0;
  // Without an order lines is 0, so each slot is hidden and order is not dereferenced.
  for (std::size_t i = 0; i < ingredientImageList.size(); ++i) {
    zeve::Image* image = ingredientImageList[i].Get(*this);
    if (!image) continue;
    const bool hasLine = i < lines;
    image->gameObject().SetActive(hasLine);
    if (!hasLine) continue;
    const DeliverIngredient& line = order->ingredientList[i];
    image->SetSprite(line.ingredientData ? line.ingredientData->ingredientSprite : nullptr);
    image->SetColor(line.isDeliver ? zeve::Color{1, 1, 1, 1} : inactiveColor);
  }
  // More lines than slots: the rest are counted rather than left out.
  if (zeve::Text* more = moreIngredientText.Get(*this)) {
    // The sizes are unsigned, so the comparison keeps the subtraction from wrapping. With 5 lines
    // and 3 slots extra is 2; with 2 lines it is 0 and the text is hidden.
    const std::size_t extra = lines > ingredientImageList.size() ? lines - ingredientImageList.size() : 0;
    more->gameObject().SetActive(extra > 0);
    if (extra > 0) more->SetText(PopupText::MoreLines(moreIngredientString, extra));
  }
}

void CookingCounterPopup::SetCookingCounterFurnitureTimer() {
  const CookingOrder* order = GetCookingOrder();
  isTiming = order && order->CheckIsSentAllIngredient();
  // WholeSeconds does not return negatives, so -1 makes the next ShowTime write its text even when
  // the second equals the last one shown.
  shownSecond_ = -1;
  if (isTiming) {
    const CookingCounterFurniture* counter = cookingCounterFurniture.get();
    ShowTime(counter ? counter->GetCookingTimer() : 0.f);
  } else if (zeve::Text* text = durationText.Get(*this)) {
    text->SetTerm(preparingString.mTerm);
  }
}

void CookingCounterPopup::ShowTime(float seconds) {
  const long long whole = PopupText::WholeSeconds(seconds);
  if (whole == shownSecond_) return;
  shownSecond_ = whole;
  if (zeve::Text* text = durationText.Get(*this)) text->SetText(PopupText::TimeLeft(seconds));
}

void CookingCounterPopup::Update() {
  if (!isTiming) return;
  if (const CookingCounterFurniture* counter = cookingCounterFurniture.get()) ShowTime(counter->GetCookingTimer());
}

void CookingCounterPopup::Show() { gameObject().SetActive(true); }

void CookingCounterPopup::Hide() {
  cookingCounterFurniture.reset();
  cookingOrderId = 0;
  isTiming = false;
  gameObject().SetActive(false);
}

bool CookingCounterPopup::IsShown() const { return gameObject().activeSelf(); }
