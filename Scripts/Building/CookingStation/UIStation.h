#pragma once
// The kitchen station app: the phone app in which the player buys and upgrades the kitchen's
// stations and furnishes the kitchen. It enters and leaves building mode through the
// building-app frame (tools, the café rule, the close with its rescan, the kitchen check and
// the saves). Three tabs: the upgrade tab's station rows, the building tab's working kitchen
// kinds (counters only of bought stations, each reset to the newest look its level allows) and
// the decoration tab's other kitchen kinds, money-priced first. A pick hands the kind to the
// kitchen placing tool; the copy tool hands a copied piece back here.
#include <set>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Building/UI/BuildingAppFrame.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientManageSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

namespace zeve {
class RectTransform;
class ScrollRect;
}  // namespace zeve

namespace UI {
class UIFurnitureSlot;
class UIStationSlot;
class DescriptionInCookingStation;

class UIStation : public BuildingAppFrame {
 public:
  using FurnitureBase = Furniture::BaseClass::FurnitureBase;
  using FurnitureBaseSO = Tessarets::FurnitureData::FurnitureBaseSO;
  using FurnitureCategoryBase = Tessarets::FurnitureData::FurnitureCategoryBase;

  zeve::DataAssetRef<CookingStationManageSO> cookingStationManageSO;
  zeve::DataAssetRef<ProcessedIngredientManageSO> processedIngredientManageSo;
  zeve::SceneRef<zeve::ScrollRect> scrollRect;
  zeve::SceneRef<zeve::RectTransform> content;
  zeve::SceneRef<UIFurnitureSlot> furnitureSlotTemplate;  // an inactive entry copied for the pool
  zeve::SceneRef<zeve::GameObject> buildingTab, buildingContainer;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;  // empty: the shipped one
  std::vector<FurnitureCategoryBase> buildingSubGroup;    // the building tab's categories, in order
  std::vector<FurnitureCategoryBase> decorationSubGroup;  // the decoration tab's
  float furnitureSlotImageScale = 0.5f;
  zeve::SceneRef<UIStationSlot> stationSlotTemplate;  // an inactive row
  zeve::SceneRef<zeve::GameObject> upgradeTab, upgradeContainer;
  zeve::SceneRef<CustomButton> buildingButton, upgradeButton, decorationButton;
  zeve::SceneRef<zeve::GameObject> buildingTitleObject, decorationTitleObject;
  zeve::LocalizedString buildingString, upgradeString, decorationString;  // tab hover texts
  zeve::SceneRef<zeve::GameObject> upgradeNotificationObject, buildingNotificationObject;
  zeve::SceneRef<DescriptionInCookingStation> descriptionInCookingStation;
  // The stations and the food pass the tutorial has the player unlock and place.
  zeve::DataAssetRef<BaseStationInCookingZone> cookingStationDataSOForTutorial;
  zeve::DataAssetRef<BaseStationInCookingZone> processedStationDataSOForTutorial;
  zeve::DataAssetRef<FurnitureBaseSO> foodDeliverBaseSO;
  ZEVE_FIELDS_WITH_BASE(BuildingAppFrame, cookingStationManageSO, processedIngredientManageSo, scrollRect, content,
                        furnitureSlotTemplate, buildingTab, buildingContainer, furnitureManageSo, buildingSubGroup,
                        decorationSubGroup, furnitureSlotImageScale, stationSlotTemplate, upgradeTab, upgradeContainer,
                        buildingButton, upgradeButton, decorationButton, buildingTitleObject, decorationTitleObject,
                        buildingString, upgradeString, decorationString, upgradeNotificationObject,
                        buildingNotificationObject, descriptionInCookingStation, cookingStationDataSOForTutorial,
                        processedStationDataSOForTutorial, foodDeliverBaseSO)

  // Run time.
  std::vector<zeve::Ref<UIFurnitureSlot>> furnitureSlotList;  // grown on demand, never shrunk
  std::vector<zeve::Ref<UIStationSlot>> cookingStationList;   // one row per station, made once
  std::vector<Tessarets::FurnitureData::FurnitureData> furnitureDataList;  // the tab on show
  // For each processing station, the raw ingredients its products are made from.
  std::vector<std::pair<zeve::DataAssetRef<BaseStationInCookingZone>, std::vector<IngredientData*>>>
      processedStationForIngredient;
  bool isUpgradeNotification = false, isBuildingNotification = false;
  bool isFood = false;  // during the tutorial, the food passes have been revealed

