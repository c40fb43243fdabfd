#pragma once
// EmployeeData: one employee's record, shared by the team, the hiring candidate, the dress-up
// apps and part-timer mail. The look indices point into the look catalogue's lists
// (Tessarets::EmployeeData::EmployeeAppearanceSO); colour index 0 is the part's own colours
// for cloth, hat and eyes, and hat 0 is no hat.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Engine/Save/ZsvRecord.h"
#include "Scripts/Character/Employee/EmployeeJob.h"
#include "Scripts/Character/Employee/FarmPriority.h"

class EmployeeData {
 public:
  int employeeID = 0;  // part-timers have negative ids
  std::string employeeName;
  EmployeeJob employeeJob = EmployeeJob::Waiter;
  FarmPriority farmPriority = FarmPriority::None;
  int bodyIndex = 0;
  int faceIndex = 0;
  int hairIndex = 0;
  int clothIndex = 0;
  int hatIndex = 0;
  int hairColorIndex = 0;
  int clothColorIndex = 0;
  int hatColorIndex = 0;
  int eyeColorIndex = 0;
  int taskAmount = 0;

  bool operator==(const EmployeeData&) const = default;
};

ZSV_RECORD(EmployeeData, employeeID, employeeName, employeeJob, farmPriority, bodyIndex, faceIndex, hairIndex,
           clothIndex, hatIndex, hairColorIndex, clothColorIndex, hatColorIndex, eyeColorIndex, taskAmount)

// Designer form: an object with the members above; missing members keep their defaults.
void from_json(const nlohmann::json& j, EmployeeData& data);
void to_json(nlohmann::json& j, const EmployeeData& data);
