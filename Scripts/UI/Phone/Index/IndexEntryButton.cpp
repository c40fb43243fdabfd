/*
 * Fills one slot of a collection book page and answers its pointer events. SetInfo takes the asset
 * to show, works out the unlock state, calls the subclass's SetPicture and then tints the result.
 * Clicks and hovers go back to the tab, which holds the pick that its slots share and opens the
 * description panel. Slots are reused from page to page, so a picture step also has to set what
 * the previous item may have changed.
 */
#include "Scripts/UI/Phone/Index/IndexEntryButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/DoorSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Index/DescriptionInIndex.h"
#include "Scripts/UI/Phone/Index/IndexPictures.h"
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"
#include "Scripts/UI/Phone/Index/IndexUI.h"

namespace UI::Index {
ZEVE_REGISTER_COMPONENT(MenuIndexButton);
ZEVE_REGISTER_COMPONENT(FarmIndexButton);
ZEVE_REGISTER_COMPONENT(KitchenIndexButton);
ZEVE_REGISTER_COMPONENT(FurnitureIndexButton);
ZEVE_REGISTER_COMPONENT(LevelIndexButton);
ZEVE_REGISTER_COMPONENT(OutfitIndexButton);

using Pictures::Get;
using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::PlantDataSO;

CustomButton* IndexEntryButton::Button() { return Get(button, *this); }
zeve::Image* IndexEntryButton::Picture() { return Get(image, *this); }

// The listeners capture this, so the entry has to live as long as the button can raise events.
// They read tab and item only when they run, so both may still be null here.
void IndexEntryButton::Awake() {
  if (CustomButton* b = Button()) {
    b->onClick.Add([this] { ClickButton(); });
    b->onPointerEnter.Add([this] { HoldButton(); });
    b->onPointerExit.Add([this] { ExitHoldButton(); });
  }
}

// Without a tab or a book the locked colour is a dark grey of 0.35 per channel.
void IndexEntryButton::Tint(zeve::Image* picture) {
  if (!picture) return;
  IndexUI* book = tab ? tab->Book() : nullptr;
  const zeve::Color locked = book ? book->lockButtonColor : zeve::Color{0.35f, 0.35f, 0.35f, 1};
  picture->SetColor(isUnlock ? zeve::Color{1, 1, 1, 1} : locked);
}

// item and isUnlock are set first because SetPicture reads the one and Tint the other. A null
// asset or a missing tab counts as locked. The picked item's button is disabled here too, so the
// mark survives paging away and back.
void IndexEntryButton::SetInfo(zeve::DataAsset* shown) {
  item = shown;
  isUnlock = tab && shown && tab->IsUnlocked(*shown);
  SetPicture();
  Tint(Picture());
  if (CustomButton* b = Button()) b->SetInteractable(!(tab && tab->isPick && tab->pickItem == shown));
}

void IndexEntryButton::ClickButton() {
  if (!tab || !item || (!isUnlock && !OpensWhenLocked())) return;
  // The pick is stored before MarkPick runs, which compares the slots with pickItem and isPick.
  tab->pickItem = item;
  tab->isPick = true;
  tab->MarkPick();
  tab->OpenDescription(*item);
}

void IndexEntryButton::HoldButton() {
  if (!tab || !item || (!isUnlock && !OpensWhenLocked())) return;
  tab->OpenDescription(*item);
}

void IndexEntryButton::ExitHoldButton() {
  if (!tab || !item || (!isUnlock && !OpensWhenLocked())) return;
  // With A picked, hovering B shows B, and leaving B brings A's panel back. Without a pick the
  // panel closes.
  if (tab->isPick && tab->pickItem) {
    tab->OpenDescription(*tab->pickItem);
    return;
  }
  if (IndexUI* book = tab->Book())
    if (DescriptionInIndex* panel = book->Description()) panel->CloseDescription();
}

void MenuIndexButton::SetPicture() {
  const auto* dish = dynamic_cast<const MenuData*>(item);
  if (zeve::Image* picture = Picture()) {
    picture->SetSprite(dish ? dish->foodSprite : nullptr);
    picture->SetEnabled(dish && dish->foodSprite);
  }
}

void FarmIndexButton::SetPicture() {
  zeve::Image* picture = Picture();
  if (!picture) return;
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(item)) {
    // A crop is shown by the sprite of its product, not by one of its own.
    const IngredientData* product = plant->productIngredient.get();
    Pictures::ShowNative(picture, product ? product->ingredientSprite : nullptr);
    Pictures::Place(&picture->gameObject(), {0, 3, 0});
  } else if (const auto* animal = dynamic_cast<const AnimalDataSO*>(item)) {
    Pictures::ShowNative(picture, animal->GetSpriteByIndex());
    // Water animals with a fixed product sit at height 3 in full size, the others at height 5 and
    // scale 0.8. Place writes the scale on both paths, so a slot that held a 0.8 animal is back at
    // 1 for the next crop.
    const bool pond = animal->animalType == Furniture::SingleInteract::AnimalType::Water && !animal->isRandomProduct;
    if (pond)
      Pictures::Place(&picture->gameObject(), {0, 3, 0});
    else
      Pictures::Place(&picture->gameObject(), {0, 5, 0}, 0.8f);
  } else {
    Pictures::ShowNative(picture, nullptr);
  }
}

