/*
 * Fits the furniture base to a lobby counter: it stores a lobby counter asset, draws that asset's
 * ground shadow during setup and sizes the removal frame. The shadow's renderer is a scene
 * reference, handed out through the GroundShadow override.
 */
#pragma once
// A lobby counter.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Tessarets/FurnitureData/LobbyCounterSO.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class LobbyCounterFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::LobbyCounterSO>(furnitureBaseSo, true);
  }
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRender;
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, shadowSpriteRender)

  // The kind's ground shadow.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override {
    FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
    // An asset of another type, or none, gives null here, and the shadow stays as the base setup
    // left it.
    if (const auto* kind = dynamic_cast<const Tessarets::FurnitureData::LobbyCounterSO*>(GetFurnitureBaseSo()))
      SetGroundShadow(kind->shadowSprite, kind->shadowPosition);
  }
  // The removal frame is three cells tall.
  void SetupDeleteSelect() override { SizeSelect(static_cast<float>(GetFurnitureSize().first), 3.f, 0.f, 1.f); }

 protected:
  zeve::SpriteRenderer* GroundShadow() override { return shadowSpriteRender.Get(*this); }
};

}  // namespace Furniture::NotInteract
