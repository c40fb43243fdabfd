#pragma once
// A piece employees work at: it keeps the cells a character stands on to use it.
#include <vector>

#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::BaseClass {

class InteractFurnitureBase : public FurnitureBase {
 public:
  std::vector<Grid::GridPosition> interactGridList;  // where a character stands to use the piece

  // The base claim, then the interaction cells.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  // Rebuilds interactGridList from the anchor cell; each kept cell is marked as this piece's.
  virtual void AddInteractGrid() = 0;

 protected:
  InteractFurnitureBase() = default;
  // Forgets the old interaction cells (and their marks).
  void ClearInteractGrid();
  // Appends and marks the cell when it exists (and, when asked, CheckIsCanInteract accepts it).
  bool AddInteractCell(Grid::GridPosition position, bool mustBeInteractable);
};

}  // namespace Furniture::BaseClass
