#include "Scripts/UI/NewMenu/NewMenuUI.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(NewMenuUI);

void NewMenuUI::SetMenuData(const std::vector<MenuData*>& menus) {
  if (!isOpen) menuDataList.clear();
  menuDataList.insert(menuDataList.end(), menus.begin(), menus.end());
  isOpen = true;
}
