#pragma once
// The HUD's ingredient-group panel: four labels that follow the inventory's currency changes
// while shown. What the groups show is not decided yet, so a refresh leaves the labels as the
// designers wrote them.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/AssetRef.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventorySO.h"

class CurrencyUI : public zeve::Behaviour {
 public:
  zeve::AssetRef<InventorySO> inventorySO;  // empty: the inventory manager's
  zeve::SceneRef<zeve::Text> animalProductText, carbText, seasoningText, vegetableAndFruitText;
  ZEVE_FIELDS(inventorySO, animalProductText, carbText, seasoningText, vegetableAndFruitText)

  void OnEnable() override;
  void OnDisable() override;

  void UpdateCurrency() {}

 private:
  zeve::Subscription currencyChanged_;
};
