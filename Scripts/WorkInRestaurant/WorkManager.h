#pragma once
// The work board as the day cycle sees it: whether jobs are handed out and the groups that
// finished eating. It holds no jobs.
#include <vector>

#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class WorkManager : public Singleton<WorkManager> {
 public:
  bool isCanAddWorkToEmployee = false;      // jobs are handed out only while set
  std::vector<CustomerGroup> finishEatList;  // groups that finished eating; emptied each day start

  // Drops the restaurant's jobs at closing (none); virtual for the day-cycle tests' recorder.
  virtual void ResetWorkListExceptFarm() {}
};
