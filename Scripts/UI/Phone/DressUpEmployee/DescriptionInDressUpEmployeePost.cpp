/*
 * Commits the tried-on look to the part-timer's design, keeps the name in step and lays the panel
 * out for two more phone layouts. The working look lives in the app's newEmployeeData; confirming
 * copies it into design, and the send panel is refreshed after that. A name edit writes both
 * records at once. Both handlers reach the app through PostApp and do nothing when it gives null.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployeePost.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/InputField.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeePostUI.h"
#include "Scripts/UI/Phone/Friend/FriendUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/PhonePanelPlacement.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(DescriptionInDressUpEmployeePost);

using staffapp::Get;

DressUpEmployeePostUI* DescriptionInDressUpEmployeePost::PostApp() {
  return dynamic_cast<DressUpEmployeePostUI*>(App());
}

void DescriptionInDressUpEmployeePost::ChangeColorIndexToEmployeeInList() {
  DressUpEmployeePostUI* app = PostApp();
  if (!app) return;
  // Only a confirmed design is sent: what was tried on reaches it here, never before.
  app->design.SetAppearance(app->newEmployeeData);
  zeve::Log::Info("[DressUpEmployeePostUI]The part-timer's design is set");
  app->SetEmployeeToSendEmployee();
  if (CustomButton* confirm = ConfirmButton()) confirm->SetInteractable(app->HasChange());
  app->SetBodyButton();
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::DressUp, 1);
  if (FriendUI* friends = app->Friends()) friends->HideDressUpUI();
}

void DescriptionInDressUpEmployeePost::SetEmployeeName() {
  DressUpEmployeePostUI* app = PostApp();
  zeve::InputField* field = Get(nameInputField, *this);
  if (!app || !field) return;
  // A name costs nothing: it is the design's at once, a comma and all (the mail escapes it).
  app->newEmployeeData.employeeName = field->text();
  app->design.employeeName = field->text();
  app->SetEmployeeToSendEmployee();
}

// The shared placement runs first, and the rest overrides it only for a full-screen or left-docked
// phone; full screen wins when both flags are set. Targets come from the stored original
// positions, not the current ones, so repeated calls do not drift.
void DescriptionInDressUpEmployeePost::PlaceInLayout() {
  UI::PlacePanelInPhoneLayout(*this, panelRect, background, originalPanelPosition, leftUIPanels,
                              originalLeftUIPanelPosition);
  const UIPhone* phone = UIPhone::Instance;
  zeve::RectTransform* rect = Get(panelRect, *this);
  if (!phone || !rect || !(phone->isFullscreenMode || phone->isLeftUI)) return;
  zeve::GameObject* bg = Get(background, *this);
  const bool full = phone->isFullscreenMode;
  if (bg) {
    // A scale of -1 in x mirrors the background for the left dock.
    bg->transform().localScale = full ? zeve::Vector3{1, 1, 1} : zeve::Vector3{-1, 1, 1};
    bg->SetActive(!full);
  }
  // From an original (100, 20), full screen gives (60, 15) and the left dock (-93, 20).
  rect->SetAnchoredPosition(full ? originalPanelPosition + zeve::Vector2{-40, -5}
                                 : zeve::Vector2{7 - originalPanelPosition.x, originalPanelPosition.y});
  // Stops at the shorter list, so a panel without a stored position is not moved.
  for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition.size(); ++i)
    if (zeve::RectTransform* r = Get(leftUIPanels[i], *this))
      r->SetAnchoredPosition(full ? originalLeftUIPanelPosition[i] : originalLeftUIPanelPosition[i] + leftUIPanelOffset);
}
