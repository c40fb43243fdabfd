/*
 * Animates a walking animal and, when no aiAnimalMove does it, also moves it towards its target.
 * RandomPositionToWalk places the target, SetCanMove starts or stops the walk, and Update steps
 * the clip and then the position. PlayAnimation records which kind of clip runs, so its bool
 * overload can later swap that clip for its harvest variant.
 */
#include "Scripts/Farm/AnimalWalkAnimation.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/AI/AIAnimalMove.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

ZEVE_REGISTER_COMPONENT(AnimalWalkAnimation);

using Furniture::SingleInteract::AnimalState;
using Furniture::SingleInteract::AnimalType;

void AnimalWalkAnimation::Awake() { gridSize = Grid::GridSystem::GetCellSize(); }

void AnimalWalkAnimation::Update() {
  const float dt = zeve::Time::deltaTime;
  clipPlayer.Step(dt, [this] { AnimationEnd(); });
  // The clip has already advanced above, so an animal that stands still or is moved by
  // aiAnimalMove stays animated.
  if (!isCanMove || !isMoving || aiAnimalMove || !target || movementSpeed <= 0) return;
  const zeve::Vector3 at = transform().position();
  const zeve::Vector3 goal = target->transform().position();
  const zeve::Vector2 delta{goal.x - at.x, goal.y - at.y};
  const float distance = zeve::Vector2::Distance({0, 0}, delta);
  const float step = movementSpeed * dt;
  // Snaps when the step covers the rest: speed 2 and dt 0.1 give a step of 0.2, so a distance of
  // 0.15 ends on the goal. This also keeps a zero distance out of the division below. The animal's
  // own z is kept.
  if (distance <= step) transform().SetPosition({goal.x, goal.y, at.z});
  else transform().SetPosition({at.x + delta.x / distance * step, at.y + delta.y / distance * step, at.z});
}

bool AnimalWalkAnimation::IsAtTarget() const {
  if (!target) return false;
  return zeve::Vector2::Distance(transform().position().xy(), target->transform().position().xy()) < 0.01f;
}

// Looks at the x side only; with the target straight above or below, the last facing stays.
void AnimalWalkAnimation::ChangeFacing() {
  if (!target || !animalSprite) return;
  const float dx = target->transform().position().x - transform().position().x;
  if (dx < 0) animalSprite->flipX = true;
  else if (dx > 0) animalSprite->flipX = false;
}

bool AnimalWalkAnimation::IsReadyWalk4() const {
  const auto* stable = animalStableFurniture.get();
  return stable && stable->animalType == AnimalType::Walk4 && stable->animalState == AnimalState::Ready;
}

void AnimalWalkAnimation::Play(const std::string& clip) {
  const auto* stable = animalStableFurniture.get();
  clipPlayer.Play(stable ? stable->spriteSet : nullptr, clip, animalSprite.get());
}

void AnimalWalkAnimation::PlayAnimation(AnimalWalk animation) {
  // Cleared before the new clip starts, so a later end belongs to this clip and not to the one
  // before.
  isAnimationEnd = false;
  animalWalkAnimation = animation;
  switch (animation) {
    case AnimalWalk::Idle: Play(IsReadyWalk4() ? harvestableIdleAnimation : idleAnimation); break;
    case AnimalWalk::Move: Play(IsReadyWalk4() ? harvestableMoveAnimation : moveAnimation); break;
    case AnimalWalk::Up: Play(upAnimation); break;
    case AnimalWalk::Down: Play(downAnimation); break;
    // Takes the harvestable idle clip whatever the animal's type or state, unlike Idle, which asks
    // IsReadyWalk4 first.
    case AnimalWalk::Blank: Play(harvestableIdleAnimation); break;
  }
}

void AnimalWalkAnimation::PlayAnimation(bool isHarvestable) {
  const auto* stable = animalStableFurniture.get();
  const bool harvestSet = isHarvestable && stable && stable->animalType == AnimalType::Walk4;
  // Up, Down and Blank run on untouched, since only Idle and Move have a harvest pair. The
  // recorded kind and isAnimationEnd stay as they are, but the chosen clip restarts from its first
  // frame.
  if (animalWalkAnimation == AnimalWalk::Move) Play(harvestSet ? harvestableMoveAnimation : moveAnimation);
  else if (animalWalkAnimation == AnimalWalk::Idle) Play(harvestSet ? harvestableIdleAnimation : idleAnimation);
}

void AnimalWalkAnimation::RandomPositionToWalk() {
  if (!target || !animalStableFurniture || !animalStableFurniture->currentGridPosition) return;
  const zeve::Vector3 centre = Grid::GridSystem::GetWorldPosition(*animalStableFurniture->currentGridPosition);
  // A quarter of the cell to each side keeps the target in the middle half: a cell 2 wide gives x
  // offsets from -0.5 to 0.5. gridSize must have been read in Awake.
  const zeve::Vector2 q = gridSize * 0.25f;
  target->transform().SetPosition({centre.x + zeve::Random::Range(-q.x, q.x), centre.y + zeve::Random::Range(-q.y, q.y), 0});
}

void AnimalWalkAnimation::SetCanMove(bool value) {
  isMoving = value;
  // The flag is kept here and also passed on, so whichever of the two does the moving obeys the
  // same call.
  if (aiAnimalMove) aiAnimalMove->SetCanMove(value);
}

bool AnimalWalkAnimation::IsAnimalState(int state) const {
  return animalStableFurniture && static_cast<int>(animalStableFurniture->animalState) == state;
}

void AnimalWalkAnimation::RefreshLook() {
  // Rebind rather than Play: the frame position survives, so a changed look doesn't restart the
  // walk.
  if (const auto* stable = animalStableFurniture.get()) clipPlayer.Rebind(stable->spriteSet);
}
