/*
 * Shows one crop or animal on a panel and keeps its stock figures current while the panel is
 * enabled. SetDescription remembers the kind, lays the panel out by the kind's class and calls
 * SetIngredientAmount for the product part. The inventory subscriptions made in OnEnable call that
 * same method, which works from the remembered kind alone. UI parts that are unset are skipped,
 * and a missing inventory counts as zero stock.
 */
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"

namespace UI::Farm {
ZEVE_REGISTER_COMPONENT(DescriptionInFarm);

namespace {
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::PlantDataSO;

// Resolves a reference, or gives null when it is unset; the helpers below accept that null, so
// results can be passed straight in.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetActive(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
// A picture at its own size; none hides the image rather than showing a blank square.
void ShowPicture(zeve::Image* image, const zeve::Sprite* sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
  // Without a sprite there is no size to read, so the rectangle keeps its last one while the image
  // is disabled.
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject()); rt && sprite)
    rt->SetSizeDelta({sprite->width(), sprite->height()});
}

// Zero stands for every failure: no inventory, no ingredient, or an ingredient the inventory has
// no group for.
int Stock(const IngredientData* ingredient) {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory || !ingredient) return 0;
  // The lookup takes a non-const pointer, so const is cast away for this call alone.
  const IngredientDataGroup* group = inventory->GetIngredientDataGroup(const_cast<IngredientData*>(ingredient));
  return group ? group->availableAmount : 0;
}

int Stars() {
  InventoryManager* inventory = InventoryManager::Instance;
  return inventory && inventory->inventorySO ? inventory->inventorySO->starPoint : 0;
}
}  // namespace

void DescriptionInFarm::OnEnable() {
  // A star reward shows the player's stars, which change with the money, not the stock.
  if (InventoryManager* inventory = InventoryManager::Instance) {
    // Both handlers capture this panel, so the subscriptions are kept as members and dropped in
    // OnDisable.
    stock_ = inventory->updateAvailableMenu.Subscribe([this] { SetIngredientAmount(); });
    stars_ = inventory->updateCurrency.Subscribe([this] { SetIngredientAmount(); });
  }
}

// A hidden panel stops following the stock; SetDescription writes fresh amounts before it shows
// the panel again.
void DescriptionInFarm::OnDisable() {
  stock_.Reset();
  stars_.Reset();
}

// Doesn't refresh anything itself. Amounts may have changed while the panel was hidden, so
// reopening goes through SetDescription.
void DescriptionInFarm::Show(bool shown) { gameObject().SetActive(shown); }

const zeve::Sprite* DescriptionInFarm::SpriteAt(const FurnitureBaseSO& kind, int index) {
  // Index 5 needs a list of at least 6 sprites, and an empty entry within the list counts as
  // missing too.
  if (index >= 0 && index < static_cast<int>(kind.furnitureSpriteList.size()) && kind.furnitureSpriteList[index])
    return kind.furnitureSpriteList[static_cast<size_t>(index)];
  // The insertion succeeds just once per name and index, so hovering over the same kind again
  // doesn't repeat the error.
  if (reported_.emplace(kind.name(), index).second)
    zeve::Log::Error("[DescriptionInFarm]" + kind.name() + " has no sprite " + std::to_string(index) + "; none is shown");
  return nullptr;
}

// A missing picture disables the image, but the amount is still written.
void DescriptionInFarm::SetProduct(ProductImageAndAmount& slot, const zeve::Sprite* picture, int amount) {
  if (zeve::Image* image = Get(slot.ingredientImage, *this)) {
    image->SetSprite(picture);
    image->SetEnabled(picture != nullptr);
  }
  SetText(Get(slot.ingredientAmount, *this), std::to_string(amount));
}

