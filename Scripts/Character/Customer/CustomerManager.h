#pragma once
// Customer spawning and the customer pool. For now only what the day cycle calls; the
// customers fill it in later. Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CustomerManager : public Singleton<CustomerManager> {
 public:
  bool isOpenRestaurant = false;  // the café takes customers; the spawn timers run only then
  int customerPerGroup = 1;       // the largest group a table can seat

  // Recomputes customerPerGroup from the tables' seats (after the table hosts change).
  void SetCustomerPerGroup();

  // Arms the spawn timer unless no table is free or no dish can be sold, which is always the
  // case until furniture and dishes exist.
  virtual void SetTimerToSpawnCustomer() {}
  virtual void OpenRestaurant(bool isOpen) { isOpenRestaurant = isOpen; }
  // Sends every customer home. The pool is empty yet.
  virtual void ReturnCustomerToPool() {}
  // Moves every customer by whole columns when a zone widens (0: re-snap to their cells). Nobody yet.
  virtual void MoveAllPosition(int /*columns*/) {}
};
