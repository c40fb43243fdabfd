#pragma once
// One app's slot on the phone's app grid: its icon, name, button and "new" mark.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve
class CustomButton;

class AppSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> image;
  const zeve::Sprite* interactableIcon = nullptr;
  const zeve::Sprite* unInteractableIcon = nullptr;
  zeve::SceneRef<zeve::Text> text;
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::GameObject> newNotificationObject;
  ZEVE_FIELDS(image, interactableIcon, unInteractableIcon, text, button, newNotificationObject)

  // A slot without a locked icon keeps its icon when locked.
  void SetInteractable(bool value);
  void SetNotification(bool value);
  bool HasNotification();
};
