#include "Scripts/Inventory/MenuManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(MenuManager);

void MenuManager::SetAllMenu() {
  allMenu.clear();
  if (const MenuCollection* catalogue = menuForSell.get()) allMenu = catalogue->menuList;
}

std::vector<MenuData*> MenuManager::GetMenuAvailableList() const {
  std::vector<MenuData*> available;
  for (const auto& ref : allMenu)
    if (MenuData* dish = ref.get(); dish && dish->IsAvailableForSale()) available.push_back(dish);
  return available;
}
