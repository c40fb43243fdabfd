/*
 * Plays a sprite category as a looping list of frames. Play stores the category and target, Rebind
 * fills the list, Step advances it and Show writes the current frame to the sprite.
 */
#include "Scripts/Farm/AnimalClip.h"

namespace Farm {

void AnimalClip::Play(const zeve::SpriteLibrary* library, const std::string& category, zeve::SpriteRenderer* target) {
  category_ = category;
  target_ = target;
  time_ = 0;
  frame_ = 0;
  Rebind(library);
}

void AnimalClip::Rebind(const zeve::SpriteLibrary* library) {
  library_ = library;
  frames_.clear();
  if (library) {
    // Animals switch clips all day: the frames are read off the library without copying names.
    const auto* labels = library->GetCategory(category_);
    if (!labels || labels->empty()) labels = library->GetCategory("Idle");
    if (labels)
      for (const auto& [label, sprite] : *labels)
        if (sprite) frames_.push_back(sprite);
  }
  // A new library may have fewer frames: index 3 of 2 restarts at 0. time_ is kept.
  if (frame_ >= frames_.size()) frame_ = 0;
  Show();
}

void AnimalClip::Step(float deltaTime, const std::function<void()>& onEnd) {
  if (frames_.empty() || fps <= 0) return;
  time_ += deltaTime;
  const float frameTime = 1.f / fps;
  // At 4 fps a step of 0.6 s passes two frames and keeps 0.1 s. onEnd may call Play: that zeroes
  // time_, which ends this loop.
  while (time_ >= frameTime) {
    time_ -= frameTime;
    if (++frame_ >= frames_.size()) {
      frame_ = 0;
      if (onEnd) onEnd();
    }
  }
  Show();
}

void AnimalClip::Show() {
  zeve::SpriteRenderer* sprite = target_.get();
  if (sprite && frame_ < frames_.size()) sprite->sprite = frames_[frame_];
}

}  // namespace Farm
