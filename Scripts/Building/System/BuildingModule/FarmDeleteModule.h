#pragma once
// Sells a farm item (plot or stable) back. An item an employee is working at is shown grey and
// refused: while the last highlighted item is worked, a release anywhere only plays the deny
// sound. Only in a really closed café.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

namespace System::BuildingModule {

class FarmDeleteModule : public PickModuleBase {
 public:
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> currentFarm;  // the farm item last highlighted

  void Update() override;

 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Farm; }
  Frame FrameKind() const override { return Frame::None; }
  FurnitureBase* Pick(Grid::GridCellData& cell) const override;
  void Colour(FurnitureBase& piece) override;
  bool BeforeAct() override;
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
