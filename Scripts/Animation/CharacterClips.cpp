/*
 * Plays a character's standing and sitting clips and turns clip ends into a flag or a follow-up
 * clip. Play hands the sequence that SequenceOf finds to the character's sequence player, clears
 * isAnimationEnd and records the value. Hook attaches the end callbacks, which set that flag again
 * or call Play for the next clip, so character must be set before either runs. The from_json
 * readers fill the sequences from JSON.
 */
#include "Scripts/Animation/CharacterClips.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Animation/CharacterAnimation.h"

zeve::ClipSequence* PlayIdleAnimation::SequenceOf(IdleAnimation value) {
  switch (value) {
    case IdleAnimation::Happy: return &happy;
    case IdleAnimation::Idle: return &idle;
    case IdleAnimation::Talk: return &talk;
    case IdleAnimation::StartInteractFarm: return &startInteractFarm;
    case IdleAnimation::InteractFarm: return &interactFarm;
    case IdleAnimation::FinishInteractFarm: return &finishInteractFarm;
    case IdleAnimation::StartWatering: return &startWatering;
    case IdleAnimation::Watering: return &watering;
    case IdleAnimation::FinishWatering: return &finishWatering;
  }
  // Reached when the value matches no case, such as an integer cast to the enum; Play then passes
  // null to the player.
  return nullptr;
}

void PlayIdleAnimation::Play(IdleAnimation value) {
  character->sequencePlayer().Play(SequenceOf(value));
  // Cleared on each start, so the end of the previous clip is not taken for the end of this one.
  character->isAnimationEnd = false;
  currentAnimation = value;
}

void PlayIdleAnimation::Hook() {
  // A second Hook without Unhook would attach each callback twice.
  if (!hooks_.empty()) return;
  // interactFarm and watering are left out: their ends do not raise the flag, which stays false
  // until another clip, such as finishInteractFarm, ends.
  for (zeve::ClipSequence* s : {&happy, &idle, &talk, &finishInteractFarm, &finishWatering})
    hooks_.Add(*s, [this] { character->isAnimationEnd = true; });
  hooks_.Add(startInteractFarm, [this] { Play(IdleAnimation::InteractFarm); });
  hooks_.Add(startWatering, [this] { Play(IdleAnimation::Watering); });
}

void PlayIdleAnimation::Unhook() { hooks_.Clear(); }

zeve::ClipSequence* PlaySitAnimation::SequenceOf(SitAnimation value) {
  switch (value) {
    case SitAnimation::SitStart: return &sitStart;
    case SitAnimation::SitEnd: return &sitEnd;
    case SitAnimation::SitIdle1: return &sitIdle1;
    case SitAnimation::SitTalk1: return &sitTalk1;
    case SitAnimation::SitTalk2: return &sitTalk2;
    case SitAnimation::SitTalk3: return &sitTalk3;
    case SitAnimation::SitEat: return &sitEat;
    case SitAnimation::SitHappy: return &sitHappy;
    case SitAnimation::SitIdle2: return nullptr;
  }
  return nullptr;
}

void PlaySitAnimation::Play(SitAnimation value) {
  if (value == SitAnimation::SitTalk1 || value == SitAnimation::SitTalk2 || value == SitAnimation::SitTalk3) {
    constexpr SitAnimation talks[] = {SitAnimation::SitTalk1, SitAnimation::SitTalk2, SitAnimation::SitTalk3};
    // The drawn value replaces the requested one: asking for SitTalk1 can play SitTalk3, and
    // currentAnimation then holds SitTalk3.
    value = talks[zeve::Random::Range(0, 3)];
  }
  // For SitIdle2 the player carries on with what it was doing, yet the flag is cleared and
  // currentAnimation changes.
  if (value != SitAnimation::SitIdle2) character->sequencePlayer().Play(SequenceOf(value));
  if (value == SitAnimation::SitEnd) character->SitEndMovement();
  if (value == SitAnimation::SitStart) character->SitStartMovement();
  character->isAnimationEnd = false;
  currentAnimation = value;
}

void PlaySitAnimation::Hook() {
  if (!hooks_.empty()) return;
  hooks_.Add(sitStart, [this] {
    // Play clears the flag, so it must run before the flag is set; swapped, a wait on sitting down
    // would last until sitIdle1 ends.
    Play(SitAnimation::SitIdle1);
    character->isAnimationEnd = true;
  });
  for (zeve::ClipSequence* s : {&sitEnd, &sitIdle1, &sitTalk1, &sitTalk2, &sitTalk3, &sitEat, &sitHappy})
    hooks_.Add(*s, [this] { character->isAnimationEnd = true; });
}

void PlaySitAnimation::Unhook() { hooks_.Clear(); }

namespace {
template <class T>
void ReadIf(const nlohmann::json& j, const char* key, T& out) {
  // An absent key leaves the target untouched, so partial JSON overrides just the clips it names.
  if (auto it = j.find(key); it != j.end()) out = it->get<T>();
}
}  // namespace

void from_json(const nlohmann::json& j, PlayIdleAnimation& p) {
  ReadIf(j, "happy", p.happy);
  ReadIf(j, "idle", p.idle);
  ReadIf(j, "talk", p.talk);
  ReadIf(j, "interactFarm", p.interactFarm);
  ReadIf(j, "startInteractFarm", p.startInteractFarm);
  ReadIf(j, "finishInteractFarm", p.finishInteractFarm);
  ReadIf(j, "watering", p.watering);
  ReadIf(j, "startWatering", p.startWatering);
  ReadIf(j, "finishWatering", p.finishWatering);
}

void from_json(const nlohmann::json& j, PlaySitAnimation& p) {
  ReadIf(j, "sitStart", p.sitStart);
  ReadIf(j, "sitEnd", p.sitEnd);
  ReadIf(j, "sitIdle1", p.sitIdle1);
  ReadIf(j, "sitTalk1", p.sitTalk1);
  ReadIf(j, "sitTalk2", p.sitTalk2);
  ReadIf(j, "sitTalk3", p.sitTalk3);
  ReadIf(j, "sitEat", p.sitEat);
  ReadIf(j, "sitHappy", p.sitHappy);
}

// The target's type picks the conversion: the first five are directional sets, the last three
// single sequences.
void from_json(const nlohmann::json& j, CharacterStateClips& c) {
  ReadIf(j, "idle", c.idle);
  ReadIf(j, "idleWithFood", c.idleWithFood);
  ReadIf(j, "move", c.move);
  ReadIf(j, "moveWithFood", c.moveWithFood);
  ReadIf(j, "interactState", c.interactState);
  ReadIf(j, "starSit", c.starSit);
  ReadIf(j, "sitIdle", c.sitIdle);
  ReadIf(j, "endSit", c.endSit);
}
