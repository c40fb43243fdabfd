#pragma once
// The zone app's description panel: the style's picture (fences in their own frame), its price
// and, for a style with several colour variants, one button per variant showing its palette. A
// variant's button sets the style's current variant, which every later picture, preview and
// painted cell uses.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace zeve {
class Image;
class Text;
class RectTransform;
}  // namespace zeve
class CustomButton;

namespace Zone::UI {
class UIZone;
class DescriptionInZoneUI;

class ColorSelectZoneSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<DescriptionInZoneUI> descriptionInZone;
  zeve::SceneRef<CustomButton> customButton;
  std::vector<zeve::SceneRef<zeve::Image>> levelImageList;  // the swatches
  ZEVE_FIELDS(descriptionInZone, customButton, levelImageList)

  Tessarets::LevelData::TileBaseSO* tileBaseSo = nullptr;
  int colorIndex = 0;
  int colorAmount = 0;  // swatches in use

  void Start() override;
  void SetColorSelectFurnitureSprite(Tessarets::LevelData::TileBaseSO* tile, int index);
  void SetPaletteColor(const std::vector<zeve::Color>& colors);
  void SetInteractButton(bool interactable);
  void ClickButton();
  void SetDescriptionInBuilding(DescriptionInZoneUI* panel) { descriptionInZone = panel; }
  CustomButton* Button();

 private:
  bool bound_ = false;
};

class DescriptionInZoneUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<UIZone> uiZone;
  zeve::SceneRef<zeve::Image> levelImage, fenceImage;
  zeve::SceneRef<zeve::Text> priceText;
  zeve::SceneRef<zeve::GameObject> colorSelectParent;
  zeve::SceneRef<ColorSelectZoneSlot> colorSelectZoneSlotTemplate;
  zeve::Color normalPriceTextColor = zeve::Color::White();
  zeve::Color starPriceTextColor{1.0f, 0.93f, 0.55f, 1};
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  ZEVE_FIELDS(uiZone, levelImage, fenceImage, priceText, colorSelectParent, colorSelectZoneSlotTemplate,
              normalPriceTextColor, starPriceTextColor, panelRect, background, leftUIPanels)

  std::vector<zeve::Ref<ColorSelectZoneSlot>> colorSelectFurnitureList;
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;
  Tessarets::LevelData::TileBaseSO* tileBaseSo = nullptr;  // the style shown

  void Awake() override;
  void SetDescription(Tessarets::LevelData::TileBaseSO* tile);
  void SetSelectColorButton();
  // After a variant's button: buttons, picture, the style's slot and the painting preview follow.
  void ResetImageAfterSelectColor();
  void CreateNewSelectColorButton(int amount);
  void Hide();
  // The variant buttons shown, in order.
  std::vector<ColorSelectZoneSlot*> ShownColorButtons();

 private:
  void RememberLeftPanels();
  void ShowPicture();
  bool remembered_ = false;
  zeve::Vector2 levelBox_{0, 0}, fenceBox_{0, 0};  // the designer's boxes for the pictures
};

}  // namespace Zone::UI
