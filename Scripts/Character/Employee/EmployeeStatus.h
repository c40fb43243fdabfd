#pragma once
// EmployeeStatus: who an employee character is: the record it plays, the job it works as now
// (the work board reads this one, not the record's) and whether it is a part-timer.
#include "Engine/Core/Component.h"
#include "Scripts/Character/Employee/EmployeeData.h"

class EmployeeStatus : public zeve::Behaviour {
 public:
  EmployeeData employeeData;
  EmployeeJob employeeJob = EmployeeJob::Waiter;
  bool isFreelance = false;
};
