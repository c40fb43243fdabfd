/*
 * Draws one catalogue entry: picture, price, owned count and marks; a small second component does
 * the same for a tab's icon. Setup, SetupFurnitureTutorial, SetupFarm and SetupFarmTutorial are
 * the ways in. They store the asset in furniture first, since the helpers read it from there, then
 * activate the slot and finish by colouring the price. ShownPrice decides what a kind costs, with
 * a negative value meaning that the limit is reached. UpdatePriceColorText can be called again
 * later to follow the player's money without touching the other parts.
 */
#include "Scripts/Building/UI/UIFurnitureSlot.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIFurnitureSlot);
ZEVE_REGISTER_COMPONENT(UIFurnitureTypeSlot);

namespace {
using namespace Tessarets::FurnitureData;

template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
// Accepts null, so marks that a slot layout leaves out need no check at the calls.
void Show(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
bool IsDecoration(const FurnitureBaseSO* asset) { return dynamic_cast<const FloorDecorationSO*>(asset) != nullptr; }
bool IsCounter(const FurnitureBaseSO* asset) {
  return dynamic_cast<const CookingCounterSO*>(asset) || dynamic_cast<const PreparationCounterSO*>(asset);
}
// The station a counter kind belongs to; null for other kinds (and a counter without one).
const BaseStationInCookingZone* StationOf(const FurnitureBaseSO* asset) {
  if (const auto* cooking = dynamic_cast<const CookingCounterSO*>(asset)) return cooking->cookingStationDataSo.get();
  if (const auto* preparation = dynamic_cast<const PreparationCounterSO*>(asset)) return preparation->processedStationData.get();
  return nullptr;
}
// Another copy of the counter's station may stand; a counter without station never may (the
// kitchen tool refuses it too).
bool StationHasRoom(const FurnitureBaseSO* asset) {
  // A true result from GetIsLimit is taken as room for another copy, as ShownPrice quotes a price
  // in that case.
  const BaseStationInCookingZone* station = StationOf(asset);
  return station && station->GetIsLimit(false);
}
}  // namespace

CustomButton* UIFurnitureSlot::Button() { return Get(button, *this); }

std::string UIFurnitureSlot::PriceText() {
  zeve::Text* text = Get(furniturePriceText, *this);
  return text ? text->text() : std::string();
}

// Needs a non-null furniture, which the setup methods check beforehand. The rectangle takes the
// sprite's own size and the scale is applied on top: a 128 by 96 sprite at scale 0.5 fills 64 by
// 48 in its parent.
void UIFurnitureSlot::SetPicture(float scale, zeve::Vector2 position) {
  zeve::Image* image = Get(buildingImage, *this);
  if (!image) return;
  // A kind without pictures is reported once; its slot shows an empty picture.
  const zeve::Sprite* picture = HasCataloguePicture(*furniture) ? furniture->GetSpriteByIndex() : nullptr;
  image->SetSprite(picture);
  // Set both ways because slots are reused: a kind without a picture switches the image off, and
  // the next kind with one must switch it on again.
  image->SetEnabled(picture != nullptr);
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) {
    if (picture) rt->SetSizeDelta({picture->width(), picture->height()});
    rt->SetAnchoredPosition(position);
  }
  image->gameObject().transform().localScale = {scale, scale, 1};
}

void UIFurnitureSlot::SetPriceBackground() {
  if (zeve::Image* background = Get(priceBackgroundImage, *this))
    background->SetSprite(furniture->IsUseStarPrice() ? starPriceBackground : priceBackground);
}

// A count of zero hides the badge and leaves its old text, which is rewritten before the badge is
// shown again.
void UIFurnitureSlot::ShowAmount(int count) {
  Show(Get(amountObject, *this), count > 0);
  if (count > 0)
    if (zeve::Text* text = Get(amountText, *this)) text->SetText(std::to_string(count));
}

void UIFurnitureSlot::Setup(FurnitureBaseSO* furnitureData, float scale, bool isKitchen) {
  furniture = furnitureData;
  // Stored before the price is written, because ShownPrice charges a food pass differently in the
  // kitchen.
  isKitchen_ = isKitchen;
  if (!furniture) return;
  // One palette entry leaves nothing to choose, so the colour mark starts at two.
  Show(Get(showColorObject, *this), furniture->colorPaletteList.size() > 1);
  Show(Get(questImageObject, *this), furniture->isQuest);
  if (furniture->isQuest)
    if (zeve::GameObject* quest = Get(questImageObject, *this))
      if (zeve::Image* badge = quest->GetComponent<zeve::Image>()) badge->SetSprite(questSprite);
  // Cleared first because the slot may have shown a new counter before; below, just a counter with
  // a newly unlocked station brings the mark back.
  Show(Get(newObject, *this), false);
  const bool counter = IsCounter(furniture);
  // Floor decorations sit 15 units up and counters 12; other kinds stay centred at 0.
  SetPicture(scale, {0, IsDecoration(furniture) ? 15.0f : counter ? 12.0f : 0.0f});
  if (counter) {
    const BaseStationInCookingZone* station = StationOf(furniture);
    Show(Get(newObject, *this), station && station->isNewUnlock);
  }
  SetPriceBackground();
  // Counters and fridges show how many stand in either tool, but a food pass does so only when
  // isKitchen is true. In the diner app it takes the ShowAmount(0) branch, which also removes a
  // badge left by the slot's previous kind.
  const bool kitchenKind = counter || dynamic_cast<const FridgeSO*>(furniture) ||
                           (isKitchen && dynamic_cast<const FoodDeliverSO*>(furniture));
  if (kitchenKind) SetKitchenAmount();
  else ShowAmount(0);
  gameObject().SetActive(true);
  UpdatePriceText();
}

