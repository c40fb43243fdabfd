/*
 * Rebuilds the whole salary list on each call, so SetSalaryAllPrice(5, 80) leaves 0, 0, 0, 80, 80.
 */
#include "Scripts/Character/Employee/EmployeePayment.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(EmployeePayment);

void EmployeePayment::SetSalaryAllPrice(int amount, int salary) {
  salaryPriceList.clear();
  for (int i = 0; i < amount; ++i) salaryPriceList.push_back(i < 3 ? 0 : salary);
}
