#pragma once
// The states of a character's state machine. Directional states play the clip of their set
// that fits the character's facing, on entry and whenever the facing picks another clip.
// The sit state refuses to be left: asked to go, it plays its stand-up clips and, when those
// end, puts the machine back in its default state itself.
#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/StateMachine.h"
#include "Engine/Animation/ClipSequence.h"

class CharacterAnimation;

class CharacterState : public zeve::MachineState {
 public:
  CharacterAnimation* character = nullptr;
};

class DirectionalCharacterState : public CharacterState {
 public:
  zeve::DirectionalClipSet clips;
  void OnEnter() override { PlayForFacing(); }
  void OnUpdate() override { PlayForFacing(); }

 protected:
  void PlayForFacing();
};

class IdleState : public DirectionalCharacterState {};
class IdleWithFoodState : public DirectionalCharacterState {};
class MoveState : public DirectionalCharacterState {};
class MoveWithFoodState : public DirectionalCharacterState {};

// Nothing of its own: idle and sit clips play straight on the player.
class BlankState : public CharacterState {};

class InteractState : public CharacterState {
 public:
  zeve::DirectionalClipSet clips;
  // Faces `directions`, flips for the left and plays the fitting clip.
  void OnEnter() override;
};

class SitState : public CharacterState {
 public:
  zeve::ClipSequence starSit, sitIdle, endSit;
  void OnEnter() override;
  bool CanExit() override;
  bool isLeaving() const { return leaving_; }
  // Hooks the clip ends once; the character calls it when it wakes.
  void Hook();

 private:
  bool leaving_ = false;
};

// The clips of the states as designer data: {"idle": {"down": ..}, "starSit": [..], ...}.
struct CharacterStateClips {
  zeve::DirectionalClipSet idle, idleWithFood, move, moveWithFood, interactState;
  zeve::ClipSequence starSit, sitIdle, endSit;
};
void from_json(const nlohmann::json& j, CharacterStateClips& clips);
