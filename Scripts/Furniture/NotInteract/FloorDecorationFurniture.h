#pragma once
// A floor decoration. A decoration whose kind is the radio can be clicked: its click area is
// switched on with the kind's offset and size, tagged "Radio" on the world-click layer, and a
// JunkOpenRadio answers the click. An animated kind plays its colour's sprite library.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteResolver.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Mouse/ChangeMouseOverOnSelect.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"

namespace Furniture::NotInteract {

class FloorDecorationFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::FloorDecorationSO>(furnitureBaseSo, false);
  }
  zeve::SceneRef<zeve::BoxCollider2D> radioCollider2D;  // on the piece's own object
  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;        // the footprint's box
  zeve::SceneRef<ChangeMouseOverOnSelect> changeMouseOverOnSelect;
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRender;
  zeve::SceneRef<zeve::SpriteResolver> spriteLibrary;  // on the picture
  zeve::SceneRef<zeve::ClipPlayer> idleAnimation;      // plays the frames of an animated kind
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, radioCollider2D, BlockGrid, changeMouseOverOnSelect, shadowSpriteRender,
                        spriteLibrary, idleAnimation)

  // The kind's footprint and box; the radio's click area, tag and layer when the kind is the radio.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // An animated kind changes library (the clip plays on); any other kind changes picture.
  void UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) override;
  // The footprint is the asset's.
  using FurnitureBase::GetCurrentSize;
  Size GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(furnitureBaseSo);
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // Picture and box by the footprint's size.
  void LayOutFootprint() override;
  // The removal frame covers the picture's real size, standing on the footprint.
  void SetupDeleteSelect() override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(GetFurnitureBaseSo());
    auto [width, height] = GetFurnitureSize(kind ? kind->realFurnitureSize : GetCurrentSize());
    SizeSelect(static_cast<float>(width), static_cast<float>(height), 0.f, 0.5f * static_cast<float>(height - 1));
  }
  // Tables' interaction cells are the only ones it may stand on; an animated one stays off the wall.
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;

 protected:
  zeve::SpriteRenderer* GroundShadow() override { return shadowSpriteRender.Get(*this); }
};

}  // namespace Furniture::NotInteract
