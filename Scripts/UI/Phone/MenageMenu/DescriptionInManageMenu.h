#pragma once
// The menu app's dish panel: picture, name, level, price and cooking time of one dish, the
// stations it needs (marked when none stands in the kitchen), its ingredient slots, and the
// upgrade page (money, and every few levels a gem ingredient, for one level more) or the page of
// the highest level. While shown it follows money and stock, so the upgrade button and the cost
// colours are always current.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/Base/UIAppPageSystem.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve
class CustomButton;
class HoldIngredientInDescription;
class IngredientData;
class IngredientImage;
class ProcessedStationDataSO;
class StationHoldButton;

class DescriptionInManageMenu : public UI::BaseUIDesciption<MenuData> {
 public:
  zeve::SceneRef<HoldIngredientInDescription> holdIngredient;
  zeve::SceneRef<zeve::Image> menuImage;
  zeve::SceneRef<zeve::Text> menuNameText, priceText, durationText, currentLevelText;
  std::vector<zeve::SceneRef<IngredientImage>> ingredientImageList;
  zeve::SceneRef<StationHoldButton> stationHoldButton;
  std::vector<zeve::SceneRef<StationHoldButton>> processedStationHoldButtonList;
  zeve::DataAssetRef<MenuCollection> menuCollection;  // empty: the menu manager's catalogue
  zeve::SceneRef<zeve::Text> upgradeLevelText, upgradeMenuPriceText, upgradePriceText;
  zeve::SceneRef<CustomButton> upgradeButton;
  zeve::SceneRef<zeve::Image> usedIngredient;
  zeve::SceneRef<zeve::Text> usedIngredientAmountText;
  zeve::SceneRef<zeve::GameObject> usedIngredientPanel, notMaxLevelPage, maxLevelPage;
  zeve::Color ingredientAvailableColor{1, 1, 1, 1}, ingredientNotAvailableColor{0.6078432f, 0.6078432f, 0.6078432f, 1};
  zeve::Color priceTextColor{0.36f, 0.23f, 0.16f, 1}, usedIngredientTextColor{0.36f, 0.23f, 0.16f, 1},
      notEnoughPriceTextColor{0.85f, 0.2f, 0.2f, 1};
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  ZEVE_FIELDS(holdIngredient, menuImage, menuNameText, priceText, durationText, currentLevelText, ingredientImageList,
              stationHoldButton, processedStationHoldButtonList, menuCollection, upgradeLevelText, upgradeMenuPriceText,
              upgradePriceText, upgradeButton, usedIngredient, usedIngredientAmountText, usedIngredientPanel,
              notMaxLevelPage, maxLevelPage, ingredientAvailableColor, ingredientNotAvailableColor, priceTextColor,
              usedIngredientTextColor, notEnoughPriceTextColor, panelRect, background, leftUIPanels)

  // Run-time: the upgrade on offer.
  int upgradePrice = 0;
  IngredientData* usedIngredientData = nullptr;
  int usedIngredientAmount = 0;
  std::vector<ProcessedStationDataSO*> processedStationList;
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetDataToDisplay(MenuData* dish) override;
  void SetIngredient();
  void SetUpgradePanel(MenuData* dish);
  void SetUpgradeButton();
  void SetUpgradePriceTextColor();
  void SetUsedIngredientTextColor();
  void CheckUpgradePriceTextColor();
  void CheckUsedIngredientTextColor();
  // Pays and raises the level; refused (nothing changes) when money or gems fall short.
  bool ClickUpgrade();

  MenuCollection* Catalogue() const;
  // The cooking time as the panel writes it: "{0}hr : {1}m", "{0}m : {1}s", "{0}s".
  static std::string CookingTimeText(const MenuData& dish);

 private:
  bool NeedsGem() const;
  bool CanAffordUpgrade();
  void Place();
  zeve::Subscription currency_, stock_;
  bool bound_ = false;
};
