#pragma once
// A chair: gives a table a seat. It faces the table it is bound to.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Tessarets/FurnitureData/ChairSO.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::SingleInteract {
class TableFurniture;
}

namespace Furniture::NotInteract {

class ChairFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::ChairSO>(furnitureBaseSo, false);
  }
  zeve::Ref<SingleInteract::TableFurniture> table;  // the table this chair seats, or empty
  Directions direction = Directions::Left;
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRender;
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, shadowSpriteRender)

  // The kind's ground shadow.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;

  // Stores the facing and mirrors the main sprite (none for Left, mirrored otherwise).
  void RotateChair(Directions facing);
  void RemoveFurniture(bool isRefund) override;
  // The removal frame is two cells tall, over the chair's back.
  void SetupDeleteSelect() override { SizeSelect(static_cast<float>(GetFurnitureSize().first), 2.f, 0.f, 0.5f); }

 protected:
  zeve::SpriteRenderer* GroundShadow() override { return shadowSpriteRender.Get(*this); }
};

}  // namespace Furniture::NotInteract
