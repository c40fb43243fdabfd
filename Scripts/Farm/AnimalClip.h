#pragma once
// AnimalClip: plays one category of an animal's sprite library ("Idle", "Walk", ...) on a
// sprite, frame by frame in label order, looping; each pass through the last frame reports an
// end. A category the library lacks falls back to "Idle", so an animal is never left blank.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Farm {

class AnimalClip {
 public:
  float fps = 4;

  // Starts the category from its first frame.
  void Play(const zeve::SpriteLibrary* library, const std::string& category, zeve::SpriteRenderer* target);
  // Keeps the frame but reads the look again (a new library for the same clip).
  void Rebind(const zeve::SpriteLibrary* library);
  // Advances; onEnd runs at each pass through the last frame.
  void Step(float deltaTime, const std::function<void()>& onEnd);
  const std::string& category() const { return category_; }
  size_t frameCount() const { return frames_.size(); }

 private:
  void Show();
  const zeve::SpriteLibrary* library_ = nullptr;
  std::string category_;
  std::vector<const zeve::Sprite*> frames_;
  zeve::Ref<zeve::SpriteRenderer> target_;
  float time_ = 0;
  size_t frame_ = 0;
};

}  // namespace Farm
