#pragma once
// Picture steps the collection book's entries and panel share.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace UI::Index::Pictures {

template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

// The sprite at its own size; none disables the picture rather than showing a blank square.
inline void ShowNative(zeve::Image* image, const zeve::Sprite* sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject()); rt && sprite)
    rt->SetSizeDelta({sprite->width(), sprite->height()});
}

inline void Place(zeve::GameObject* go, zeve::Vector3 at, float scale = 1) {
  if (!go) return;
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(*go)) rt->SetAnchoredPosition({at.x, at.y});
  go->transform().localScale = {scale, scale, 1};
}

// An outfit part's first idle frame: the part libraries file each layer under the body part's
// name ("Cloth", "Face", "Hat", the hair's front "Hair" and back "BackHair").
inline const zeve::Sprite* IdleFrame(const zeve::SpriteLibrary* library, const char* category) {
  return library ? library->GetSprite(category, "Idle_0") : nullptr;
}

// The frame in a colour: none keeps the part's own colours.
inline const zeve::Sprite* Recolored(const zeve::Sprite* sprite, const zeve::RecolorPalette* palette) {
  if (!sprite || !palette || palette->empty()) return sprite;
  return zeve::RecoloredSprites::Get(*sprite, *palette);
}

}  // namespace UI::Index::Pictures
