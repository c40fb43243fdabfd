#pragma once
// The animated picture of a station counter: its look (a sprite library whose resting picture is
// "Interact"/"0"), its shadow and the work clip. Preparation and cooking counters share it.
// The work clip steps the labels of the picture's resolver, so a look changed mid-clip (a level
// reached while a cook works) goes on playing with the new look's frames.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteResolver.h"

class CookingCounterSprite : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> furnitureSprite;
  zeve::SceneRef<zeve::SpriteRenderer> shadowSprite;
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  zeve::SceneRef<zeve::SpriteResolver> spriteResolver;  // draws the look's "Interact" labels on the picture
  const zeve::Clip* interactAnimation = nullptr;  // the working counter
  ZEVE_FIELDS(furnitureSprite, shadowSprite, clipPlayer, spriteResolver, interactAnimation)

  // Takes its player's room for the work clip, so a counter's first work allocates nothing.
  void Awake() override;
  // Shown again: the resting picture of the look, when there is one.
  void OnEnable() override;
  // Takes the look; the resting picture shows at once unless the work clip is running (it then
  // runs on and the look shows when it stops).
  void SetSpriteSet(const zeve::SpriteLibrary* look);
  const zeve::SpriteLibrary* GetSpriteSet() const { return look_; }
  // SetSpriteSet with entry `look` of a counter kind's library list; a kind without looks keeps
  // its plain picture.
  void SetLook(const std::vector<std::string>& libraryList, int look, const std::string& owner);
  void SetShadowSprite(const zeve::Sprite* sprite, zeve::Vector2 localPosition);
  // Starts the work clip from its start; a running clip is left alone.
  void PlayInteractAnimation();
  // Stops the clip and shows the resting picture (only while the object is shown).
  void FinishInteractAnimation();
  bool IsPlaying();

 private:
  void ShowRest();
  const zeve::SpriteLibrary* look_ = nullptr;
};
