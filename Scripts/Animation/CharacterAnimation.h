#pragma once
// CharacterAnimation: the layered look and animation of one customer or employee.
//
// A customer draws one body layer from its look's sprite library; an employee draws back hair,
// body, cloth, face, front hair, hat and the dish in its hands, each from its outfit part's
// library in the part's colours. Each layer is a SpriteRenderer with a SpriteResolver; the
// character's ClipPlayer steps the labels of all of them at once.
//
// Every frame (LateUpdate, after the path follower stepped) the character faces its direction
// of travel unless facing is switched off, and the state machine lets the current state pick
// its clip. Layers take the sorting layer of the row the character stands in (the path follower
// keeps that current) and orders from the character's index: customers -100 - i on the body,
// employees i * 100 + 105 (back hair) ... 140 (dish).
//
// Looks load asynchronously. Each setup carries a generation: a load that answers after the
// look was released or replaced dresses nobody and gives its user count straight back.
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Core/StateMachine.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteResolver.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animation/AnimationEnums.h"
#include "Scripts/Animation/CharacterClips.h"
#include "Scripts/Animation/CharacterStates.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Tessarets/EmployeeData/BodyPart.h"

class AIMove;
class CharacterDataSO;
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
class RecolorMaterial;
}  // namespace Tessarets::EmployeeData

class CharacterAnimation : public zeve::Behaviour {
 public:
  using PartData = Tessarets::EmployeeData::EmployeeAnimationPartData;
  using Material = Tessarets::EmployeeData::RecolorMaterial;

  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  zeve::SceneRef<AIMove> aiMove;
  zeve::SceneRef<zeve::SpriteRenderer> characterSpriteRenderer;
  zeve::SceneRef<zeve::SpriteResolver> spriteSet;
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRenderer;
  zeve::SceneRef<zeve::SpriteRenderer> faceSpriteRenderer;
  zeve::SceneRef<zeve::SpriteResolver> faceSpriteSet;
  zeve::SceneRef<zeve::SpriteRenderer> frontHairSpriteRenderer, backHairSpriteRenderer;
  zeve::SceneRef<zeve::SpriteResolver> frontHairSpriteSet, backHairSpriteSet;
  zeve::SceneRef<zeve::SpriteRenderer> clothSpriteRenderer;
  zeve::SceneRef<zeve::SpriteResolver> clothSpriteSet;
  zeve::SceneRef<zeve::SpriteRenderer> hatSpriteRenderer;
  zeve::SceneRef<zeve::SpriteResolver> hatSpriteSet;
  zeve::SceneRef<zeve::SpriteRenderer> dishSpriteRenderer;  // the dish held in the hands
  zeve::SceneRef<zeve::SpriteRenderer> waterEffect;         // the walk-in-water look
  // Designer clips: the idle and sit families and the states' sets.
  ::PlayIdleAnimation playIdleAnimation;
  ::PlaySitAnimation playSitAnimation;
  CharacterStateClips states;
  ZEVE_FIELDS(clipPlayer, aiMove, characterSpriteRenderer, spriteSet, shadowSpriteRenderer, faceSpriteRenderer,
              faceSpriteSet, frontHairSpriteRenderer, backHairSpriteRenderer, frontHairSpriteSet, backHairSpriteSet,
              clothSpriteRenderer, clothSpriteSet, hatSpriteRenderer, hatSpriteSet, dishSpriteRenderer, waterEffect,
              playIdleAnimation, playSitAnimation, states)

  // The states, one per MoveAnimation value, and the sit state.
  IdleWithFoodState idleWithFood;
  MoveState move;
  MoveWithFoodState moveWithFood;
  BlankState blankState;
  InteractState interactState;
  IdleState idle;
  SitState sit;
  zeve::StateMachine stateMachine;

