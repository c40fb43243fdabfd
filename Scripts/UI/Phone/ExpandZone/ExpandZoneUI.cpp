/*
 * Lets the player pick a shop zone and buy its next expansion step. A zone button hands itself to
 * ChooseZone, which stores the zone and prices the step; ExpandZone then pays, widens the zone and
 * refreshes the labels. Levels and prices are read from the inventory's data on each refresh, so
 * the window holds little more than the chosen zone. While the café is not really closed, pressing
 * upgrade leads to a question about closing it instead of a purchase.
 */
#include "Scripts/UI/Phone/ExpandZone/ExpandZoneUI.h"

#include <optional>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ExpandZoneButton);
ZEVE_REGISTER_COMPONENT(ExpandZoneUI);

namespace {
// An empty reference gives null without being resolved, so callers treat an unset field like a
// missing object.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

InventorySO* Levels() {
  InventoryManager* inventory = InventoryManager::Instance;
  return inventory ? inventory->inventorySO.get() : nullptr;
}

bool IsTutorial() {
  const UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}

// Without a day cycle the café counts as really closed, as at start-up.
bool IsRealClose() { return !TimeCircleManager::Instance || TimeCircleManager::Instance->isRealClose; }

// The replaced length is fixed at 3, so a key must have three characters, as "{0}" has. Text
// without the key is left alone.
void ReplaceFirst(std::string& text, const char* key, const std::string& value) {
  if (size_t at = text.find(key); at != std::string::npos) text.replace(at, 3, value);
}
}  // namespace

// With the format "{0} ({1} / {2})", a zone named Hall at level 2 of 5 reads "Hall (2 / 5)". Only
// the first occurrence of each key is filled in.
std::string ExpandZoneLabel(const std::string& format, const std::string& name, int level, int maxLevel) {
  std::string label = format;
  ReplaceFirst(label, "{0}", name);
  ReplaceFirst(label, "{1}", std::to_string(level));
  ReplaceFirst(label, "{2}", std::to_string(maxLevel));
  return label;
}

// ---- a zone's button ----

CustomButton* ExpandZoneButton::Button() { return Get(customButton, *this); }

// Only a window that was found is remembered, so a failed search is tried again on the next call.
ExpandZoneUI* ExpandZoneButton::Window() {
  if (ExpandZoneUI* own = Get(expandZoneUI, *this)) return own;
  ExpandZoneUI* found = gameObject().GetComponentInParent<ExpandZoneUI>();
  if (found) expandZoneUI = found;
  return found;
}

void ExpandZoneButton::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickZoneToExpand(); });
}

// Calls Start itself, so the click works even if the window fills the button before the engine has
// started it. Without level data or a text field the old label stays.
void ExpandZoneButton::SetButton() {
  Start();
  InventorySO* levels = Levels();
  zeve::Text* text = Get(zoneNameText, *this);
  ExpandZoneUI* window = Window();
  if (!levels || !text) return;
  int level = 0, maxLevel = 0;
  levels->GetExpandLevel(shopZone, level, maxLevel);
  const std::string format = window ? window->ZoneLabelFormat() : std::string("{0} ({1} / {2})");
  text->SetText(ExpandZoneLabel(format, zoneNameTerm.ToString(), level, maxLevel));
}

void ExpandZoneButton::ClickZoneToExpand() {
  if (ExpandZoneUI* window = Window()) window->ChooseZone(*this);
}

// ---- the window ----

void ExpandZoneUI::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(upgradeButton, *this)) b->onClick.Add([this] { ExpandZone(); });
}

std::string ExpandZoneUI::ZoneLabelFormat() const {
  return zoneLabelFormat.IsEmpty() ? std::string("{0} ({1} / {2})") : zoneLabelFormat.ToString();
}

// Remembers the shared system once it exists; until then each call looks again.
Zone::ExpandZoneSystem* ExpandZoneUI::ExpansionSystem() {
  if (Zone::ExpandZoneSystem* own = Get(expandZoneSystem, *this)) return own;
  Zone::ExpandZoneSystem* found = Zone::ExpandZoneSystem::Instance;
  if (found) expandZoneSystem = found;
  return found;
}

// The upgrade button and the cost stay hidden until a zone is chosen. Labels are refreshed before
// the window shows, since levels may have changed while it was closed.
void ExpandZoneUI::OpenUI() {
  Start();
  ExpansionSystem();
  if (CustomButton* b = Get(upgradeButton, *this)) b->gameObject().SetActive(false);
  if (zeve::GameObject* cost = Get(costGroup, *this)) cost->SetActive(false);
  SetZoneButton();
  OpenApp();
}

// Enables the zone button that the last choice disabled, so the next opening starts with none
// pressed.
void ExpandZoneUI::CloseUI() {
  ResetButton();
  CloseApp();
}

void ExpandZoneUI::SetZoneButton() {
  for (auto& ref : allExpandZoneButtons)
    if (ExpandZoneButton* button = Get(ref, *this)) button->SetButton();
}

