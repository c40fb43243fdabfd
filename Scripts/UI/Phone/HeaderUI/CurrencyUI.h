#pragma once
// Empty: its refresh on the inventory's currency changes does nothing.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventorySO.h"

class CurrencyUI : public zeve::Behaviour {
 public:
  zeve::DataAssetRef<InventorySO> inventorySO;  // empty: the inventory manager's
  zeve::SceneRef<zeve::Text> animalProductText, carbText, seasoningText, vegetableAndFruitText;
  ZEVE_FIELDS(inventorySO, animalProductText, carbText, seasoningText, vegetableAndFruitText)

  void OnEnable() override;
  void OnDisable() override;

  void UpdateCurrency() {}

 private:
  zeve::Subscription currencyChanged_;
};