  Directions directions = Directions::Down;
  zeve::Vector2 facing{0, -1};
  bool isCanFacing = true;
  bool isNoAutoFacing = false;
  bool isAnimationEnd = false;
  int sortingOrderIndex = 0;
  CharacterDataSO* characterDataSo = nullptr;
  PartData* bodyPartSo = nullptr;
  PartData* facePartSo = nullptr;
  PartData* hairPartSo = nullptr;
  PartData* clothPartSo = nullptr;
  PartData* hatPartSo = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void PlayIdleAnimation(IdleAnimation value);
  void PlaySitAnimation(SitAnimation value);
  // A value outside the enumeration is clamped into it with a warning.
  void PlayMoveAnimation(MoveAnimation value);
  void PlayMoveAnimation(MoveAnimation value, Directions direction);
  void PlayInteractEveryDirectionState(Grid::GridPosition target);
  void PlayInteractYDirectionState(Grid::GridPosition target);
  void PlayInteractWithDishEveryDirectionState(Grid::GridPosition target);
  void PlayInteractWithDishYDirectionState(Grid::GridPosition target);
  void ResetValueBeforePlayAnimation() { isNoAutoFacing = false; }
  void CloseCanFacing();
  void SetIsCanFacing(bool value) { isCanFacing = value; }
  void LookAtCharacter(Grid::GridPosition target);

  void SetSortingOrderIndex(int index);
  void SetCharacterSortingName();
  // Every layer (body, shadow and, for an employee, the others and the water look) on one layer.
  void SetLayersSortingLayer(const std::string& layerName);
  // The facing rule, from a follower's velocity: components under 0.001 count as 0, standing
  // faces down.
  static zeve::Vector2 FacingFromVelocity(zeve::Vector3 velocity);
  // Puts the held dish in front of the body (held forward in profile), or behind it while the
  // figure faces away.
  void PlaceDish();
  // Flips the body (and an employee's other layers) for a left-facing figure.
  void ApplyFlip();
  bool IsEmployee() const;

  void SitStartMovement();
  void SitEndMovement();

  void SetupCharacterDataSo(CharacterDataSO* look);
  void UnloadCharacterDataSo();
  void SetupEmployeeAppearance(Tessarets::EmployeeData::BodyPart part, PartData* data);
  void SetupEmployeeAppearance();
  void UnloadEmployeeAppearance();
  void SetHairMaterial(const Material* material);
  void SetClothMaterial(const Material* material);
  void SetEyeMaterial(const Material* material);
  void SetHatMaterial(const Material* material);

  void SetCharacterSpriteXPosition(float v);
  void SetCharacterSpriteYPosition(float v);
  void SetShadowXPosition(float v);
  void MoveXPositionForInteractFarm(float v) {
    SetCharacterSpriteXPosition(v);
    SetShadowXPosition(v);
  }
  void ResetCharacterSpritePosition();
  AIMove* GetAiMove();

  // Used by the states and clip families.
  // Attached to the clip player on first use, so code that wires the player late still works.
  zeve::SequencePlayer& sequencePlayer();
  // The grid cell under the character; false off the grid.
  bool CurrentCell(Grid::GridPosition& cell) const;

 private:
  void EnterInteract(Grid::GridPosition target, bool everyDirection, zeve::MachineState* state);
  void Squash(const float (&x)[5], const float (&y)[5], const float (&times)[5], int steps);
  void LoadPart(PartData* part, zeve::SceneRef<zeve::SpriteResolver>* a, zeve::SceneRef<zeve::SpriteResolver>* b);
  void ReleasePart(PartData* part);

  zeve::SequencePlayer sequencePlayer_;
  zeve::TweenHandle squashX_, squashY_;
  unsigned lookGeneration_ = 0;      // customer look setups
  unsigned outfitGeneration_ = 0;    // employee outfit setups
  std::vector<PartData*> loadedParts_;  // parts this character holds a user count on
  std::optional<float> dishRestX_;      // where the template puts the dish; side views hold it forward
};
