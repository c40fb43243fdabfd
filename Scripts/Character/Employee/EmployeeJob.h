#pragma once
#include "Engine/Core/JsonMacros.h"

#include "Engine/Save/ZsvEnum.h"

// What an employee does in the café.
enum class EmployeeJob { Waiter = 0, Cook = 1, Farmer = 2 };

NLOHMANN_JSON_SERIALIZE_ENUM(EmployeeJob, {{EmployeeJob::Waiter, "Waiter"}, {EmployeeJob::Cook, "Cook"}, {EmployeeJob::Farmer, "Farmer"}})
ZSV_ENUM(EmployeeJob, 0, 2)
