#pragma once
// One entry of a building app's catalogue: the kind's picture in its current colour, its price in
// money or star points on the matching background, coloured by whether the player can pay, and its
// marks (more colours, new, quest, the number already placed). The app wires its button.
// UIFurnitureTypeSlot: one tab of a catalogue.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve
class CustomButton;
class BaseStationInCookingZone;

namespace UI {

class UIFurnitureSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> buildingImage;
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::GameObject> showColorObject, newObject;
  zeve::SceneRef<zeve::Text> furniturePriceText;
  zeve::SceneRef<zeve::Image> priceBackgroundImage;
  const zeve::Sprite* priceBackground = nullptr;
  const zeve::Sprite* starPriceBackground = nullptr;
  zeve::SceneRef<zeve::GameObject> amountObject;
  zeve::SceneRef<zeve::Text> amountText;
  zeve::SceneRef<zeve::GameObject> questImageObject;
  const zeve::Sprite* questSprite = nullptr;
  zeve::Color enoughColor{1, 1, 1, 1}, starEnoughColor{1, 0.85f, 0.3f, 1}, notEnoughColor{0.9f, 0.3f, 0.3f, 1};
  float fadeTextColorDuration = 0.2f;
  zeve::LocalizedString limitText;  // instead of a price once no further copy of a station may stand
  ZEVE_FIELDS(buildingImage, button, showColorObject, newObject, furniturePriceText, priceBackgroundImage, priceBackground,
              starPriceBackground, amountObject, amountText, questImageObject, questSprite, enoughColor, starEnoughColor,
              notEnoughColor, fadeTextColorDuration, limitText)

  Tessarets::FurnitureData::FurnitureBaseSO* furniture = nullptr;  // the kind shown

  // Shows the kind (diner and kitchen catalogues); isKitchen prices a food pass as the kitchen does.
  void Setup(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData, float scale, bool isKitchen);
  // The placed-count badge of a kitchen kind (counters of its station, fridges, kitchen passes).
  void SetKitchenAmount();
  // Rewrites the price, then its colour.
  void UpdatePriceText();
  // Fades the price to the colour saying whether the player can pay it now.
  void UpdatePriceColorText();
  // The reduced set-up of a tutorial page: native size, no quest or new mark.
  void SetupFurnitureTutorial(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData);

  CustomButton* Button();
  // The text on its price label, as shown.
  std::string PriceText();

  // The farm catalogue's entries: a crop shows its product's picture, an animal its own; both
  // their price, the product's new mark and how many stand on the farm.
  void SetupFarm(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData, float scale);
  void SetFarmAmount();
  // The same for a tutorial page: no scaling, new mark, quest badge or colour mark.
  void SetupFarmTutorial(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData);

  // The colour the price fades to (or shows once the fade is over).
  zeve::Color PriceColor() const { return priceColor_; }

 private:
  // Money asked for the kind as the catalogue's tool charges it; for a station at its limit, -1.
  int ShownPrice() const;
  void SetPicture(float scale, zeve::Vector2 position);
  void SetPriceBackground();
  void ShowAmount(int count);
  bool isKitchen_ = false;
  zeve::Color priceColor_{1, 1, 1, 1};
  zeve::TweenHandle colorTween_;
  void ShowFarmKind(bool withNewMark);
};

class UIFurnitureTypeSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<zeve::Image> furnitureTypeImage;
  zeve::SceneRef<zeve::GameObject> newNotification;
  ZEVE_FIELDS(customButton, furnitureTypeImage, newNotification)

  CustomButton* Button();
  // The tab's picture at its native size.
  void SetIcon(const zeve::Sprite* icon);
  // The "new" mark (the farm app's tabs).
  void SetNewNotification(bool shown);
};

}  // namespace UI
