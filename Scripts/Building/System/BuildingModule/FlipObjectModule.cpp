/*
 * Flips the picked diner piece or, for a chair, plays the deny sound. Colour and Act test the same
 * Chair type, so the red highlight and the refusal have to be changed together.
 */
#include "Scripts/Building/System/BuildingModule/FlipObjectModule.h"

#include "Engine/Core/ComponentFactory.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(FlipObjectModule);

using Furniture::BaseClass::FurnitureType;

void FlipObjectModule::OnDisable() {
  PickModuleBase::OnDisable();
  DestroyPreview();
}

void FlipObjectModule::Colour(FurnitureBase& piece) {
  if (piece.furnitureType == FurnitureType::Chair) piece.SetColorRed();
  else piece.SetColorOrange();
}

void FlipObjectModule::Act(FurnitureBase& piece, Grid::GridCellData& cell) {
  if (!IsBuilding(piece, cell)) {
    piece.FlipMainSprite();  // a carpet; the same cell keeps it highlighted
    return;
  }
  if (piece.furnitureType == FurnitureType::Chair) PlaySound(SoundUI::Deny);
  else piece.FlipMainSprite();
  // Reached by refused chairs as well as flipped pieces.
  Refresh();
}

}  // namespace System::BuildingModule
