// The phone's ways into and out of the dress-up app.
#include "Engine/Core/Log.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

void UIPhone::SetDressUpEmployee(const EmployeeData& employee) {
  if (auto* dressUp = dynamic_cast<DressUpEmployeeUI*>(dressUpEmployee.get())) dressUp->SetEmployeeData(employee);
}

// True means the request was taken up, even if the player still has to confirm; false means
// dressUpEmployee holds no dress-up app.
bool UIPhone::LeaveDressUpUI() {
  auto* dressUp = dynamic_cast<DressUpEmployeeUI*>(dressUpEmployee.get());
  if (!dressUp) return false;
  // The confirm button may run the lambda long after this call returns, so it keeps a Ref and
  // checks it instead of a raw pointer.
  zeve::Ref<DressUpEmployeeUI> app(dressUp);
  auto leave = [this, app] {
    DressUpEmployeeUI* d = app.get();
    if (!d) return;
    ExitHoldTypeButton();
    d->isCloseUI = false;
    d->CloseUI();
    isOpenApp = false;  // closed already: the employee app does not close it again
    const EmployeeData employee = d->newEmployeeData;
    OpenManageEmployeeUI(employee);
  };
  ConfirmWindowUI* window = dressUp->ConfirmWindow();
  // With no window to ask through, the phone leaves at once, even if that drops changes.
  if (!dressUp->HasChange() || !window) {
    leave();
    return true;
  }
  zeve::Log::Info("[UIPhone]The dress-up app asks before its look is dropped");
  window->SetConfirmText(dressUp->exitConfirmString.ToString());
  window->AddListenerToOnClickConfirmButton(leave);
  window->OpenWindow();
  return true;
}
