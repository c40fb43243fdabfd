#pragma once
// The farm building app: the phone app in which the player plants crops and places animals, and
// moves, copies and sells them. It enters and leaves building mode through the building-app frame
// but, unlike the diner and kitchen apps, works while the café is open and closes at once, without
// a rescan or a layout check. Its tabs are designer records (a category and, for crops, a plant
// type); a tab lists the crops whose product is known, or the animals whose product is known or
// drawn at random, cheapest first, on pooled slots. Crops and land animals are laid out by
// rectangle, water animals placed one at a time. The description panel follows the pointer.
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Building/UI/BuildingAppFrame.h"
#include "Scripts/Building/UI/Farm/FurnitureType.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"

namespace zeve {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace zeve

namespace UI {
class UIFurnitureSlot;
class UIFurnitureTypeSlot;
namespace Farm {
class DescriptionInFarm;
}

class UIBuildingFarm : public BuildingAppFrame {
 public:
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;  // empty: "FurnitureManageSo"
  zeve::SceneRef<zeve::ScrollRect> scrollRect;
  zeve::SceneRef<zeve::RectTransform> content;
  zeve::SceneRef<UIFurnitureSlot> furnitureSlotTemplate;  // an inactive slot copied for the pool
  zeve::SceneRef<zeve::GameObject> containerForFurniture;
  std::vector<zeve::SceneRef<UIFurnitureTypeSlot>> typeSlotSlotList;  // tab i is record i's
  zeve::SceneRef<zeve::Text> titleText;
  std::vector<Farm::FurnitureType> furnitureTypeGroupList;  // the tabs, in display order
  zeve::SceneRef<CustomButton> tutorialButton;              // the tab the tutorial uses
  zeve::SceneRef<Farm::DescriptionInFarm> description;
  float furnitureSlotImageScale = 0.5f;
  std::string panelTemplate;  // interface template holding the page, copied under this object when it wakes
  ZEVE_FIELDS_WITH_BASE(BuildingAppFrame, panelTemplate, furnitureManageSo, scrollRect, content, furnitureSlotTemplate,
                        containerForFurniture, typeSlotSlotList, titleText, furnitureTypeGroupList, tutorialButton,
                        description, furnitureSlotImageScale)

  // Run time.
  std::vector<zeve::Ref<UIFurnitureSlot>> furnitureSlotList;  // grown on demand, never shrunk
  zeve::Ref<CustomButton> firstTypeButton;
  Tessarets::FurnitureData::FurnitureCategoryBase furnitureCategoryBase = Tessarets::FurnitureData::FurnitureCategoryBase::PlantCrop;
  int currentFurnitureType = -1;  // the record shown
  // The open tab's kinds, as listed: plain pointers, so a switch refills it without allocating.
  std::vector<Tessarets::FurnitureData::FurnitureBaseSO*> furnitureData;
  zeve::Vector3 tutorialPosition;                          // tutorialButton's place at start
  zeve::Action<> onCancelBuilding;                         // a farm tool closed

  UIBuildingFarm() : BuildingAppFrame(kFarmAppRules) {}
  void Awake() override;
  void Start() override;
  void CloseUI() override;
  void SetIsNotification() override;

  // Shows record `index`'s catalogue.
  void CreateFurnitureTypeButton(int index);
  // Every tab's new mark from its products' new flags.
  void SetGroupType();
  // Whether the tab's record lights its new mark.
  bool TabHasNew(const Farm::FurnitureType& record);
  // The copy tool picked a placed farm item: its tab opens and, when listed, it is picked again
  // and scrolled to.
  void SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase);
  void SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, System::BuildingMode buildingMode);
  void ShowDescription(Furniture::BaseClass::FurnitureBase* furnitureBase, Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
  void CloseDescription();
  // The first hover over an entry clears its product's new flag.
  void CloseIsNew(Tessarets::FurnitureData::FurnitureBaseSO* furnitureSo, UIFurnitureSlot* uiFurnitureSlot);
  void ClearFurniture() { ClickClear(); }
  void UpdateAllPriceText() override;
  void SetAmountToButtons();
  void ScrollTo(zeve::RectTransform& target);
  void CreateNewButton(int amount);
  void CloseButtonInList();

  // Tutorial hooks.
  void SetAllInteractionButton(bool isClose);
  void SetGroupTypeForTutorial();
  UIFurnitureSlot* GetUIFurnitureSlotFrom(const Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);

  CustomButton* TypeButton(size_t index);

 protected:
  void ShowFirstPage() override;
  void HideDescription() override;
  void HideCatalogue() override { CloseButtonInList(); }
  void ClearZone() override;
  zeve::Action<>& ToolClosedEvent(BuildingSystem& building) override;
  void OnToolClosed() override;
  void ShowToolOverlays() override {}  // the farm's tools leave the overlays and the walls alone

 private:
  void SetupOnce();
  Tessarets::FurnitureData::FurnitureManageSo* Catalogue();
  Farm::DescriptionInFarm* Description();
  // The template a pick of the kind places: a stable's by the animal's movement type.
  Furniture::BaseClass::FurnitureBase* TemplateOf(const Tessarets::FurnitureData::FurnitureBaseSO& kind);
  Furniture::BaseClass::FurnitureBase* FindTemplate(const Tessarets::FurnitureData::FurnitureBaseSO& kind);
  std::map<const Tessarets::FurnitureData::FurnitureBaseSO*, zeve::Ref<Furniture::BaseClass::FurnitureBase>> templates_;
  bool IsFarmRecord(size_t index);
  void ShowToolButtons(bool shown);
  void ClickEntry(size_t index);
  void EnterEntry(size_t index);
  // What pool entry i shows: its kind, the template a pick places and the tool it opens.
  struct Entry {
    Tessarets::FurnitureData::FurnitureBaseSO* kind = nullptr;
    zeve::Ref<Furniture::BaseClass::FurnitureBase> templ;
    System::BuildingMode mode = System::BuildingMode::FarmPlant;
  };
  std::vector<Entry> entries_;  // index for index with furnitureSlotList
  bool setUp_ = false;
  zeve::Subscription amounts_;
  // What was logged as bad data (what, record index or kind): each once, and asking again allocates nothing.
  enum class Reported { Record, NoProduct, NoTemplate };
  std::set<std::pair<Reported, const void*>> reported_;
};

}  // namespace UI
