#pragma once
// Whether the café takes customers, and the largest group a table seats. The other calls are
// virtual for the day-cycle and zone tests' recorders; with no customers, they do nothing.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CustomerManager : public Singleton<CustomerManager> {
 public:
  bool isOpenRestaurant = false;  // the café takes customers; the spawn timers run only then
  int customerPerGroup = 1;       // the largest group a table can seat

  // Recomputes customerPerGroup from the tables' seats (after the table hosts change).
  void SetCustomerPerGroup();

  // Arms the spawn timer of the next group (when a table is free and a dish can be sold;
  // neither is asked, as no customer comes).
  virtual void SetTimerToSpawnCustomer() {}
  virtual void OpenRestaurant(bool isOpen) { isOpenRestaurant = isOpen; }
  // Sends every customer home.
  virtual void ReturnCustomerToPool() {}
  // Moves every customer by whole columns when a zone widens (0: re-snap to their cells).
  virtual void MoveAllPosition(int /*columns*/) {}
};
