/*
 * Runs the dress-up page on a part-timer design instead of a hired employee. Binding goes through
 * the inherited Bind, but Start leaves the phone's dressUpEmployee slot alone.
 * SetEmployeeToSendEmployee copies the committed design to the friends app's portrait and name.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeePostUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"
#include "Scripts/UI/Phone/Friend/FriendUI.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"

ZEVE_REGISTER_COMPONENT(DressUpEmployeePostUI);

// Not the phone's dress-up app: only the friends app opens it.
void DressUpEmployeePostUI::Start() { Bind(); }

FriendUI* DressUpEmployeePostUI::Friends() { return staffapp::Get(friendUI, *this); }

// Only the portrait is let go here: this app's LoadAssets asks for no parts, so there is no noted
// list to release.
void DressUpEmployeePostUI::UnloadAssets() {
  if (DescriptionInDressUpEmployee* panel = Description())
    if (EmployeeImageUI* portrait = panel->Portrait()) portrait->ReleaseImage(this);
}

void DressUpEmployeePostUI::SetEmployeeToSendEmployee() {
  FriendUI* friends = Friends();
  if (!friends) return;
  if (EmployeeImageUI* portrait = staffapp::Get(friends->employeeDisplayUI, *friends)) portrait->SetEmployeeImage(design, this);
  if (zeve::Text* name = staffapp::Get(friends->employeeDisplayNameTxt, *friends)) name->SetText(design.employeeName);
}
