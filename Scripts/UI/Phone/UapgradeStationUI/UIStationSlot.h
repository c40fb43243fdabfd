#pragma once
// The kitchen app's station row: a cooking or processing station with its counter in the look of
// its level, its level bar, and one button that buys the station and then its levels for money.
// The app wires the row's own button (click, hover); the buy button is the row's.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve
class CustomButton;

namespace UI {
class UIStation;

class UIStationSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;  // the row itself
  zeve::SceneRef<zeve::Image> buildingImage, buildingBackgroundImage, stationIconImage;
  zeve::SceneRef<zeve::Text> stationNameText;
  zeve::SceneRef<zeve::GameObject> levelGroup;
  zeve::SceneRef<zeve::Text> levelText;
  zeve::SceneRef<zeve::Image> currentLevelImage;  // filled to level / maxLevel
  zeve::SceneRef<CustomButton> unlockButton;
  zeve::SceneRef<zeve::Text> unlockButtonText;
  zeve::SceneRef<zeve::GameObject> costPriceGroup;
  zeve::SceneRef<zeve::Text> upgradeCostText;
  zeve::SceneRef<zeve::GameObject> newImageObject;
  zeve::Color lockColor{0.35f, 0.35f, 0.35f, 1}, unlockColor{1, 1, 1, 1};
  zeve::Color enoughColor{0.36f, 0.23f, 0.16f, 1}, notEnoughColor{0.85f, 0.2f, 0.2f, 1};
  float fadeTextColorDuration = 0.2f;
  const zeve::Sprite* cookingSprite = nullptr;
  const zeve::Sprite* processedSprite = nullptr;
  zeve::LocalizedString unlockString, upgradeString, maxString;
  float buildingImageScale = 1;  // the counter's picture at its native size, scaled to the row
  ZEVE_FIELDS(button, buildingImage, buildingBackgroundImage, stationIconImage, stationNameText, levelGroup, levelText,
              currentLevelImage, unlockButton, unlockButtonText, costPriceGroup, upgradeCostText, newImageObject, lockColor,
              unlockColor, enoughColor, notEnoughColor, fadeTextColorDuration, cookingSprite, processedSprite, unlockString,
              upgradeString, maxString, buildingImageScale)

  void OnDestroy() override { fade_.Kill(); }

  // Called once per station by the app.
  void Setup(BaseStationInCookingZone* baseStationData, UIStation* owner);
  void SetupTutorial(BaseStationInCookingZone* baseStationData);
  void UpdateItem(bool isSetupFromTutorial);
  // Fades the price to whether the money covers it (no warning).
  void UpdatePriceColorText();
  void CheckNotification();
  void CheckNotificationTutorial();
  BaseStationInCookingZone* GetBaseStation() const { return baseStationInCookingZone_.get(); }
  // The buy button: unlock, or one level up; never past the maximum.
  void OnClick();
  // The pointer over the row: a newly offered station is no longer new.
  void HoldNewNotification();
  CustomButton* Button();
  // The colour the price fades to now.
  zeve::Color PriceColor() const;

 private:
  void BindBuyButton();
  UIStation* App() const { return uiStation_.get(); }
  zeve::Ref<UIStation> uiStation_;
  zeve::DataAssetRef<BaseStationInCookingZone> baseStationInCookingZone_;
  zeve::TweenHandle fade_;
  bool bound_ = false;
};

}  // namespace UI
