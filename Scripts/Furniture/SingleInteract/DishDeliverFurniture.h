#pragma once
// A dish return: where waiters hand in the dishes they cleared from tables, which ends the
// order. Worked from the cell below it, which must therefore stay free of buildings.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Furniture/MultiInteract/InteractCounterEffect.h"
#include "Scripts/Tessarets/FurnitureData/DishDeliverSO.h"

namespace Furniture::SingleInteract {

class DishDeliverFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRender;
  zeve::SceneRef<InteractCounterEffect> interactCounterEffect;
  ZEVE_FIELDS_WITH_BASE(SingleInteractFurniture, shadowSpriteRender, interactCounterEffect)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::DishDeliverSO>(furnitureBaseSo, false);
  }
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  void AddInteractGrid() override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;

  // A waiter carrying cleared dishes, while nobody holds the slot.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder hands the dishes in (sendDishToDeliverDuration).
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  // The dishes are down and the holder's order leaves the board.
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
};

}  // namespace Furniture::SingleInteract
