#include "Scripts/UI/MainMenu/MainMenuUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"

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
  // The phone's key and the cancel key wait until the player leaves the title.
  if (auto* input = Controller::PlayerInputManager::Instance) {
    input->SetEscInput(false);
    input->SetSpaceBarInput(false);
  }
  if (ClickInteractManager::Instance) ClickInteractManager::Instance->SetCanInteract(false);
  if (zeve::GameObject* page = FindPage(*this)) page->SetActive(true);
}

void MainMenuUI::Continue() {
  isOpen = false;
  if (auto* input = Controller::PlayerInputManager::Instance) {
    input->SetEscInput(true);
    input->SetSpaceBarInput(true);
  }
  if (zeve::GameObject* page = FindPage(*this)) page->SetActive(false);
  // A café left really closed opens for the day; StartNewDay makes the building check itself
  // and, when it fails, leaves the day to the player's Open button.
  if (TimeCircleManager* circle = TimeCircleManager::Instance; circle && circle->isRealClose)
    if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->StartNewDay();
}
