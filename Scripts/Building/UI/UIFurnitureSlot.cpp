#include "Scripts/Building/UI/UIFurnitureSlot.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIFurnitureSlot);
ZEVE_REGISTER_COMPONENT(UIFurnitureTypeSlot);

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;

template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void Show(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

CustomButton* UIFurnitureSlot::Button() { return Get(button, *this); }

std::string UIFurnitureSlot::PriceText() {
  zeve::Text* text = Get(furniturePriceText, *this);
  return text ? text->text() : std::string();
}

void UIFurnitureSlot::Setup(FurnitureBaseSO* furnitureData, float scale, bool /*isKitchen*/) {
  furniture = furnitureData;
  if (!furniture) return;
  const bool decoration = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(furniture) != nullptr;
  if (zeve::Image* image = Get(buildingImage, *this)) {
    const zeve::Sprite* picture = furniture->GetSpriteByIndex();
    image->SetSprite(picture);
    if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) {
      if (picture) rt->SetSizeDelta({picture->width(), picture->height()});
      rt->SetAnchoredPosition({0, decoration ? 15.0f : 0.0f});
    }
    image->gameObject().transform().localScale = {scale, scale, 1};
  }
  Show(Get(showColorObject, *this), furniture->colorPaletteList.size() > 1);
  Show(Get(questImageObject, *this), furniture->isQuest);
  if (furniture->isQuest)
    if (zeve::GameObject* quest = Get(questImageObject, *this))
      if (zeve::Image* badge = quest->GetComponent<zeve::Image>()) badge->SetSprite(questSprite);
  Show(Get(newObject, *this), false);
  Show(Get(amountObject, *this), false);
  UpdatePriceText();
  if (zeve::Image* background = Get(priceBackgroundImage, *this))
    background->SetSprite(furniture->IsUseStarPrice() ? starPriceBackground : priceBackground);
  gameObject().SetActive(true);
  UpdatePriceColorText();
}

void UIFurnitureSlot::UpdatePriceText() {
  if (!furniture) return;
  const int shown = furniture->IsUseStarPrice() ? furniture->starPrice : furniture->price;
  if (zeve::Text* text = Get(furniturePriceText, *this)) text->SetText(std::to_string(shown));
  UpdatePriceColorText();
}

// ---- farm entries ----

void UIFurnitureSlot::SetupFarm(FurnitureBaseSO* furnitureData, float scale) {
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

void UIFurnitureSlot::SetupFarmTutorial(FurnitureBaseSO* furnitureData) {
  furniture = furnitureData;
  if (!furniture) return;
  ShowFarmKind(false);
  SetFarmAmount();
  gameObject().SetActive(true);
  UpdatePriceColorText();
}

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
    if (zeve::Text* text = Get(furniturePriceText, *this)) text->SetText(std::to_string(furniture->price));
    if (zeve::Image* background = Get(priceBackgroundImage, *this)) background->SetSprite(priceBackground);
  }
  if (withNewMark) Show(Get(newObject, *this), product && product->isNew);
  if (!image) return;
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) {
    if (const zeve::Sprite* shown = image->sprite()) rt->SetSizeDelta({shown->width(), shown->height()});
    rt->SetAnchoredPosition({0, 0});
  }
}

void UIFurnitureSlot::SetFarmAmount() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  const int count = registry && furniture ? registry->GetFarmLifeInFarm(furniture) : 0;
  Show(Get(amountObject, *this), count > 0);
  if (count > 0)
    if (zeve::Text* text = Get(amountText, *this)) text->SetText(std::to_string(count));
}

}  // namespace UI
