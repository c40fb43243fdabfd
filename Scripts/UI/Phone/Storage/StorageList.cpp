/*
 * Chooses and orders the stock entries that a storage list shows, and holds the helpers such a
 * list shares with its buttons. Fill gathers pointers to the inventory's own entries by one of
 * three routes, the general stock, random animal drops or one farm category, and ends with a sort
 * by amount. No state is kept here: the caller owns the vector, the selected button and the stock
 * subscription. ListenToStock ties the two halves together, since its callback is what makes an
 * open list fill itself again.
 */
#include "Scripts/UI/Phone/Storage/StorageList.h"

#include <algorithm>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/UI/Image.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace StorageListRules {

using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;
using Tessarets::FurnitureData::PlantDataSO;

namespace {

bool IsFarmCategory(FurnitureCategoryBase c) {
  return c == FurnitureCategoryBase::PlantCrop || c == FurnitureCategoryBase::LandAnimals ||
         c == FurnitureCategoryBase::WaterAnimals;
}

// The product's stock entry joins the list when it holds some; one product of two kinds shows once.
void AddProduct(std::vector<IngredientDataGroup*>& list, InventorySO& inventory, const IngredientData* product) {
  IngredientDataGroup* entry = inventory.GetIngredientDataGroup(product);
  if (!entry || entry->availableAmount <= 0) return;
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

// A category absent from the catalogue adds nothing, and empty references in it are skipped, so
// the callback gets a real object.
template <class Each>
void ForEachKind(const Categories& categories, FurnitureCategoryBase category, Each each) {
  const auto* data = categories.Find(category);
  if (!data) return;
  for (const auto& ref : data->furnitureSoList)
    if (auto* kind = ref.get()) each(*kind);
}

// Stable without a buffer (an insertion sort), so a rebuild of a shown list allocates nothing.
void SortByAmount(std::vector<IngredientDataGroup*>& list, bool isDescend) {
  // The comparison is strict: with equal amounts neither comes before the other, which is what
  // keeps the sort stable.
  auto before = [isDescend](const IngredientDataGroup* a, const IngredientDataGroup* b) {
    return isDescend ? a->availableAmount > b->availableAmount : a->availableAmount < b->availableAmount;
  };
  // For amounts 5, 9, 5 with most first, the 9 moves ahead of the first 5, then the last 5 stops
  // behind its equal, giving 9, 5, 5.
  for (size_t i = 1; i < list.size(); ++i) {
    IngredientDataGroup* item = list[i];
    size_t j = i;
    for (; j > 0 && before(item, list[j - 1]); --j) list[j] = list[j - 1];
    list[j] = item;
  }
}

}  // namespace

void Fill(std::vector<IngredientDataGroup*>& list, const UI::Farm::FurnitureType& type, bool isValuable, bool isDescend,
          const Categories* categories, InventorySO* inventory) {
  list.clear();
  if (!inventory) return;
  // The category is tested before isValuable, so a valuables button needs a farm category in its
  // descriptor; with another one it would list the general stock. For a farm category without a
  // catalogue the list stays empty.
  if (!IsFarmCategory(type.subGroup)) {
    for (IngredientDataGroup& entry : inventory->allIngredientData)
      if (entry.ingredientDataSO.get() && entry.availableAmount > 0 && !entry.IsInfinite()) list.push_back(&entry);
  } else if (categories && isValuable) {
    // What animals drop at random, land animals first; star drops are not stock.
    for (FurnitureCategoryBase c : {FurnitureCategoryBase::LandAnimals, FurnitureCategoryBase::WaterAnimals})
      ForEachKind(*categories, c, [&](Tessarets::FurnitureData::FurnitureBaseSO& kind) {
        auto* animal = dynamic_cast<AnimalDataSO*>(&kind);
        if (!animal || !animal->isRandomProduct) return;
        for (const auto& reward : animal->productRewardList)
          if (!reward.isStar) AddProduct(list, *inventory, reward.productIngredient.get());
      });
  } else if (categories) {
    ForEachKind(*categories, type.subGroup, [&](Tessarets::FurnitureData::FurnitureBaseSO& kind) {
      if (auto* plant = dynamic_cast<PlantDataSO*>(&kind)) {
        // A crop button matches on plant type within the shared category. Animals with random
        // products are passed over below because the valuables route lists them.
        if (plant->plantType == type.plantType) AddProduct(list, *inventory, plant->productIngredient.get());
      } else if (auto* animal = dynamic_cast<AnimalDataSO*>(&kind); animal && !animal->isRandomProduct) {
        AddProduct(list, *inventory, animal->productIngredient.get());
      }
    });
  }
  SortByAmount(list, isDescend);
}

// The result can still be null; StorageList::Categories keeps only a catalogue it found, so it
// asks again on its next call.
Tessarets::FurnitureData::FurnitureManageSo* Catalogue(zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo>& own) {
  if (auto* catalogue = own.get()) return catalogue;
  return zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");
}

void SetInteractable(CustomButton* button, zeve::Ref<CustomButton>& current) {
  // The old button is enabled before the new one is disabled. When both are the same button it
  // therefore ends disabled, as a selected one must. A null button just clears the selection.
  if (CustomButton* old = current.get()) old->SetInteractable(true);
  current = button;
  if (button) button->SetInteractable(false);
}

InventorySO* Inventory() {
  InventoryManager* inventory = InventoryManager::Instance;
  return inventory ? inventory->inventorySO.get() : nullptr;
}

// The caller has to keep the returned subscription for as long as it wants the callbacks.
zeve::Subscription ListenToStock(std::function<void()> rebuild) {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return {};
  return inventory->updateAvailableMenu.Subscribe(std::move(rebuild));
}

void ShowName(const zeve::LocalizedString& name, CustomButton& button) {
  if (UIPhone* phone = UIPhone::Instance) phone->HoldTypeButton(name.ToString(), &button.rectTransform(), phone->hoverOffset);
}

void HideName() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}

void ShowSortImage(zeve::Image* image, bool isDescend, const zeve::Sprite* descend, const zeve::Sprite* ascend) {
  if (image) image->SetSprite(isDescend ? descend : ascend);
}

}  // namespace StorageListRules
