#pragma once
// A chair: gives a table a seat. It faces the table it is bound to. Its armrest is drawn in front
// of the row's characters, so a seated customer sits behind the arm; the interaction marker is
// drawn over them.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Furniture/MultiInteract/InteractCounterEffect.h"
#include "Scripts/Tessarets/FurnitureData/ChairSO.h"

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
  zeve::SceneRef<zeve::SpriteRenderer> armrestSpriteRenderer;  // in front of a seated customer
  zeve::SceneRef<InteractCounterEffect> interactCounterEffect;  // the marker over characters
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, shadowSpriteRender, armrestSpriteRenderer, interactCounterEffect)

  // The kind's ground shadow, the armrest of the colour and the marker over the row's characters.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // The base claim, then the armrest in front of the row's characters.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  void SetSortingOrderAndPosition(Grid::GridCellData& cell) override;
  void SetIncreaseSortingOrderSprite() override;
  // A palette's colour paints the armrest too, when the chair has one.
  void UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) override;
  // The see-through preview hides the armrest; the solid piece shows it again.
  void SetFurnitureColorOpacity() override;
  void ResetSetFurnitureColor() override;
  void SetMirrored(bool mirrored) override;

  // Stores the facing and mirrors the main sprite (none for Left, mirrored otherwise).
  void RotateChair(Directions facing);
  void RemoveFurniture(bool isRefund) override;
  // The removal frame is two cells tall, over the chair's back.
  void SetupDeleteSelect() override { SizeSelect(static_cast<float>(GetFurnitureSize().first), 2.f, 0.f, 0.5f); }

 protected:
  zeve::SpriteRenderer* GroundShadow() override { return shadowSpriteRender.Get(*this); }

 private:
  // The armrest and the marker take the layers of the row.
  void SortPartsInRow(Grid::GridPosition row);
};

}  // namespace Furniture::NotInteract
