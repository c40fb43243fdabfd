#pragma once
// What the storage app and its send twin share: a paged grid of the café's stock entries, narrowed
// by one category button (every ingredient, a crop's plant type, the land or water animals'
// products, or the valuables that animals drop at random) and ordered by amount, most first or
// least first. Both lists hold the live entries, so every amount they show is current.
//
// `StorageList<TButton>` is the list; `StorageListTypeButton<TList>` a category button of one.
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/OrderedMap.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/UI/Farm/FurnitureType.h"
#include "Scripts/Inventory/IngredientDataGroup.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/UI/Base/UIAppPageSystem.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

class InventorySO;

namespace StorageListRules {

using Categories = zeve::OrderedMap<Tessarets::FurnitureData::FurnitureCategoryBase, Tessarets::FurnitureData::FurnitureData>;

// Fills `list` (emptied first) with the entries the category shows, in catalogue order, then
// orders it by amount, keeping equal amounts in that order. Allocates nothing once `list` has
// held as many entries.
void Fill(std::vector<IngredientDataGroup*>& list, const UI::Farm::FurnitureType& type, bool isValuable, bool isDescend,
          const Categories* categories, InventorySO* inventory);

// The farm catalogue the category buttons read: the asset given, else "FurnitureManageSo".
Tessarets::FurnitureData::FurnitureManageSo* Catalogue(zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo>& own);

// Re-enables the button held in `current`, keeps `button` there and disables it: the selected
// category shows as a pressed button.
void SetInteractable(CustomButton* button, zeve::Ref<CustomButton>& current);

// The live inventory the lists read (the manager's), or null.
InventorySO* Inventory();

// `rebuild` on every stock change, until the subscription goes; empty without an inventory.
zeve::Subscription ListenToStock(std::function<void()> rebuild);

// A category's name in the phone's hover text over its button, and hiding it.
void ShowName(const zeve::LocalizedString& name, CustomButton& button);
void HideName();

// The sort button's picture for the order now in force.
void ShowSortImage(zeve::Image* image, bool isDescend, const zeve::Sprite* descend, const zeve::Sprite* ascend);

}  // namespace StorageListRules

template <class TButton>
class StorageList : public UI::UIAppPageSystem<TButton, IngredientDataGroup> {
 public:
  using Pages = UI::UIAppPageSystem<TButton, IngredientDataGroup>;

  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;  // empty: "FurnitureManageSo"
  std::vector<zeve::SceneRef<CustomButton>> typeButtonList;
  zeve::SceneRef<CustomButton> sortButton;  // flips the order
  zeve::SceneRef<zeve::Image> sortButtonImage;
  const zeve::Sprite* descendSprite = nullptr;
  const zeve::Sprite* ascendSprite = nullptr;
  zeve::SceneRef<CustomButton> firstCustomButton;  // the category of every ingredient
  zeve::SceneRef<CustomButton> nextButton, previousButton, nextMaxButton, previousMaxButton;
  ZEVE_FIELDS_WITH_BASE(Pages, furnitureManageSo, typeButtonList, sortButton, sortButtonImage, descendSprite,
                        ascendSprite, firstCustomButton, nextButton, previousButton, nextMaxButton, previousMaxButton)

  // Run-time.
  zeve::Ref<CustomButton> currentTypeButton;
  const StorageListRules::Categories* allIngredientFurniture = nullptr;
  UI::Farm::FurnitureType currentFurnitureType;
  bool isValuable = false;
  bool isDescend = true;  // most first; kept over closings while the game runs

  void OpenUI() override {
    ListenToStock();
    Pages::OpenUI();
    SetInteractable(Ref(firstCustomButton), currentTypeButton);
    currentFurnitureType = UI::Farm::FurnitureType{};
    isValuable = false;
    this->SortingItem();
  }
  void CloseUI() override { stock_.Reset(); }

  void SortTypeOnClick(const UI::Farm::FurnitureType& furnitureTypeGroup, bool value) {
    currentFurnitureType = furnitureTypeGroup;
    isValuable = value;
    this->SortingItem();
  }
  // The other order; the page stays (moved back when the list shrank past it).
  void ClickSortAmount() {
    isDescend = !isDescend;
    ShowSortImage();
    this->UpdateItem();
  }
  void ModifySort() override {
    StorageListRules::Fill(this->currentDataList, currentFurnitureType, isValuable, isDescend, Categories(),
                           StorageListRules::Inventory());
  }
  void SetInteractable(CustomButton* button, zeve::Ref<CustomButton>& current) {
    StorageListRules::SetInteractable(button, current);
  }
  const StorageListRules::Categories* Categories() {
    if (!allIngredientFurniture)
      if (auto* catalogue = StorageListRules::Catalogue(furnitureManageSo)) allIngredientFurniture = &catalogue->allFurnitureDictionary;
    return allIngredientFurniture;
  }

