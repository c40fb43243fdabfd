#pragma once
// A food pass: carries cooked dishes from the kitchen to the diner. A pass in the kitchen is a
// start point while a diner-side pass exists: a cook hands a dish in and it goes at once to the
// diner-side pass chosen for the customer's table (a dish with nowhere to go waits on the
// kitchen pass and is sent again every frame). A diner-side pass keeps its dishes oldest first
// until waiters take them out. Worked from the cell below it, which must stay free of buildings.
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Furniture/MultiInteract/InteractCounterEffect.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

namespace Furniture::SingleInteract {

class FoodDeliverFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRender;
  zeve::SceneRef<InteractCounterEffect> interactCounterEffect;
  zeve::SceneRef<zeve::SpriteRenderer> foodSpriteRenderer;  // the first waiting dish
  int maxAcceptableDistance = 5;  // path nodes within which diner passes stand in for the nearest
  ZEVE_FIELDS_WITH_BASE(SingleInteractFurniture, shadowSpriteRender, interactCounterEffect, foodSpriteRenderer,
                        maxAcceptableDistance)
  std::vector<zeve::Ref<FoodDeliverFurniture>> foodDeliverList;  // diner-side passes (kitchen side only)
  std::vector<FoodOrderRef> foodAtDestination;                    // dishes waiting at a diner-side pass, oldest first
  std::vector<FoodOrderRef> foodWaitingForRoute;                  // handed in at a kitchen pass, no pass to go to yet

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::FoodDeliverSO>(furnitureBaseSo, false);
  }
  // A kitchen-side pass while some diner-side pass is linked to it.
  bool IsStartPoint() const;

  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // Binds the cells, then links itself to the kitchen-side passes.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  // Unlinks itself from the kitchen-side passes, then the base removal.
  void RemoveFurniture(bool isRefund) override;
  void AddInteractGrid() override;
  // The café closed: the dishes waiting here were dropped with the board's orders.
  void ResetInteractFurniture() override;
  // What a pass costs now, with this one gone: 0 while no pass stands in the kitchen, else the
  // price, in either zone; never more than the pass was bought for, so buying and selling a pass
  // never pays.
  int GetSellPrice() const override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;

  // While nobody holds it: a start point takes a cook carrying a cooked dish, any other pass a
  // bare-handed waiter while a dish waits.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void SendFoodToFoodDeliver(CharacterWorkBehavior& characterWorkBehavior);
  void FinishSendFoodToFoodDeliver(CharacterWorkBehavior& characterWorkBehavior);
  void CollectFoodFromFoodDeliver(CharacterWorkBehavior& characterWorkBehavior);
  void FinishCollectFoodFromFoodDeliver(CharacterWorkBehavior& characterWorkBehavior);

  // A dish arrives at this diner-side pass (nothing happens for none).
  void ReceiveFood(const FoodOrderRef& food);
  // The picture of the first waiting dish, or none.
  void SetFoodSprite();
  // The diner-side pass a dish for the table goes to: the only one; else among those within
  // maxAcceptableDistance of the pass nearest the table, the one with the fewest dishes waiting,
  // then the one nearer the table, then the earlier listed. None without diner-side passes.
  FoodDeliverFurniture* GetFoodDeliveryNearTable(zeve::Vector2 tablePosition) const;

  // Dishes with nowhere to go are sent again.
  void Update() override;

 private:
  // Sends the dish to the pass chosen for its table; false (it stays) when there is none.
  bool RouteFood(const FoodOrderRef& food);
  bool IsHolderServable(CharacterWorkBehavior& employee);
  void Release(CharacterWorkBehavior& employee);
};

}  // namespace Furniture::SingleInteract