void DescriptionInFarm::SetDescription(Furniture::BaseClass::FurnitureBase* furniture, FurnitureBaseSO* furnitureSo) {
  furnitureBase = furniture;
  furnitureBaseSo = furnitureSo;
  // With no kind stored, later stock events find nothing to draw and SetIngredientAmount returns
  // at once.
  if (!furnitureSo) return;
  SetText(Get(furnitureNameText, *this), furnitureSo->furnitureName.ToString());
  SetText(Get(costText, *this), std::to_string(furnitureSo->price));
  if (furniture) {
    const auto [width, height] = furniture->GetFurnitureSize();
    SetText(Get(sizeText, *this), std::to_string(width) + "x" + std::to_string(height));
  }
  zeve::Image* back = Get(backImage, *this);
  zeve::Image* front = Get(frontImage, *this);
  zeve::Image* plot = Get(plotImage, *this);
  float growDuration = 0;
  // Cleared for a kind that is neither crop nor animal, for which no product or grow time is
  // written.
  bool farmKind = true;
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(furnitureSo)) {
    // A two-layer crop's back layer at its ripe stage: 5 for a one-time crop, 6 for one that regrows.
    if (back) {
      // A one-layer crop passes null without asking SpriteAt, so the back image is hidden and no
      // missing sprite is logged.
      const zeve::Sprite* layer = plant->isTwoSprite ? SpriteAt(*plant, plant->isOneTimeHarvest ? 5 : 6) : nullptr;
      ShowPicture(back, layer);
    }
    ShowPicture(front, SpriteAt(*plant, 2));
    if (plot) {
      plot->SetSprite(plantPlotSprite);
      plot->gameObject().SetActive(true);
    }
    // Each of the two farm branches sets the pond and both product panels, because the kind
    // described before may have left them the other way round.
    SetActive(Get(waterPond, *this), false);
    SetActive(Get(oneProductPanel, *this), true);
    SetActive(Get(manyProductPanel, *this), false);
    growDuration = plant->growDuration;
  } else if (const auto* animal = dynamic_cast<const AnimalDataSO*>(furnitureSo)) {
    if (back) back->SetEnabled(false);
    const bool water = animal->animalType == Furniture::SingleInteract::AnimalType::Water;
    // A water animal is drawn with sprite 0 and any other with sprite 1.
    ShowPicture(front, SpriteAt(*animal, water ? 0 : 1));
    if (plot) {
      // Plot and pond exclude each other: a water animal hides the plot and shows the pond, any
      // other animal gets the stable picture on the plot.
      plot->gameObject().SetActive(!water);
      if (!water) plot->SetSprite(animalStableSprite);
    }
    SetActive(Get(waterPond, *this), water);
    // The same flag decides in SetIngredientAmount which entries are filled, so the panel shown
    // here is the one that gets the amounts.
    SetActive(Get(oneProductPanel, *this), !animal->isRandomProduct);
    SetActive(Get(manyProductPanel, *this), animal->isRandomProduct);
    growDuration = animal->growDuration;
  } else {
    farmKind = false;
  }
  if (farmKind) {
    SetIngredientAmount();
    const std::string grow = PopupText::TimeSpan(growDuration);
    SetText(Get(growDurationText, *this), grow);
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("[DescriptionInFarm]" + furnitureSo->name() + " grows in " + grow);
  }
  // Comes last, so the panel appears with its new content already in place.
  Show(true);
}

// Also runs from inventory events, hence the check for a kind. It sets the product pictures
// together with the amounts, as SetProduct writes both.
void DescriptionInFarm::SetIngredientAmount() {
  const FurnitureBaseSO* kind = furnitureBaseSo.get();
  if (!kind) return;
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(kind)) {
    const IngredientData* product = plant->productIngredient.get();
    // A crop without a product gets no picture and the amount 0.
    SetProduct(productImage, product ? product->ingredientSprite : nullptr, Stock(product));
    return;
  }
  const auto* animal = dynamic_cast<const AnimalDataSO*>(kind);
  if (!animal) return;
  if (!animal->isRandomProduct) {
    const IngredientData* product = animal->productIngredient.get();
    SetProduct(productImage, product ? product->ingredientSprite : nullptr, Stock(product));
    return;
  }
  // One entry per possible product; rewards past the entries are not shown.
  for (size_t i = 0; i < productImageList.size(); ++i) {
    ProductImageAndAmount& slot = productImageList[i];
    // With 4 entries and 2 rewards, entries 0 and 1 are filled and entries 2 and 3 are hidden.
    const bool shown = i < animal->productRewardList.size();
    // Switches the whole object, apart from the image's enabled flag that SetProduct uses for a
    // missing picture, so an entry without a picture still shows its amount.
    if (zeve::Image* image = Get(slot.ingredientImage, *this)) image->gameObject().SetActive(shown);
    if (zeve::Text* amount = Get(slot.ingredientAmount, *this)) amount->gameObject().SetActive(shown);
    if (!shown) continue;
    const Tessarets::FurnitureData::ProductReward& reward = animal->productRewardList[i];
    // A star reward shows the player's star count, and its ingredient is not looked at.
    if (reward.isStar) {
      SetProduct(slot, starSprite, Stars());
    } else {
      const IngredientData* product = reward.productIngredient.get();
      SetProduct(slot, product ? product->ingredientSprite : nullptr, Stock(product));
    }
  }
}

}  // namespace UI::Farm