// A shorter setup for the tutorial: the picture is at full scale, and the quest mark, new mark and
// price background stay as they were.
void UIFurnitureSlot::SetupFurnitureTutorial(FurnitureBaseSO* furnitureData) {
  furniture = furnitureData;
  isKitchen_ = false;
  if (!furniture) return;
  zeve::Log::Info("1.SetupFurnitureTutorial : " + furniture->name());
  Show(Get(showColorObject, *this), furniture->colorPaletteList.size() > 1);
  zeve::Log::Info("2.SetupFurnitureTutorial : " + furniture->name());
  const bool counter = IsCounter(furniture);
  SetPicture(1, {0, IsDecoration(furniture) ? 15.0f : counter ? 12.0f : 0.0f});
  if (counter) SetKitchenAmount();
  else ShowAmount(0);
  zeve::Log::Info("3.SetupFurnitureTutorial : " + furniture->name());
  gameObject().SetActive(true);
  if (zeve::Text* text = Get(furniturePriceText, *this)) {
    // Counters print what ShownPrice gives, or the limit text when it is negative. Other kinds
    // print their plain price.
    const int shown = ShownPrice();
    text->SetText(counter && shown < 0 ? limitText.ToString() : std::to_string(counter ? shown : furniture->price));
  }
  UpdatePriceColorText();
  zeve::Log::Info("4.SetupFurnitureTutorial : " + furniture->name());
}

// Picks the count by kind, with counters counted per station rather than per asset. Kinds outside
// these three leave the badge untouched.
void UIFurnitureSlot::SetKitchenAmount() {
  const Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!furniture || !registry) return;
  int count = 0;
  if (IsCounter(furniture)) count = registry->GetStationInKitchenIndex(StationOf(furniture));
  else if (dynamic_cast<const FridgeSO*>(furniture)) count = registry->GetFridgeCount();
  else if (dynamic_cast<const FoodDeliverSO*>(furniture)) count = registry->GetFoodDeliverInKitchenCount();
  else return;
  ShowAmount(count);
}

// Gives the price to show, or -1 for a counter whose station is missing or has no room. Needs a
// non-null furniture. The order of the tests is a rule: counters and fridges come before the star
// test, so they are quoted in money even if the asset uses star prices.
int UIFurnitureSlot::ShownPrice() const {
  // StationHasRoom is true only with a station present, which is what allows StationOf to be
  // dereferenced here.
  if (IsCounter(furniture)) return StationHasRoom(furniture) ? StationOf(furniture)->GetCurrentPrice() : -1;
  if (dynamic_cast<const FridgeSO*>(furniture)) return furniture->GetCurrentPrice();
  if (furniture->IsUseStarPrice()) return furniture->starPrice;
  // In the kitchen a food pass costs what the kitchen tool charges (free until one stands there);
  // the diner's tool charges its plain price.
  if (isKitchen_ && dynamic_cast<const FoodDeliverSO*>(furniture)) return furniture->GetCurrentPrice();
  return furniture->price;
}

void UIFurnitureSlot::UpdatePriceText() {
  if (!furniture) return;
  // Negative means limit, while 0 is a real price: -1 prints the limit text and 0 prints "0".
  const int shown = ShownPrice();
  if (zeve::Text* text = Get(furniturePriceText, *this))
    text->SetText(shown < 0 ? limitText.ToString() : std::to_string(shown));
  UpdatePriceColorText();
}

