#pragma once
// EmployeeTeamSO: the café's employees: the working team, the stored (resting) employees and
// the part-timers, all saved as the section MainEmployeeTeam, and the designer's starting team
// that a new game begins with.
//
// The lists come from the slot file, so a load treats them as outside input: looks are brought
// into the catalogue, budgets into 0..10, names cut to their length, and the ids of the working
// and stored employees made unique. A team section that cannot be read at all gives the
// starting team (with a warning) and the rest of the slot loads as usual.
#include <string>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Save/ISaveAndLoad.h"

namespace Tessarets::EmployeeData {
class EmployeeAppearanceSO;
}

class EmployeeTeamSO : public zeve::DataAsset, public Save::ISaveAndLoad {
 public:
  static constexpr const char* kActiveKey = "{0}-activeEmployeeList";
  static constexpr const char* kInventoryKey = "{0}-inventoryEmployeeList";
  static constexpr const char* kFreelanceKey = "{0}-freelanceEmployeeList";

  std::vector<EmployeeData> activeEmployeeList;     // the working team, by id
  std::vector<EmployeeData> inventoryEmployeeList;  // hired, not working, by id
  std::vector<EmployeeData> freelanceEmployeeList;  // part-timers from friends (ids -1, -2, ...)
  std::vector<EmployeeData> initEmployeeList;       // designer: the starting team
  std::vector<zeve::LocalizedString> initEmployeeNameList;  // designer: its names, index by index
  EmployeeData newEmployeeData;                     // the record the last list move created
  ZEVE_ASSET_FIELDS(activeEmployeeList, inventoryEmployeeList, freelanceEmployeeList, initEmployeeList,
                    initEmployeeNameList)

  // A copy of the record joins the working team (sorted), the record leaves the stored list.
  void SetEmployeeToActive(const EmployeeData& record);
  // A copy of the record joins the stored list (sorted), the record leaves the working team.
  void SetEmployeeToInventory(const EmployeeData& record);
  static void SortingList(std::vector<EmployeeData>& list);
  void RemoveFreelanceEmployee(int id);
  // A part-timer with that id exists and has no task left.
  bool IsFreelanceExit(int id) const;
  // Hired employees, part-timers not counted.
  int GetEmployeeAmountNoFreeLance() const {
    return static_cast<int>(activeEmployeeList.size() + inventoryEmployeeList.size());
  }
  // Hired employees and the part-timers who still have tasks.
  int GetEmployeeAmount() const;
  // Index of the first working-team record with that id; -1 when none.
  int GetIndexFromEmployeeID(int id) const;
  // The first of -1, -2, -3, ... no part-timer uses.
  int GetNextIdForFreelance() const;

  // The starting team: copies of the designer's records, named in the current language.
  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  void Load() override;
  // Two working records, a working and a stored one, or two stored ones share an id.
  bool CheckIsHaveDuplicateID() const;
  // Renumbers after a duplicate: the working team 1.. after its first record (which keeps its
  // id, moved past the others when they would meet it), then the stored ones after them.
  void ResetEmployeeID();
  // Brings every record read from a file into range (see the class comment); `catalogue` may
  // be null, then the looks are only kept non-negative.
  void RepairLoadedRecords(const Tessarets::EmployeeData::EmployeeAppearanceSO* catalogue);

 private:
  void MoveRecord(const EmployeeData& record, std::vector<EmployeeData>& from, std::vector<EmployeeData>& to);
};
