#pragma once
// The shared step of the tools that act on a piece already placed (copy, flip, delete): while the
// tool is open the piece under the pointer is highlighted in the tool's colour, and the left
// release over the highlighted piece acts on it. Each tool serves one zone kind; what it picks on
// a cell (building, carpet, farm item), how it reacts to cells of other zones and its colour are
// the tool's own.
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"
#include "Scripts/Building/Zone/ShopZone.h"

namespace System::BuildingModule {

class PickModuleBase : public BuildingModuleBase {
 public:
  using FurnitureBase = Furniture::BaseClass::FurnitureBase;

  Grid::GridPosition oldGridPosition{-1, -1};  // where the highlighted piece was found
  zeve::Ref<FurnitureBase> oldFurniture;       // the highlighted piece, or none

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Acts on the release only, over the highlighted piece.
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;

 protected:
  enum class Frame { Select, DeleteSelect, None };  // how the frame is sized before it opens

  virtual Zone::ShopZone Serves() const = 0;
  // Cells of another zone kind: true forgets the highlighted piece, false leaves it as it is.
  virtual bool ForgetsOverOtherZone() const { return false; }
  // Whether standing on the cell of the highlighted piece again only re-highlights it.
  virtual bool KeepsSameCell() const { return true; }
  virtual Frame FrameKind() const { return Frame::Select; }
  // The piece the tool takes on a cell: its building, else (when the tool handles carpets) its
  // carpet; none for a cell holding neither.
  virtual FurnitureBase* Pick(Grid::GridCellData& cell) const;
  virtual bool PicksCarpet() const { return true; }
  virtual void Colour(FurnitureBase& piece) = 0;
  // The release over the highlighted piece, on the cell under the pointer.
  virtual void Act(FurnitureBase& piece, Grid::GridCellData& cell) = 0;
  // The release, whatever lies under the pointer; false stops it before the piece is looked at.
  virtual bool BeforeAct() { return true; }

  void Highlight(FurnitureBase& piece);
  void Forget();
  // After acting on a building: the next frame highlights whatever then lies under the pointer.
  void Refresh() { oldGridPosition = {-100, -100}; }
  static bool IsBuilding(const FurnitureBase& piece, const Grid::GridCellData& cell);
};

}  // namespace System::BuildingModule