// Recolours the price without rewriting its number, so it can be run on its own after the player's
// money changes.
void UIFurnitureSlot::UpdatePriceColorText() {
  if (!furniture) return;
  InventoryManager* inventory = InventoryManager::Instance;
  const int shown = ShownPrice();
  // Stars only for kinds the tool charges in stars; a counter and a fridge always cost money.
  const bool star = furniture->IsUseStarPrice() && !IsCounter(furniture) && !dynamic_cast<const FridgeSO*>(furniture);
  // This colour stands when the inventory is missing or the limit is reached; the -1 is thus never
  // passed to the money or star check.
  zeve::Color color = notEnoughColor;
  if (inventory && shown >= 0) {
    if (star) color = inventory->CanUseStarPoint(shown, false) ? starEnoughColor : notEnoughColor;
    else color = inventory->CanUseMoney(shown, false) ? enoughColor : notEnoughColor;
  }
  // Holds the colour being aimed for, even while the text is still fading or when there is no text
  // at all.
  priceColor_ = color;
  zeve::Text* text = Get(furniturePriceText, *this);
  if (!text) return;
  // Already there: no fade, so a still catalogue redraws nothing.
  if (!colorTween_.IsActive() && text->color == color) return;
  // The previous fade is stopped first, as two running fades would both write to the same text.
  // The new one starts from the colour the text has at that moment.
  colorTween_.Kill();
  // The fade can outlast the text, so the callbacks hold a Ref and test it on each use.
  zeve::Ref<zeve::Text> ref(text);
  colorTween_ = zeve::Tween::To([ref] { return ref ? ref->color : zeve::Color::White(); },
                                [ref](zeve::Color c) {
                                  if (ref) ref->SetColor(c);
                                },
                                color, fadeTextColorDuration, text)
                    .SetUpdate(true);
}

CustomButton* UIFurnitureTypeSlot::Button() { return Get(customButton, *this); }

// A null icon empties the image but keeps its last size.
void UIFurnitureTypeSlot::SetIcon(const zeve::Sprite* icon) {
  zeve::Image* image = Get(furnitureTypeImage, *this);
  if (!image) return;
  image->SetSprite(icon);
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject()); rt && icon)
    rt->SetSizeDelta({icon->width(), icon->height()});
}

void UIFurnitureTypeSlot::SetNewNotification(bool shown) { Show(Get(newNotification, *this), shown); }
// ---- farm entries ----

void UIFurnitureSlot::SetupFarm(FurnitureBaseSO* furnitureData, float scale) {
  // The farm's normal setup. The quest and colour marks are switched off, as a reused slot may
  // still show them, and the new mark depends on the product.
  furniture = furnitureData;
  if (!furniture) return;
  ShowFarmKind(true);
  Show(Get(questImageObject, *this), false);
  SetFarmAmount();
  Show(Get(showColorObject, *this), false);
  if (zeve::Image* image = Get(buildingImage, *this)) image->gameObject().transform().localScale = {scale, scale, 1};
  gameObject().SetActive(true);
  UpdatePriceColorText();
}

// Leaves the quest, colour and new marks and the picture's scale as they stand, unlike SetupFarm.
void UIFurnitureSlot::SetupFarmTutorial(FurnitureBaseSO* furnitureData) {
  furniture = furnitureData;
  if (!furniture) return;
  ShowFarmKind(false);
  SetFarmAmount();
  gameObject().SetActive(true);
  UpdatePriceColorText();
}

// A plant is pictured by its product and an animal by its own sprite, while both take the new mark
// from their product. Without a product the mark is hidden, and a plant's picture becomes null.
void UIFurnitureSlot::ShowFarmKind(bool withNewMark) {
  using Tessarets::FurnitureData::AnimalDataSO;
  using Tessarets::FurnitureData::PlantDataSO;
  const zeve::Sprite* picture = nullptr;
  const IngredientData* product = nullptr;
  bool farmKind = true;
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(furniture)) {
    product = plant->productIngredient.get();
    picture = product ? product->ingredientSprite : nullptr;
  } else if (const auto* animal = dynamic_cast<const AnimalDataSO*>(furniture)) {
    product = animal->productIngredient.get();
    picture = furniture->GetSpriteByIndex();
  } else {
    farmKind = false;  // not a farm kind: picture and price stay as they were
  }
  zeve::Image* image = Get(buildingImage, *this);
  if (farmKind) {
    if (image) image->SetSprite(picture);
    // Farm kinds print the asset's plain price over the money background, whatever ShownPrice
    // would say.
    if (zeve::Text* text = Get(furniturePriceText, *this)) text->SetText(std::to_string(furniture->price));
    if (zeve::Image* background = Get(priceBackgroundImage, *this)) background->SetSprite(priceBackground);
  }
  if (withNewMark) Show(Get(newObject, *this), product && product->isNew);
  if (!image) return;
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) {
    // Measures the sprite the image holds now, not the local picture: for a kind that is neither
    // plant nor animal, picture is null although the image may still show something.
    if (const zeve::Sprite* shown = image->sprite()) rt->SetSizeDelta({shown->width(), shown->height()});
    rt->SetAnchoredPosition({0, 0});
  }
}

void UIFurnitureSlot::SetFarmAmount() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  // A missing registry counts as zero, which hides the badge.
  const int count = registry && furniture ? registry->GetFarmLifeInFarm(furniture) : 0;
  Show(Get(amountObject, *this), count > 0);
  if (count > 0)
    if (zeve::Text* text = Get(amountText, *this)) text->SetText(std::to_string(count));
}

}  // namespace UI
