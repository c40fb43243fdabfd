/*
 * Turns travel direction and play requests into clips, flips, draw orders and scale tweens on a
 * character's sprite layers. The play methods ask the state machine for a state, some storing a
 * direction first; LateUpdate then refreshes the facing, lets the current state act and places the
 * dish last. Flip, clip choice and dish all read the shared `facing`, so it has to be set before
 * they run. Awake must come first, since it links the states and clip families back to this
 * component.
 */
#include "Scripts/Animation/CharacterAnimation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

ZEVE_REGISTER_COMPONENT(CharacterAnimation);

using zeve::SpriteRenderer;
using zeve::Vector2;
using Tessarets::EmployeeData::BodyPart;

namespace {

// The layer offsets of an employee within its index's hundred.
constexpr int kBackHair = 105, kBody = 110, kCloth = 115, kFace = 120, kFrontHair = 125, kHat = 130, kDish = 140;
// Seen from behind, the dish is held on the far side of the body: under every other layer.
constexpr int kDishBehind = 100;

// In profile the dish is held out in front of the chest, this far towards the facing.
constexpr float kDishForward = 0.09f;

// The clip sets' rules: the back view when y outweighs x and points up, the side when x outweighs y.
bool FacesAway(Vector2 f) { return std::fabs(f.x) <= std::fabs(f.y) && f.y > 0; }
// Equal components are not a side view: (0.7, 0.7) faces away. The two tests never both hold, so a
// dish put behind the body gets no forward shift.
bool FacesSide(Vector2 f) { return std::fabs(f.x) > std::fabs(f.y); }

}  // namespace

void CharacterAnimation::Awake() {
  for (CharacterState* s : std::initializer_list<CharacterState*>{&idleWithFood, &move, &moveWithFood, &blankState,
                                                                  &interactState, &idle, &sit})
    s->character = this;
  idle.clips = states.idle;
  idleWithFood.clips = states.idleWithFood;
  move.clips = states.move;
  moveWithFood.clips = states.moveWithFood;
  interactState.clips = states.interactState;
  sit.starSit = states.starSit;
  sit.sitIdle = states.sitIdle;
  sit.endSit = states.endSit;
  playIdleAnimation.character = this;
  playSitAnimation.character = this;
  // Hooked after the assignments above, so that the end handlers land on the sequences the sit
  // state plays and are not overwritten.
  sit.Hook();
  if (!stateMachine.defaultState()) stateMachine.SetDefaultState(&idle);
  stateMachine.Initialize();
}

void CharacterAnimation::Start() {
  if (SpriteRenderer* shadow = shadowSpriteRenderer.Get(*this)) shadow->sortingOrder = 0;
  if (IsEmployee())
    if (SpriteRenderer* water = waterEffect.Get(*this)) water->sortingOrder = Utilities::SortingOrderByGird::effectOnCharacter;
  SetCharacterSortingName();
}

void CharacterAnimation::OnEnable() {
  playIdleAnimation.Hook();
  playSitAnimation.Hook();
}

void CharacterAnimation::OnDisable() {
  playIdleAnimation.Unhook();
  playSitAnimation.Unhook();
  squashX_.Kill();
  squashY_.Kill();
}

// The velocity is scaled to length 1 before small components are dropped: (3, 4) gives (0.6, 0.8),
// and (0.001, 2) gives about (0, 1), so a slight sideways drift does not flip the figure.
Vector2 CharacterAnimation::FacingFromVelocity(zeve::Vector3 v) {
  const float n = v.Length();
  Vector2 f = n > 0.00001f ? Vector2{v.x / n, v.y / n} : Vector2{0, 0};
  if (f.x > -0.001f && f.x < 0.001f) f.x = 0;
  if (f.y > -0.001f && f.y < 0.001f) f.y = 0;
  if (f.x * f.x + f.y * f.y < 1e-10f) f = {0, -1};
  return f;
}

void CharacterAnimation::LateUpdate() {
  if (isCanFacing && !isNoAutoFacing) {
    if (AIMove* follower = aiMove.Get(*this)) {
      facing = FacingFromVelocity(follower->velocity());
      ApplyFlip();
    }
  }
  // Runs once the facing is fresh and before the dish is placed, because entering a state may turn
  // the figure.
  stateMachine.Update();
  PlaceDish();
}