  UIStation() : BuildingAppFrame(kKitchenAppRules) {}
  void Start() override;
  void OnDestroy() override;
  void OpenUI() override;
  void SetIsNotification() override;

  // True unless the kind is one of the tutorial's own kitchen pieces.
  bool IsBuildingInTutorial(const FurnitureBaseSO* furnitureBaseSo) const;
  // The copy tool picked a placed kitchen piece: its tab opens, its entry is clicked in the
  // piece's look and scrolled to.
  void SelectFurnitureButtonByCopy(FurnitureBase* furnitureBase);

  // Tabs.
  void OpenUpgradePage();
  void OpenBuildingPage();
  void OpenDecorationPage();
  void HoldUpgradeButton();
  void HoldBuildingButton();
  void HoldDecorationButton();

  // Lists.
  void OpenCookingStationButtonInList();
  void UpdateCookingStationButtonList();
  void CloseCookingStationButtonInList();
  void OpenFurnitureSlotButtonInList(bool isChangeColor);
  void OpenDecorationSlotButtonInList();
  void CreateNewCookingStationButton();
  void CreateNewFurnitureSlotButton(int amount);
  void CloseButtonInList();

  // Picks.
  void ClickBuyFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo, CustomButton* button,
                         zeve::Ref<CustomButton>& current);
  // A counter whose station has all its copies placed is refused (KitchenStationLimit);
  // otherwise the kitchen placing tool takes the kind.
  void SelectFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo);
  void ShowBuildingDescription(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo);
  void CloseBuildingDescription();
  void CloseUpgradeDescription();
  void ScrollTo(zeve::RectTransform& target);

  // Prices, counts and marks.
  void UpdateAllPriceColorText();
  void UpdateAllPriceText() override;
  void SetAmountToButtons();
  void CheckUpgradeNotification();
  void CheckBuildingNotification();
  void CloseBuildingButtonNotification(BaseStationInCookingZone* station, UIFurnitureSlot* entry);

  // Tutorial hooks.
  void UpdateKitchenStationForTutorial(FurnitureBaseSO* kind);
  void CheckUnlockForTutorial(BaseStationInCookingZone* station);
  void CheckUpgradeForTutorial(BaseStationInCookingZone* station);

  // The raw ingredients of a processing station (empty for any other).
  std::vector<IngredientData*> GetIngredientListFromProcessedStation(const BaseStationInCookingZone* station) const;
  // The row of a station, or null.
  UIStationSlot* GetStationSlot(const BaseStationInCookingZone* station);

  // What the tutorial's arrow points at; null when nothing matches.
  UIStationSlot* GetUICookingStationSlot();
  UIStationSlot* GetUIProcessedStationSlot();
  UIFurnitureSlot* GetUICookingFurnitureSlot();
  UIFurnitureSlot* GetUIProcessedFurnitureSlot();
  UIFurnitureSlot* GetUIFoodDeliverFurnitureSlot();
  // The shown entry of a kind, or null.
  UIFurnitureSlot* GetUIFurnitureSlot(const FurnitureBaseSO* furnitureBaseSo);

  DescriptionInCookingStation* Description();

 protected:
  void ShowFirstPage() override;
  void HideDescription() override;
  void HideCatalogue() override { CloseButtonInList(); }
  bool CheckLayoutAtClose() override;
  void ClearZone() override;
  bool MoveAtOpen() override;
  void OnCurrencyChanged() override { UpdateAllPriceColorText(); }
  void CloseTutorialMarks() override;
  void OnClosed() override;

 private:
  enum class Tab { Building, Decoration };
  void FillList(Tab tab, bool isChangeColor);
  void BuildProcessedStationForIngredient();
  // Logs when the panel has fewer look buttons than some counter has looks.
  void CheckLookButtons();
  void ShowToolsForTutorial(bool tutorial);
  void ListenToStations();
  Tessarets::FurnitureData::FurnitureManageSo* Catalogue();
  // The template a pick of the kind places, looked up once.
  FurnitureBase* TemplateOf(const FurnitureBaseSO& kind);
  std::unordered_map<const FurnitureBaseSO*, zeve::Ref<FurnitureBase>> templates_;
  std::vector<FurnitureBaseSO*> moneyKinds_, starKinds_;
  std::set<const FurnitureBaseSO*> reported_;  // kinds logged as unlistable, once each
  bool started_ = false;
  zeve::Subscription kitchenButton_, tutorialPlaced_;
};

}  // namespace UI
