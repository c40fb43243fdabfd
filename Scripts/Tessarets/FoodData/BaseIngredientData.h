#pragma once
// The base of every ingredient: a raw ingredient (IngredientData) or one made from another
// ingredient at a processing station (ProcessedIngredientData). Processed ingredients form chains
// that end in one raw ingredient, the chain's root.
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"

class IngredientData;

class BaseIngredientData : public zeve::DataAsset {
 public:
  // Longest processed chain walked; a longer one (or a loop) is bad data and counts as broken.
  static constexpr int kMaxChainSteps = 16;

  zeve::LocalizedString ingredientName;
  const zeve::Sprite* ingredientSprite = nullptr;
  ZEVE_ASSET_FIELDS(ingredientName, ingredientSprite)

  // Whether `amount` units can be had now (down the chain to the root's stock).
  virtual bool IsAvailable(int amount) = 0;
  // The chain's root raw ingredient; null when the chain is broken (a missing base, a loop).
  virtual BaseIngredientData* GetBaseIngredientData() = 0;
  // Makes the ingredient known to the player (and, for a processed one, its station buyable).
  virtual void UnlockIngredient() = 0;

  // The root raw ingredient of any ingredient; null for none or a broken chain.
  static IngredientData* RootOf(BaseIngredientData* ingredient);
};