void CharacterAnimation::PlaceDish() {
  if (!IsEmployee()) return;
  SpriteRenderer* dish = dishSpriteRenderer.Get(*this);
  if (!dish) return;
  // With index 2 the dish gets 300 when facing away, just under the back hair's 305, and 340
  // otherwise.
  dish->sortingOrder = sortingOrderIndex * 100 + (FacesAway(facing) ? kDishBehind : kDish);
  // The rest position is read once, before the first shift. Each shift starts from it, so with a
  // rest of 0.1 the dish sits at 0.01 facing left and 0.19 facing right, however often this runs.
  if (!dishRestX_) dishRestX_ = dish->transform().localPosition.x;
  const float forward = FacesSide(facing) ? (facing.x < 0 ? -kDishForward : kDishForward) : 0.0f;
  dish->transform().localPosition.x = *dishRestX_ + forward;
}

zeve::SequencePlayer& CharacterAnimation::sequencePlayer() {
  if (!sequencePlayer_.player())
    if (zeve::ClipPlayer* player = clipPlayer.Get(*this)) sequencePlayer_.Attach(player);
  return sequencePlayer_;
}

AIMove* CharacterAnimation::GetAiMove() { return aiMove.Get(*this); }

// Decided anew on each call from the follower's work behavior, so that has to be set before Start
// for the water look to get its order, and before any sorting that should treat the character as
// an employee.
bool CharacterAnimation::IsEmployee() const {
  auto* self = const_cast<CharacterAnimation*>(this);
  AIMove* follower = self->aiMove.Get(*self);
  return follower && follower->characterWorkBehavior;
}

void CharacterAnimation::ApplyFlip() {
  const bool flip = facing.x < 0;
  if (SpriteRenderer* body = characterSpriteRenderer.Get(*this)) body->flipX = flip;
  // The face renderer decides whether the other layers are flipped: without one only the body
  // turns.
  if (!faceSpriteRenderer.Get(*this)) return;
  for (auto* layer : {&hatSpriteRenderer, &frontHairSpriteRenderer, &faceSpriteRenderer, &clothSpriteRenderer,
                      &backHairSpriteRenderer})
    if (SpriteRenderer* r = layer->Get(*this)) r->flipX = flip;
}

void CharacterAnimation::CloseCanFacing() {
  isCanFacing = false;
  // ApplyFlip reads `facing`, so it points down for that one call to clear the flip; the clip
  // choice still goes by the direction put back afterwards.
  const Vector2 keep = facing;
  facing = {0, -1};
  ApplyFlip();
  facing = keep;
}

bool CharacterAnimation::CurrentCell(Grid::GridPosition& cell) const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return false;
  auto [found, data] = grid->GetGridCellData(transform().position().xy());
  if (!found) return false;
  cell = data->gridPosition;
  return true;
}

void CharacterAnimation::LookAtCharacter(Grid::GridPosition target) {
  // Has to be off, or the next LateUpdate could replace the facing set here with the direction of
  // travel.
  isCanFacing = false;
  Grid::GridPosition self;
  if (!CurrentCell(self)) self = {0, 0};
  directions = self.x >= target.x ? Directions::Right : Directions::Left;
  facing = DirectionsExpand::GetDirections(directions);
  ApplyFlip();
}

// ---------------------------------------------------------------- clips and states

void CharacterAnimation::PlayIdleAnimation(IdleAnimation value) {
  stateMachine.TrySetState(&blankState);
  playIdleAnimation.Play(value);
}

void CharacterAnimation::PlaySitAnimation(SitAnimation value) {
  stateMachine.TrySetState(&blankState);
  playSitAnimation.Play(value);
}

void CharacterAnimation::PlayMoveAnimation(MoveAnimation value) {
  int v = static_cast<int>(value);
  if (v < 0 || v > 4) {
    zeve::Log::Warning("PlayMoveAnimation: moveAnimation " + std::to_string(v) + " is out of range 0-4; clamped");
    v = v < 0 ? 0 : 4;
  }
  // The order must match the MoveAnimation values, since v is the index; after clamping, 7 selects
  // interactState and -1 idleWithFood.
  zeve::MachineState* states[] = {&idleWithFood, &move, &moveWithFood, &blankState, &interactState};
  stateMachine.TrySetState(states[v]);
}

void CharacterAnimation::PlayMoveAnimation(MoveAnimation value, Directions direction) {
  directions = direction;
  // Keeps LateUpdate from overwriting the direction until ResetValueBeforePlayAnimation clears the
  // flag.
  isNoAutoFacing = true;
  facing = DirectionsExpand::GetDirections(direction);
  PlayMoveAnimation(value);
}

