#pragma once
// Animated decorations show their colour's sprite library through the picture's resolver, and an
// idle clip steps through its frames over and over.
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteResolver.h"

namespace Furniture::NotInteract {

// The library plays, or (null) the clip stops and the resolver lets go, so the plain picture shows.
inline void PlayLookLibrary(zeve::SpriteResolver* resolver, zeve::ClipPlayer* player, const zeve::SpriteLibrary* library) {
  if (!library) {
    if (player) player->Stop();
    // An empty resolver would blank the picture the plain kind is about to get.
    if (resolver && resolver->library()) resolver->SetLibrary(nullptr);
    return;
  }
  if (!resolver) return;
  resolver->SetLibrary(library);
  if (player && !player->isPlaying()) player->Restart();
}

}  // namespace Furniture::NotInteract
