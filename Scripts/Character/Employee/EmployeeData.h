#pragma once
// EmployeeData: one employee's record, shared by the team, the hiring candidate, the dress-up
// apps and part-timer mail. The look indices point into the look catalogue's lists
// (Tessarets::EmployeeData::EmployeeAppearanceSO); colour index 0 is the part's own colours
// for cloth, hat and eyes, and hat 0 is no hat.
#include <nlohmann/json_fwd.hpp>
#include <cstddef>
#include <string>

#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Character/Employee/EmployeeJob.h"
#include "Scripts/Character/Employee/FarmPriority.h"

namespace Tessarets::EmployeeData {
class EmployeeAppearanceSO;
}

class EmployeeData {
 public:
  static constexpr int kMaxTaskAmount = 10;     // a full task budget
  static constexpr std::size_t kMaxNameLength = 24;  // characters: room for the name tag and the app's name line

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
  int taskAmount = kMaxTaskAmount;  // jobs left before the next salary (a part-timer: before leaving)

  bool operator==(const EmployeeData&) const = default;

  // Copies all fourteen fields into target.
  void GetData(EmployeeData& target) const { target = *this; }
  // Copies the nine look fields (five parts, four colours) from source.
  void SetAppearance(const EmployeeData& source);
  void SetEmployeeName(const EmployeeData& source) { employeeName = source.employeeName; }
  void SetEmployeeName(const std::string& name) { employeeName = name; }
  // Any of the nine look fields differs.
  bool CheckIsNotDuplicate(const EmployeeData& other) const;
  // The parts of `other` that differ from this look and are still locked in the catalogue
  // (body, face, hair, cloth, and the hat unless other has none); logged and returned.
  int IsCheckIsDuplicatePart(const EmployeeData& other,
                             const Tessarets::EmployeeData::EmployeeAppearanceSO& employeeAppearanceSo) const;
};

ZSV_RECORD(EmployeeData, employeeID, employeeName, employeeJob, farmPriority, bodyIndex, faceIndex, hairIndex,
           clothIndex, hatIndex, hairColorIndex, clothColorIndex, hatColorIndex, eyeColorIndex, taskAmount)

// Designer form: an object with the members above; missing members keep their defaults.
void from_json(const nlohmann::json& j, EmployeeData& data);
void to_json(nlohmann::json& j, const EmployeeData& data);
