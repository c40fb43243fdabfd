#include "Scripts/Character/Employee/EmployeeData.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Fields.h"

#define ZEVE_EMPLOYEE_DATA_MEMBERS                                                                              \
  X(employeeID) X(employeeName) X(employeeJob) X(farmPriority) X(bodyIndex) X(faceIndex) X(hairIndex)         \
  X(clothIndex) X(hatIndex) X(hairColorIndex) X(clothColorIndex) X(hatColorIndex) X(eyeColorIndex) X(taskAmount)

void from_json(const nlohmann::json& j, EmployeeData& data) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an employee is an object of its members", &j);
  EmployeeData out;
#define X(m) zeve::ReadField(j, #m, out.m);
  ZEVE_EMPLOYEE_DATA_MEMBERS
#undef X
  data = std::move(out);
}

void to_json(nlohmann::json& j, const EmployeeData& data) {
  j = nlohmann::json::object();
#define X(m) j[#m] = data.m;
  ZEVE_EMPLOYEE_DATA_MEMBERS
#undef X
}
