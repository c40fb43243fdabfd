#pragma once
// The dish at one seat of a table: the food while the customer eats, then the empty dish that
// the player may click to collect. A click on food still being eaten toggles the dish popup.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

namespace Furniture::SingleInteract {
class TableFurniture;
}

class DishOnTable : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> dishSpriteRenderer;  // unset: the first on the prop
  zeve::Ref<Furniture::SingleInteract::TableFurniture> table;  // unset: the table above the prop
  zeve::SceneRef<zeve::BoxCollider2D> collider2D;           // unset: the first on the prop
  zeve::DataAssetRef<MenuData> menuData;
  int dishIndex = 0;  // the seat: 0 left, 1 right
  bool isCanClick = false;     // the empty dish may be collected now
  bool isClicked = false;      // the player clicked to collect it
  bool isCollectDish = false;  // the customer finished; the empty dish waits
  ZEVE_FIELDS(dishSpriteRenderer, collider2D, dishIndex)

  void Awake() override;

  // Shows the dish's food and the prop, with its click area on.
  void ServeFood(MenuData* menu);
  // The customer finished: the empty dish shows and may be clicked.
  void FinishEat();
  // Forgets the dish and hides the prop.
  void CollectDish();
  void SetCollider(bool value);
  // Hides the prop; the dish stays remembered.
  void Reset();
  void SetSortingOrder(int order);
  void SetSortingLayerName(const std::string& name);
  // The world-click dispatcher's entry.
  void OnClick();

 private:
  zeve::SpriteRenderer* Picture();
};
