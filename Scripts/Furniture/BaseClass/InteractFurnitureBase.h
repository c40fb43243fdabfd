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

  // The base claim, then the interaction cells.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  // Rebuilds interactGridList from the anchor cell; each kept cell is marked as this piece's.
  virtual void AddInteractGrid() = 0;
  // A moved or removed piece leaves its old interaction cells unmarked.
  void RemoveFurniture(bool isRefund) override;
  void MoveFurniture(Grid::GridCellData& cell) override;

 protected:
  InteractFurnitureBase() = default;
  // Forgets the old interaction cells (and their marks).
  void ClearInteractGrid();
  // Appends and marks the cell when it exists (and, when asked, CheckIsCanInteract accepts it).
  bool AddInteractCell(Grid::GridPosition position, bool mustBeInteractable);
};

}  // namespace Furniture::BaseClass
