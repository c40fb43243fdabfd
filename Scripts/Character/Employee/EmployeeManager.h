#pragma once
// Employees coming into the café, the employee pool and the hiring candidate. So far it draws
// and renames candidates; the team and the characters are not here yet, so nobody comes in.
// The day-cycle operations are virtual so tests can stand a recorder in.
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

  // Brings the team in one by one when Preparation starts. No team yet: nobody to bring.
  virtual void StartTimerSpawnEmployee() {}
  // Sends every employee home when the café closes. Nobody is in the café yet.
  virtual void ReturnEmployeeToPool() {}
  // Shows or hides every employee's name tag as the window preference says. Nobody yet.
  virtual void SetActiveEmployeeNameTag() {}
  // Employees whose task budget ran out may be paid again after money came in. Nobody yet.
  virtual void SetAllEmployeeToRefillTask() {}
  // Moves every employee by whole columns when a zone widens (0: re-snap to their cells). Nobody yet.
  virtual void MoveAllPosition(int /*columns*/) {}

  // Draws a new hiring candidate (random name, owned parts, colours, attributes) into the
  // candidate asset. Logged and skipped when the catalogue or the candidate asset is missing.
  void AddNewEmployEmployee();
  // Gives the current candidate a new random name.
  void ResetEmployEmployeeName();
};
