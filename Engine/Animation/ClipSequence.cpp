/*
 * Loads clip lists and directional sets from JSON, picks a clip for a facing, and plays a list
 * through a ClipPlayer. SequencePlayer listens to the player's onEnd: each end starts the next
 * clip, and the last raises the sequence's own onEnd. A looping clip reports no end, so the list
 * stays on it.
 */
#include "Engine/Animation/ClipSequence.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zeve {

void from_json(const nlohmann::json& j, ClipSequence& sequence) {
  sequence.clips.clear();
  if (j.is_string()) {
    // A name that loads nothing is skipped, so the list may end up empty.
    if (const Clip* c = Clip::Load(j.get<std::string>())) sequence.clips.push_back(c);
    return;
  }
  for (const auto& name : j.get<std::vector<std::string>>())
    if (const Clip* c = Clip::Load(name)) sequence.clips.push_back(c);
}

void from_json(const nlohmann::json& j, DirectionalClipSet& set) {
  auto clip = [&](const char* key) -> const Clip* {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? Clip::Load(it->get<std::string>()) : nullptr;
  };
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a directional clip set is an object", &j);
  set = {clip("up"), clip("down"), clip("side")};
}

const Clip* DirectionalClipSet::For(Vector2 facing) const {
  const Clip* pick = down;
  // A tie counts as vertical: (1, 1) gives up, and (0, 0) gives down.
  if (std::fabs(facing.x) > std::fabs(facing.y))
    pick = side;
  else if (facing.y > 0)
    pick = up;
  return pick ? pick : down;
}

void SequencePlayer::Attach(ClipPlayer* player) {
  Detach();
  player_ = player;
  // The callback holds `this`, so Detach must run before this object goes away.
  if (player) token_ = player->onEnd.Add([this] { OnClipEnd(); });
}

void SequencePlayer::Detach() {
  if (ClipPlayer* p = player_.get()) p->onEnd.Remove(token_);
  player_.reset();
  current_ = nullptr;
}

void SequencePlayer::Play(ClipSequence* sequence) {
  // An empty sequence stops the player and raises no onEnd.
  current_ = sequence && !sequence->empty() ? sequence : nullptr;
  index_ = 0;
  if (ClipPlayer* p = player_.get()) p->Play(current_ ? current_->clips[0] : nullptr);
}

void SequencePlayer::PlayClip(const Clip* clip) {
  // Forgets the sequence first, so this clip's end does not advance it.
  current_ = nullptr;
  ClipPlayer* p = player_.get();
  if (!p || (p->clip == clip && p->isPlaying())) return;
  p->Play(clip);
}

void SequencePlayer::OnClipEnd() {
  ClipSequence* sequence = current_;
  if (!sequence) return;
  if (++index_ < sequence->clips.size()) {
    if (ClipPlayer* p = player_.get()) p->Play(sequence->clips[index_]);
    return;
  }
  // Cleared before the call, so a listener can start another sequence.
  current_ = nullptr;
  sequence->onEnd.Invoke();
}

}  // namespace zeve
