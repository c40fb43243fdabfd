#pragma once
// A picture button of the dishes overview: the dish's picture, a frame while hovered or
// pressed, and up to five stars for its level.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"

namespace zeve {
class Image;
}
class CustomButton;
class MenuData;

class ShowMenuButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> menuImage, interactFrameImage;
  zeve::SceneRef<CustomButton> customButton;
  const zeve::Sprite* highlightedFrameSprite = nullptr;
  const zeve::Sprite* pressedFrameSprite = nullptr;
  zeve::SceneRef<zeve::GameObject> starPanel;
  std::vector<zeve::SceneRef<zeve::GameObject>> starImageList;  // five, in order
  ZEVE_FIELDS(menuImage, interactFrameImage, customButton, highlightedFrameSprite, pressedFrameSprite, starPanel,
              starImageList)

  void Start() override;
  void OnEnable() override { OnDisabled(); }
  void SetButton(const MenuData* dish);
  void ResetButton();
  // Levels 1 to 6 show level - 1 stars; any other level leaves the stars as they are.
  void SetStarImage(int level);
  void OnHighlighted();
  void OnPressed();
  void OnSelected();
  void OnDisabled();

 private:
  void Frame(const zeve::Sprite* sprite);
  bool bound_ = false;
};
