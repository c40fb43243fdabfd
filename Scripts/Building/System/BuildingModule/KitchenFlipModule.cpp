/*
 * Flips the picked kitchen piece, or plays the deny sound for a FoodDeliver piece. Colour and Act
 * test the same type, so a red highlight and a refusal go together.
 */
#include "Scripts/Building/System/BuildingModule/KitchenFlipModule.h"

#include "Engine/Core/ComponentFactory.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(KitchenFlipModule);

using Furniture::BaseClass::FurnitureType;

void KitchenFlipModule::OnDisable() {
  PickModuleBase::OnDisable();
  DestroyPreview();
}

// Reads the cell's building directly instead of asking the base's Pick, so only buildings come
// into question.
PickModuleBase::FurnitureBase* KitchenFlipModule::Pick(Grid::GridCellData& cell) const {
  FurnitureBase* piece = cell.building.get();
  return piece && piece->furnitureType == FurnitureType::FloorDecoration ? nullptr : piece;
}

void KitchenFlipModule::Colour(FurnitureBase& piece) {
  if (piece.furnitureType == FurnitureType::FoodDeliver) piece.SetColorRed();
  else piece.SetColorOrange();
}

void KitchenFlipModule::Act(FurnitureBase& piece, Grid::GridCellData& /*cell*/) {
  if (piece.furnitureType == FurnitureType::FoodDeliver) PlaySound(SoundUI::Deny);
  else piece.FlipMainSprite();
  Refresh();
}

}  // namespace System::BuildingModule
