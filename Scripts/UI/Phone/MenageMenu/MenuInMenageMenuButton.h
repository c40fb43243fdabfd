#pragma once
// One row of the menu app: the dish's picture (tinted for whether it can be cooked now), its
// on-sale switch, its favourite mark, the station and ingredient marks and the "new" mark.
// A locked dish shows in the collection look and takes no clicks.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/Base/UIAppPageSystem.h"

namespace zeve {
class Image;
}
class CustomButton;
class ManageMenuUI;

class MenuInMenageMenuButton : public UI::UIAppPageSystemButton<MenuData> {
 public:
  zeve::SceneRef<CustomButton> servingButton, notServeButton, favButton;
  zeve::SceneRef<ManageMenuUI> manageMenuUI;
  zeve::SceneRef<zeve::Image> menuImage, backgroundImage;
  zeve::SceneRef<zeve::GameObject> componentGroup;
  zeve::Color activeMenuColor{1, 1, 1, 1}, inventoryMenuColor{0.7f, 0.7f, 0.7f, 1}, collectionMenuColor{0.2f, 0.2f, 0.2f, 1};
  zeve::SceneRef<zeve::Image> ingredientImage;
  const zeve::Sprite* ingredientIcon = nullptr;
  const zeve::Sprite* infiniteIngredientIcon = nullptr;
  const zeve::Sprite* notIngredientIcon = nullptr;
  zeve::SceneRef<zeve::Image> stationImage;
  const zeve::Sprite* stationIcon = nullptr;
  const zeve::Sprite* notStationIcon = nullptr;
  zeve::SceneRef<zeve::Image> favImage;
  const zeve::Sprite* favIcon = nullptr;
  const zeve::Sprite* notFavIcon = nullptr;
  const zeve::Sprite* notAvailableForSaleBackgroundSprite = nullptr;
  zeve::SceneRef<zeve::GameObject> newNotificationObject;
  ZEVE_FIELDS_WITH_BASE(UI::UIAppPageSystemButton<MenuData>, servingButton, notServeButton, favButton, manageMenuUI,
                        menuImage, backgroundImage, componentGroup, activeMenuColor, inventoryMenuColor,
                        collectionMenuColor, ingredientImage, ingredientIcon, infiniteIngredientIcon, notIngredientIcon,
                        stationImage, stationIcon, notStationIcon, favImage, favIcon, notFavIcon,
                        notAvailableForSaleBackgroundSprite, newNotificationObject)

  void Start() override;
  void ResetToNull() override;
  void SetDataButton(MenuData* dish) override;
  void SetDataButton() override;
  bool IsDataNotAvailable() override { return !currentData || !currentData->isUnlock; }
  void ClickOpenDescription() override;
  void ModifyImageUpdateIcon() override;

  // The sale switch: on or off sale (the log names the dish), then the list is rebuilt.
  void SetAvailable();
  void SetFavorite();
  void CloseIsNew();

 private:
  void ShowContents(MenuData* dish);
  bool bound_ = false;
};
