#pragma once
// Clip sequences: a few clips played one after another on a ClipPlayer ("sit down", then
// "sit"), with an end report when the last one that does not loop has ended; and directional
// clip sets, one clip for each way a figure can face (left is the right-hand clip mirrored).
//
//   "sitStart": ["Customer/SitStart"]                      a sequence: clip names under Data/Clips/
//   "move": {"up": "Walk_Up", "down": "Walk", "side": "Walk_Side"}   a directional set
//
// SequencePlayer drives one ClipPlayer: Play(sequence) starts its first clip; each clip's end
// starts the next; after the last the sequence's onEnd is raised. Playing anything else on the
// player (or another sequence) abandons the running sequence without its end report.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"

namespace zeve {

struct ClipSequence {
  std::vector<const Clip*> clips;
  Action<> onEnd;  // hooks stay across plays; add them once

  ClipSequence() = default;
  ClipSequence(const ClipSequence& other) : clips(other.clips) {}  // hooks belong to their owner
  ClipSequence& operator=(const ClipSequence& other) {
    clips = other.clips;
    return *this;
  }
  bool empty() const { return clips.empty(); }
};
// A list of clip names, or one name.
void from_json(const nlohmann::json& j, ClipSequence& sequence);

struct DirectionalClipSet {
  const Clip* up = nullptr;
  const Clip* down = nullptr;
  const Clip* side = nullptr;  // facing right; the figure is flipped for left

  // Side when x outweighs y, else up for y > 0, else down. Missing clips fall back to down.
  const Clip* For(Vector2 facing) const;
};
void from_json(const nlohmann::json& j, DirectionalClipSet& set);

// End hooks added to several sequences and removed together (when their owner is disabled).
class SequenceHooks {
 public:
  SequenceHooks() = default;
  SequenceHooks(const SequenceHooks&) {}  // hooks belong to the object that added them
  SequenceHooks& operator=(const SequenceHooks&) { return *this; }
  ~SequenceHooks() { Clear(); }
  bool empty() const { return hooks_.empty(); }
  void Add(ClipSequence& sequence, std::function<void()> onEnd) {
    hooks_.push_back({&sequence, sequence.onEnd.Add(std::move(onEnd))});
  }
  void Clear() {
    for (const Hook& h : hooks_) h.sequence->onEnd.Remove(h.token);
    hooks_.clear();
  }

 private:
  struct Hook {
    ClipSequence* sequence;
    Action<>::Token token;
  };
  std::vector<Hook> hooks_;
};

class SequencePlayer {
 public:
  SequencePlayer() = default;
  ~SequencePlayer() { Detach(); }
  SequencePlayer(const SequencePlayer&) = delete;
  SequencePlayer& operator=(const SequencePlayer&) = delete;

  void Attach(ClipPlayer* player);
  void Detach();
  // Null or empty stops the player.
  void Play(ClipSequence* sequence);
  // Plays one clip outside any sequence; unchanged when it is the clip already playing.
  void PlayClip(const Clip* clip);
  const ClipSequence* current() const { return current_; }
  ClipPlayer* player() const { return player_.get(); }

 private:
  void OnClipEnd();
  Ref<ClipPlayer> player_;
  Action<>::Token token_{};
  ClipSequence* current_ = nullptr;
  size_t index_ = 0;
};

}  // namespace zeve
