#pragma once
// The diner building app: the phone app in which the player furnishes the diner. It enters and
// leaves building mode through the building-app frame (tools, the café rule, the close with its
// rescan and layout check). Its tabs are designer groups of catalogue categories; a tab shows the
// unlocked kinds of its categories in price bands on pooled slots, and a slot's click picks the
// kind for placing. The copy tool hands a copied piece over: its group opens, its slot is clicked
// and scrolled to.
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Building/UI/BuildingAppFrame.h"
#include "Scripts/Building/UI/FurnitureTypeGroup.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace zeve {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace zeve

namespace UI {
class DescriptionInBuilding;
class UIFurnitureSlot;
class UIFurnitureTypeSlot;

class UIBuilding : public BuildingAppFrame {
 public:
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;
  std::vector<FurnitureTypeGroup> furnitureTypeGroupList;  // the tabs, in display order
  zeve::SceneRef<UIFurnitureSlot> furnitureSlotTemplate;   // an inactive slot copied for the pool
  zeve::SceneRef<zeve::GameObject> containerForFurniture;
  zeve::SceneRef<zeve::ScrollRect> scrollRect;
  zeve::SceneRef<zeve::RectTransform> content;
  zeve::SceneRef<zeve::Text> titleText;
  zeve::SceneRef<UIFurnitureTypeSlot> typeSlotTemplate;  // an inactive tab
  zeve::SceneRef<zeve::GameObject> containerForType;
  float furnitureSlotImageScale = 0.5f;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> tutorialDoorSo, tutorialTableSo, tutorialChairSo;
  zeve::SceneRef<DescriptionInBuilding> descriptionInBuilding;
  ZEVE_FIELDS_WITH_BASE(BuildingAppFrame, furnitureManageSo, furnitureTypeGroupList, furnitureSlotTemplate,
                        containerForFurniture, scrollRect, content, titleText, typeSlotTemplate, containerForType,
                        furnitureSlotImageScale, tutorialDoorSo, tutorialTableSo, tutorialChairSo, descriptionInBuilding)

  // Run time.
  std::vector<zeve::Ref<UIFurnitureSlot>> furnitureSlotList;  // grown on demand, never shrunk
  std::vector<zeve::Ref<CustomButton>> allListButton;          // tab i is group i's
  zeve::Ref<CustomButton> firstTypeButton;
  int currentFurnitureTypeGroup = -1;  // the group shown
  int currentFurnitureGroup = -1;      // the group shown when the scroll was last reset
  std::vector<CatalogueList> furnitureDataList;  // its first furnitureDataCount entries: the shown group's
  size_t furnitureDataCount = 0;
  // The tabs and groups holding the categories the tutorial walks through (the last group wins).
  zeve::Ref<CustomButton> foodDriverTypeButton, doorTypeButton, tableTypeButton, chairTypeButton;
  int foodDriverGroup = -1, doorGroup = -1, tableGroup = -1, chairGroup = -1;
  bool isPlacedFoodDriver = false;

  UIBuilding() : BuildingAppFrame(kDinerAppRules) {}
  void Start() override;

  // Shows group `index`'s catalogue; without an index the group shown again.
  void CreateFurnitureTypeButton(int index);
  void CreateFurnitureTypeButton() { CreateFurnitureTypeButton(currentFurnitureTypeGroup); }
  void ClickGroupType(int index, CustomButton* button, zeve::Ref<CustomButton>& current);
  // The copy tool picked a placed piece: an unlocked kind is picked again in the piece's colour
  // through its slot, and the list scrolls to it.
  void SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase);
  // A catalogue pick with the café rule; the pressed button becomes the current selection
  // whatever the pick did.
  void ClickBuyFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                         Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, CustomButton* button,
                         zeve::Ref<CustomButton>& current);
  // A table needs a door first (NeedDoor); otherwise building mode places the kind.
  void SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
  // The panel describes the hovered kind; leaving it goes back to the piece being placed, or hides it.
  void ShowDescription(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
  void CloseDescription();
  DescriptionInBuilding* Description();
  // The shown slot of the kind, or null.
  UIFurnitureSlot* GetUIFurnitureSlot(const Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
  // The tab of the first group listing the category, else the first tab.
  CustomButton* GetUIGroupTypeSlot(Tessarets::FurnitureData::FurnitureCategoryBase category);
  // Tutorial steps: dish returns join the food passes, then the door tab, then the table and
  // chair tabs are shown; every tab is shown or hidden at once.
  void PlacedFoodDriver();
  void PlacedDishDriver();
  void PlacedDoor();
  void SetAllInteractionButton(bool isClose);
  void CreateNewButton(int amount);
  void CloseButtonInList();
  void UpdateAllPriceText() override;
  void ScrollTo(zeve::RectTransform& target);

 protected:
  void ShowFirstPage() override;
  void HideCatalogue() override { CloseButtonInList(); }
  void HideDescription() override;
  bool CheckLayoutAtClose() override;
  void ClearZone() override;

 private:
  void CreateTypeButtons();
  Tessarets::FurnitureData::FurnitureManageSo* Catalogue();
  void PickSlot(size_t index);
  void HoverSlot(size_t index);
  const std::string& Title(int group);
  bool tabsMade_ = false;
  // A rebuild reuses these, so that switching tabs allocates nothing once the pool has grown.
  struct SlotPick {
    zeve::Ref<Furniture::BaseClass::FurnitureBase> templ;
    Tessarets::FurnitureData::FurnitureBaseSO* asset = nullptr;
  };
  std::vector<SlotPick> slotPicks_;  // index for index with furnitureSlotList
  std::vector<const Tessarets::FurnitureData::FurnitureBaseSO*> shown_;
  std::vector<std::string> titles_;  // each group's title in titlesLanguage_
  std::string titlesLanguage_;
  std::set<const Tessarets::FurnitureData::FurnitureBaseSO*> reportedWithoutTemplate_;
};

}  // namespace UI
