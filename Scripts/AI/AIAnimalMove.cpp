/*
 * Steps the path agent, then picks the sorting layer of the animal's sprite by comparing its
 * height with the centre of its stable's cell. Stable and sprite are looked up through the walk
 * component on each update, and a missing link leaves the layer as it was.
 */
#include "Scripts/AI/AIAnimalMove.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

ZEVE_REGISTER_COMPONENT(AIAnimalMove);

void AIAnimalMove::Update() {
  PathAgent::Update();
  AnimalWalkAnimation* walk = animalWalkAnimation.get();
  if (!walk) return;
  auto* stable = walk->animalStableFurniture.get();
  zeve::SpriteRenderer* sprite = walk->animalSprite.get();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!stable || !sprite || !grid || !stable->currentGridPosition) return;
  auto [found, cell] = grid->GetGridCellData(*stable->currentGridPosition);
  if (!found) return;
  using Utilities::SortingOrderByGird;
  // With the centre at y 2.0, an animal at 2.5 is behind; equal heights count as in front.
  const bool behind = cell->centerPosition.y < transform().position().y;
  sprite->SetSortingLayerName(behind ? SortingOrderByGird::GetSortingLayerNameFurniture(cell->gridPosition)
                                     : SortingOrderByGird::GetSortingLayerNameFrontFurniture(cell->gridPosition));
}
