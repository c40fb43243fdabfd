/*
 * Describes one plot or stable in a pop-up and keeps its status and time current.
 * SetFarmInteractFurniture places the pop-up and sets the name and picture once, then hands over
 * to Refresh, which Update also runs. Refresh reduces the piece to a Shown value through StateOf
 * and writes text only when that value or the displayed second differs from shownState_ and
 * shownSecond_. Plots and stables are told apart by dynamic_cast, so another kind of piece gets no
 * picture and no status.
 */
#include "Scripts/UI/FurniturePopupManager/FarmFurniturePopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"

ZEVE_REGISTER_COMPONENT(FarmFurniturePopup);

using Furniture::BaseClass::FarmInteractFurniture;
using Furniture::SingleInteract::AnimalStableFurniture;
using Furniture::SingleInteract::PlantPlotFurniture;
using Furniture::SingleInteract::AnimalState;
using Furniture::SingleInteract::AnimalType;
using Furniture::SingleInteract::PlantState;

namespace {

// Refresh uses the value as an index into its status array, so the order here and the order there
// must change together.
enum class Shown { Thirsty, Hungry, Growing, Ready };

// What a piece's state reads as; false for a piece that is neither plot nor stable.
bool StateOf(const FarmInteractFurniture& item, Shown& shown) {
  if (const auto* plot = dynamic_cast<const PlantPlotFurniture*>(&item)) {
    // Any plot state other than Water and Growing reads as Ready; the stable branch below falls
    // through in the same way.
    shown = plot->plantState == PlantState::Water     ? Shown::Thirsty
            : plot->plantState == PlantState::Growing ? Shown::Growing
                                                      : Shown::Ready;
    return true;
  }
  if (const auto* stable = dynamic_cast<const AnimalStableFurniture*>(&item)) {
    shown = stable->animalState == AnimalState::Hungry    ? Shown::Hungry
            : stable->animalState == AnimalState::Growing ? Shown::Growing
                                                          : Shown::Ready;
    return true;
  }
  return false;
}

const zeve::Sprite* PictureOf(const FarmInteractFurniture& item) {
  if (const auto* plot = dynamic_cast<const PlantPlotFurniture*>(&item)) {
    const auto* kind = plot->PlantData();
    const IngredientData* product = kind ? kind->productIngredient.get() : nullptr;
    return product ? product->ingredientSprite : nullptr;
  }
  if (const auto* stable = dynamic_cast<const AnimalStableFurniture*>(&item)) {
    const auto* kind = stable->AnimalData();
    if (!kind || kind->furnitureSpriteList.empty()) return nullptr;
    // A water kind's second entry is its sign's icon; other kinds keep their portrait second.
    const std::size_t entry = stable->animalType == AnimalType::Water ? 0 : 1;
    // A list with one sprite has no entry 1, so entry 0 is used instead. The empty list was ruled
    // out above.
    return kind->furnitureSpriteList[entry < kind->furnitureSpriteList.size() ? entry : 0];
  }
  return nullptr;
}

}  // namespace

std::string FarmFurniturePopup::GetDurationText(float seconds) { return PopupText::TimeLeft(seconds); }

zeve::Vector3 FarmFurniturePopup::PositionFor(FarmInteractFurniture& item) const {
  // A water stable without a pop-up point falls through to the ordinary position plus offset.
  if (auto* stable = dynamic_cast<AnimalStableFurniture*>(&item); stable && stable->animalType == AnimalType::Water)
    if (const zeve::Transform* point = stable->clickFarmPopupObject.Get(*stable)) return point->position();
  return item.transform().position() + offset;
}

void FarmFurniturePopup::SetFarmInteractFurniture(FarmInteractFurniture* item) {
  farmFurniture = item;
  // Both caches are cleared so that Refresh writes the texts for the new piece, even if it has the
  // same state and second as the previous one.
  shownState_ = -1;
  shownSecond_ = -1;
  if (!item) return;
  transform().SetPosition(PositionFor(*item));
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = item->GetFurnitureBaseSo();
  if (zeve::Text* text = nameText.Get(*this)) text->SetTerm(kind ? kind->furnitureName.mTerm : std::string());
  if (zeve::Image* picture = image.Get(*this)) {
    const zeve::Sprite* sprite = PictureOf(*item);
    picture->SetSprite(sprite);
    // Without a sprite the image is made fully transparent, since it stays active.
    picture->SetColor(sprite ? zeve::Color{1, 1, 1, 1} : zeve::Color{1, 1, 1, 0});
    if (sprite) picture->rectTransform().SetSizeDelta({sprite->width(), sprite->height()});
  }
  Refresh();
}

void FarmFurniturePopup::Refresh() {
  const FarmInteractFurniture* item = farmFurniture.get();
  Shown shown;
  // shown is set only when StateOf returns true, so it must not be read before this check.
  if (!item || !StateOf(*item, shown)) return;
  const int state = static_cast<int>(shown);
  if (state != shownState_) {
    shownState_ = state;
    // The duration text may hold the waiting or ready term now. Without this reset, a piece that
    // starts growing at the second last shown would keep that term instead of its countdown.
    shownSecond_ = -1;
    const zeve::LocalizedString* status[] = {&thirstyString, &hungryString, &growingString, &harvestableString};
    if (zeve::Text* text = statusText.Get(*this)) text->SetTerm(status[state]->mTerm);
    if (shown != Shown::Growing)
      if (zeve::Text* text = durationText.Get(*this))
        text->SetTerm(shown == Shown::Ready ? readyString.mTerm : waitingString.mTerm);
  }
  if (shown != Shown::Growing) return;
  const float left = item->GetDurationLeft();
  const long long whole = PopupText::WholeSeconds(left);
  // At 12.9 and then 12.4 seconds left, whole is 12 both times and the text stays; at 11.9 it is
  // rewritten as "11s".
  if (whole == shownSecond_) return;
  shownSecond_ = whole;
  if (zeve::Text* text = durationText.Get(*this)) text->SetText(GetDurationText(left));
}

void FarmFurniturePopup::Update() { Refresh(); }

void FarmFurniturePopup::Show() { gameObject().SetActive(true); }

void FarmFurniturePopup::Hide() {
  farmFurniture.reset();
  gameObject().SetActive(false);
}

bool FarmFurniturePopup::IsShown() const { return gameObject().activeSelf(); }
