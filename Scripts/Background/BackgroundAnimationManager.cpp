/*
 * Plays the clip that changes the backdrop and passes its "ChangeBackgroundSprite" event on to
 * BackgroundManager. Player() looks up the clip player and subscribes to it, so the pictures
 * change when the clip reaches that event. If there is no player or no suitable clip, the swap is
 * made directly instead.
 */
#include "Scripts/Background/BackgroundAnimationManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Background/BackgroundManager.h"

zeve::ClipPlayer* BackgroundAnimationManager::Player() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  // listening_ remembers which player the subscription belongs to: repeated calls with the same
  // player skip this block, and a different player gets a subscription of its own.
  if (player && listening_.get() != player) {
    listening_ = player;
    onEvent_ = player->onEvent.Subscribe([](const std::string& name) {
      if (name == "ChangeBackgroundSprite" && BackgroundManager::Instance)
        BackgroundManager::Instance->ChangeBackgroundSprite();
    });
  }
  return player;
}

void BackgroundAnimationManager::Awake() { Player(); }

void BackgroundAnimationManager::OnDestroy() {
  onEvent_.Reset();
  listening_.reset();
}

namespace {
bool HasChangeEvent(const zeve::Clip& clip) {
  for (const zeve::ClipEvent& e : clip.events)
    if (e.name == "ChangeBackgroundSprite") return true;
  return false;
}
}  // namespace

void BackgroundAnimationManager::PlayChangeBackgroundAnimation() {
  zeve::ClipPlayer* player = Player();
  if (player && changeBackground && HasChangeEvent(*changeBackground)) {
    player->Play(changeBackground);
    return;
  }
  // Without a clip that swaps the pictures the backdrop would never change: swap at once.
  zeve::Log::Error("[BackgroundAnimationManager] " + gameObject().Path() +
                   " needs a clip player and a \"changeBackground\" clip with a \"ChangeBackgroundSprite\" event; "
                   "changing the backdrop without animation");
  if (BackgroundManager::Instance) BackgroundManager::Instance->ChangeBackgroundSprite();
}

ZEVE_REGISTER_COMPONENT(BackgroundAnimationManager);
