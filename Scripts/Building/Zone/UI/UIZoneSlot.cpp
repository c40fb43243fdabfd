/*
 * Fills a catalogue slot from a tile: SetUIZoneSlot stores the tile, then sets the picture, marks,
 * price and background from it. ResetImageSprite and UpdatePriceText work from the stored
 * tileBaseSo, so either can be called again alone when the variant or the player's funds change,
 * and both return early while no tile is set. Scene references are read through Get, so a part
 * that is not wired is left out without stopping the rest. The picture's box and the last price
 * colour are kept between fills.
 */
#include "Scripts/Building/Zone/UI/UIZoneSlot.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace Zone::UI {
ZEVE_REGISTER_COMPONENT(UIZoneSlot);

namespace {
using Tessarets::LevelData::TileType;

// Tests for an unwired reference before resolving it, so callers need a single null check for both
// cases.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void Show(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

zeve::Vector2 UIZoneSlot::PictureOffset(TileType type) {
  switch (type) {
    case TileType::Fence: return {0, -4};
    case TileType::Wall: return {0, 18};
    case TileType::Floor: break;
  }
  return {0, 0};
}

CustomButton* UIZoneSlot::Button() { return Get(button, *this); }

const zeve::Sprite* UIZoneSlot::Picture() {
  zeve::Image* picture = Get(image, *this);
  return picture ? picture->sprite() : nullptr;
}

void UIZoneSlot::SetUIZoneSlot(Tessarets::LevelData::TileBaseSO* tile) {
  tileBaseSo = tile;
  if (!tile) return;
  colorIndex = tile->currentColorIndex;
  ResetImageSprite();
  if (zeve::Image* picture = Get(image, *this))
    if (zeve::RectTransform* rt = zeve::RectTransform::Of(picture->gameObject()))
      rt->SetAnchoredPosition(PictureOffset(tile->tileType));
  Show(Get(showColorImage, *this), tile->colorPaletteList.size() > 1);
  Show(Get(questImageObject, *this), tile->isQuest);
  const bool stars = tile->IsUseStarPrice();
  if (zeve::Text* text = Get(furniturePriceText, *this)) text->SetText(std::to_string(stars ? tile->starPrice : tile->price));
  if (zeve::Image* back = Get(priceBackgroundImage, *this)) back->SetSprite(stars ? starPriceBackground : priceBackground);
  UpdatePriceText();
}

void UIZoneSlot::ResetImageSprite() {
  if (!tileBaseSo) return;
  zeve::Image* picture = Get(image, *this);
  if (!picture) return;
  const zeve::Sprite* sprite = tileBaseSo->GetLevelSprite(tileBaseSo->currentColorIndex);
  // A variant without a sprite falls back to variant 0; if that is missing too, the picture is
  // given null and sizing is skipped.
  if (!sprite) sprite = tileBaseSo->GetLevelSprite(0);
  picture->SetSprite(sprite);
  zeve::RectTransform* rt = zeve::RectTransform::Of(picture->gameObject());
  if (!rt || !sprite) return;
  // The picture keeps its own size; one larger than the box the slot gives it shrinks to fit.
  if (!boxKnown_) {
    // Read once, before SetSizeDelta below overwrites it; a later reading would give the previous
    // sprite's size instead of the slot's box.
    box_ = rt->sizeDelta();
    boxKnown_ = true;
  }
  rt->SetSizeDelta({sprite->width(), sprite->height()});
  float scale = 1;
  if (box_.x > 0 && sprite->width() > box_.x) scale = box_.x / sprite->width();
  // The height test uses the scale the width already forced. A 200 x 200 sprite in a 100 x 80 box
  // first gets 0.5, is then still 100 high, and ends at 80 / 200 = 0.4. Smaller sprites stay at 1,
  // and a box side of 0 sets no limit.
  if (box_.y > 0 && sprite->height() * scale > box_.y) scale = box_.y / sprite->height();
  picture->gameObject().transform().localScale = {scale, scale, 1};
}

void UIZoneSlot::UpdatePriceText() {
  zeve::Text* text = Get(furniturePriceText, *this);
  if (!tileBaseSo || !text) return;
  InventoryManager* inventory = InventoryManager::Instance;
  const bool stars = tileBaseSo->IsUseStarPrice();
  // Without an inventory the price counts as not payable and takes notEnoughColor.
  const bool canPay = inventory && (stars ? inventory->CanUseStarPoint(tileBaseSo->starPrice, false)
                                          : inventory->CanUseMoney(tileBaseSo->price, false));
  const zeve::Color target = canPay ? (stars ? starEnoughColor : enoughColor) : notEnoughColor;
  // A fade already heading there goes on; a slot refilled with the same colour starts none.
  if (priceTargetSet_ && target == priceTarget_) return;
  priceTarget_ = target;
  priceTargetSet_ = true;
  // Stops the fade towards the old colour, which would otherwise go on writing to the same text.
  // It also comes before the immediate SetColor below, so that colour stays.
  zeve::Tween::Kill(text);
  if (fadeTextColorDuration <= 0) {
    text->SetColor(target);
    return;
  }
  // The tween outlives this call, so its callbacks hold a Ref and test it instead of keeping the
  // raw pointer.
  zeve::Ref<zeve::Text> ref(text);
  zeve::Tween::To([ref] { return ref ? ref->color : zeve::Color::White(); },
                  [ref](zeve::Color c) {
                    if (zeve::Text* t = ref.get()) t->SetColor(c);
                  },
                  target, fadeTextColorDuration, text);
}

}  // namespace Zone::UI
