/*
 * Fills the dishes overview each time it opens. SetButtonFromFood rebuilds menuDataList and lays
 * it over the fixed buttons and name lines by index; SetLimitText counts from that same list, so
 * it has to run second. The app itself is opened last, once its contents are in place.
 */
#include "Scripts/UI/Phone/ShowMenuUI/ShowMenuUI.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ShowMenuUI/ShowMenuButton.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ShowMenuUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void ShowMenuUI::Awake() {
  // The panel is built under this object in Awake, before Start looks up the button inside it.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[ShowMenuUI]The overview's template " + panelTemplate + " is missing: it has no panel");
}

void ShowMenuUI::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(manageMenuButton, *this)) b->onClick.Add([this] { OpenManageMenuUI(); });
}

void ShowMenuUI::OpenUI() {
  SetButtonFromFood();
  SetLimitText();
  OpenApp();
}

void ShowMenuUI::SetButtonFromFood() {
  menuDataList.clear();
  const MenuCollection* collection = menuForSell.get();
  // The page's own collection has priority; the manager's is the fallback. With neither, the list
  // stays empty and every slot is blanked.
  if (!collection && MenuManager::Instance) collection = MenuManager::Instance->menuForSell.get();
  if (collection)
    for (const auto& ref : collection->menuList) menuDataList.push_back(ref.get());
  for (size_t i = 0; i < buttonList.size(); ++i) {
    // Slots past the end of the list get a null dish: with 3 dishes and 5 buttons, buttons 3 and 4
    // are reset and their lines emptied.
    MenuData* dish = i < menuDataList.size() ? menuDataList[i] : nullptr;
    zeve::Text* line = i < menuTextList.size() ? Get(menuTextList[i], *this) : nullptr;
    // The name the player reads, in the player's language.
    if (line) line->SetText(dish ? "- " + dish->menuName.ToString() : std::string());
    ShowMenuButton* button = Get(buttonList[i], *this);
    if (!button) continue;
    if (!dish) {
      button->ResetButton();
      continue;
    }
    button->SetButton(dish);
    button->SetStarImage(dish->level);
  }
}

void ShowMenuUI::SetLimitText() {
  zeve::Text* text = Get(limitText, *this);
  if (!text) return;
  // Only dishes that have a button are counted: 15 dishes on 12 buttons give a total of 12, and
  // those on sale are sought among the first 12.
  const size_t shown = std::min(buttonList.size(), menuDataList.size());
  const auto onSale = std::count_if(menuDataList.begin(), menuDataList.begin() + static_cast<std::ptrdiff_t>(shown),
                                    [](const MenuData* d) { return d && d->isUnlock && d->isAvailableForSale; });
  text->SetColor(onSale > 0 ? availableLimitColor : redLimitText);
  text->SetText(std::to_string(onSale) + " / " + std::to_string(shown));
}

void ShowMenuUI::OpenManageMenuUI() {
  if (UIPhone* phone = UIPhone::Instance) phone->OpenManageMenuAndCloseShowMenu();
}
