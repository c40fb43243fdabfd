/*
 * Shows one wardrobe entry, a part or "none", and lets the player try it on or buy it. Filling the
 * entry sets its layout, price and button state, then starts a picture load that ends in
 * ShowPictures. Trying on writes only to the app's working look, while buying goes through a
 * confirm window, pays, unlocks the part and redraws the entry. A generation counter ties each
 * load to the filling that asked for it, and ClearButtonData ends the load and the price fade.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeButton.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"

ZEVE_REGISTER_COMPONENT(DressUpEmployeeButton);

using staffapp::Get;
using staffapp::Show;

void DressUpEmployeeButton::Awake() { Bind(); }

// A pooled copy may be filled before it first wakes: the template's look is taken then.
void DressUpEmployeeButton::Bind() {
  if (bound_) return;
  // Set before the handlers are added, so a second call cannot subscribe them twice or take an
  // already changed picture for the "none" look.
  bound_ = true;
  if (zeve::Image* picture = Get(bodyPartImage, *this)) noneSprite_ = picture->sprite();
  if (zeve::RectTransform* pane = Get(panel, *this)) panelPosition_ = pane->anchoredPosition();
  if (CustomButton* b = DetailButton()) b->onClick.Add([this] { ClickTryCloth(); });
  if (CustomButton* b = PriceButton()) b->onClick.Add([this] { ClickBuyThis(); });
}

void DressUpEmployeeButton::OnDestroy() { ClearButtonData(); }

CustomButton* DressUpEmployeeButton::DetailButton() { return Get(detailButton, *this); }
CustomButton* DressUpEmployeeButton::PriceButton() { return Get(priceButton, *this); }

// The index is looked up from the part itself. A null part makes this the "none" entry and leaves
// bodyPartIndex as it was.
void DressUpEmployeeButton::SetButton(PartData* partData, BodyPart body) {
  employeePartData = partData;
  bodyPart = body;
  if (partData)
    if (DressUpEmployeeUI* app = dressUpEmployeeUI.get())
      if (const auto* looks = app->Looks()) bodyPartIndex = looks->GetBodyPartIndex(*partData);
  SetButton(true);
}

// Pictures follow the portrait's library convention: a layer per body part's name, the first
// idle frame, the back hair as its own layer.
void DressUpEmployeeButton::ShowPictures(unsigned generation) {
  DressUpEmployeeUI* app = dressUpEmployeeUI.get();
  PartData* part = employeePartData;
  // A load that ends after the entry was refilled or cleared carries an old number and is dropped:
  // if 4 was loading and a refill made it 5, the late call with 4 draws nothing.
  if (!app || !part || generation != generation_) return;
  const zeve::SpriteLibrary* library = part->partSprites();
  if (!library) return;
  zeve::Image* picture = Get(bodyPartImage, *this);
  zeve::Image* front = Get(frontBodyPartImage, *this);
  if (bodyPart == BodyPart::Hair) {
    const auto* looks = app->Looks();
    const auto* colour = looks ? looks->GetHairMaterialUI(app->newEmployeeData.hairColorIndex) : nullptr;
    // Tints with the hair colour of the working look; without a palette the sprite passes through
    // unchanged, and a missing one stays null.
    auto tinted = [colour](const zeve::Sprite* s) {
      return s && colour ? zeve::RecoloredSprites::Get(*s, colour->palette) : s;
    };
    // For hair, the main image carries the back layer and the second image the front one. A style
    // without back hair hides the main image.
    const zeve::Sprite* back = tinted(library->GetSprite("BackHair", EmployeeImageUI::kFrameLabel));
    if (picture) {
      picture->SetSprite(back);
      Show(&picture->gameObject(), back != nullptr);
    }
    if (front) {
      front->SetSprite(tinted(library->GetSprite("Hair", EmployeeImageUI::kFrameLabel)));
      Show(&front->gameObject(), true);
    }
    return;
  }
  const char* category = bodyPart == BodyPart::Face ? "Face" : bodyPart == BodyPart::Cloth ? "Cloth" : "Hat";
  if (picture) {
    const zeve::Sprite* sprite = library->GetSprite(category, EmployeeImageUI::kFrameLabel);
    picture->SetSprite(sprite);
    Show(&picture->gameObject(), sprite != nullptr);
  }
}

// With false, the pictures stay and no load starts; only price, layout and button state are
// refreshed, which is what a purchase needs.
void DressUpEmployeeButton::SetButton(bool isUpdateBodyPart) {
  DressUpEmployeeUI* app = dressUpEmployeeUI.get();
  if (!app) return;
  Bind();
  zeve::Image* picture = Get(bodyPartImage, *this);
  zeve::Image* front = Get(frontBodyPartImage, *this);
  zeve::RectTransform* pane = Get(panel, *this);
  CustomButton* detail = DetailButton();
  zeve::RectTransform* detailRect = Get(detailButtonRectTransform, *this);
  // Uses the button's own rectangle when no separate one is assigned.
  if (!detailRect && detail) detailRect = &detail->rectTransform();
  CustomButton* price = PriceButton();
  // The "none" entry keeps this unlocked look, as it has nothing to buy.
  const zeve::SpriteState* look = &app->unlockSpriteState;
  // The catalogue may keep a real part at index 0 (a first cloth or hair): what makes an entry
  // "none" is that it holds no part.
  if (PartData* part = employeePartData) {
    const bool hair = bodyPart == BodyPart::Hair;
    zeve::Vector2 at = app->hairPosition;
    if (hair && isUpdateBodyPart) {
      if (picture) Show(&picture->gameObject(), false);
      if (front) Show(&front->gameObject(), false);
    }
    if (!hair) {
      // Until its picture arrives the entry shows none (an empty picture would draw as a block).
      if (picture && isUpdateBodyPart) {
        picture->SetSprite(nullptr);
        Show(&picture->gameObject(), false);
      }
      if (front) Show(&front->gameObject(), false);
      at = bodyPart == BodyPart::Face    ? app->facePosition
           : bodyPart == BodyPart::Cloth ? app->clothPosition
           : part->isMask                ? app->maskPosition
                                         : app->hatPosition;
    }
    if (price) {
      Show(&price->gameObject(), !part->isUnlock);
      if (zeve::Image* tag = Get(priceButtonBackground, *this))
        if (const zeve::Sprite* s = part->IsUseStarPrice() ? app->starPriceBackground : app->priceBackground)
          tag->SetSprite(s);
      if (zeve::Text* label = price->text.empty() ? nullptr : price->text.Get(*price))
        label->SetText(std::to_string(part->IsUseStarPrice() ? part->starPrice : part->price));
    }
    Show(Get(questImageObject, *this), part->isQuest);
    UpdatePriceText();
    look = part->isUnlock ? &app->unlockSpriteState : &app->lockSpriteState;
    const zeve::Vector2 buttonAt = part->isUnlock ? app->unlockPosition : app->lockPosition;
    if (detailRect) {
      detailRect->SetAnchoredPosition(buttonAt);
      detailRect->SetSizeDelta(part->isUnlock ? app->unlockSize : app->lockSize);
    }
    // Takes the button's offset off, so the two always add up to the part's position whether it is
    // locked or not. For a part at (0, 10) and a button at (0, -20), the pane goes to (0, 30).
    if (pane) pane->SetAnchoredPosition(at - buttonAt);
    // Last: a picture loaded already arrives at once.
    if (isUpdateBodyPart) {
      const unsigned generation = ++generation_;
      // The load may outlive this entry, so the callback holds a Ref and checks it before use.
      zeve::Ref<DressUpEmployeeButton> self(this);
      part->LoadAssetReference(this, [self, generation](bool ok) {
        if (DressUpEmployeeButton* b = self.get(); b && ok) b->ShowPictures(generation);
      });
    }
  } else {
    if (front) Show(&front->gameObject(), false);
    if (picture) {
      picture->SetSprite(noneSprite_);
      Show(&picture->gameObject(), true);
    }
    if (pane) pane->SetAnchoredPosition(panelPosition_);
    Show(Get(questImageObject, *this), false);
    if (price) Show(&price->gameObject(), false);
    if (detailRect) {
      detailRect->SetAnchoredPosition(app->unlockPosition);
      detailRect->SetSizeDelta(app->unlockSize);
    }
  }
  if (detail) {
    detail->spriteState = *look;
    if (zeve::Image* face = Get(detailButtonImage, *this)) face->SetSprite(look->selectedSprite);
    // The worn choice cannot be clicked again; this holds for the "none" entry too.
    detail->SetInteractable(bodyPartIndex != app->WornIndex(bodyPart));
  }
}

// Raising the generation makes a load still under way harmless when it reports back. The part is
// unloaded under the same owner that loaded it, before the pointer is dropped; a second call finds
// no part and unloads nothing.
void DressUpEmployeeButton::ClearButtonData() {
  ++generation_;
  priceFade_.Kill();
  if (PartData* part = employeePartData) part->UnloadAssetReference(this, nullptr);
  employeePartData = nullptr;
}

// Fades the price to the colour that tells whether the purse covers it. It starts from "not
// enough", which also stands when there is no purse.
void DressUpEmployeeButton::UpdatePriceText() {
  DressUpEmployeeUI* app = dressUpEmployeeUI.get();
  const PartData* part = employeePartData;
  CustomButton* price = PriceButton();
  zeve::Text* label = price && !price->text.empty() ? price->text.Get(*price) : nullptr;
  if (!app || !part || !label) return;
  InventoryManager* purse = InventoryManager::Instance;
  zeve::Color target = app->notEnoughColor;
  if (part->IsUseStarPrice()) {
    // False asks without the warning pop-up, since this runs on a mere refresh.
    if (purse && purse->CanUseStarPoint(part->starPrice, false)) target = app->starEnoughColor;
  } else if (purse && purse->CanUseMoney(part->price, false)) {
    target = app->enoughColor;
  }
  // The old fade is stopped first, so two never write the label together. The new one starts from
  // the label's present colour, which avoids a jump when a fade is cut short.
  priceFade_.Kill();
  priceColor_ = label->color;
  zeve::Ref<zeve::Text> text(label);
  priceFade_ = zeve::Tween::To([this] { return priceColor_; },
                               [this, text](zeve::Color c) {
                                 priceColor_ = c;
                                 if (zeve::Text* t = text.get()) t->SetColor(c);
                               },
                               target, app->fadeTextColorDuration, this);
}

void DressUpEmployeeButton::ResetInteractableButton() {
  if (CustomButton* b = DetailButton()) b->SetInteractable(true);
}

void DressUpEmployeeButton::ClickTryCloth() {
  DressUpEmployeeUI* app = dressUpEmployeeUI.get();
  if (!app) return;
  app->ChangeEmployeeBodyIndex(bodyPart, bodyPartIndex);
  // Frees the entries before this one is disabled; the other way round, the reset could undo it.
  app->ResetInteractableButton();
  if (CustomButton* b = DetailButton()) b->SetInteractable(false);
}

namespace {
// Warns (the shared pop-up) when the purse does not cover the part.
bool CanPay(const Tessarets::EmployeeData::EmployeeAnimationPartData& part) {
  InventoryManager* purse = InventoryManager::Instance;
  if (!purse) return false;
  return part.IsUseStarPrice() ? purse->CanUseStarPoint(part.starPrice, true) : purse->CanUseMoney(part.price, true);
}
}  // namespace

// The purse is checked before the question, so the window opens only for a part that can be paid
// for. Nothing is spent here.
void DressUpEmployeeButton::ClickBuyThis() {
  DressUpEmployeeUI* app = dressUpEmployeeUI.get();
  PartData* part = employeePartData;
  if (!app || !part || part->isUnlock || !CanPay(*part)) return;
  ConfirmWindowUI* window = app->ConfirmWindow();
  if (!window) return;
  window->SetConfirmText(app->onePieceConfirmText.ToString());
  zeve::Ref<DressUpEmployeeButton> self(this);
  window->AddListenerToOnClickConfirmButton([self] {
    // The entry may be gone by the time the player confirms; then nothing is bought.
    if (DressUpEmployeeButton* b = self.get()) b->BuyThis();
  });
  window->OpenWindow();
}

void DressUpEmployeeButton::BuyThis() {
  DressUpEmployeeUI* app = dressUpEmployeeUI.get();
  PartData* part = employeePartData;
  // Salaries may have been paid while the question was open: the purse is asked again.
  if (!app || !part || part->isUnlock || !CanPay(*part)) return;
  InventoryManager* purse = InventoryManager::Instance;
  if (part->IsUseStarPrice())
    purse->UseStarPoint(part->starPrice);
  else
    purse->UseMoney(part->price);
  // Payment and unlocking come before the redraw, because SetButton reads isUnlock to hide the
  // price and pick the look. The total is refreshed last, when the part already counts as bought.
  part->isUnlock = true;
  SetButton(false);
  app->SetBodyButton();
  if (DescriptionInDressUpEmployee* panel = app->Description()) panel->SetTotalPrice();
}
