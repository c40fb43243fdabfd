/*
 * Sells the next widening of the diner and the farm through two buttons. Clicks bound in Start
 * lead to Expand, which pays through the inventory manager and then has the zone expansion system
 * widen the zone. SetButton redraws both buttons from the inventory's levels and the price lists:
 * at Start, on enabling, on currency changes while enabled, and after a payment attempt. It does
 * not look at the tutorial, visit or closed-café conditions, so Expand tests those itself.
 */
#include "Scripts/UI/Phone/ExpandZone/UnlockZoneUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(UnlockZoneUI);

namespace {
// Gives null for a reference left empty, so callers treat an unassigned button as absent.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

bool IsTutorial() {
  const UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}
}  // namespace

const Zone::Data::ExpandZoneData* UnlockZoneUI::Data() const { return expandZoneData.get(); }

void UnlockZoneUI::Start() {
  // A second Start must not add the handlers again, or one press would run Expand twice.
  if (!bound_) {
    bound_ = true;
    if (CustomButton* b = Get(expandDinerButton, *this)) b->onClick.Add([this] { ClickExpandDiner(); });
    if (CustomButton* b = Get(expandFarmButton, *this)) b->onClick.Add([this] { ClickExpandFarm(); });
  }
  SetButton();
}

void UnlockZoneUI::OnEnable() {
  if (InventoryManager* inventory = InventoryManager::Instance)
    currency_ = inventory->updateCurrency.Subscribe([this] { SetButton(); });
  // Currency changes that came while the object was disabled were not heard, so the buttons are
  // brought up to date here.
  SetButton();
}

void UnlockZoneUI::OnDisable() { currency_.Reset(); }

void UnlockZoneUI::SetButton() {
  InventoryManager* inventory = InventoryManager::Instance;
  const Zone::Data::ExpandZoneData* data = Data();
  const InventorySO* levels = inventory ? inventory->inventorySO.get() : nullptr;
  if (!levels || !data) return;
  struct Row {
    zeve::SceneRef<CustomButton>* button;
    Zone::ShopZone zone;
    const std::vector<int>* prices;
    int level;
  };
  // A zone's level is also the index of its next price: at level 2 the step costs prices[2].
  const Row rows[] = {{&expandDinerButton, Zone::ShopZone::Diner, &data->expandDinerPriceList, levels->expandDinerLevel},
                      {&expandFarmButton, Zone::ShopZone::Farm, &data->expandFarmPriceList, levels->expandFarmLevel}};
  for (const Row& row : rows) {
    CustomButton* button = Get(*row.button, *this);
    if (!button) continue;
    button->gameObject().SetActive(!inventory->IsMaxLevel(row.zone, data->maxLevel));
    // A level without a price in the list (short designer data) cannot be bought.
    const bool priced = row.level >= 0 && static_cast<size_t>(row.level) < row.prices->size();
    // The && keeps the list from being read out of range: with three prices, level 3 makes priced
    // false and the button is simply not pressable.
    button->SetInteractable(priced && inventory->CanUseMoney((*row.prices)[static_cast<size_t>(row.level)], false));
  }
}

bool UnlockZoneUI::Expand(Zone::ShopZone zone) {
  InventoryManager* inventory = InventoryManager::Instance;
  const Zone::Data::ExpandZoneData* data = Data();
  // These checks come before the payment, so a refused call costs nothing.
  if (!inventory || !data || IsTutorial() || UIPhone::IsVisitZeve() || !InventoryManager::IsReallyClosedForExpansion())
    return false;
  if (inventory->IsMaxLevel(zone, data->maxLevel)) return false;
  // Paid first: a refused payment widens nothing.
  const std::vector<int>& prices = zone == Zone::ShopZone::Farm ? data->expandFarmPriceList : data->expandDinerPriceList;
  if (!inventory->UseMoneyExpandZone(zone, prices)) {
    zeve::Log::Info("[UnlockZoneUI]The expansion was not paid; the zone stays as it is");
    SetButton();
    return false;
  }
  if (Zone::ExpandZoneSystem* system = Zone::ExpandZoneSystem::Instance)
    system->ExpandZone(zone, kColumnsPerStep);
  else
    zeve::Log::Error("[UnlockZoneUI]The step is paid but there is no zone expansion system to widen the zone");
  SetButton();
  return true;
}
