#pragma once
// The HUD's money counter: the inventory's money, and a floating amount for every gain above 0.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventorySO.h"

class GetMoneyUIEffectManager;
class InventoryManager;

class MoneyUI : public zeve::Behaviour {
 public:
  zeve::DataAssetRef<InventorySO> inventorySO;  // empty: the inventory manager's
  zeve::SceneRef<zeve::Text> moneyText;
  zeve::SceneRef<GetMoneyUIEffectManager> effectManager;
  ZEVE_FIELDS(inventorySO, moneyText, effectManager)

  void OnEnable() override;
  void OnDisable() override;

  void UpdateCurrency();
  void UseEffect(int money);

 private:
  zeve::Subscription currencyChanged_, gained_;
};
