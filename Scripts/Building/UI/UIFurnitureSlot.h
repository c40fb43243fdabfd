#pragma once
// One entry of a building app's catalogue: the kind's picture in its current colour, its price in
// money or star points on the matching background, and its marks. The app wires its button.
// UIFurnitureTypeSlot: one tab of a catalogue.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve
class CustomButton;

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
  ZEVE_FIELDS(buildingImage, button, showColorObject, newObject, furniturePriceText, priceBackgroundImage, priceBackground,
              starPriceBackground, amountObject, amountText, questImageObject, questSprite)

  Tessarets::FurnitureData::FurnitureBaseSO* furniture = nullptr;  // the kind shown

  // Shows the kind (diner and kitchen catalogues).
  void Setup(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData, float scale, bool isKitchen);
  void UpdatePriceText();
  void UpdatePriceColorText() {}
  CustomButton* Button();
  // The text on its price label, as shown.
  std::string PriceText();

  // The farm catalogue's entries: a crop shows its product's picture, an animal its own; both
  // their price, the product's new mark and how many stand on the farm.
  void SetupFarm(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData, float scale);
  void SetFarmAmount();
  // The same for a tutorial page: no scaling, new mark, quest badge or colour mark.
  void SetupFarmTutorial(Tessarets::FurnitureData::FurnitureBaseSO* furnitureData);

 private:
  void ShowFarmKind(bool withNewMark);
};

class UIFurnitureTypeSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<zeve::Image> furnitureTypeImage;
  zeve::SceneRef<zeve::GameObject> newNotification;
  ZEVE_FIELDS(customButton, furnitureTypeImage, newNotification)
};

}  // namespace UI
