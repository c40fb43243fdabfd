#pragma once
// The dress-up app of the part-timer a player sends a friend, opened from the friends app. It is
// the own employee's app over a design instead of an employee: the design (designer data) is
// edited as a copy, committed when confirmed (after paying for its unbought parts, as there) and
// dropped by the inner back button, so what is sent is always what the send panel shows. The
// name goes to the design and the send panel at once. Its rebuild of the shown tab lists the
// locked parts by id. It has no group load: entries and portraits load their own pictures.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"

class FriendUI;

class DressUpEmployeePostUI : public DressUpEmployeeUI {
 public:
  zeve::SceneRef<FriendUI> friendUI;
  EmployeeData design;  // what the friends app sends (a part-timer of `taskAmount` tasks)
  ZEVE_FIELDS_WITH_BASE(DressUpEmployeeUI, friendUI, design)

  void Start() override;
  void LoadAssets(std::function<void(bool)> onLoadComplete) override { onLoadComplete(true); }
  void UnloadAssets() override;

  // The committed design: what the working copy is compared with and what confirming writes.
  EmployeeData* StoredEmployee() override { return &design; }
  // The friends app's part-timer portrait and name show the committed design.
  void SetEmployeeToSendEmployee();
  FriendUI* Friends();

 protected:
  dressup::ListOrder RebuildOrder() const override { return dressup::ListOrder::ById; }
};
