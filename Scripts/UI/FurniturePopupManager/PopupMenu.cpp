/*
 * Fills and switches the panel that describes a dish, and keeps the manager's popupMenu reference
 * pointing at this component while it exists. Awake registers it, Start tries again if the manager
 * has no pop-up yet, and OnDestroy withdraws it. The manager calls SetMenuData and then Show;
 * since Hide drops the dish, it must be set again before the next Show.
 */
#include "Scripts/UI/FurniturePopupManager/PopupMenu.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"

ZEVE_REGISTER_COMPONENT(PopupMenu);

void PopupMenu::Awake() {
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->popupMenu = this;
}

// The scenes load one after the other: when the manager's came second, it is there by now.
void PopupMenu::Start() {
  FurniturePopupManager* popups = FurniturePopupManager::Instance;
  if (popups && !popups->popupMenu) popups->popupMenu = this;
}

void PopupMenu::OnDestroy() {
  FurniturePopupManager* popups = FurniturePopupManager::Instance;
  // Another PopupMenu may have registered since, and its reference must survive this one's
  // destruction.
  if (popups && popups->popupMenu.get() == this) popups->popupMenu.reset();
}

void PopupMenu::SetMenuData(MenuData* menu) {
  menuData = menu;
  if (zeve::Text* text = titleText.Get(*this)) text->SetTerm(menu ? menu->menuName.mTerm : std::string());
  if (zeve::Image* image = bigFoodImage.Get(*this)) image->SetSprite(menu ? menu->bigFoodSprite : nullptr);
  if (zeve::Image* image = bigFoodBackgroundImage.Get(*this)) {
    const MenuManager* menus = MenuManager::Instance;
    const MenuCollection* catalogue = menus ? menus->menuForSell.get() : nullptr;
    image->SetSprite(catalogue && menu ? catalogue->GetBigFoodBackground(menu->backgroundSize) : nullptr);
  }
  // The price is read once here, so a change while the panel is open appears only after
  // SetMenuData runs again.
  if (zeve::Text* text = menuPriceText.Get(*this)) text->SetText(menu ? std::to_string(menu->GetCurrentPrice()) : std::string());
  const std::size_t lines = menu ? menu->ingredients.size() : 0;
  for (std::size_t i = 0; i < ingredientImage.size(); ++i) {
    zeve::Image* image = ingredientImage[i].Get(*this);
    if (!image) continue;
    const BaseIngredientData* ingredient = i < lines ? menu->ingredients[i].get() : nullptr;
    image->gameObject().SetActive(i < lines);
    // A line whose ingredient is missing keeps its slot active, with a null sprite.
    if (i < lines) image->SetSprite(ingredient ? ingredient->ingredientSprite : nullptr);
  }
  if (zeve::Text* more = moreIngredientText.Get(*this)) {
    // With 6 ingredients and 4 slots extra is 2. The comparison prevents an unsigned wrap when
    // there are fewer ingredients than slots.
    const std::size_t extra = lines > ingredientImage.size() ? lines - ingredientImage.size() : 0;
    more->gameObject().SetActive(extra > 0);
    if (extra > 0) more->SetText(PopupText::MoreLines(moreIngredientString, extra));
  }
}

void PopupMenu::Show() {
  if (zeve::GameObject* shown = panel.Get(*this)) shown->SetActive(true);
}

void PopupMenu::Hide() {
  menuData = nullptr;
  if (zeve::GameObject* shown = panel.Get(*this)) shown->SetActive(false);
}

// Without a panel the pop-up counts as closed.
bool PopupMenu::IsShown() {
  zeve::GameObject* shown = panel.Get(*this);
  return shown && shown->activeSelf();
}