  void Awake() override {
    // The grid's buttons live in the app's template and cannot name it by path: they learn it here.
    for (auto& ref : this->buttonList)
      if (TButton* b = Ref(ref)) b->storageManagerUI = static_cast<typename TButton::ListType*>(this);
  }
  void Start() override {
    if (bound_) return;
    bound_ = true;
    Categories();
    for (auto& ref : typeButtonList)
      if (CustomButton* b = Ref(ref)) {
        zeve::Ref<CustomButton> self(b);
        b->onClick.Add([this, self] { SetInteractable(self.get(), currentTypeButton); });
      }
    auto click = [this](zeve::SceneRef<CustomButton>& ref, auto action) {
      if (CustomButton* b = Ref(ref)) b->onClick.Add(action);
    };
    click(sortButton, [this] { ClickSortAmount(); });
    click(nextButton, [this] { this->NextPage(); });
    click(previousButton, [this] { this->PrePage(); });
    click(nextMaxButton, [this] { this->MaxNextPage(); });
    click(previousMaxButton, [this] { this->MaxPrePage(); });
    ShowSortImage();
  }
  void OnDisable() override { stock_.Reset(); }

 protected:
  template <class T>
  T* Ref(zeve::SceneRef<T>& ref) {
    return ref.empty() ? nullptr : ref.Get(*this);
  }
  // The list follows the stock while it is open; the inventory may wake after the interface.
  void ListenToStock() {
    if (!stock_) stock_ = StorageListRules::ListenToStock([this] { this->UpdateItem(); });
  }
  void ShowSortImage() { StorageListRules::ShowSortImage(Ref(sortButtonImage), isDescend, descendSprite, ascendSprite); }
  zeve::Subscription stock_;
  bool bound_ = false;
};

// One category button: its descriptor and whether it lists the valuables (designer data); a click
// narrows its list. It shows the descriptor's icon and, under the pointer, its name.
template <class TList>
class StorageListTypeButton : public zeve::Behaviour {
 public:
  UI::Farm::FurnitureType furnitureType;
  bool isValuable = false;
  zeve::SceneRef<CustomButton> customButton;  // empty: the button on this object
  zeve::SceneRef<zeve::Image> iconImage;      // empty: no icon drawn
  zeve::SceneRef<TList> storageManagerUI;     // empty: the list above this object
  ZEVE_FIELDS(furnitureType, isValuable, customButton, iconImage, storageManagerUI)

  void Start() override;

 private:
  TList* List();
  bool bound_ = false;
};

template <class TList>
TList* StorageListTypeButton<TList>::List() {
  if (!storageManagerUI.empty()) return storageManagerUI.Get(*this);
  for (zeve::GameObject* p = gameObject().parent(); p; p = p->parent())
    if (TList* list = p->GetComponent<TList>()) {
      storageManagerUI = list;
      return list;
    }
  return nullptr;
}

template <class TList>
void StorageListTypeButton<TList>::Start() {
  if (bound_) return;
  bound_ = true;
  if (zeve::Image* icon = iconImage.empty() ? nullptr : iconImage.Get(*this)) icon->SetSprite(furnitureType.icon);
  CustomButton* b = customButton.empty() ? gameObject().template GetComponent<CustomButton>() : customButton.Get(*this);
  if (!b) return;
  b->onClick.Add([this] {
    if (TList* list = List()) list->SortTypeOnClick(furnitureType, isValuable);
  });
  b->onPointerEnter.Add([this, b] { StorageListRules::ShowName(furnitureType.name, *b); });
  b->onPointerExit.Add([] { StorageListRules::HideName(); });
}

// One button of the grid: the ingredient's picture and its amount in stock, both shown only while
// the button holds an entry.
template <class TList>
class StorageListButton : public UI::UIAppPageSystemButton<IngredientDataGroup> {
 public:
  using ListType = TList;
  using Base = UI::UIAppPageSystemButton<IngredientDataGroup>;
  zeve::SceneRef<zeve::Image> ingredientImage;
  zeve::SceneRef<zeve::Text> amountText;
  zeve::SceneRef<zeve::GameObject> componentGroup;
  zeve::SceneRef<TList> storageManagerUI;  // set by the list when it wakes
  ZEVE_FIELDS_WITH_BASE(Base, ingredientImage, amountText, componentGroup, storageManagerUI)

  void SetDataButton(IngredientDataGroup* data) override {
    Base::SetDataButton(data);
    ShowGroup(true);
    UpdateImageIcon();
  }
  void SetDataButton() override {
    if (currentData) ModifyImageUpdateIcon();
  }
  void ModifyImageUpdateIcon() override {
    ShowGroup(true);
    const IngredientData* ingredient = currentData ? currentData->ingredientDataSO.get() : nullptr;
    if (zeve::Image* image = ingredientImage.empty() ? nullptr : ingredientImage.Get(*this))
      image->SetSprite(ingredient ? ingredient->ingredientSprite : nullptr);
    if (zeve::Text* text = amountText.empty() ? nullptr : amountText.Get(*this); text && currentData) {
      // Written into a kept buffer: a rebuild of the shown grid allocates nothing.
      const int n = std::snprintf(amount_, sizeof amount_, "%d", currentData->availableAmount);
      if (n > 0 && text->text() != std::string_view(amount_, static_cast<size_t>(n))) text->SetText(amount_);
    }
  }
  void ResetToNull() override {
    Base::ResetToNull();
    ShowGroup(false);
  }
  bool IsDataNotAvailable() override { return !currentData || !currentData->ingredientDataSO.get(); }

 protected:
  TList* List() { return storageManagerUI.empty() ? nullptr : storageManagerUI.Get(*this); }

 private:
  void ShowGroup(bool shown) {
    if (zeve::GameObject* group = componentGroup.empty() ? nullptr : componentGroup.Get(*this)) group->SetActive(shown);
  }
  char amount_[16] = {};
};
