#pragma once
// One slot of the zone app's catalogue: the style's picture in its current variant (placed by the
// style's kind), a mark for styles with colour variants, a quest mark, and its price in money or
// stars on the matching background, coloured by whether the player can pay. The app wires its
// button.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve
class CustomButton;

namespace Zone::UI {

class UIZoneSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::Image> image;
  zeve::SceneRef<zeve::GameObject> showColorImage;
  zeve::SceneRef<zeve::Text> furniturePriceText;
  zeve::SceneRef<zeve::Image> priceBackgroundImage;
  const zeve::Sprite* priceBackground = nullptr;
  const zeve::Sprite* starPriceBackground = nullptr;
  zeve::SceneRef<zeve::GameObject> questImageObject;
  zeve::Color enoughColor = zeve::Color::White();
  zeve::Color starEnoughColor{1.0f, 0.93f, 0.55f, 1};
  zeve::Color notEnoughColor{0.9f, 0.35f, 0.3f, 1};
  float fadeTextColorDuration = 0.2f;
  ZEVE_FIELDS(button, image, showColorImage, furniturePriceText, priceBackgroundImage, priceBackground,
              starPriceBackground, questImageObject, enoughColor, starEnoughColor, notEnoughColor, fadeTextColorDuration)

  Tessarets::LevelData::TileBaseSO* tileBaseSo = nullptr;  // the style shown
  int colorIndex = 0;

  // Where a kind's picture sits in the slot.
  static zeve::Vector2 PictureOffset(Tessarets::LevelData::TileType type);

  void SetUIZoneSlot(Tessarets::LevelData::TileBaseSO* tile);
  // Fades the price towards the colour of whether the player can pay it now.
  void UpdatePriceText();
  // The style's current variant's picture, at its own size.
  void ResetImageSprite();
  CustomButton* Button();
  const zeve::Sprite* Picture();

 private:
  zeve::Vector2 box_{0, 0};
  bool boxKnown_ = false;
  zeve::Color priceTarget_{0, 0, 0, 0};
  bool priceTargetSet_ = false;
};

}  // namespace Zone::UI
