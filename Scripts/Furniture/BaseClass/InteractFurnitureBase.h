#pragma once
// A piece employees work at: the cells they work from and its worker slot.
#include <vector>

#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Furniture/BaseClass/WorkerWithCustomer.h"

namespace Furniture::BaseClass {

class InteractFurnitureBase : public FurnitureBase {
 public:
  std::vector<Grid::GridPosition> interactGridList;  // cells characters work from
  WorkerWithCustomer worker;

  // Frees every interaction cell (nobody interacting) and the worker slot.
  virtual void ResetInteractFurniture();

 protected:
  InteractFurnitureBase() = default;
};

}  // namespace Furniture::BaseClass
