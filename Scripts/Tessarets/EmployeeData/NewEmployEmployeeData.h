#pragma once
// NewEmployEmployeeData: the hiring candidate the employee app offers, with its record (name,
// look, colours) and its attributes drawn from the designer's list. Not saved: the employee
// manager fills it whenever it offers or renames a candidate.
#include <string>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Character/Employee/EmployeeData.h"

namespace Tessarets::EmployeeData {

class NewEmployEmployeeData : public zeve::DataAsset {
 public:
  ::EmployeeData employEmployee;
  std::vector<int> employAttributeList;  // indices into attributeList, in drawn order
  std::vector<zeve::LocalizedString> nameList;
  int attributeAmount = 3;
  std::vector<zeve::LocalizedString> attributeList;
  ZEVE_ASSET_FIELDS(nameList, attributeAmount, attributeList)

  // The record becomes the candidate, with freshly drawn attributes.
  void SetNewEmployEmployee(const ::EmployeeData& employeeData);
  // attributeAmount different indices of attributeList in random order (all when fewer).
  std::vector<int> GetRandomAttribute() const;
  // The candidate's attribute texts in the current language, in order.
  std::vector<std::string> GetAttributeTextList() const;
  // A name from nameList in the current language; "" (logged) when the list is empty.
  std::string GetRandomName() const;
  void SetNewEmployeeName(const std::string& employeeName) { employEmployee.employeeName = employeeName; }
};

}  // namespace Tessarets::EmployeeData
