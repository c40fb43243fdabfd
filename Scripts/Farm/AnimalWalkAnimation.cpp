#include "Scripts/Farm/AnimalWalkAnimation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

bool AnimalWalkAnimation::IsAtTarget() const {
  if (!target) return false;
  return zeve::Vector2::Distance(transform().position().xy(), target->transform().position().xy()) < 0.01f;
}

void AnimalWalkAnimation::ChangeFacing() {
  if (!target || !animalSprite) return;
  const float dx = target->transform().position().x - transform().position().x;
  if (dx < 0) animalSprite->flipX = true;
  else if (dx > 0) animalSprite->flipX = false;
}

void AnimalWalkAnimation::PlayAnimation(AnimalWalk animation) {
  isAnimationEnd = false;
  animalWalkAnimation = animation;
}

void AnimalWalkAnimation::RandomPositionToWalk() {
  if (!target || !animalStableFurniture || !animalStableFurniture->currentGridPosition) return;
  const zeve::Vector3 centre = Grid::GridSystem::GetWorldPosition(*animalStableFurniture->currentGridPosition);
  const zeve::Vector2 q = gridSize * 0.25f;
  target->transform().SetPosition({centre.x + zeve::Random::Range(-q.x, q.x), centre.y + zeve::Random::Range(-q.y, q.y), 0});
}

void AnimalWalkAnimation::SetCanMove(bool value) {
  if (aiAnimalMove) aiAnimalMove->SetCanMove(value);
}
