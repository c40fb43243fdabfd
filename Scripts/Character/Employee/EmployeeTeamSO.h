#pragma once
// EmployeeTeamSO: the café's employees: those at work, those waiting in the inventory, the
// part-timers, and the designer's starting team that a new game begins with.
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Scripts/Character/Employee/EmployeeData.h"

class EmployeeTeamSO : public zeve::DataAsset {
 public:
  std::vector<EmployeeData> initEmployeeList;  // designer: the starting team
  std::vector<EmployeeData> activeEmployeeList;
  std::vector<EmployeeData> inventoryEmployeeList;
  std::vector<EmployeeData> freelanceEmployeeList;
  ZEVE_ASSET_FIELDS(initEmployeeList, activeEmployeeList, inventoryEmployeeList, freelanceEmployeeList)

  // Hired employees, part-timers not counted.
  int GetEmployeeAmountNoFreeLance() const {
    return static_cast<int>(activeEmployeeList.size() + inventoryEmployeeList.size());
  }

  // The team becomes the starting team; nobody waits in the inventory.
  void NewGameInitData() {
    activeEmployeeList = initEmployeeList;
    inventoryEmployeeList.clear();
    freelanceEmployeeList.clear();
  }
};
