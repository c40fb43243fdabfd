/*
 * Turns an employee record into a hiring candidate and draws its attributes. SetNewEmployEmployee
 * stores the record and the drawn indices; GetAttributeTextList later turns those indices into
 * text, so a language change needs no new draw. GetRandomName only returns a name and leaves the
 * stored record alone.
 */
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::EmployeeData {

ZEVE_REGISTER_ASSET(NewEmployEmployeeData);

void NewEmployEmployeeData::SetNewEmployEmployee(const ::EmployeeData& employeeData) {
  employEmployee = employeeData;
  employAttributeList = GetRandomAttribute();
}

std::vector<int> NewEmployEmployeeData::GetRandomAttribute() const {
  // Every index gets a fresh random sort key; the first attributeAmount after sorting are taken.
  std::vector<std::pair<float, int>> keyed;
  for (int i = 0; i < static_cast<int>(attributeList.size()); ++i) keyed.push_back({zeve::Random::Value(), i});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A negative attributeAmount counts as 0; cast straight to size_t it would become huge and take
  // the whole list.
  const size_t take = std::min(keyed.size(), static_cast<size_t>(std::max(0, attributeAmount)));
  std::vector<int> out;
  for (size_t i = 0; i < take; ++i) out.push_back(keyed[i].second);
  return out;
}

std::vector<std::string> NewEmployEmployeeData::GetAttributeTextList() const {
  std::vector<std::string> texts;
  // Indices that no longer fit attributeList are skipped, so the result can be shorter than
  // employAttributeList.
  for (int index : employAttributeList)
    if (index >= 0 && index < static_cast<int>(attributeList.size()))
      texts.push_back(attributeList[static_cast<size_t>(index)].ToString());
  return texts;
}

std::string NewEmployEmployeeData::GetRandomName() const {
  // With no names there is no index to draw, so this returns before the lookup.
  if (nameList.empty()) {
    zeve::Log::Error("[NewEmployEmployeeData]" + name() + " has no names to give a candidate");
    return {};
  }
  return nameList[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(nameList.size())))].ToString();
}

}  // namespace Tessarets::EmployeeData
