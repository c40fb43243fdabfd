/*
 * Shows a feed with its amount and recolours both as the stock changes. SetPanel fills and opens
 * the panel and subscribes to the stock; from then on updateAvailableMenu runs
 * SetIngredientTextColor, which asks the inventory again. Closing, disabling or destroying the
 * panel ends the subscription, because its callback holds a pointer to this object.
 */
#include "Scripts/Farm/FeedAnimalPanel.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Inventory/InventoryManager.h"

ZEVE_REGISTER_COMPONENT(FeedAnimalPanel);

void FeedAnimalPanel::SetPanel(IngredientData* ingredient, int amount) {
  ingredientData = ingredient;
  ingredientAmount = amount;
  if (zeve::SpriteRenderer* image = ingredientImage.Get(*this)) image->sprite = ingredient ? ingredient->ingredientSprite : nullptr;
  if (zeve::TextRenderer* text = ingredientAmountText.Get(*this)) text->text = "x" + std::to_string(amount);
  gameObject().SetActive(true);
  SetIngredientTextColor();
  Listen(true);
}

void FeedAnimalPanel::SetIngredientTextColor() {
  IngredientData* ingredient = ingredientData.get();
  // With no feed set, the colours stay as they were.
  if (!ingredient) return;
  InventoryManager* stock = InventoryManager::Instance;
  // A missing inventory counts as too little stock.
  const bool enough = stock && stock->CheckAvailable(ingredient, ingredientAmount);
  if (zeve::SpriteRenderer* image = ingredientImage.Get(*this))
    image->color = enough ? zeve::Color{1, 1, 1, 1} : canNotIngredientImageColor;
  if (zeve::TextRenderer* text = ingredientAmountText.Get(*this)) text->color = enough ? canFeedColor : canNotFeedColor;
}

void FeedAnimalPanel::ClosePanel() {
  Listen(false);
  gameObject().SetActive(false);
}

bool FeedAnimalPanel::IsShown() const { return gameObject().activeInHierarchy(); }

void FeedAnimalPanel::OnDisable() { Listen(false); }
void FeedAnimalPanel::OnDestroy() { Listen(false); }

void FeedAnimalPanel::Listen(bool on) {
  InventoryManager* stock = InventoryManager::Instance;
  // Dropping the old subscription first means that a second SetPanel does not leave two running.
  stockChanged_.Reset();
  if (on && stock) stockChanged_ = stock->updateAvailableMenu.Subscribe([this] { SetIngredientTextColor(); });
}

void FeedAnimalPanel::SetSortingOrder(int order) {
  if (zeve::SpriteRenderer* image = ingredientImage.Get(*this)) image->sortingOrder = order;
  // One above the picture, so the amount is drawn over it: order 10 gives the text 11.
  if (zeve::TextRenderer* text = ingredientAmountText.Get(*this)) text->sortingOrder = order + 1;
}

void FeedAnimalPanel::SetSortingLayerName(const std::string& name) {
  if (zeve::SpriteRenderer* image = ingredientImage.Get(*this)) image->SetSortingLayerName(name);
  if (zeve::TextRenderer* text = ingredientAmountText.Get(*this)) text->SetSortingLayerName(name);
}
