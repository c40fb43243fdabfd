#pragma once
// The idle and sit clip families of a character and their end hooks: most ends mark the
// animation as ended (the behaviour graphs wait on that); a few chain into the next clip.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Animation/ClipSequence.h"
#include "Scripts/Animation/AnimationEnums.h"

class CharacterAnimation;

class PlayIdleAnimation {
 public:
  CharacterAnimation* character = nullptr;
  IdleAnimation currentAnimation = IdleAnimation::Idle;
  zeve::ClipSequence happy, idle, talk, interactFarm, startInteractFarm, finishInteractFarm, watering, startWatering,
      finishWatering;

  void Play(IdleAnimation value);
  void Hook();
  void Unhook();
  zeve::ClipSequence* SequenceOf(IdleAnimation value);

 private:
  zeve::SequenceHooks hooks_;
};

class PlaySitAnimation {
 public:
  CharacterAnimation* character = nullptr;
  SitAnimation currentAnimation = SitAnimation::SitIdle1;
  zeve::ClipSequence sitStart, sitEnd, sitIdle1, sitTalk1, sitTalk2, sitTalk3, sitEat, sitHappy;

  // The three talk values draw one of the three talk clips; SitIdle2 has none.
  void Play(SitAnimation value);
  void Hook();
  void Unhook();
  zeve::ClipSequence* SequenceOf(SitAnimation value);

 private:
  zeve::SequenceHooks hooks_;
};

void from_json(const nlohmann::json& j, PlayIdleAnimation& p);
void from_json(const nlohmann::json& j, PlaySitAnimation& p);
