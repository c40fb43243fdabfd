#pragma once
// The part-timer dress-up app's panel: the own app's panel, with the confirm committing the
// design and returning to the send panel, the name going to the design and the send panel, and
// the panel placed for the full-screen and the left-docked phone as well.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"

class DressUpEmployeePostUI;

class DescriptionInDressUpEmployeePost : public DescriptionInDressUpEmployee {
 public:
  zeve::Vector2 leftUIPanelOffset{7, 0};
  ZEVE_FIELDS_WITH_BASE(DescriptionInDressUpEmployee, leftUIPanelOffset)

  void ChangeColorIndexToEmployeeInList() override;
  void SetEmployeeName() override;
  DressUpEmployeePostUI* PostApp();

 protected:
  void PlaceInLayout() override;
};
