#include "Scripts/UI/Phone/UIPhone.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

ZEVE_REGISTER_COMPONENT(UIPhone);

namespace {
zeve::GameObject* FindByPath(const UIPhone& phone, const std::string& path) {
  if (path.empty()) return nullptr;
  zeve::GameObject* go = phone.gameObject().FindChild(path);
  return go ? go : zeve::GameObject::Find(path);
}
}  // namespace

void UIPhone::Awake() {
  Singleton::Awake();
  if (!dayCircleUI) dayCircleUI = gameObject().GetComponentInChildren<DayCircleUI>(true);
  if (!dailyTotalSummaryUI) dailyTotalSummaryUI = gameObject().GetComponentInChildren<DailyTotalSummaryUI>(true);
  if (!newMenuUI) newMenuUI = gameObject().GetComponentInChildren<NewMenuUI>(true);
  if (!unlockRewardUI) unlockRewardUI = gameObject().GetComponentInChildren<UnlockRewardUI>(true);
  if (!reviewUI) reviewUI = gameObject().GetComponentInChildren<ReviewUI>(true);
  if (!uiZone) uiZone = gameObject().GetComponentInChildren<Zone::UI::UIZone>(true);
}

UI::UITutorial* UIPhone::tutorialUI() const {
  zeve::GameObject* go = FindByPath(*this, tutorialUIPath);
  return go ? go->GetComponent<UI::UITutorial>() : nullptr;
}

UI::UIBuilding* UIPhone::uiBuilding() const {
  zeve::GameObject* go = FindByPath(*this, uiBuildingPath);
  return go ? go->GetComponent<UI::UIBuilding>() : nullptr;
}

UI::UIStation* UIPhone::uiStation() const {
  zeve::GameObject* go = FindByPath(*this, uiStationPath);
  return go ? go->GetComponent<UI::UIStation>() : nullptr;
}

UI::UIBuildingFarm* UIPhone::uiBuildingFarm() const {
  zeve::GameObject* go = FindByPath(*this, uiBuildingFarmPath);
  return go ? go->GetComponent<UI::UIBuildingFarm>() : nullptr;
}

void UIPhone::SetSavingPanel(bool value) {
  if (zeve::GameObject* panel = FindByPath(*this, savingPanel)) panel->SetActive(value);
}

void UIPhone::OpenWarningPopup(WarningText warningText) {
  zeve::Log::Info("[UIPhone]Warning: " + std::string(ToString(warningText)));
}

bool UIPhone::OpenStorageUIFromFridge() {
  ++storageFromFridgeRequests;
  zeve::Log::Warning("[UIPhone]OpenStorageUIFromFridge: the storage app is not there to open");
  return false;
}

bool UIPhone::OpenExpansionUIFromSign() {
  zeve::Log::Warning("[UIPhone]OpenExpansionUIFromSign: the zone expansion app is not there to open");
  return false;
}
