#include "Scripts/UI/MainMenu/MainMenuUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Furniture/ClickInteractManager.h"

ZEVE_REGISTER_COMPONENT(MainMenuUI);

namespace {
zeve::GameObject* FindPage(MainMenuUI& menu) {
  zeve::GameObject* page = menu.gameObject().FindChild(menu.mainPage);
  if (!page) page = zeve::GameObject::Find(menu.mainPage);
  if (!page) zeve::Log::Warning("[MainMenuUI]Title page '" + menu.mainPage + "' not found");
  return page;
}
}  // namespace

void MainMenuUI::OpenFirst() {
  isOpen = true;
  if (ClickInteractManager::Instance) ClickInteractManager::Instance->SetCanInteract(false);
  if (zeve::GameObject* page = FindPage(*this)) page->SetActive(true);
}

void MainMenuUI::Continue() {
  isOpen = false;
  if (zeve::GameObject* page = FindPage(*this)) page->SetActive(false);
}
