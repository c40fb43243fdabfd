/*
 * Turns a water animal's state into what is seen: a spot in the pond, a sorting layer, a colour
 * and a clip on the stable's main sprite. PlayAnimation sets these up and clears isAnimationEnd;
 * Update then steps the clip player, whose callback raises the flag again. The fades run beside
 * the clips and share one tween handle, colorTween. Awake has to come first, since it stores the
 * cell size and the rest position that the placing uses.
 */
#include "Scripts/Farm/AnimalWaterAnimation.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

ZEVE_REGISTER_COMPONENT(AnimalWaterAnimation);

namespace {
using Furniture::SingleInteract::AnimalState;
// Without a stable the answer is false, so IsGrowing, IsHungry and IsReady can be false together.
bool StateIs(const AnimalWaterAnimation& a, AnimalState state) {
  return a.animalStableFurniture && a.animalStableFurniture->animalState == state;
}
}  // namespace

void AnimalWaterAnimation::Awake() {
  gridSize = Grid::GridSystem::GetCellSize();
  // Random spots are measured from this stored point and not from the current one, so repeated
  // draws do not drift away.
  homePosition = transform().localPosition;
}

void AnimalWaterAnimation::Update() { clipPlayer.Step(zeve::Time::deltaTime, [this] { SetAnimationEnd(); }); }

zeve::SpriteRenderer* AnimalWaterAnimation::AnimalSprite() const {
  return animalStableFurniture ? animalStableFurniture->MainSprite() : nullptr;
}

bool AnimalWaterAnimation::IsGrowing() const { return StateIs(*this, AnimalState::Growing); }
bool AnimalWaterAnimation::IsHungry() const { return StateIs(*this, AnimalState::Hungry); }
bool AnimalWaterAnimation::IsReady() const { return StateIs(*this, AnimalState::Ready); }

bool AnimalWaterAnimation::IsHaveJumpAnimation() const {
  if (!animalStableFurniture) return false;
  auto* data = dynamic_cast<Tessarets::FurnitureData::AnimalDataSO*>(animalStableFurniture->GetFurnitureBaseSo());
  return data && data->isHaveJumpAnimation;
}

void AnimalWaterAnimation::Play(const std::string& clip) {
  const auto* stable = animalStableFurniture.get();
  clipPlayer.Play(stable ? stable->spriteSet : nullptr, clip, AnimalSprite());
}

void AnimalWaterAnimation::SetStableLayer(int rowOffset, bool front) {
  const auto* stable = animalStableFurniture.get();
  zeve::SpriteRenderer* sprite = AnimalSprite();
  if (!stable || !sprite || !stable->currentGridPosition) return;
  // A copy, so the offset picks the layer without touching the stable's cell: at (3, 5) an offset
  // of 1 asks for the layer of (3, 6).
  Grid::GridPosition row = *stable->currentGridPosition;
  row.y += rowOffset;
  sprite->SetSortingLayerName(front ? Utilities::SortingOrderByGird::GetSortingLayerNameFrontFurniture(row)
                                    : Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(row));
}

void AnimalWaterAnimation::PlayAnimation(AnimalWater animation) {
  isAnimationEnd = false;
  animalWaterAnimation = animation;
  switch (animation) {
    // Idle leaves the colour and a running fade alone; the other states stop the fade and go back
    // to full white.
    case AnimalWater::Idle:
      RandomPosition();
      SetStableLayer(1, false);
      Play(idleAnimation);
      break;
    case AnimalWater::Move:
    case AnimalWater::Jump:
    case AnimalWater::JumpMove:
      ResetMainSpriteColor();
      SetPositionToCenter();
      SetStableLayer(1, false);
      Play(animation == AnimalWater::Move ? moveAnimation : animation == AnimalWater::Jump ? jumpAnimation : jumpMoveAnimation);
      break;
    // No placing here: the animal stays at the spot it last had.
    case AnimalWater::HarvestableIdle:
      ResetMainSpriteColor();
      SetStableLayer(1, true);
      Play(harvestableIdleAnimation);
      break;
    case AnimalWater::IdleNoFade:
    case AnimalWater::HungryIdle:
    case AnimalWater::HungryMove:
      ResetMainSpriteColor();
      SetPositionToCenter();
      SetStableLayer(0, false);
      Play(animation == AnimalWater::IdleNoFade ? idleNoFadeAnimation
           : animation == AnimalWater::HungryIdle ? hungryIdleAnimation : hungryMoveAnimation);
      break;
  }
}

void AnimalWaterAnimation::RandomPosition() {
  // With a cell of 2 by 1.2, x shifts by up to 0.5 and y by up to 0.2 either way.
  const float qx = gridSize.x / 4, sy = gridSize.y / 6;
  transform().localPosition = {homePosition.x + zeve::Random::Range(-qx, qx), homePosition.y + zeve::Random::Range(-sy, sy),
                               homePosition.z};
}

void AnimalWaterAnimation::ResetMainSpriteColor() {
  // The fade has to stop before white is written, or its next step would overwrite the colour.
  colorTween.Kill();
  colorTween = {};
  if (zeve::SpriteRenderer* sprite = AnimalSprite()) sprite->color = {1, 1, 1, 1};
}

// The rest line is the pond's middle, where the footprint put the picture.
void AnimalWaterAnimation::SetPositionToCenter() { transform().localPosition = homePosition; }

// isFadedIn flips when the fade starts, not when it ends, and does so even without a sprite. The
// old tween is killed first so that two fades do not write the same colour.
void AnimalWaterAnimation::FadeColorOut() {
  isFadedIn = false;
  colorTween.Kill();
  if (zeve::SpriteRenderer* sprite = AnimalSprite()) colorTween = zeve::Tween::Color(*sprite, {0, 0, 0, 0}, fadeColorDuration);
}

void AnimalWaterAnimation::FadeColorIn() {
  isFadedIn = true;
  colorTween.Kill();
  if (zeve::SpriteRenderer* sprite = AnimalSprite()) colorTween = zeve::Tween::Color(*sprite, {1, 1, 1, 1}, fadeColorDuration);
}

void AnimalWaterAnimation::RandomJumpMove() { isJumpMove = zeve::Random::Range(0, 2) == 1; }

// Swaps the pictures without going through PlayAnimation, so the spot, the layer and the state
// stay as they are.
void AnimalWaterAnimation::RefreshLook() {
  if (const auto* stable = animalStableFurniture.get()) clipPlayer.Rebind(stable->spriteSet);
}
