/*
 * Shows a counter's look either as a resting picture or through the work clip. SetSpriteSet stores
 * the look, and ShowRest draws it through the resolver or, without one, straight on the renderer.
 * Starting the clip leaves the look alone; finishing it returns to rest.
 */
#include "Scripts/Furniture/MultiInteract/CookingCounterSprite.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureLibraries.h"

ZEVE_REGISTER_COMPONENT(CookingCounterSprite);

void CookingCounterSprite::Awake() {
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this)) player->Prepare(interactAnimation);
}

void CookingCounterSprite::OnEnable() {
  if (look_) ShowRest();
}

void CookingCounterSprite::ShowRest() {
  if (!look_) return;
  if (zeve::SpriteResolver* resolver = spriteResolver.Get(*this)) {
    resolver->SetLibrary(look_);
    resolver->SetLabel("0");
    return;
  }
  zeve::SpriteRenderer* sprite = furnitureSprite.Get(*this);
  if (!sprite) return;
  // A library lacking this entry leaves the current picture in place.
  if (const zeve::Sprite* rest = look_->GetSprite("Interact", "0")) sprite->sprite = rest;
}

void CookingCounterSprite::SetSpriteSet(const zeve::SpriteLibrary* look) {
  look_ = look;
  if (!IsPlaying()) {
    ShowRest();
    return;
  }
  // The clip keeps its place; only the frames it shows change.
  if (zeve::SpriteResolver* resolver = spriteResolver.Get(*this); resolver && look) resolver->SetLibrary(look);
}

void CookingCounterSprite::SetLook(const std::vector<std::string>& libraryList, int look, const std::string& owner) {
  // An empty list gives a null look, for which ShowRest changes nothing.
  SetSpriteSet(libraryList.empty() ? nullptr : Tessarets::FurnitureData::LibraryAt(libraryList, look, owner));
}

void CookingCounterSprite::SetShadowSprite(const zeve::Sprite* sprite, zeve::Vector2 localPosition) {
  zeve::SpriteRenderer* shadow = shadowSprite.Get(*this);
  if (!shadow) return;
  shadow->sprite = sprite;
  shadow->transform().localPosition = {localPosition.x, localPosition.y, 0};
}

bool CookingCounterSprite::IsPlaying() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  return player && player->isPlaying();
}

void CookingCounterSprite::PlayInteractAnimation() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  if (player && !player->isPlaying()) player->Play(interactAnimation);
}

void CookingCounterSprite::FinishInteractAnimation() {
  // While hidden nothing is stopped or redrawn; OnEnable shows the resting picture later.
  if (!gameObject().activeInHierarchy()) return;
  // Stopped first, so the clip cannot step the label away from the resting one.
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this)) player->Stop();
  ShowRest();
}