void KitchenIndexButton::SetPicture() {
  const auto* station = dynamic_cast<const BaseStationInCookingZone*>(item);
  if (zeve::Image* picture = Picture()) {
    const zeve::Sprite* sprite = station ? station->GetImageFormFurniture(false) : nullptr;
    picture->SetSprite(sprite);
    picture->SetEnabled(sprite != nullptr);
  }
}

void FurnitureIndexButton::SetPicture() {
  zeve::Image* picture = Picture();
  if (!picture) return;
  const auto* kind = dynamic_cast<const FurnitureBaseSO*>(item);
  Pictures::ShowNative(picture, kind ? kind->GetSpriteByIndex() : nullptr);
  // The position is written even when it stays zero, which undoes the offset a door or floor
  // decoration left in this slot.
  zeve::Vector3 at{0, 0, 0};
  if (const auto* furnitureTab = dynamic_cast<const IndexFurniturePageButton*>(tab)) {
    if (dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(kind)) at = furnitureTab->floorDecorationLocalPosition;
    if (dynamic_cast<const Tessarets::FurnitureData::DoorSO*>(kind)) at = furnitureTab->doorLocalPosition;
  }
  Pictures::Place(&picture->gameObject(), at);
}

void LevelIndexButton::SetPicture() {
  const auto* style = dynamic_cast<const Tessarets::LevelData::TileBaseSO*>(item);
  Pictures::ShowNative(Picture(), style ? style->GetCurrentLevelSprite() : nullptr);
}

void OutfitIndexButton::SetInfo(zeve::DataAsset* shown) {
  IndexUI* book = tab ? tab->Book() : nullptr;
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  // Has to be read before the base SetInfo, which reaches ChangeMaterial through SetPicture and
  // would otherwise recolour with the previous index. The base tints only the back image, so the
  // front one follows after it.
  colorIndex = panel ? panel->hairColorIndex : 0;
  IndexEntryButton::SetInfo(shown);
  Tint(Get(frontImage, *this));
}

void OutfitIndexButton::SetPicture() {
  const auto* part = dynamic_cast<const EmployeeAnimationPartData*>(item);
  const auto* outfitTab = dynamic_cast<const IndexOutfitPageButton*>(tab);
  zeve::Image* back = Picture();
  zeve::Image* front = Get(frontImage, *this);
  if (!part) return;
  const BodyPart bodyPart = EmployeeAppearanceSO::GetBodyPart(*part);
  const zeve::SpriteLibrary* library = part->partSprites();
  zeve::Vector3 at{0, 0, 0};
  if (bodyPart == BodyPart::Hair) {
    // A style without a back frame has its back image disabled. ShowNative sizes both layers
    // first; ChangeMaterial then swaps in the recoloured frames without touching the size.
    const zeve::Sprite* backHair = Pictures::IdleFrame(library, "BackHair");
    Pictures::ShowNative(back, backHair);
    Pictures::ShowNative(front, Pictures::IdleFrame(library, "Hair"));
    if (front) front->SetEnabled(true);
    ChangeMaterial(colorIndex);
    if (outfitTab) at = outfitTab->hairPosition;
  } else {
    // Whatever is not hair, cloth or face is read from the Hat frames. Masks are among these and
    // differ only in their position.
    const char* category = bodyPart == BodyPart::Cloth ? "Cloth" : bodyPart == BodyPart::Face ? "Face" : "Hat";
    Pictures::ShowNative(back, Pictures::IdleFrame(library, category));
    if (back) back->SetEnabled(true);
    // The slot may have shown a hair, with its front layer, on an earlier page.
    if (front) front->SetEnabled(false);
    if (outfitTab)
      at = bodyPart == BodyPart::Cloth  ? outfitTab->clothPosition
           : bodyPart == BodyPart::Face ? outfitTab->facePosition
           : part->isMask               ? outfitTab->maskPosition
                                        : outfitTab->hatPosition;
  }
  Pictures::Place(Get(picturePanel, *this), at);
}

void OutfitIndexButton::ChangeMaterial(int hairColorIndex) {
  colorIndex = hairColorIndex;
  const auto* part = dynamic_cast<const EmployeeAnimationPartData*>(item);
  if (!part || EmployeeAppearanceSO::GetBodyPart(*part) != BodyPart::Hair) return;
  const auto* outfitTab = dynamic_cast<const IndexOutfitPageButton*>(tab);
  const EmployeeAppearanceSO* looks = outfitTab ? outfitTab->Appearance() : nullptr;
  // Index 0, a tab without appearance data and a null material all leave palette null, and
  // Recolored then returns the plain frame. Going from colour 3 back to 0 so restores the hair's
  // own colours.
  const auto* material = looks && hairColorIndex != 0 ? looks->GetHairMaterialUI(hairColorIndex) : nullptr;
  const zeve::RecolorPalette* palette = material ? &material->palette : nullptr;
  const zeve::SpriteLibrary* library = part->partSprites();
  // Recolouring starts from the library frame, not from the sprite on show, so colours do not pile
  // up.
  if (zeve::Image* back = Picture(); back && library)
    back->SetSprite(Pictures::Recolored(Pictures::IdleFrame(library, "BackHair"), palette));
  if (zeve::Image* front = Get(frontImage, *this); front && library)
    front->SetSprite(Pictures::Recolored(Pictures::IdleFrame(library, "Hair"), palette));
}

}  // namespace UI::Index
