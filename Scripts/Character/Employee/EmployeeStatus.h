#pragma once
// Who an employee character is now: for now the job it works as (the work board reads this one).
#include "Engine/Core/Component.h"
#include "Scripts/Character/Employee/EmployeeJob.h"

class EmployeeStatus : public zeve::Behaviour {
 public:
  EmployeeJob employeeJob = EmployeeJob::Waiter;
};
