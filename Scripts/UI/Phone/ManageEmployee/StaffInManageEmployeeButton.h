#pragma once
// One row of the staff list: the employee's portrait, name and job button (only the current
// job's shows; the starting staff's cannot be pressed), the part-timer mark or the dress-up
// button, a farmer's priority icon and the detail button that selects the row. The row keeps
// the employee's id and finds the record in the team at each use, so a list that moves or
// grows under it never leaves the row holding a lost record.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"

class CustomButton;
class EmployeeData;
class EmployeeImageUI;
class StaffButtonInManageEmployee;
enum class EmployeeJob;
namespace zeve {
class Image;
class Text;
}  // namespace zeve

class StaffInManageEmployeeButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<EmployeeImageUI> employeeImage;
  zeve::SceneRef<zeve::Text> employeeName;
  zeve::SceneRef<CustomButton> waiterButton, cookButton, farmerButton;
  zeve::SceneRef<CustomButton> appearanceButton;  // full-time employees only
  zeve::SceneRef<zeve::GameObject> freelanceIconObject;
  zeve::SceneRef<CustomButton> detailButton;
  zeve::SceneRef<zeve::Image> detailButtonImage, farmPriorityIcon;
  ZEVE_FIELDS(employeeImage, employeeName, waiterButton, cookButton, farmerButton, appearanceButton,
              freelanceIconObject, detailButton, detailButtonImage, farmPriorityIcon)

  // Run-time: the tab the row belongs to, and its employee's id.
  zeve::Ref<StaffButtonInManageEmployee> staffButton;
  int employeeID = 0;
  bool hasEmployee = false;

  void Start() override;
  // The row's record in the team, or none.
  EmployeeData* employeeData() const;

  void SetEmployeeButton(EmployeeData& employee);
  void SetJobButton();
  void SetFarmPriorityIcon();
  void SetSelectManageEmployee();
  void ActiveEmployeeButton();
  void RestEmployeeButton();
  // Lets go of the portrait's pictures loaded for `owner` (the app closes).
  void ReleaseLook(zeve::Object* owner);

  // Press and hover handlers.
  void OpenManageEmployee();
  void OpenDescription();
  void CloseDescription();
  void ClickCustomAppearance();
  void ClickChangeEmployeeJobWaiter();
  void ClickChangeEmployeeJobCook();
  void ClickChangeEmployeeJobFarmer();

  CustomButton* DetailButton();
  CustomButton* JobButton(EmployeeJob job);

 private:
  void ChangeJob(EmployeeJob job);
  void Bind();
  bool bound_ = false;
  // The look the portrait shows, so a rebuild of an unchanged row draws nothing again.
  int lookKey_[10] = {};
  bool hasLook_ = false;
};
