#pragma once
// A fridge: where cooks take out the ingredients of the dishes being cooked, two at a time, each
// from its own cell in the row below. It takes nothing from the stock (an order's ingredients
// were set aside when it was ordered); a processed ingredient leaves in its raw form, to be
// processed at a preparation counter.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"

namespace Furniture::MultiInteract {

class FridgeFurniture : public BaseClass::MultiInteractFurniture {
 public:
  FridgeFurniture() { SetSetWorkerArray(2); }

  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;  // the box over the cells it stands on
  ZEVE_FIELDS_WITH_BASE(MultiInteractFurniture, BlockGrid)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::FridgeSO>(furnitureBaseSo, false);
  }
  Tessarets::FurnitureData::FridgeSO* GetFridgeSo() const {
    return dynamic_cast<Tessarets::FurnitureData::FridgeSO*>(GetFurnitureBaseSo());
  }
  // The asset's footprint and two empty worker slots, whatever the size.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // Picture and footprint box by the asset's size.
  void LayOutFootprint() override;
  using FurnitureBase::GetCurrentSize;
  Size GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const override;
  // The frame over the footprint, level with the cells.
  void SetupSelect() override;
  // The removal frame covers the whole fridge: footprint-wide and four cells tall, from the
  // anchor cell's lower edge up.
  void SetupDeleteSelect() override;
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
  float PictureX() const;
  void Release(CharacterWorkBehavior& employee, BaseClass::Worker& slot);
};

}  // namespace Furniture::MultiInteract
