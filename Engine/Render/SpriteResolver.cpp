/*
 * Turns library, category and label into one sprite and writes it to the object's SpriteRenderer;
 * the setters store their input and leave the rest to Refresh.
 */
#include "Engine/Render/SpriteResolver.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/RecoloredSprites.h"

namespace zeve {

SpriteRenderer* SpriteResolver::Target() {
  if (!target_) target_ = gameObject().GetComponent<SpriteRenderer>();
  return target_.get();
}

void SpriteResolver::SetLibrary(const SpriteLibrary* library) {
  library_ = library;
  Refresh();
}

void SpriteResolver::SetPalette(const RecolorPalette* palette) {
  palette_ = palette;
  Refresh();
}

void SpriteResolver::SetLabel(const std::string& label) {
  if (label == label_) return;
  label_ = label;
  Refresh();
}

void SpriteResolver::Refresh() {
  SpriteRenderer* renderer = Target();
  if (!renderer) return;
  const Sprite* sprite = library_ ? library_->GetSprite(category, label_) : nullptr;
  if (sprite && palette_ && !palette_->empty()) sprite = RecoloredSprites::Get(*sprite, *palette_);
  // Written even when null, so a missing label clears the previous sprite instead of leaving it
  // shown.
  renderer->sprite = sprite;
}

}  // namespace zeve