void ExpandZoneUI::ResetButton() {
  for (auto& ref : allExpandZoneButtons)
    if (ExpandZoneButton* button = Get(ref, *this))
      if (CustomButton* b = button->Button()) b->SetInteractable(true);
}

// Does nothing during the tutorial or while IsVisitZeve holds. All buttons are enabled before the
// pressed one is disabled; the other way round, the reset would undo it.
void ExpandZoneUI::ChooseZone(ExpandZoneButton& pressed) {
  if (IsTutorial() || UIPhone::IsVisitZeve()) return;
  currentShopZone = pressed.shopZone;
  zeve::Log::Info("[ExpandZoneUI]Chose zone " + std::to_string(static_cast<int>(currentShopZone)));
  SetUpgradeButton();
  ResetButton();
  if (CustomButton* b = pressed.Button()) b->SetInteractable(false);
}

// Sets the zone directly, without ChooseZone's checks and without changing which zone button is
// pressed.
void ExpandZoneUI::SetCurrentSelectZone(Zone::ShopZone zone) {
  currentShopZone = zone;
  SetUpgradeButton();
}

// A missing price means no further step: at level 5 of 5 the button shows maxString, the cost is
// hidden and the button is disabled. At level 3 of 5 with a price of 400 it shows expandString and
// "400", and is enabled only if the inventory can pay.
void ExpandZoneUI::SetUpgradeButton() {
  InventorySO* levels = Levels();
  if (!levels) return;
  int level = 0, maxLevel = 0;
  levels->GetExpandLevel(currentShopZone, level, maxLevel);
  // A level the other window raised to or past the maximum offers no further step.
  const std::optional<int> price = level >= maxLevel ? std::nullopt : levels->GetExpandPrice(currentShopZone, pricePowMult);
  CustomButton* button = Get(upgradeButton, *this);
  if (button) button->gameObject().SetActive(true);
  if (zeve::Text* label = Get(upgradeText, *this)) label->SetText((price ? expandString : maxString).ToString());
  if (zeve::GameObject* cost = Get(costGroup, *this)) cost->SetActive(price.has_value());
  if (zeve::Text* cost = Get(upgradeCostText, *this)) cost->SetText(price ? std::to_string(*price) : std::string());
  InventoryManager* inventory = InventoryManager::Instance;
  if (button) button->SetInteractable(price && inventory && inventory->CanUseMoney(*price, false));
}

// Buys one step for the chosen zone. The closing check comes first, so nothing is paid while the
// café is open.
void ExpandZoneUI::ExpandZone() {
  if (!IsRealClose()) {
    OpenConfirmWindowToCloseRestaurant();
    return;
  }
  InventoryManager* inventory = InventoryManager::Instance;
  InventorySO* levels = Levels();
  if (!inventory || !levels) return;
  // A refusal redraws the button, because the level or the money may have changed since it was
  // last drawn.
  if (!inventory->BuyExpansionStep(currentShopZone, pricePowMult)) {
    zeve::Log::Info("[ExpandZoneUI]No expansion bought: at the last level or short of money");
    SetUpgradeButton();
    return;
  }
  if (Zone::ExpandZoneSystem* system = ExpansionSystem())
    system->ExpandZone(currentShopZone, levels->GetExpandSize(currentShopZone));
  else
    zeve::Log::Error("[ExpandZoneUI]The step is paid but there is no zone expansion system to widen the zone");
  int level = 0, maxLevel = 0;
  levels->GetExpandLevel(currentShopZone, level, maxLevel);
  zeve::Log::Info("[ExpandZoneUI]Zone " + std::to_string(static_cast<int>(currentShopZone)) + " widened to level " +
                  std::to_string(level));
  UpdateZoneButton();
  if (BackgroundManager* background = BackgroundManager::Instance) background->CheckToCloseExpandSign();
}

void ExpandZoneUI::UpdateZoneButton() {
  SetUpgradeButton();
  SetZoneButton();
}

// Prefers the window's own confirm window, then the phone's; null when neither is set.
ConfirmWindowUI* ExpandZoneUI::ConfirmWindow() {
  if (ConfirmWindowUI* own = Get(confirmWindow, *this)) return own;
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->confirmWindow.empty() ? phone->confirmWindow.Get(*phone) : nullptr;
}

void ExpandZoneUI::OpenConfirmWindowToCloseRestaurant() {
  ConfirmWindowUI* window = ConfirmWindow();
  if (!window) {
    zeve::Log::Warning("[ExpandZoneUI]The café is open and there is no confirm window to ask to close it");
    return;
  }
  window->SetConfirmText(confirmText.ToString());
  // Confirming only closes the restaurant. The purchase is not resumed, so the player has to press
  // upgrade again. The handler captures nothing and so doesn't depend on this window still
  // existing.
  window->AddListenerToOnClickConfirmButton([] {
    if (auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance) days->CloseRestaurant(true);
  });
  window->OpenWindow();
}
