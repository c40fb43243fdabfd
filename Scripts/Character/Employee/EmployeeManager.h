#pragma once
// Employees coming into the café and the employee pool. For now only what the day cycle
// calls; the employees fill it in later. Operations are virtual so tests can stand a recorder in.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class EmployeeManager : public Singleton<EmployeeManager> {
 public:
  // Brings the team in one by one when Preparation starts. No team yet: nobody to bring.
  virtual void StartTimerSpawnEmployee() {}
  // Sends every employee home when the café closes. Nobody is in the café yet.
  virtual void ReturnEmployeeToPool() {}
  // Shows or hides every employee's name tag as the window preference says. Nobody yet.
  virtual void SetActiveEmployeeNameTag() {}
};
