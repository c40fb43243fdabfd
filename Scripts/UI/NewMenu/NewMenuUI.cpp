/*
 * Announces newly unlocked dishes in a paged pop-up window. SetMenuData is the way in: depending
 * on whether the window is closed, opening, open or closing, it opens it, adds pages or puts the
 * dishes aside. The flags isOpen, isOpenClose and closing_ carry that state and are settled in the
 * callbacks at the end of the animations. Every page change goes through SetNewReward, which fills
 * the page at pageIndex and then lets SetPageButton bring the arrows and pins in line.
 */
#include "Scripts/UI/NewMenu/NewMenuUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/MenageMenu/DescriptionInManageMenu.h"
#include "Scripts/UI/Phone/PopupMotion.h"
#include "Scripts/UI/UnlockReward/RewardPicture.h"

ZEVE_REGISTER_COMPONENT(PageInNewMenu);
ZEVE_REGISTER_COMPONENT(IngredientInNewMenu);
ZEVE_REGISTER_COMPONENT(NewMenuUI);

namespace {
// An unset reference gives null without a lookup, so optional parts of the window can be left out
// and the helpers below simply pass over them.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

// ---- pins and ingredient slots ----

void PageInNewMenu::SetThisPage(bool value) { SetShown(Get(thisPageObject, *this), value); }

void IngredientInNewMenu::SetIngredient(const BaseIngredientData* ingredient) {
  if (!ingredient) return;
  zeve::Image* image = Get(ingredientImage, *this);
  zeve::Image* mini = Get(miniIngredientImage, *this);
  // The raw ingredient whose new flag decides the mark: the ingredient itself, or for a processed
  // one the base it is made from.
  const IngredientData* newMarkOf = nullptr;
  if (const auto* raw = dynamic_cast<const IngredientData*>(ingredient)) {
    if (image) image->SetSprite(raw->ingredientSprite);
    if (mini) mini->gameObject().SetActive(false);
    newMarkOf = raw;
  } else if (const auto* processed = dynamic_cast<const ProcessedIngredientData*>(ingredient)) {
    if (image) image->SetSprite(processed->ingredientSprite);
    const BaseIngredientData* base = processed->baseIngredientData.get();
    if (mini) {
      mini->SetSprite(base ? base->ingredientSprite : nullptr);
      mini->gameObject().SetActive(true);
    }
    newMarkOf = dynamic_cast<const IngredientData*>(base);  // a processed base gives no mark
  } else {
    return;
  }
  const bool isNew = newMarkOf && newMarkOf->isNew;
  SetShown(Get(newIngredientBackgroundObject, *this), isNew);
  SetShown(Get(newIngredientObject, *this), isNew);
}

// ---- the window ----

void NewMenuUI::Awake() {
  // The click handlers are added without being taken off again, so a second binding would make one
  // click turn two pages.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(nextPageObject, *this)) b->onClick.Add([this] { NextPage(); });
  if (CustomButton* b = Get(backPageObject, *this)) b->onClick.Add([this] { BackPage(); });
  if (CustomButton* b = Get(closeButton, *this)) b->onClick.Add([this] { CloseNewMenu(); });
}

zeve::GameObject* NewMenuUI::Panel() { return panel.empty() ? &gameObject() : panel.Get(*this); }

void NewMenuUI::ShowWindow(bool shown) {
  SetShown(Panel(), shown);
  SetShown(Get(backgroundPanel, *this), shown);
}

void NewMenuUI::SetMenuData(const std::vector<MenuData*>& menus) {
  std::vector<MenuData*> fresh;
  for (MenuData* m : menus)
    if (m) fresh.push_back(m);
  if (fresh.empty()) return;  // nothing to announce
  zeve::Log::Info("[NewMenuUI]Dishes: " + std::to_string(fresh.size()));
  if (closing_) {
    // The close empties the list at its end: these open the window again afterwards.
    arrivedWhileClosing_.insert(arrivedWhileClosing_.end(), fresh.begin(), fresh.end());
    return;
  }
  // The closing case has returned above, so isOpenClose can only mean the opening animation here.
  const bool showing = isOpen || isOpenClose;
  if (showing)
    menuDatas.insert(menuDatas.end(), fresh.begin(), fresh.end());
  else
    menuDatas = fresh;
  // Pins are reused between openings and only the shortfall is made: with 3 pins and 5 dishes, 2
  // are added.
  if (pageList.size() < menuDatas.size()) CreatePagePin(static_cast<int>(menuDatas.size() - pageList.size()));
  if (!showing) {
    OpenNewMenu();
    return;
  }
  if (!isOpen) {  // still opening: the pages join, the first stays on show
    SetPageButton();
    return;
  }
  // Jumps to the newest dish: with 2 pages open and 1 dish arriving, the list has 3 entries and
  // pageIndex becomes 2.
  pageIndex = static_cast<int>(menuDatas.size()) - 1;
  SetNewReward();
  PlayCelebrate();
}

// The first page is filled before the window is shown, and the scale drops to 0 before the
// animation starts, so neither old content nor a full-size window appears first. isOpen turns true
// only when the animation ends, and until then CloseNewMenu does nothing.
void NewMenuUI::OpenNewMenu() {
  if (isOpenClose || menuDatas.empty()) return;
  pageIndex = 0;
  SetNewReward();
  ShowWindow(true);
  isOpenClose = true;
  zeve::GameObject* p = Panel();
  PopupMotion::SetScale(*p, 0);
  tween_ = PopupMotion::ScaleTo(*p, currentScaleSize, PopupMotion::kPopSeconds, zeve::Ease::InCubic, [this] {
    isOpenClose = false;
    isOpen = true;
    zeve::Log::Info("[NewMenuUI]Open: " + std::to_string(menuDatas.size()) + " dishes");
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundUI::Unlock);
    PlayCelebrate();
  });
}

