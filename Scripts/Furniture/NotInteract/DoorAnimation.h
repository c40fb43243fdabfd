#pragma once
// The open and close clips of a door. The designer clips give the timing and the "Open" and
// "Close" events; a door of another colour plays the same clips with the frames of its colour's
// sprite library. The events tell the door (on the same object) whether it is open.
#include <memory>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/SpriteLibrary.h"

namespace Furniture::NotInteract {

class DoorAnimation : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  const zeve::Clip* openDoor = nullptr;
  const zeve::Clip* closeDoor = nullptr;
  ZEVE_FIELDS(clipPlayer, openDoor, closeDoor)

  void Start() override;
  void OnDestroy() override;

  // Play the open or close clip when the clip player and its object exist; otherwise nothing.
  void PlayOpenAnimation();
  void PlayCloseAnimation();
  // The clips show this library's "Open" frames (the close clip plays them backwards and ends on
  // "Close"); null keeps the designer frames.
  void SetSpriteLibrary(const zeve::SpriteLibrary* library);

 private:
  void Listen();
  void Play(const zeve::Clip* designer, const std::unique_ptr<zeve::Clip>& coloured);

  std::unique_ptr<zeve::Clip> openColoured_, closeColoured_;
  zeve::Ref<zeve::ClipPlayer> listened_;
  zeve::Action<const std::string&>::Token token_ = 0;
};

}  // namespace Furniture::NotInteract
