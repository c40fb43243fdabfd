/*
 * Follows the engine's path and, after a step, moves the character's registration from the old
 * grid cell to the new one. Update and LeaveCell share hasGridPosition, currentGridPosition and
 * gridSorting: Update fills them in, LeaveCell clears the flag and the row, and the next Update
 * that finds a cell with movement on registers and sorts afresh.
 */
#include "Scripts/AI/AIMove.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

ZEVE_REGISTER_COMPONENT(AIMove);

namespace {

// A cast of null gives null, so a cell without a building answers false.
bool IsWaterStable(const Grid::GridCellData& cell) {
  auto* stable = dynamic_cast<Furniture::SingleInteract::AnimalStableFurniture*>(cell.building.get());
  if (!stable) return false;
  auto* data = dynamic_cast<Tessarets::FurnitureData::AnimalDataSO*>(stable->GetFurnitureBaseSo());
  return data && data->animalType == Furniture::SingleInteract::AnimalType::Water;
}

}  // namespace

void AIMove::Update() {
  PathAgent::Update();
  if (!canMove) return;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  auto [found, cell] = grid->GetGridCellData(transform().position().xy());
  if (!found) return;
  if (!hasGridPosition || !(cell->gridPosition == currentGridPosition)) {
    if (hasGridPosition) {
      if (auto [had, previous] = grid->GetGridCellData(currentGridPosition); had) {
        previous->RemoveAi(this);
        if (zeve::GameObject* marker = oldGridTransform.Get(*this)) {
          marker->transform().SetPosition({previous->centerPosition.x, previous->centerPosition.y, 0});
        }
      }
    }
    currentGridPosition = cell->gridPosition;
    hasGridPosition = true;
    cell->AddAi(this);
    if (CharacterWorkBehavior* work = characterWorkBehavior.get()) {
      if (IsWaterStable(*cell))
        work->OpenWalkInWater();
      else
        work->CloseWalkInWater();
    }
  }
  // Kept apart from the cell change: going from (3, 5) to (4, 5) re-registers but keeps the
  // layers, while going to (3, 6) also re-sorts them.
  if (cell->gridPosition.y != gridSorting) {
    if (CharacterAnimation* animation = characterAnimation.Get(*this))
      animation->SetLayersSortingLayer(Utilities::SortingOrderByGird::GetSortingLayerNameCharacter(cell->gridPosition));
    gridSorting = cell->gridPosition.y;
  }
}

void AIMove::LeaveCell() {
  // Reset ahead of the early return, so that the next Update that finds a cell sets the layers
  // even in the same row.
  gridSorting = INT_MIN;
  if (!hasGridPosition) return;
  hasGridPosition = false;
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
    if (auto [had, cell] = grid->GetGridCellData(currentGridPosition); had) cell->RemoveAi(this);
}

void AIMove::OnDisable() { LeaveCell(); }

// Looks up the live position, not currentGridPosition, so with movement off the cell may be one
// this follower is not registered in.
bool AIMove::CheckIsHaveTwoAiInGrid() const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return false;
  auto [found, cell] = grid->GetGridCellData(transform().position().xy());
  return found && cell->HaveTwoAiInGrid();
}

void AIMove::SetShadowSpriteRenderer(bool shown) {
  if (CharacterAnimation* animation = characterAnimation.Get(*this))
    if (zeve::SpriteRenderer* shadow = animation->shadowSpriteRenderer.Get(*animation)) shadow->SetEnabled(shown);
}

// Update sets the look only when it registers a cell, so Update does not turn it back on before
// the next registration.
void AIMove::CloseWaterEffect() {
  if (CharacterWorkBehavior* work = characterWorkBehavior.get()) work->CloseWalkInWater();
}