void CharacterAnimation::EnterInteract(Grid::GridPosition target, bool everyDirection, zeve::MachineState* state) {
  Grid::GridPosition self;
  if (!CurrentCell(self)) self = target;
  directions = everyDirection ? Grid::GridSystem::GetDirectionEveryDirection(self, target)
                              : Grid::GridSystem::GetDirectionYDirection(self, target);
  isNoAutoFacing = true;
  // interactState takes its facing from `directions` in OnEnter, so only the dish state needs it
  // set here, ahead of the clip choice.
  if (state == &idleWithFood) facing = DirectionsExpand::GetDirections(directions);
  stateMachine.TrySetState(state);
}

void CharacterAnimation::PlayInteractEveryDirectionState(Grid::GridPosition t) { EnterInteract(t, true, &interactState); }
void CharacterAnimation::PlayInteractYDirectionState(Grid::GridPosition t) { EnterInteract(t, false, &interactState); }
void CharacterAnimation::PlayInteractWithDishEveryDirectionState(Grid::GridPosition t) {
  EnterInteract(t, true, &idleWithFood);
}
void CharacterAnimation::PlayInteractWithDishYDirectionState(Grid::GridPosition t) {
  EnterInteract(t, false, &idleWithFood);
}

void DirectionalCharacterState::PlayForFacing() {
  character->sequencePlayer().PlayClip(clips.For(character->facing));
}

// Works from the stored `directions`, so entry through PlayMoveAnimation without a direction
// reuses the last one, Down at first.
void InteractState::OnEnter() {
  character->facing = DirectionsExpand::GetDirections(character->directions);
  if (SpriteRenderer* body = character->characterSpriteRenderer.Get(*character)) body->flipX = character->facing.x < 0;
  character->sequencePlayer().PlayClip(clips.For(character->facing));
}

// Called once, from Awake: another call would add the handlers twice. They capture this state's
// address, so the state must not be moved.
void SitState::Hook() {
  starSit.onEnd.Add([this] {
    // A sit-down that ends after the state was left, or once standing up has begun, must not start
    // sitIdle.
    if (character->stateMachine.current() == this && !leaving_) character->sequencePlayer().Play(&sitIdle);
  });
  endSit.onEnd.Add([this] {
    if (character->stateMachine.current() != this) return;
    character->stateMachine.ForceDefault();
  });
}

void SitState::OnEnter() {
  leaving_ = false;
  character->sequencePlayer().Play(&starSit);
}

// Refuses each request to leave. The first one starts the stand-up and later ones change nothing;
// when endSit finishes, its handler forces the default state. The state asked for is not
// remembered here, so a caller that still wants it has to ask again afterwards.
bool SitState::CanExit() {
  if (!leaving_) {
    leaving_ = true;
    character->sequencePlayer().Play(&endSit);
    if (endSit.empty()) {  // nothing to wait for: the stand-up is over at once
      character->stateMachine.ForceDefault();
    }
  }
  return false;
}

// ---------------------------------------------------------------- sorting

void CharacterAnimation::SetSortingOrderIndex(int index) {
  sortingOrderIndex = index;
  if (!IsEmployee()) {
    // Index 3 gives -103, so a higher index draws behind a lower one.
    if (SpriteRenderer* body = characterSpriteRenderer.Get(*this)) body->sortingOrder = -100 - index;
    return;
  }
  // Index 1 reaches from 205 to 240 and index 2 starts at 300 with its dish behind, so the layers
  // of two employees do not interleave.
  const int base = index * 100;
  const std::pair<zeve::SceneRef<SpriteRenderer>*, int> layers[] = {
      {&backHairSpriteRenderer, kBackHair}, {&characterSpriteRenderer, kBody}, {&clothSpriteRenderer, kCloth},
      {&faceSpriteRenderer, kFace},         {&frontHairSpriteRenderer, kFrontHair}, {&hatSpriteRenderer, kHat},
      {&dishSpriteRenderer, kDish}};
  for (auto [layer, offset] : layers)
    if (SpriteRenderer* r = layer->Get(*this)) r->sortingOrder = base + offset;
  // The loop gave the dish its front order; this puts it back behind a figure that faces away.
  PlaceDish();
}

void CharacterAnimation::SetLayersSortingLayer(const std::string& name) {
  for (auto* layer : {&characterSpriteRenderer, &shadowSpriteRenderer})
    if (SpriteRenderer* r = layer->Get(*this)) r->SetSortingLayerName(name);
  if (!IsEmployee()) return;
  for (auto* layer : {&dishSpriteRenderer, &hatSpriteRenderer, &frontHairSpriteRenderer, &faceSpriteRenderer,
                      &clothSpriteRenderer, &backHairSpriteRenderer, &waterEffect})
    if (SpriteRenderer* r = layer->Get(*this)) r->SetSortingLayerName(name);
}

