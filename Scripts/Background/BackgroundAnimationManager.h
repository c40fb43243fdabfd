#pragma once
// BackgroundAnimationManager: plays the backdrop's change clip. The clip's "ChangeBackgroundSprite"
// event puts the waiting pictures on the layers (BackgroundManager::ChangeBackgroundSprite).
// Designer fields: "clipPlayer" (scene path, "." for this object), "changeBackground" (clip name).
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Animation/ClipPlayer.h"

class BackgroundAnimationManager : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  const zeve::Clip* changeBackground = nullptr;
  ZEVE_FIELDS(clipPlayer, changeBackground)

  // Restarts the change clip from its beginning (a change during a change starts over).
  void PlayChangeBackgroundAnimation();

  void Awake() override;
  void OnDestroy() override;

 private:
  zeve::ClipPlayer* Player();
  zeve::Ref<zeve::ClipPlayer> listening_;
  zeve::Action<const std::string&>::Token token_ = 0;
};
