#pragma once
// The hiring candidate: it draws and renames candidates. The day cycle's employee calls (coming
// in, going home, name tags, refill tasks, moving with a widened zone) have no team to act on
// and do nothing.
#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class EmployeeManager : public Singleton<EmployeeManager> {
 public:
  // Designer data: the look catalogue and the candidate asset.
  zeve::AssetRef<Tessarets::EmployeeData::EmployeeAppearanceSO> employeeAppearanceSo;
  zeve::AssetRef<Tessarets::EmployeeData::NewEmployEmployeeData> newEmployEmployeeData;
  ZEVE_FIELDS(employeeAppearanceSo, newEmployEmployeeData)

  // Bringing the team in when Preparation starts, sending it home at closing, and moving it by
  // whole columns when a zone widens (0: re-snap to their cells). Virtual: the day-cycle and zone
  // tests still stand recorders in for these three.
  virtual void StartTimerSpawnEmployee() {}
  virtual void ReturnEmployeeToPool() {}
  virtual void MoveAllPosition(int /*columns*/) {}
  // Shows or hides every employee's name tag as the window preference says.
  void SetActiveEmployeeNameTag() {}
  // Employees whose task budget ran out may be paid again after money came in.
  void SetAllEmployeeToRefillTask() {}

  // Draws a new hiring candidate (random name, owned parts, colours, attributes) into the
  // candidate asset. Logged and skipped when the catalogue or the candidate asset is missing.
  void AddNewEmployEmployee();
  // Gives the current candidate a new random name.
  void ResetEmployEmployeeName();
};
