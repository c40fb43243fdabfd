#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WallDecorationFurniture);

void WallDecorationFurniture::LayOutFootprint() {
  const FootprintLayout layout = WallDecorationLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  ApplySprite(MainSpritePart(), layout);
  ApplyCollider(BlockGrid.Get(*this), layout);
}

using Tessarets::FurnitureData::WallDecorationSO;

void WallDecorationFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const WallDecorationSO*>(GetFurnitureBaseSo());
  if (!kind || !kind->isAnimation) return;
  if (const zeve::SpriteLibrary* library = Tessarets::FurnitureData::LibraryAt(kind->spriteLibraryList, colorIndex, kind->name()))
    PlayLibrary(library);
}

void WallDecorationFurniture::UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) {
  const auto* kind = dynamic_cast<const WallDecorationSO*>(furnitureBaseSo);
  const zeve::SpriteLibrary* library = kind && kind->isAnimation
                                           ? Tessarets::FurnitureData::LibraryAt(kind->spriteLibraryList, colour, kind->name())
                                           : nullptr;
  PlayLibrary(library);
  // A kind without frames for that colour still shows its picture.
  if (!library) FurnitureBase::UpdateSprite(furnitureBaseSo, colour);
}

void WallDecorationFurniture::PlayLibrary(const zeve::SpriteLibrary* library) {
  zeve::SpriteResolver* resolver = spriteLibrary.Get(*this);
  zeve::ClipPlayer* player = idleAnimation.Get(*this);
  if (!library) {
    if (player) player->Stop();
    // An empty resolver would blank the picture the plain kind is about to get.
    if (resolver && resolver->library()) resolver->SetLibrary(nullptr);
    return;
  }
  if (!resolver) return;
  resolver->SetLibrary(library);
  if (player && !player->isPlaying()) player->Restart();
}

}  // namespace Furniture::NotInteract
