/*
 * Paints an ingredient slot and passes its hover on to the ingredient card. SetIngredientImage
 * remembers the ingredient it is given and OpenHoldIngredient reads that same pointer later, so a
 * slot last set to null opens no card. A scene reference left empty skips its step, apart from
 * rectTransform, which falls back to the slot's own transform.
 */
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/MenageMenu/HoldIngredientInDescription.h"

ZEVE_REGISTER_COMPONENT(IngredientImage);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void IngredientImage::Start() {
  // A second run would add the handlers again, and one hover would then open the card twice.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(hoverButton, *this)) {
    b->onPointerEnter.Add([this] { OpenHoldIngredient(); });
    b->onPointerExit.Add([this] { CloseHoldIngredient(); });
  }
}

void IngredientImage::SetIngredientImage(BaseIngredientData* ingredient, zeve::Color tint) {
  baseIngredientData = ingredient;
  if (zeve::Image* image = Get(ingredientImage, *this)) {
    image->SetSprite(ingredient ? ingredient->ingredientSprite : nullptr);
    image->SetColor(tint);
  }
  zeve::Text* amount = Get(amountText, *this);
  if (!amount || !ingredient) return;
  // A processed ingredient shows the stock of the raw one its chain ends in; a broken chain
  // has none to show and leaves the text as it was.
  const IngredientData* root = BaseIngredientData::RootOf(ingredient);
  if (!root) return;
  if (root->isInfiniteIngredient) {
    amount->SetText("");
    return;
  }
  InventoryManager* inventory = InventoryManager::Instance;
  // The stock is asked for the ingredient itself; the root serves only the endless check above.
  // Without an inventory the slot reads 0.
  amount->SetText(std::to_string(inventory ? inventory->GetAvailableIngredientAmount(ingredient) : 0));
}

void IngredientImage::SetMissing(bool missing) {
  if (zeve::GameObject* mark = Get(dontHaveIngredientObject, *this)) mark->SetActive(missing);
}

void IngredientImage::OpenHoldIngredient() {
  HoldIngredientInDescription* card = Get(holdIngredient, *this);
  if (!card || !baseIngredientData) return;
  zeve::RectTransform* at = Get(rectTransform, *this);
  if (!at) at = zeve::RectTransform::Of(gameObject());
  // Mapping the local point {0, 0} through the canvas matrix gives the transform's own origin in
  // canvas space, the space the card takes its position in.
  card->SetHoldIngredient(baseIngredientData, at ? at->canvasMatrix().Apply({0, 0}) : zeve::Vector2{0, 0});
}

void IngredientImage::CloseHoldIngredient() {
  if (HoldIngredientInDescription* card = Get(holdIngredient, *this)) card->CloseHoldIngredient();
}
