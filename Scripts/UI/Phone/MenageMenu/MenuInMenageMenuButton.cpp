/*
 * Draws one dish row and turns its clicks into changes of the dish's own flags. SetDataButton
 * hands a dish to ShowContents, which sends an unlocked one on to ModifyImageUpdateIcon for its
 * switch, marks and tint and gives a locked one the collection look. The sale and favourite
 * handlers flip a flag on the dish first and redraw from it after, so the row shows what the data
 * says. Clicks do nothing until Start has bound them, and an element without a reference is
 * skipped.
 */
#include "Scripts/UI/Phone/MenageMenu/MenuInMenageMenuButton.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"

ZEVE_REGISTER_COMPONENT(MenuInMenageMenuButton);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
template <class T>
void SetShown(T* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}
}  // namespace

void MenuInMenageMenuButton::Start() {
  UIAppPageSystemButton::Start();
  // A second binding would run SetAvailable twice per click, flipping the flag and flipping it
  // back.
  if (bound_) return;
  bound_ = true;
  // Both buttons run the same toggle: ModifyImageUpdateIcon shows one of the two at a time, so a
  // click on either means the other state.
  if (CustomButton* b = Get(servingButton, *this)) b->onClick.Add([this] { SetAvailable(); });
  if (CustomButton* b = Get(notServeButton, *this)) b->onClick.Add([this] { SetAvailable(); });
  if (CustomButton* b = Get(favButton, *this)) b->onClick.Add([this] { SetFavorite(); });
  // Seeing a new dish once is enough to clear its mark.
  if (CustomButton* b = Button()) b->onPointerEnter.Add([this] { CloseIsNew(); });
}

void MenuInMenageMenuButton::ResetToNull() {
  UIAppPageSystemButton::ResetToNull();
  SetShown(Get(componentGroup, *this), false);
  // ShowContents leaves the sale buttons alone for a locked dish, so this is where a row taken
  // from an unlocked dish loses them.
  SetShown(Get(servingButton, *this), false);
  SetShown(Get(notServeButton, *this), false);
}

void MenuInMenageMenuButton::SetDataButton(MenuData* dish) {
  UIAppPageSystemButton::SetDataButton(dish);
  if (!dish) return;
  SetShown(Get(newNotificationObject, *this), dish->isNew);
  // Set here for locked dishes too, because ModifyImageUpdateIcon returns before its own
  // background step for them.
  if (zeve::Image* back = Get(backgroundImage, *this))
    back->SetSprite(dish->isAvailableForSale ? unselectBackground : notAvailableForSaleBackgroundSprite);
  ShowContents(dish);
}

void MenuInMenageMenuButton::SetDataButton() {
  if (currentData) ShowContents(currentData);
}

void MenuInMenageMenuButton::ShowContents(MenuData* dish) {
  if (zeve::Image* image = Get(menuImage, *this)) image->SetSprite(dish->foodSprite);
  SetShown(Get(componentGroup, *this), true);
  if (dish->isUnlock) {
    // This draws from currentData, not from the argument, so currentData has to be the same dish
    // by now.
    ModifyImageUpdateIcon();
    if (isPointerEnter) OpenDescription();
    return;
  }
  if (zeve::Image* image = Get(menuImage, *this)) image->SetColor(collectionMenuColor);
  SetShown(Get(ingredientImage, *this), false);
  SetShown(Get(favImage, *this), false);
}

void MenuInMenageMenuButton::ClickOpenDescription() {
  if (IsDataNotAvailable()) return;
  UIAppPageSystemButton::ClickOpenDescription();
  if (ManageMenuUI* app = Get(manageMenuUI, *this)) app->SetButtonAfterClick();
}

void MenuInMenageMenuButton::ModifyImageUpdateIcon() {
  MenuData* dish = currentData;
  if (IsDataNotAvailable()) return;
  const bool onSale = dish->isAvailableForSale;
  SetShown(Get(servingButton, *this), onSale);
  SetShown(Get(notServeButton, *this), !onSale);
  if (zeve::Image* back = Get(backgroundImage, *this))
    back->SetSprite(onSale ? unselectBackground : notAvailableForSaleBackgroundSprite);
  if (zeve::Image* fav = Get(favImage, *this)) {
    fav->SetSprite(dish->isFavorite ? favIcon : notFavIcon);
    fav->gameObject().SetActive(true);
  }
  const bool station = dish->IsHaveStationToCook();
  const bool enough = dish->IsEnoughIngredient();
  if (zeve::Image* mark = Get(stationImage, *this)) {
    // A dish without a station (bad data) shows no station mark at all.
    mark->gameObject().SetActive(dish->cookingStationDataSo.get() != nullptr);
    mark->SetSprite(station ? stationIcon : notStationIcon);
  }
  if (zeve::Image* mark = Get(ingredientImage, *this)) {
    mark->gameObject().SetActive(true);
    mark->SetSprite(dish->IsFiniteIngredient() ? infiniteIngredientIcon : enough ? ingredientIcon : notIngredientIcon);
  }
  // Full colour needs both: a dish with its ingredients but no station still gets
  // inventoryMenuColor.
  if (zeve::Image* image = Get(menuImage, *this)) image->SetColor(enough && station ? activeMenuColor : inventoryMenuColor);
}

void MenuInMenageMenuButton::SetAvailable() {
  MenuData* dish = currentData;
  if (IsDataNotAvailable()) return;
  dish->isAvailableForSale = !dish->isAvailableForSale;
  zeve::Log::Info(std::string("[") + (dish->isAvailableForSale ? "True" : "False") + "]SetAvailable : " + dish->name());
  if (dish->isAvailableForSale)
    if (CustomerManager* customers = CustomerManager::Instance) customers->SetTimerToSpawnCustomer();
  // Either path brings the list up to date: the inventory's event where there is an inventory, a
  // direct UpdateItem otherwise.
  if (InventoryManager* inventory = InventoryManager::Instance)
    inventory->updateAvailableMenu.Invoke();
  else if (ManageMenuUI* app = Get(manageMenuUI, *this))
    app->UpdateItem();
  // currentData is read afresh, so the row draws the dish it holds after the update above.
  ModifyImageUpdateIcon();
}

void MenuInMenageMenuButton::SetFavorite() {
  if (IsDataNotAvailable()) return;
  currentData->isFavorite = !currentData->isFavorite;
  ModifyImageUpdateIcon();
}

void MenuInMenageMenuButton::CloseIsNew() {
  // Runs each time the pointer enters; the test lets SetNotNew run once per mark. Locked dishes
  // lose the mark as well, since IsDataNotAvailable is not asked.
  if (!currentData || !currentData->isNew) return;
  currentData->SetNotNew();
  SetShown(Get(newNotificationObject, *this), false);
}
