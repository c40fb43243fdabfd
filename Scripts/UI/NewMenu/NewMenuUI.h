#pragma once
// The new-dish window: the dishes just unlocked, one page each (title, cooking time, price, the
// large picture on its background, the ingredients), with page pins and paging arrows. It pops in
// (0.2 s), plays the unlock sound and its celebration, and pops out when closed, emptying its list.
//
// Dishes that arrive while it is open are added at the end and shown at once (the last page, the
// celebration again); dishes that arrive while it opens join its pages; dishes that arrive while
// it closes open it afresh once the close has finished.
#include <string>
#include <vector>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Clip.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

class CustomButton;
class BaseIngredientData;

// A page pin; its mark shows on the pin of the page on show.
class PageInNewMenu : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> thisPageObject;
  ZEVE_FIELDS(thisPageObject)
  void SetThisPage(bool value);
};

// One ingredient slot: the ingredient, its base as an inset when processed, the new mark.
class IngredientInNewMenu : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> ingredientImage, miniIngredientImage;
  zeve::SceneRef<zeve::GameObject> newIngredientBackgroundObject, newIngredientObject;
  ZEVE_FIELDS(ingredientImage, miniIngredientImage, newIngredientBackgroundObject, newIngredientObject)
  // Nothing for none; any kind other than a raw or a processed ingredient leaves the slot as it was.
  void SetIngredient(const BaseIngredientData* ingredient);
};

class NewMenuUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel, backgroundPanel;  // empty panel: this object
  zeve::SceneRef<zeve::Text> titleText, cookingTimeText, menuPriceText;
  zeve::SceneRef<zeve::Image> bigFoodImage, bigFoodBackgroundImage;
  std::vector<zeve::SceneRef<IngredientInNewMenu>> ingredients;  // their count bounds those shown
  std::string pageTemplate;  // a pin: a template under Data/Templates/ with a PageInNewMenu
  zeve::SceneRef<zeve::GameObject> pageParent;
  zeve::SceneRef<CustomButton> nextPageObject, backPageObject, closeButton;
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  const zeve::Clip* celebrateAnimation = nullptr;
  const zeve::Clip* idleAnimation = nullptr;
  zeve::LocalizedString unlockText;
  ZEVE_FIELDS_2((panel, backgroundPanel, titleText, cookingTimeText, menuPriceText, bigFoodImage, bigFoodBackgroundImage, ingredients, pageTemplate, pageParent),
                (nextPageObject, backPageObject, closeButton, clipPlayer, celebrateAnimation, idleAnimation, unlockText, currentScaleSize))

  // State. Dishes are data assets, alive for the whole run.
  std::vector<MenuData*> menuDatas;  // one page each
  std::vector<zeve::Ref<PageInNewMenu>> pageList;  // grown on demand, never shrunk
  int pageIndex = 0;
  float currentScaleSize = 1;  // the open scale (the full-screen layout changes it)
  bool isOpenClose = false;    // an open or close animation runs
  bool isOpen = false;

  void Awake() override;

  void SetMenuData(const std::vector<MenuData*>& menus);
  void OpenNewMenu();
  void CloseNewMenu();  // the close button
  void NextPage();
  void BackPage();
  void SetNewReward();
  void SetPageButton();
  void CreatePagePin(int amount);
  void PlayCelebrate();
  void PlayIdle();
  int ShownPinCount() const;

  // The total cooking time as the dish panel writes it.
  static std::string CookingTimeText(const MenuData& dish);
  const std::string& ShownTitle() const { return shownTitle_; }

 private:
  zeve::GameObject* Panel();
  void ShowWindow(bool shown);
  std::vector<MenuData*> arrivedWhileClosing_;
  zeve::TweenHandle tween_;
  zeve::Subscription celebrationEnd_;
  std::string shownTitle_;
  bool bound_ = false;
  bool closing_ = false;
};
