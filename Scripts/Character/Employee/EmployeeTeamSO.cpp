#include "Scripts/Character/Employee/EmployeeTeamSO.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"

ZEVE_REGISTER_ASSET(EmployeeTeamSO);

using zeve::Log;

namespace {

bool HasId(const std::vector<EmployeeData>& list, int id) {
  return std::any_of(list.begin(), list.end(), [id](const EmployeeData& e) { return e.employeeID == id; });
}

// The first `count` code points of a UTF-8 text (continuation bytes never start a character).
std::string FirstCodePoints(const std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) return text.substr(0, i);
  return text;
}

// True when the record had to change.
bool RepairRecord(EmployeeData& e, const Tessarets::EmployeeData::EmployeeAppearanceSO* catalogue) {
  const EmployeeData before = e;
  if (catalogue) {
    catalogue->ClampLook(e);
  } else {
    for (int* index : {&e.bodyIndex, &e.faceIndex, &e.hairIndex, &e.clothIndex, &e.hatIndex, &e.hairColorIndex,
                       &e.clothColorIndex, &e.hatColorIndex, &e.eyeColorIndex})
      *index = std::max(*index, 0);
  }
  e.taskAmount = std::clamp(e.taskAmount, 0, EmployeeData::kMaxTaskAmount);
  e.employeeName = FirstCodePoints(e.employeeName, EmployeeData::kMaxNameLength);
  return !(e == before);
}

}  // namespace

void EmployeeTeamSO::SortingList(std::vector<EmployeeData>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const EmployeeData& a, const EmployeeData& b) { return a.employeeID < b.employeeID; });
}

void EmployeeTeamSO::MoveRecord(const EmployeeData& record, std::vector<EmployeeData>& from, std::vector<EmployeeData>& to) {
  record.GetData(newEmployeeData);  // copied first: record may live in `from`
  auto same = std::find_if(from.begin(), from.end(), [&record](const EmployeeData& e) { return &e == &record; });
  if (same == from.end()) same = std::find(from.begin(), from.end(), newEmployeeData);
  if (same != from.end()) from.erase(same);
  to.push_back(newEmployeeData);
  SortingList(to);
}

void EmployeeTeamSO::SetEmployeeToActive(const EmployeeData& record) {
  MoveRecord(record, inventoryEmployeeList, activeEmployeeList);
}

void EmployeeTeamSO::SetEmployeeToInventory(const EmployeeData& record) {
  MoveRecord(record, activeEmployeeList, inventoryEmployeeList);
}

void EmployeeTeamSO::RemoveFreelanceEmployee(int id) {
  std::erase_if(freelanceEmployeeList, [id](const EmployeeData& e) { return e.employeeID == id; });
}

bool EmployeeTeamSO::IsFreelanceExit(int id) const {
  return std::any_of(freelanceEmployeeList.begin(), freelanceEmployeeList.end(),
                     [id](const EmployeeData& e) { return e.employeeID == id && e.taskAmount == 0; });
}

int EmployeeTeamSO::GetEmployeeAmount() const {
  const auto working = std::count_if(freelanceEmployeeList.begin(), freelanceEmployeeList.end(),
                                     [](const EmployeeData& e) { return e.taskAmount > 0; });
  return GetEmployeeAmountNoFreeLance() + static_cast<int>(working);
}

int EmployeeTeamSO::GetIndexFromEmployeeID(int id) const {
  for (size_t i = 0; i < activeEmployeeList.size(); ++i)
    if (activeEmployeeList[i].employeeID == id) return static_cast<int>(i);
  return -1;
}

int EmployeeTeamSO::GetNextIdForFreelance() const {
  int id = -1;
  while (HasId(freelanceEmployeeList, id)) --id;
  return id;
}

// --- the saved section ---

void EmployeeTeamSO::NewGameInitData() {
  activeEmployeeList.clear();
  inventoryEmployeeList.clear();
  freelanceEmployeeList.clear();
  if (initEmployeeList.size() != initEmployeeNameList.size())
    Log::Error("initEmployeeList size must equal to initEmployeeNameList size");
  for (size_t i = 0; i < initEmployeeList.size(); ++i) {
    EmployeeData record = initEmployeeList[i];
    // Without a name of its own in the list the template keeps the one it has.
    if (i < initEmployeeNameList.size()) record.SetEmployeeName(initEmployeeNameList[i].ToString());
    activeEmployeeList.push_back(std::move(record));
  }
}

