#pragma once
// A fridge: where cooks take out the ingredients of the dishes being cooked, two at a time, each
// from its own cell in the row below. It takes nothing from the stock (an order's ingredients
// were set aside when it was ordered); a processed ingredient leaves in its raw form, to be
// processed at a preparation counter.
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"

namespace Furniture::MultiInteract {

class FridgeFurniture : public BaseClass::MultiInteractFurniture {
 public:
  FridgeFurniture() { SetSetWorkerArray(2); }

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::FridgeSO>(furnitureBaseSo, false);
  }
  Tessarets::FurnitureData::FridgeSO* GetFridgeSo() const {
    return dynamic_cast<Tessarets::FurnitureData::FridgeSO*>(GetFurnitureBaseSo());
  }
  // The asset's footprint and two empty worker slots, whatever the size.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  Size GetCurrentSize() const override;
  // Fridges cost by how many stand: a sold one returns what the last one cost.
  int GetSellPrice() const override;

  // Bare-handed, with a free slot.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  // The first free slot, and the cell the employee chose is marked taken.
  void ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) override;
  // Holds an idle slot, bare-handed, with a fetch entry on the work board.
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  // Takes the ingredient out (collectIngredientDuration).
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  // Hands the ingredient over and moves its fetch entry on; an employee without a fetch entry
  // is let go empty-handed.
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;

 private:
  void Release(CharacterWorkBehavior& employee, BaseClass::Worker& slot);
};

}  // namespace Furniture::MultiInteract
