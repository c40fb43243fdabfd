#pragma once
// The dish pop-up opened by clicking food on a table: the dish's big picture on the background
// of its size, its name, its price now and its ingredients (spare slots hidden, lines past the
// slots counted in "+N"). It names itself to the pop-up manager when created, from whichever
// scene holds it.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

class PopupMenu : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel;
  zeve::SceneRef<zeve::Image> bigFoodBackgroundImage;
  zeve::SceneRef<zeve::Image> bigFoodImage;
  zeve::SceneRef<zeve::Text> titleText;
  zeve::SceneRef<zeve::Text> menuPriceText;
  std::vector<zeve::SceneRef<zeve::Image>> ingredientImage;
  zeve::SceneRef<zeve::Text> moreIngredientText;  // the ingredients past the slots
  zeve::LocalizedString moreIngredientString;     // "{0}" stands for how many
  ZEVE_FIELDS(panel, bigFoodBackgroundImage, bigFoodImage, titleText, menuPriceText, ingredientImage,
              moreIngredientText, moreIngredientString)
  zeve::DataAssetRef<MenuData> menuData;  // the dish shown

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetMenuData(MenuData* menu);
  void Show();
  // Hides the panel and forgets the dish.
  void Hide();
  bool IsShown();
};
