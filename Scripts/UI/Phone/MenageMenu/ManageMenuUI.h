#pragma once
// The menu app: every unlocked dish as rows of a paged list, narrowed by cooking station, a name
// search and one of four filters (can be cooked now, on sale, off sale, favourite), ordered by
// one criterion (sub-group, price, number of ingredients; new dishes always first), each row
// with its on-sale and favourite switches. Hovering a row previews the dish in the dish panel,
// clicking pins it there. It will not close while no unlocked dish is on sale; closing saves the
// dishes' flags and levels.
//
// Its panel is the interface template `panelTemplate`, copied under the app when it wakes.
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"
#include "Scripts/UI/Base/UIAppPageSystem.h"
#include "Scripts/UI/Phone/MenageMenu/MenuInMenageMenuButton.h"
#include "Scripts/UI/Phone/MenageMenu/MenuSortingButton.h"

namespace zeve {
class InputField;
class ScrollRect;
class Text;
}  // namespace zeve
class DescriptionInManageMenu;
class FoodSubGroupButtonUI;

using ManageMenuPages = UI::UIAppPageSystem<MenuInMenageMenuButton, MenuData>;

class ManageMenuUI : public ManageMenuPages {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  zeve::SceneRef<zeve::GameObject> rMaxArrow, lMaxArrow;
  zeve::SceneRef<CustomButton> nextButton, previousButton, nextMaxButton, previousMaxButton;
  zeve::SceneRef<zeve::ScrollRect> scrollRect;
  zeve::SceneRef<zeve::Text> limitText;
  zeve::DataAssetRef<MenuCollection> menuCollection;                 // empty: the menu manager's
  zeve::DataAssetRef<CookingStationManageSO> cookingStationManageSO;  // empty: the catalogue's
  std::string foodSubGroupButtonUI;  // template of a station toggle
  zeve::SceneRef<zeve::GameObject> container;
  zeve::SceneRef<FoodSubGroupButtonUI> allButton, availableButton, serveButton, notServeButton, favButton;
  zeve::SceneRef<CustomButton> serveAllButton, notServeAllButton;
  zeve::SceneRef<zeve::Text> holdDescriptionText;
  zeve::LocalizedString holdDescription;
  zeve::SceneRef<DescriptionInManageMenu> description;
  zeve::SceneRef<zeve::InputField> searchInputField;
  std::vector<zeve::SceneRef<MenuSortingButton>> sortingButtonList;
  zeve::SceneRef<MenuSortingButton> sortingButton;  // active when the app opens
  ZEVE_FIELDS_WITH_BASE(ManageMenuPages, panelTemplate, rMaxArrow, lMaxArrow,
                        nextButton, previousButton, nextMaxButton, previousMaxButton, scrollRect, limitText,
                        menuCollection, cookingStationManageSO, foodSubGroupButtonUI, container, allButton,
                        availableButton, serveButton, notServeButton, favButton, serveAllButton, notServeAllButton,
                        holdDescriptionText, holdDescription, description, searchInputField, sortingButtonList,
                        sortingButton)

  // Run-time.
  std::vector<FoodSubGroupButtonUI*> foodSubGroupButtonUIList;
  bool isOnlyAvailable = false, isOnlyServe = false, isOnlyNotServe = false, isOnlyFav = false;
  std::string searchedRecipe;
  bool isSetUp = true;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OpenUI() override;
  void CloseUI() override;
  void SetIsNotification() override;
  void UpdateItem() override;
  void ModifySort() override;
  void SetArrow() override;
  bool IsInteractable(MenuInMenageMenuButton* row) override;

  void SetAllItem(bool isAll);
  void SetAllAvailable(bool value);
  void SetAllServe(bool value);
  void SetAllNotServe(bool value);
  void SetAllFav(bool value);
  // Every unlocked dish of the listed stations on or off sale.
  void SetAllServing(bool isServe);
  void NextMaxPage();
  void PreMaxPage();
  void ResetSorting();
  void SortingItemBy(SoringType soringType, bool isUp, bool isClicked);
  void RecipeSearch(const std::string& text);
  void SortingButtonMenuList();
  void SetupButtonMenuList();
  void SetLimitAmount();

  MenuCollection* Catalogue() const;
  CookingStationManageSO* Stations() const;
  DescriptionInManageMenu* Description();
  // Whether the search text leaves the dish in the list (empty or blank text keeps every dish).
  static bool MatchesSearch(const std::string& dishName, const std::string& text);

 private:
  void SetFilter(bool* flag, bool value);
  void SortList(SoringType type, bool isUp);
  void ReportBadData(MenuData& dish);
  void BindControls();
  void ListenToStock();
  std::unordered_set<const MenuData*> reported_;
  zeve::Subscription stock_;
  bool bound_ = false;
};
