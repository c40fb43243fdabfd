#pragma once
// The staff tab of the employee app: a pooled row per employee, first the working team and the
// part-timers with tasks left (farmers, then cooks, then waiters; full-time staff by id, then
// part-timers from the most negative id up), then the resting employees by id; the two staff
// counters; and, while shown, a rebuild whenever a part-timer leaves the café. The pool only
// grows, so reopening the tab allocates no row.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/Character/Employee/FarmPriority.h"

class CustomButton;
class EmployeeData;
class LimitInManageEmployee;
class ManageEmployeeUI;
class StaffInManageEmployeeButton;

class StaffButtonInManageEmployee : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;  // the tab button
  zeve::SceneRef<LimitInManageEmployee> limit, partTimerLimit;
  zeve::SpriteState normalSpriteState, freelanceSpriteState;  // a row's detail button
  const zeve::Sprite* noneFarmPriorityIcon = nullptr;
  const zeve::Sprite* landAnimalFarmPriorityIcon = nullptr;
  const zeve::Sprite* waterAnimalFarmPriorityIcon = nullptr;
  const zeve::Sprite* grainFarmPriorityIcon = nullptr;
  const zeve::Sprite* rootFarmPriorityIcon = nullptr;
  const zeve::Sprite* vegetableFarmPriorityIcon = nullptr;
  const zeve::Sprite* fruitFarmPriorityIcon = nullptr;
  const zeve::Sprite* flowerFarmPriorityIcon = nullptr;
  zeve::SceneRef<StaffInManageEmployeeButton> rowTemplate;  // hidden; copied into the container
  zeve::SceneRef<zeve::GameObject> container;
  zeve::SceneRef<zeve::GameObject> tab;  // the tab's page
  ZEVE_FIELDS(customButton, limit, partTimerLimit, normalSpriteState, freelanceSpriteState, noneFarmPriorityIcon,
              landAnimalFarmPriorityIcon, waterAnimalFarmPriorityIcon, grainFarmPriorityIcon, rootFarmPriorityIcon,
              vegetableFarmPriorityIcon, fruitFarmPriorityIcon, flowerFarmPriorityIcon, rowTemplate, container, tab)

  // Run-time.
  zeve::Ref<ManageEmployeeUI> manageEmployeeUI;
  std::vector<zeve::Ref<StaffInManageEmployeeButton>> buttonList;  // the row pool
  int buttonAmount = 0;  // rows needed at the last build
  int buttonIndex = 0;   // rows filled at the last build
  bool isSelectEmployee = false;

  void OnEnable() override;
  void OnDisable() override;

  void OpenStaffTab();
  // The rows again after a change made in the panel: the panel, the selection and the hire
  // tab button stay as they are.
  void OpenStaffTabDontCloseDescription();
  // A part-timer's character returned to the pool.
  void UpdateStaffTabButtonFromTask();
  void SetSelectManageEmployee(int id);
  void SetSelectManageEmployee();
  void CreateNewButton(int amount);
  void CloseButtonInList();
  StaffInManageEmployeeButton* GetStaffInManageEmployeeButton(const EmployeeData& employee);

  const zeve::Sprite* FarmPriorityIcon(FarmPriority priority) const;
  bool IsShown() const;
  // The rows in use, in the order of the last build.
  std::vector<StaffInManageEmployeeButton*> ShownRows();

  // The working team and the part-timers with tasks left in the row order (stable).
  static void SortWorkingRows(std::vector<EmployeeData*>& rows);

 private:
  void BuildRows();
  void ShowPage();
  void FillRow(EmployeeData& employee, bool working);
  std::vector<EmployeeData*> working_;  // kept for its room: a rebuild allocates nothing
  zeve::Subscription exit_;
};
