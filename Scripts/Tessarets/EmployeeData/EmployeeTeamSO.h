#pragma once
// The café's team: the employees at work, those off the floor, and the part-timers.
// So far what the hire achievements read.
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Scripts/Character/Employee/EmployeeData.h"

namespace Tessarets::EmployeeData {

class EmployeeTeamSO : public zeve::DataAsset {
 public:
  std::vector<::EmployeeData> activeEmployeeList;
  std::vector<::EmployeeData> inventoryEmployeeList;
  std::vector<::EmployeeData> freelanceEmployeeList;
  ZEVE_ASSET_NO_FIELDS()

  // Hired employees, part-timers not counted.
  int GetEmployeeAmountNoFreeLance() const {
    return static_cast<int>(activeEmployeeList.size() + inventoryEmployeeList.size());
  }
};

}  // namespace Tessarets::EmployeeData
