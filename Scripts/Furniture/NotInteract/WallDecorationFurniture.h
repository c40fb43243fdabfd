#pragma once
// A wall decoration. An animated kind draws its colour's sprite library: the picture's resolver
// shows the library's "Idle" frames and the idle clip steps through them over and over.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteResolver.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"

namespace Furniture::NotInteract {

class WallDecorationFurniture : public BaseClass::FurnitureBase {
 public:
  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;  // the footprint's box
  zeve::SceneRef<zeve::SpriteResolver> spriteLibrary;  // on the picture
  zeve::SceneRef<zeve::ClipPlayer> idleAnimation;      // plays the frames of an animated kind
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, BlockGrid, spriteLibrary, idleAnimation)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WallDecorationSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  using FurnitureBase::GetCurrentSize;
  Size GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WallDecorationSO*>(furnitureBaseSo);
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // Picture and box over the middle of the footprint; other sizes stand on the anchor cell.
  void LayOutFootprint() override;
  // An animated kind plays the library of the piece's colour.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // An animated kind changes library (the clip plays on); any other kind changes picture.
  void UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) override;

 private:
  // The library of that colour plays, or (null) the clip stops and the plain picture shows.
  void PlayLibrary(const zeve::SpriteLibrary* library);
};

}  // namespace Furniture::NotInteract