void EmployeeTeamSO::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->SaveData(Save::SaveKeys::For(kActiveKey, *this), activeEmployeeList);
  saves->SaveData(Save::SaveKeys::For(kInventoryKey, *this), inventoryEmployeeList);
  saves->SaveData(Save::SaveKeys::For(kFreelanceKey, *this), freelanceEmployeeList);
}

void EmployeeTeamSO::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  const std::string keys[] = {Save::SaveKeys::For(kActiveKey, *this), Save::SaveKeys::For(kInventoryKey, *this),
                              Save::SaveKeys::For(kFreelanceKey, *this)};
  // A slot from before the team was kept: the café had its starting team.
  if (std::none_of(std::begin(keys), std::end(keys), [saves](const std::string& k) { return saves->KeyExists(k); })) {
    Log::Info("[EmployeeTeamSO]The slot keeps no team; the café has the starting team");
    NewGameInitData();
    return;
  }
  std::vector<EmployeeData> active, inventory, freelance;
  try {
    saves->LoadData(keys[0], active);
    saves->LoadData(keys[1], inventory);
    saves->LoadData(keys[2], freelance);
  } catch (const std::exception& e) {
    // Only the team is lost: the rest of the slot loads, and the café works with its starting team.
    Log::Warning(std::string("[EmployeeTeamSO]The team in this slot cannot be read (") + e.what() +
                 "); the café goes on with the starting team");
    NewGameInitData();
    return;
  }
  activeEmployeeList = std::move(active);
  inventoryEmployeeList = std::move(inventory);
  freelanceEmployeeList = std::move(freelance);
  EmployeeManager* manager = EmployeeManager::Instance;
  RepairLoadedRecords(manager ? manager->employeeAppearanceSo.get() : nullptr);
  if (CheckIsHaveDuplicateID()) ResetEmployeeID();
}

void EmployeeTeamSO::RepairLoadedRecords(const Tessarets::EmployeeData::EmployeeAppearanceSO* catalogue) {
  int repaired = 0;
  for (auto* list : {&activeEmployeeList, &inventoryEmployeeList, &freelanceEmployeeList})
    for (EmployeeData& e : *list) repaired += RepairRecord(e, catalogue) ? 1 : 0;
  // Part-timers are told apart by their negative ids: a repeat or a non-negative one gets the
  // first negative id no record holds. The ids in use only grow, so the search resumes where it
  // stopped and a slot of many part-timers is repaired in linear time.
  std::unordered_set<int> inUse, seen;
  for (const EmployeeData& e : freelanceEmployeeList) inUse.insert(e.employeeID);
  int next = -1;
  for (EmployeeData& e : freelanceEmployeeList) {
    if (e.employeeID < 0 && seen.insert(e.employeeID).second) continue;
    while (inUse.count(next)) --next;
    e.employeeID = next;
    inUse.insert(next);
    seen.insert(next);
    ++repaired;
  }
  if (repaired > 0)
    Log::Warning("[EmployeeTeamSO]" + std::to_string(repaired) +
                 " employee records in this slot were out of range and were brought back into it");
}

bool EmployeeTeamSO::CheckIsHaveDuplicateID() const {
  // No id twice among the team and the stored list together.
  std::unordered_set<int> ids;
  bool duplicate = false;
  for (const auto* list : {&activeEmployeeList, &inventoryEmployeeList})
    for (size_t i = 0; i < list->size() && !duplicate; ++i) duplicate = !ids.insert((*list)[i].employeeID).second;
  Log::Info(duplicate ? "CheckIsHaveDuplicateID : Duplicate!!!!!!!!" : "CheckIsHaveDuplicateID : No Duplicate");
  return duplicate;
}

void EmployeeTeamSO::ResetEmployeeID() {
  const int n = activeEmployeeList.empty() ? 1 : static_cast<int>(activeEmployeeList.size());
  for (size_t k = 1; k < activeEmployeeList.size(); ++k) activeEmployeeList[k].employeeID = static_cast<int>(k);
  for (size_t j = 0; j < inventoryEmployeeList.size(); ++j)
    inventoryEmployeeList[j].employeeID = n + static_cast<int>(j);
  // The first working record keeps its id unless another record now has it; then it takes the
  // id after all of them.
  if (!activeEmployeeList.empty()) {
    int& first = activeEmployeeList.front().employeeID;
    const int next = n + static_cast<int>(inventoryEmployeeList.size());
    if ((first >= 1 && first < next) || HasId(freelanceEmployeeList, first)) first = next;
  }
  SortingList(activeEmployeeList);
  SortingList(inventoryEmployeeList);
}