void NewMenuUI::CloseNewMenu() {
  if (isOpenClose || !isOpen) return;
  isOpenClose = true;
  // Tells this animation from the opening one, since isOpenClose is true in both. SetMenuData
  // needs the difference, because dishes added to menuDatas now would be lost in the clear below.
  closing_ = true;
  isOpen = false;
  tween_ = PopupMotion::ScaleTo(*Panel(), 0, PopupMotion::kPopSeconds, zeve::Ease::InCubic, [this] {
    isOpenClose = false;
    closing_ = false;
    ShowWindow(false);
    menuDatas.clear();
    zeve::Log::Info("[NewMenuUI]Closed");
    if (!arrivedWhileClosing_.empty()) {
      std::vector<MenuData*> next;
      // The flags are already down and the window is hidden at this point, so SetMenuData takes
      // the path of a closed window and opens it again. With closing_ still set it would only put
      // the dishes aside once more. The swap leaves the waiting list empty for the next close.
      next.swap(arrivedWhileClosing_);
      SetMenuData(next);
    }
  });
}

// Paging stops at the ends and does not wrap: with 3 dishes the index stays within 0 to 2.
void NewMenuUI::NextPage() {
  if (pageIndex < static_cast<int>(menuDatas.size()) - 1) {
    ++pageIndex;
    SetNewReward();
  }
}

void NewMenuUI::BackPage() {
  if (pageIndex > 0) {
    --pageIndex;
    SetNewReward();
  }
}

std::string NewMenuUI::CookingTimeText(const MenuData& dish) { return DescriptionInManageMenu::CookingTimeText(dish); }

void NewMenuUI::SetNewReward() {
  // An index outside the list, as with no dishes, leaves the page's content alone and only
  // refreshes the arrows and pins.
  if (pageIndex < 0 || pageIndex >= static_cast<int>(menuDatas.size())) {
    SetPageButton();
    return;
  }
  const MenuData& dish = *menuDatas[static_cast<size_t>(pageIndex)];
  shownTitle_ = unlockText.ToString() + " : " + dish.menuName.ToString();
  SetText(Get(titleText, *this), shownTitle_);
  SetText(Get(cookingTimeText, *this), CookingTimeText(dish));
  SetText(Get(menuPriceText, *this), std::to_string(dish.GetCurrentPrice()));
  RewardPicture::SetPicture(Get(bigFoodImage, *this), dish.bigFoodSprite);
  if (zeve::Image* background = Get(bigFoodBackgroundImage, *this)) {
    const MenuManager* menus = MenuManager::Instance;
    const MenuCollection* catalogue = menus ? menus->menuForSell.get() : nullptr;
    background->SetSprite(catalogue ? catalogue->GetBigFoodBackground(dish.backgroundSize) : nullptr);
  }
  // Slots beyond the dish's ingredients are hidden, and ingredients beyond the slots are not
  // shown. With 5 slots, a dish of 3 hides the last two and a dish of 7 shows its first five.
  for (size_t i = 0; i < ingredients.size(); ++i) {
    IngredientInNewMenu* slot = Get(ingredients[i], *this);
    if (!slot) continue;
    const bool used = i < dish.ingredients.size();
    slot->gameObject().SetActive(used);
    if (used) slot->SetIngredient(dish.ingredients[i].get());
  }
  SetPageButton();
}

void NewMenuUI::SetPageButton() {
  // Kept as a signed int so that count - 1 is -1 for an empty list; unsigned, it would wrap to a
  // huge number and the next arrow would show.
  const int count = static_cast<int>(menuDatas.size());
  if (CustomButton* b = Get(backPageObject, *this)) b->gameObject().SetActive(pageIndex > 0);
  if (CustomButton* b = Get(nextPageObject, *this)) b->gameObject().SetActive(pageIndex < count - 1);
  for (size_t i = 0; i < pageList.size(); ++i) {
    PageInNewMenu* pin = pageList[i].get();
    if (!pin) continue;
    // Pins left over from a longer list are hidden here, as pageList does not shrink.
    pin->gameObject().SetActive(static_cast<int>(i) < count);
    pin->SetThisPage(static_cast<int>(i) == pageIndex);
  }
}

void NewMenuUI::CreatePagePin(int amount) {
  zeve::GameObject* parent = Get(pageParent, *this);
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* pin = (parent && !pageTemplate.empty()) ? zeve::UITemplate::Instantiate(pageTemplate, parent) : nullptr;
    // An entry is added even when no pin could be made. The list then still matches the number of
    // dishes, and SetMenuData does not try again for the same ones.
    pageList.emplace_back(pin ? pin->GetComponent<PageInNewMenu>() : nullptr);  // one entry per dish
  }
}

int NewMenuUI::ShownPinCount() const {
  int n = 0;
  for (const auto& pin : pageList)
    if (pin && pin->gameObject().activeSelf()) ++n;
  return n;
}

void NewMenuUI::PlayCelebrate() {
  zeve::ClipPlayer* player = Get(clipPlayer, *this);
  if (!player || !celebrateAnimation) return;
  // The celebration settles into the idle loop.
  if (!celebrationEnd_)
    celebrationEnd_ = player->onEnd.Subscribe([this, player] {
      // The player reports the end of other clips too, so the check lets only the celebration lead
      // into the idle clip. The subscription is made once and serves every later celebration.
      if (player->clip == celebrateAnimation) PlayIdle();
    });
  player->Play(celebrateAnimation);
}

void NewMenuUI::PlayIdle() {
  if (zeve::ClipPlayer* player = Get(clipPlayer, *this); player && idleAnimation) player->Play(idleAnimation);
}
