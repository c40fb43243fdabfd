#pragma once
// EmployeeTeamSO: the café's employees: those at work, those waiting in the inventory, and the
// designer's starting team that a new game begins with.
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Scripts/Character/Employee/EmployeeData.h"

class EmployeeTeamSO : public zeve::DataAsset {
 public:
  std::vector<EmployeeData> initEmployeeList;  // designer: the starting team
  std::vector<EmployeeData> activeEmployeeList;
  std::vector<EmployeeData> inventoryEmployeeList;
  ZEVE_ASSET_FIELDS(initEmployeeList, activeEmployeeList, inventoryEmployeeList)

  // The team becomes the starting team; nobody waits in the inventory.
  void NewGameInitData() {
    activeEmployeeList = initEmployeeList;
    inventoryEmployeeList.clear();
  }
};
