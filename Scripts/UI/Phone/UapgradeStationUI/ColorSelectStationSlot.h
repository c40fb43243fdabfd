#pragma once
// One look button of a station counter in the kitchen panel: I, II, ... up to the looks the
// station's levels unlock; a click gives the counter kind that look for the preview and for
// every counter placed afterwards.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class Image;
}
class CustomButton;

namespace UI {
class DescriptionInCookingStation;

class ColorSelectStationSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<DescriptionInCookingStation> description;
  zeve::SceneRef<CustomButton> customButton;  // its text is the look's label
  zeve::SceneRef<zeve::Image> image;          // the background
  ZEVE_FIELDS(description, customButton, image)

  Tessarets::FurnitureData::FurnitureBaseSO* furnitureSo = nullptr;
  int colorIndex = 0;

  void Start() override;
  void SetColorSelectFurnitureSprite(Tessarets::FurnitureData::FurnitureBaseSO* baseSO, int index);
  void SetLevelText(const std::string& text);
  std::string LevelText();
  void SetColorBackground(zeve::Color32 color);
  void SetInteractButton(bool value);
  bool Interactable();
  void ClickButton();
  CustomButton* Button();

 private:
  bool bound_ = false;
};

}  // namespace UI
