#pragma once
// The HUD's star counter: the inventory's star points, and a floating amount for every change, 0 and losses included.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventorySO.h"

class GetMoneyUIEffectManager;
class InventoryManager;

class StarPointUI : public zeve::Behaviour {
 public:
  zeve::DataAssetRef<InventorySO> inventorySO;  // empty: the inventory manager's
  zeve::SceneRef<zeve::Text> starText;
  zeve::SceneRef<GetMoneyUIEffectManager> effectManager;
  ZEVE_FIELDS(inventorySO, starText, effectManager)

  void OnEnable() override;
  void OnDisable() override;

  void UpdateCurrency();
  void UseEffect(int star);

 private:
  zeve::Subscription currencyChanged_, gained_;
};
