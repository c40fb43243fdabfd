#pragma once
// A cooking counter: bound to one cooking order of the work board at a time (0: free). Any
// number of cooks may bring that order's ingredients at once; when the last line is in, one cook
// cooks the dish for its cook time plus the station level's, leaves with it, and the counter
// takes its station's next waiting order at once. The delivered ingredients live in the order.
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterSprite.h"
#include "Scripts/Furniture/MultiInteract/InteractCounterEffect.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

class CookingOrder;
namespace Tessarets::FurnitureData {
class CookingCounterSO;
}

namespace Furniture::MultiInteract {

class CookingCounterFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::SceneRef<CookingCounterSprite> cookingCounterSprite;
  zeve::SceneRef<InteractCounterEffect> interactCounterEffect;
  zeve::SceneRef<zeve::GameObject> clickCookingCounterPopupCollider;  // shown while bound to an order
  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;                      // the footprint's box
  ZEVE_FIELDS_WITH_BASE(SingleInteractFurniture, cookingCounterSprite, interactCounterEffect,
                        clickCookingCounterPopupCollider, BlockGrid)
  int cookingOrderIndex = 0;  // id of the cooking order bound to it; 0: free (ids start at 1)
  zeve::DataAssetRef<CookingStationDataSO> cookingStationData;  // the station it belongs to
  std::vector<zeve::Ref<CharacterWorkBehavior>> sendIngredientEmployeeList;  // delivering right now

  Tessarets::FurnitureData::CookingCounterSO* GetCookingCounterSo() const;
  // Binds the work board's new cooking order; a counter that already has one keeps it.
  void SetFreeCookingOrderIndexList(int id);
  // For the pop-up: the seconds left of the cook holding the counter, 0 when nobody does.
  float GetCookingTimer() const;

  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // Picture, footprint box and the pop-up's click width by the footprint's size; other sizes keep
  // the template's.
  void LayOutFootprint() override;
  void UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) override;
  // The station's level changed the look: the effect plays and the new look shows.
  void UpgradeFurniture(int index) override;
  // The frame over the footprint, level with the cells.
  void SetupSelect() override;
  // The removal frame covers the counter: footprint-wide and three cells tall, raised one cell.
  void SetupDeleteSelect() override;
  using FurnitureBase::GetCurrentSize;
  Size GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const override;
  void AddInteractGrid() override { AddCounterInteractGrid(); }
  // The counter belongs to its kind's station.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override;
  // What the copy now being sold cost: the station's price at the number still standing.
  int GetSellPrice() const override;

  // A deliverer of an ingredient the bound order still misses (any number of them), or a
  // bare-handed cook whose dish to cook is the bound order's while nobody holds the counter.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  // Deliverers take no slot; the cook of the bound order holds the counter.
  void ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  // A deliverer hands its ingredient in; the holding cook cooks.
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsSendIngredient(const CharacterWorkBehavior& characterWorkBehavior) const;
  bool IsFinishSendIngredient(const CharacterWorkBehavior& characterWorkBehavior) const {
    return IsSendIngredient(characterWorkBehavior);
  }
  // A delivery the order does not need (not listed, or every such line is in) is refused:
  // nothing is marked or consumed and the employee keeps what it carries.
  void SendIngredient(CharacterWorkBehavior& characterWorkBehavior);
  void FinishSendIngredient(CharacterWorkBehavior& characterWorkBehavior);
  void CookFood(CharacterWorkBehavior& characterWorkBehavior);
  void FinishCookFood(CharacterWorkBehavior& characterWorkBehavior);
  // The café closed: the board dropped its orders, so the counter is free again.
  void ResetInteractFurniture() override;

 private:
  CookingOrder* BoundOrder() const;
  // The employee's delivery entry for the bound order whose ingredient a line still misses.
  bool CarriesNeededIngredient(const CharacterWorkBehavior& employee) const;
  // The employee's dish to cook is the bound order's.
  bool HasBoundDishToCook(const CharacterWorkBehavior& employee) const;
  void SetPopupTarget(bool shown);
};

}  // namespace Furniture::MultiInteract
