#pragma once
// The work board. For now only what the day cycle reads and calls; the work board fills it in later.
// Operations are virtual so tests can stand a recorder in its place.
#include <vector>

#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class WorkManager : public Singleton<WorkManager> {
 public:
  bool isCanAddWorkToEmployee = false;      // jobs are handed out only while set
  std::vector<CustomerGroup> finishEatList;  // groups that finished eating; emptied each day start

  // Drops every restaurant job when the café closes. The board holds none yet.
  virtual void ResetWorkListExceptFarm() {}
};
