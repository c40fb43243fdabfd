#pragma once
// EmployeePayment: what employees cost: the task budget one salary buys, the salary of each
// place in the working team, and the price of hiring by how many are hired already.
#include <vector>

#include "Engine/Data/DataAsset.h"

class EmployeePayment : public zeve::DataAsset {
 public:
  int refillTaskAmount = 10;
  std::vector<int> salaryPriceList;      // by index in the working team
  std::vector<int> employmentPriceList;  // by the number of hired employees
  ZEVE_ASSET_FIELDS(refillTaskAmount, salaryPriceList, employmentPriceList)

  // Designers' tool: `amount` salaries, the first three free and every later one `salary`.
  void SetSalaryAllPrice(int amount, int salary);
};
