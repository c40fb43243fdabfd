#pragma once
// The kitchen app's description panel. Its kind face shows the catalogue kind under the pointer
// (or the picked one): picture in its look, footprint, where it stands, its price or the
// station's copy limit, and the look buttons of a station counter. Its station face shows a
// station from the upgrade tab: the counter now and in the next level's look, the dish the next
// level adds or the raw ingredients a processing station works, the change of work time, and a
// buy button.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve
class CustomButton;

namespace UI {
class UIStation;
class ColorSelectStationSlot;
class ColorSelectFurnitureSlot;

class DescriptionInCookingStation : public zeve::Behaviour {
 public:
  zeve::SceneRef<UIStation> uiStation;
  zeve::SceneRef<zeve::GameObject> panel;  // the whole panel, shown with either face
  zeve::SceneRef<zeve::GameObject> buildingTab, upgradeTab;
  zeve::SceneRef<zeve::Text> furnitureNameText;
  zeve::SceneRef<zeve::Image> furnitureSImage;
  float stationYPostion = 0;
  zeve::SceneRef<zeve::Text> buildingCostText, sizeText;
  zeve::SceneRef<zeve::Image> floorIconImage;
  const zeve::Sprite* floorIconSprite = nullptr;
  const zeve::Sprite* bothIconSprite = nullptr;
  const zeve::Sprite* wallIconSprite = nullptr;
  zeve::SceneRef<zeve::GameObject> iconParent;
  zeve::SceneRef<zeve::Image> iconImage;
  zeve::LocalizedString limitText;
  zeve::SceneRef<zeve::GameObject> colorSelectParent;
  std::vector<zeve::SceneRef<ColorSelectStationSlot>> colorSelectList;  // designer-made, never grown
  zeve::Color32 activeColor{255, 255, 255, 255}, inactiveColor{150, 150, 150, 255};
  // The palette of the other kinds; its buttons are the furniture palette's, copied from the
  // template as a kind needs them.
  zeve::SceneRef<zeve::GameObject> colorDecorationSelectParent;
  zeve::SceneRef<ColorSelectFurnitureSlot> colorDecorationSelectTemplate;
  std::vector<zeve::Ref<ColorSelectFurnitureSlot>> colorDecorationSelectList;  // run time
  zeve::SceneRef<zeve::Image> cookingStationImage, cookingStationImage2, stationIconImage;
  float differentPoint = -60;
  zeve::SceneRef<zeve::GameObject> upgradeMenuTab;
  zeve::SceneRef<zeve::Text> upgradeMenuText;
  zeve::SceneRef<zeve::RectTransform> upgradeMenuTextRectTransform;
  zeve::SceneRef<zeve::Image> upgradeMenuImage;
  zeve::Vector2 upgradeMenuTextPadding{2, 0};
  zeve::SceneRef<zeve::GameObject> relativeIngredientTab;
  std::vector<zeve::SceneRef<zeve::Image>> relativeIngredientImage;
  zeve::SceneRef<zeve::Text> durationText;
  zeve::SceneRef<CustomButton> buyButton;
  zeve::SceneRef<zeve::Text> buyButtonText, buyPriceText;
  zeve::LocalizedString unlockString, upgradeString, maxString;
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  ZEVE_FIELDS(uiStation, panel, buildingTab, upgradeTab, furnitureNameText, furnitureSImage, stationYPostion,
              buildingCostText, sizeText, floorIconImage, floorIconSprite, bothIconSprite, wallIconSprite, iconParent,
              iconImage, limitText, colorSelectParent, colorSelectList, activeColor, inactiveColor,
              colorDecorationSelectParent, colorDecorationSelectTemplate, cookingStationImage, cookingStationImage2, stationIconImage, differentPoint,
              upgradeMenuTab, upgradeMenuText, upgradeMenuTextRectTransform, upgradeMenuImage, upgradeMenuTextPadding,
              relativeIngredientTab, relativeIngredientImage, durationText, buyButton, buyButtonText, buyPriceText,
              unlockString, upgradeString, maxString, panelRect, background, leftUIPanels)

  void Awake() override;
  void Start() override;

  // Kind face.
  void SetBuildingDescription(Furniture::BaseClass::FurnitureBase* furniture,
                              Tessarets::FurnitureData::FurnitureBaseSO* furnitureSo);
  void UpdatePriceBuildingText();
  void SetSelectColorButton();
  // A look or palette button changed the kind's look: the panel, the list and the preview follow.
  void ResetImageAfterSelectColor();
  void ResetImageDecorationAfterSelectColor();

  // Station face.
  void SetUpgradeDescription(BaseStationInCookingZone* station);
  void SetUpgradeDescriptionHold(BaseStationInCookingZone* station);
  void SetUpgradeDescriptionReturn();
  void UpdateTextButton();
  void SetDurationText();
  // The buy button: unlock or one level up, never past the maximum; the station's row follows.
  void OnClick();
  BaseStationInCookingZone* GetClickBaseStationInCookingZone() const { return clickBaseStationInCookingZone_.get(); }
  void ResetClickBaseStationInCookingZone() { clickBaseStationInCookingZone_ = nullptr; }
  BaseStationInCookingZone* GetCurrentStation() const { return currentBaseStationInCookingZone_.get(); }

  void Show(bool shown);
  bool IsShown();
  Furniture::BaseClass::FurnitureBase* furnitureBase() const { return furnitureBase_.get(); }
  Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo() const { return furnitureBaseSo_.get(); }

 private:
  UIStation* App();
  void PlacePanel();
  void SetDecorationColorButton(Tessarets::FurnitureData::FurnitureBaseSO* kind);
  void CreateNewSelectColorButton(int amount);
  void ShowFace(bool stationFace);
  zeve::Ref<Furniture::BaseClass::FurnitureBase> furnitureBase_;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo_;
  zeve::DataAssetRef<BaseStationInCookingZone> currentBaseStationInCookingZone_, clickBaseStationInCookingZone_;
  zeve::Vector2 originalPanelPosition_{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition_;
  bool bound_ = false;
};

}  // namespace UI
