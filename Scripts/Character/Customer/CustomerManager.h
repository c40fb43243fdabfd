#pragma once
// Whether the café takes customers and the largest group a table seats. The day cycle's other
// customer calls (arming the spawn timer, sending everyone home, moving with a widened zone)
// have no customers to act on and do nothing. They are virtual for the day-cycle and zone tests'
// recorders.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CustomerManager : public Singleton<CustomerManager> {
 public:
  bool isOpenRestaurant = false;  // the café takes customers; the spawn timers run only then
  int customerPerGroup = 1;       // the largest group a table can seat

  // Recomputes customerPerGroup from the tables' seats (after the table hosts change).
  void SetCustomerPerGroup();

  virtual void SetTimerToSpawnCustomer() {}
  virtual void OpenRestaurant(bool isOpen) { isOpenRestaurant = isOpen; }
  virtual void ReturnCustomerToPool() {}
  virtual void MoveAllPosition(int /*columns*/) {}
};
