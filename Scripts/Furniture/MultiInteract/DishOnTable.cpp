/*
 * Takes one seat's dish from served food to collected plate by swapping a single sprite and a few
 * flags. ServeFood stores the menu and shows its food, FinishEat changes the picture to that same
 * menu's empty dish and opens it to clicks, and CollectDish forgets the menu and hides the object.
 * OnClick branches on isCollectDish: before the meal ends it opens the menu popup, afterwards it
 * passes the collecting to the table by dishIndex.
 */
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(DishOnTable);

void DishOnTable::Awake() {
  // A table that is already set is kept; otherwise the nearest ancestor carrying one wins, and
  // with none above the field stays empty and OnClick refuses to collect.
  if (!table)
    for (zeve::Transform* up = transform().parent(); up && !table; up = up->parent())
      table = up->gameObject().GetComponent<Furniture::SingleInteract::TableFurniture>();
}

zeve::SpriteRenderer* DishOnTable::Picture() {
  if (zeve::SpriteRenderer* sr = dishSpriteRenderer.Get(*this)) return sr;
  return gameObject().GetComponent<zeve::SpriteRenderer>();
}

void DishOnTable::ServeFood(MenuData* menu) {
  menuData = menu;
  if (zeve::SpriteRenderer* sr = Picture()) sr->sprite = menu ? menu->foodSprite : nullptr;
  isCollectDish = false;
  gameObject().SetActive(true);
  SetCollider(true);
}

void DishOnTable::FinishEat() {
  // The picture comes from the stored menu, so this must run before CollectDish clears it.
  if (zeve::SpriteRenderer* sr = Picture()) sr->sprite = menuData ? menuData->dishSprite : nullptr;
  isCanClick = true;
  isCollectDish = true;
}

void DishOnTable::CollectDish() {
  menuData = nullptr;
  if (zeve::SpriteRenderer* sr = Picture()) sr->sprite = nullptr;
  isCanClick = false;
  gameObject().SetActive(false);
}

void DishOnTable::SetCollider(bool value) {
  zeve::BoxCollider2D* box = collider2D.Get(*this);
  if (!box) box = gameObject().GetComponent<zeve::BoxCollider2D>();
  if (box) box->SetEnabled(value);
}

void DishOnTable::Reset() {
  if (zeve::SpriteRenderer* sr = Picture()) sr->sprite = nullptr;
  isCanClick = false;
  gameObject().SetActive(false);
}

void DishOnTable::SetSortingOrder(int order) {
  if (zeve::SpriteRenderer* sr = Picture()) sr->sortingOrder = order;
}

void DishOnTable::SetSortingLayerName(const std::string& name) {
  if (zeve::SpriteRenderer* sr = Picture()) sr->SetSortingLayerName(name);
}

void DishOnTable::OnClick() {
  if (!isCollectDish) {
    zeve::Log::Info("isCollectDish FALSE");
    if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->OpenMenuPopup(this);
    return;
  }
  Furniture::SingleInteract::TableFurniture* owner = table.get();
  if (UIPhone::IsVisitZeve() || !isCanClick || !owner || owner->worker.working) return;
  // Cleared before the table is called, so a second click on the same dish stops at the check
  // above.
  isCanClick = false;
  isClicked = true;
  owner->CancelReserve(dishIndex);
  owner->ClickCollectDish(dishIndex);
}