void CharacterAnimation::SetCharacterSortingName() {
  Grid::GridPosition cell;
  if (!CurrentCell(cell)) return;
  SetLayersSortingLayer(Utilities::SortingOrderByGird::GetSortingLayerNameCharacter(cell));
}

// ---------------------------------------------------------------- sit squash and stretch

void CharacterAnimation::Squash(const float (&x)[5], const float (&y)[5], const float (&times)[5], int steps) {
  squashX_.Kill();
  squashY_.Kill();
  SpriteRenderer* body = characterSpriteRenderer.Get(*this);
  if (!body) return;
  zeve::Ref<zeve::GameObject> target(&body->gameObject());
  // One axis: a chain of tweens, each starting when the previous ends; sine out and in, bounce last.
  struct Chain {
    // Each step overwrites `handle`, which points at a member of the component, so that Kill
    // reaches whichever step is running.
    static void Run(zeve::Ref<zeve::GameObject> go, int axis, const float* values, const float* durations, int i,
                    int n, float delay, zeve::TweenHandle* handle) {
      if (i >= n || !go) return;
      const zeve::Ease ease = i == n - 1 ? zeve::Ease::OutBounce : (i % 2 == 0 ? zeve::Ease::OutSine : zeve::Ease::InSine);
      *handle = zeve::Tween::To(
          [go, axis] { return go ? (axis == 0 ? go->transform().localScale.x : go->transform().localScale.y) : 1.0f; },
          [go, axis](float v) {
            if (!go) return;
            (axis == 0 ? go->transform().localScale.x : go->transform().localScale.y) = v;
          },
          values[i], durations[i], go.get());
      handle->SetEase(ease).SetDelay(delay).OnComplete(
          [go, axis, values, durations, i, n, handle] { Run(go, axis, values, durations, i + 1, n, 0, handle); });
    }
  };
  // Only the first step waits 0.1, and both axes share the durations, so they stay in step:
  // sitting down takes 0.1 + 0.401 = 0.501.
  Chain::Run(target, 0, x, times, 0, steps, 0.1f, &squashX_);
  Chain::Run(target, 1, y, times, 0, steps, 0.1f, &squashY_);
}

namespace {
// Sit down: five steps; stand up: three. Values outlive the tweens (static storage).
constexpr float kSitX[5] = {0.9f, 1, 0.9f, 1.1f, 1}, kSitY[5] = {1.1f, 1, 1.1f, 0.9f, 1};
constexpr float kSitTimes[5] = {0.067f, 0.067f, 0.067f, 0.1f, 0.1f};
// The trailing zeros only fill the array; a step count above 3 would shrink the body to nothing.
constexpr float kStandX[5] = {0.9f, 1.1f, 1, 0, 0}, kStandY[5] = {1.1f, 0.9f, 1, 0, 0};
constexpr float kStandTimes[5] = {0.125f, 0.125f, 0.15f, 0, 0};
}  // namespace

void CharacterAnimation::SitStartMovement() { Squash(kSitX, kSitY, kSitTimes, 5); }
void CharacterAnimation::SitEndMovement() { Squash(kStandX, kStandY, kStandTimes, 3); }

// ---------------------------------------------------------------- sprite offsets

void CharacterAnimation::SetCharacterSpriteXPosition(float v) {
  if (SpriteRenderer* body = characterSpriteRenderer.Get(*this)) {
    zeve::Vector3& p = body->transform().localPosition;
    // Adds to the position rather than setting it, mirrored for a flipped body: 0.2 moves it by
    // -0.2. Calls add up until ResetCharacterSpritePosition.
    p.x += body->flipX ? -v : v;
    p.z = 0;
  }
}

void CharacterAnimation::SetCharacterSpriteYPosition(float v) {
  if (SpriteRenderer* body = characterSpriteRenderer.Get(*this)) {
    zeve::Vector3& p = body->transform().localPosition;
    p.y += v;
    p.z = 0;
  }
}

// Mirrors by the body's flip, not the shadow's own, so that both shift the same way in
// MoveXPositionForInteractFarm.
void CharacterAnimation::SetShadowXPosition(float v) {
  SpriteRenderer* body = characterSpriteRenderer.Get(*this);
  if (SpriteRenderer* shadow = shadowSpriteRenderer.Get(*this))
    shadow->transform().localPosition.x += body && body->flipX ? -v : v;
}

void CharacterAnimation::ResetCharacterSpritePosition() {
  for (auto* layer : {&characterSpriteRenderer, &shadowSpriteRenderer})
    if (SpriteRenderer* r = layer->Get(*this)) r->transform().localPosition = {};
}
