#pragma once
// FeedAnimalPanel: the world panel over a stable whose animal eats from the stock: the chosen
// feed's picture and "x" with the amount, white while the stock can cover it and in the short
// colours while it cannot. While shown it follows every stock change.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

class FeedAnimalPanel : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> ingredientImage;
  zeve::SceneRef<zeve::TextRenderer> ingredientAmountText;
  zeve::Color canNotIngredientImageColor{0.45f, 0.45f, 0.45f, 1};
  zeve::Color canFeedColor{0.24f, 0.2f, 0.16f, 1};
  zeve::Color canNotFeedColor{0.85f, 0.25f, 0.2f, 1};
  ZEVE_FIELDS(ingredientImage, ingredientAmountText, canNotIngredientImageColor, canFeedColor, canNotFeedColor)
  zeve::DataAssetRef<IngredientData> ingredientData;  // the feed shown
  int ingredientAmount = 0;

  void SetPanel(IngredientData* ingredient, int amount);
  void SetIngredientTextColor();
  void ClosePanel();
  bool IsShown() const;
  void SetSortingOrder(int order);
  void SetSortingLayerName(const std::string& name);

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool on);
  zeve::Subscription stockChanged_;
};
