/*
 * Reads the chosen member from the component on the manager's object, looked up anew at each call.
 */
#include "Scripts/Character/Employee/EmployeeStatusData.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Character/Employee/EmployeeManager.h"

ZEVE_REGISTER_COMPONENT(EmployeeStatusData);

float EmployeeStatusData::Get(float EmployeeStatusData::*value) {
  if (EmployeeManager* manager = EmployeeManager::Instance)
    if (const EmployeeStatusData* data = manager->gameObject().GetComponent<EmployeeStatusData>()) return data->*value;
  // Built once, on the first fallback, and then kept.
  static const EmployeeStatusData defaults;
  return defaults.*value;
}
