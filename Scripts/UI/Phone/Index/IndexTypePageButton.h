#pragma once
// The collection book's tabs. Each lists one catalogue (dishes, crops and animals, stations,
// furniture, tile styles, outfit parts) page by page through its own row of entry buttons and
// shares the book's four page buttons, which it rebinds when it opens. The lists are built once
// when the book starts; counts, tints and pictures are read again whenever a page is filled.
//
// A search (dish and farm tabs) goes back to the first page and pages through the matches; the
// unlocked count above the list still counts the whole tab.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureCategoryBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

namespace zeve {
class GameObject;
class InputField;
}  // namespace zeve
class CustomButton;
class MenuManager;
class MenuData;
class BaseStationInCookingZone;
namespace Tessarets::FurnitureData {
class FurnitureBaseSO;
class FurnitureManageSo;
}  // namespace Tessarets::FurnitureData
namespace Tessarets::LevelData {
class TileBaseSO;
class LevelManageSO;
}  // namespace Tessarets::LevelData
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
class EmployeeAppearanceSO;
}  // namespace Tessarets::EmployeeData
class CookingStationManageSO;

namespace UI::Index {

class IndexUI;
class IndexEntryButton;

class IndexTypePageButton : public zeve::Behaviour {
 public:
  zeve::LocalizedString titleName;  // the tab's title and hover text
  zeve::SceneRef<IndexUI> indexUI;
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::GameObject> container;
  std::vector<zeve::SceneRef<IndexEntryButton>> entryButtons;  // one per slot of a page
  zeve::SceneRef<zeve::InputField> searchInputField;           // dish and farm tabs; may be empty
  ZEVE_FIELDS(titleName, indexUI, button, container, entryButtons, searchInputField)

  // Run time.
  int pageIndex = 0;
  int maxPageAmount = 1;
  int buttonPerPage = 0;
  std::string searchedText;
  zeve::DataAsset* pickItem = nullptr;  // the clicked entry, shown in the panel until the tab closes
  bool isPick = false;

  virtual void OpenPage();
  virtual void ClosePage();
  // Builds the tab's list (once); false, logged, when the tab has no entry buttons.
  virtual bool SetLogInfo();
  virtual void SetDataToButton();
  void SetPage();
  void AddListenersToButtonsPage();
  void NextPage();
  void PreviousPage();
  void NextMaxPage();
  void PreviousMaxPage();

  // The whole list, built at start, and the one pages are filled from (the matches of a search).
  const std::vector<zeve::DataAsset*>& items() const { return items_; }
  const std::vector<zeve::DataAsset*>& currentList() const { return isSearching_ ? searched_ : items_; }
  // The counted total and how many of them are unlocked.
  int limitAmount() const { return static_cast<int>(items_.size()); }
  int UnlockedAmount() const;
  virtual bool IsUnlocked(const zeve::DataAsset& item) const = 0;
  // Whether the tab has a search field that filters.
  virtual bool HasSearch() const { return false; }
  // Filters by the item's shown name; empty text shows the whole list again.
  void Search(const std::string& text);
  // The name a search compares.
  virtual std::string SearchName(const zeve::DataAsset&) const { return {}; }
  // Shows the item in the book's panel.
  virtual void OpenDescription(zeve::DataAsset& item) = 0;
  // Every entry button interactable except the picked item's.
  void MarkPick();
  IndexUI* Book();
  IndexEntryButton* Entry(int k);

 protected:
  virtual void BuildList(std::vector<zeve::DataAsset*>& out) = 0;
  void CountPages();
  std::vector<zeve::DataAsset*> items_;
  std::vector<zeve::DataAsset*> searched_;
  std::vector<std::string> names_;  // the items' shown names, read when the tab opens
  bool isSearching_ = false;
  bool started_ = false;
};

class IndexRecipePageButton : public IndexTypePageButton {
 public:

  MenuManager* menuManager = nullptr;
  bool IsUnlocked(const zeve::DataAsset& item) const override;
  bool HasSearch() const override { return true; }
  std::string SearchName(const zeve::DataAsset& item) const override;
  void OpenDescription(zeve::DataAsset& item) override;
  MenuData* pickMenuData() const;

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override;
};

class IndexFarmPageButton : public IndexTypePageButton {
 public:
  std::vector<Tessarets::FurnitureData::FurnitureCategoryBase> subGroupList;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;  // the shipped one when empty
  ZEVE_FIELDS_WITH_BASE(IndexTypePageButton, subGroupList, furnitureManageSo)
  bool IsUnlocked(const zeve::DataAsset& item) const override;
  bool HasSearch() const override { return true; }
  std::string SearchName(const zeve::DataAsset& item) const override;
  void OpenDescription(zeve::DataAsset& item) override;

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override;
};

class IndexKitchenPageButton : public IndexTypePageButton {
 public:
  zeve::DataAssetRef<CookingStationManageSO> cookingStationManageSo;  // the menu catalogue's when empty
  ZEVE_FIELDS_WITH_BASE(IndexTypePageButton, cookingStationManageSo)
  bool IsUnlocked(const zeve::DataAsset& item) const override;
  void OpenDescription(zeve::DataAsset& item) override;

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override;
};

class IndexFurniturePageButton : public IndexTypePageButton {
 public:
  std::vector<Tessarets::FurnitureData::FurnitureCategoryBase> furnitureCategoryBaseList;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;
  zeve::Vector3 floorDecorationLocalPosition{0, 0, 0};
  zeve::Vector3 doorLocalPosition{0, 0, 0};
  ZEVE_FIELDS_WITH_BASE(IndexTypePageButton, furnitureCategoryBaseList, furnitureManageSo,
                        floorDecorationLocalPosition, doorLocalPosition)
  bool IsUnlocked(const zeve::DataAsset& item) const override;
  void OpenDescription(zeve::DataAsset& item) override;
  Tessarets::FurnitureData::FurnitureBaseSO* pickFurnitureBaseSo() const;

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override;
};

class IndexLevelPageButton : public IndexTypePageButton {
 public:
  zeve::DataAssetRef<Tessarets::LevelData::LevelManageSO> levelManageSo;  // the tile map's when empty
  ZEVE_FIELDS_WITH_BASE(IndexTypePageButton, levelManageSo)
  bool IsUnlocked(const zeve::DataAsset& item) const override;
  void OpenDescription(zeve::DataAsset& item) override;
  Tessarets::LevelData::TileBaseSO* pickTileBaseSo() const;

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override;
};

class IndexOutfitPageButton : public IndexTypePageButton {
 public:
  zeve::DataAssetRef<Tessarets::EmployeeData::EmployeeAppearanceSO> employeeAppearanceSo;  // the staff's when empty
  zeve::Vector3 hairPosition{0, 0, 0}, facePosition{0, 0, 0}, clothPosition{0, 0, 0}, hatPosition{0, 0, 0},
      maskPosition{0, 0, 0};
  ZEVE_FIELDS_WITH_BASE(IndexTypePageButton, employeeAppearanceSo, hairPosition, facePosition, clothPosition,
                        hatPosition, maskPosition)
  bool IsUnlocked(const zeve::DataAsset& item) const override;
  void OpenDescription(zeve::DataAsset& item) override;
  Tessarets::EmployeeData::EmployeeAppearanceSO* Appearance() const;
  // Every shown entry re-tints its hair.
  void ChangeHairMaterial(int colorIndex);

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override;
};

}  // namespace UI::Index
