/*
 * Keeps a chair's armrest and marker in step with the base piece and unbinds the chair from its
 * table on removal. The overrides let the base act first and then repeat the change on the
 * armrest, so row, colour, visibility and mirroring stay matched. RemoveFurniture goes the other
 * way round: it settles the seat counts first and calls the base last. Parts that are not set are
 * skipped.
 */
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(ChairFurniture);

using Tessarets::FurnitureData::ChairSO;
using Utilities::SortingOrderByGird;

void ChairFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const ChairSO*>(GetFurnitureBaseSo());
  if (!kind) return;
  SetGroundShadow(kind->shadowSprite, kind->shadowPosition);
  zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this);
  if (arm && !kind->armrestSpriteList.empty()) {
    // A colour outside the list falls back to the first armrest: with three sprites, 2 gives the
    // third, while 3 or -1 gives index 0. The size is cast to int so that the comparison stays
    // signed.
    const size_t i = colorIndex >= 0 && colorIndex < static_cast<int>(kind->armrestSpriteList.size())
                         ? static_cast<size_t>(colorIndex) : 0;
    arm->sprite = kind->armrestSpriteList[i];
  }
  // A chair that has no grid position yet has no row to sort by; SetupGrid or
  // SetSortingOrderAndPosition does it later.
  if (currentGridPosition) SortPartsInRow(*currentGridPosition);
}

bool ChairFurniture::SetupGrid(bool isSetFurnitureBaseSoData) {
  const bool bound = FurnitureBase::SetupGrid(isSetFurnitureBaseSoData);
  if (bound && currentGridPosition) SortPartsInRow(*currentGridPosition);
  return bound;
}

void ChairFurniture::SetSortingOrderAndPosition(Grid::GridCellData& cell) {
  FurnitureBase::SetSortingOrderAndPosition(cell);
  SortPartsInRow(cell.gridPosition);
}

void ChairFurniture::SortPartsInRow(Grid::GridPosition row) {
  if (zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this)) {
    arm->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFrontFurniture(row));
    arm->sortingOrder = SortingOrderByGird::furniture;
    // The flip is copied from the main sprite here as well, so an armrest sorted after the chair
    // was turned still matches it.
    if (zeve::SpriteRenderer* sr = MainSprite()) arm->flipX = sr->flipX;
  }
  if (InteractCounterEffect* marker = interactCounterEffect.Get(*this))
    marker->SetSorting(SortingOrderByGird::GetSortingLayerNameCharacter(row), SortingOrderByGird::effectOnCharacter);
}

void ChairFurniture::SetIncreaseSortingOrderSprite() {
  FurnitureBase::SetIncreaseSortingOrderSprite();
  // This step is relative, so each call adds one more; the next SortPartsInRow sets the order back
  // to the fixed furniture value.
  if (zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this)) arm->sortingOrder += 1;
}

void ChairFurniture::UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) {
  FurnitureBase::UpdateSprite(furnitureBaseSo, colour);
  const auto* own = dynamic_cast<const ChairSO*>(GetFurnitureBaseSo());
  const auto* given = dynamic_cast<const ChairSO*>(furnitureBaseSo);
  zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this);
  // A chair asset not stored yet (a preview's first paint) reads its armrests from the given one.
  if (!arm || !given || (own && own->armrestSpriteList.empty())) return;
  // Unlike the set-up, a colour outside the list leaves the current armrest as it is instead of
  // taking the first.
  if (colour >= 0 && colour < static_cast<int>(given->armrestSpriteList.size()))
    arm->sprite = given->armrestSpriteList[static_cast<size_t>(colour)];
}

void ChairFurniture::SetFurnitureColorOpacity() {
  FurnitureBase::SetFurnitureColorOpacity();
  if (zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this)) arm->SetEnabled(false);
}

void ChairFurniture::ResetSetFurnitureColor() {
  FurnitureBase::ResetSetFurnitureColor();
  if (zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this)) arm->SetEnabled(true);
}

void ChairFurniture::SetMirrored(bool mirrored) {
  FurnitureBase::SetMirrored(mirrored);
  if (zeve::SpriteRenderer* arm = armrestSpriteRenderer.Get(*this)) arm->flipX = mirrored;
}

void ChairFurniture::RotateChair(Directions facing) {
  direction = facing;
  // Goes through SetMirrored, not straight to the sprite, so the armrest turns along.
  SetMirrored(facing != Directions::Left);
}

void ChairFurniture::RemoveFurniture(bool isRefund) {
  if (SingleInteract::TableFurniture* owner = table.get()) {
    // Both seats are compared because the chair does not store its side. If the table counts 2
    // seats and its host 4, removing one chair leaves 1 and 3; the checks above zero keep the
    // counts from going negative.
    for (SingleInteract::FoodOnTable* seat : {&owner->leftFoodOnTable, &owner->rightFoodOnTable})
      if (seat->chair.get() == this) {
        seat->chair = nullptr;
        if (owner->availableSeatAmount > 0) --owner->availableSeatAmount;
        // A joined table's seats are counted by its host as well.
        if (SingleInteract::TableFurniture* host = owner->tableParent.get(); host && host->availableSeatAmount > 0)
          --host->availableSeatAmount;
      }
    table = nullptr;
    // Called only for a chair that had a table, and after the seat counts have dropped.
    if (CustomerManager* customers = CustomerManager::Instance) customers->SetCustomerPerGroup();
  }
  FurnitureBase::RemoveFurniture(isRefund);
}

}  // namespace Furniture::NotInteract
