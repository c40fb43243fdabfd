/*
 * Moves the tutorial's arrow to the phone control that belongs to a tutorial stage and shows or
 * hides it. OpenPointArrow records the stage, and SetArrowPosition turns it into a control, an
 * offset and a way of attaching, then calls Beside or On. Controls are looked up afresh on each
 * call, because app slots and tabs can be absent; when nothing is found the arrow keeps its last
 * place. The remembered stage survives closing, so the version without a parameter can bring the
 * arrow back.
 */
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/UI/CustomUI/AppSlot.h"
#include "Scripts/UI/Phone/UapgradeStationUI/UIStationSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/HelpDescriptionUI.h"
#include "Scripts/UI/Phone/PopupMotion.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(PointArrowUI);

// Names are found by position, so their order must match the enum's values: 20 gives "Blank", and
// anything from 24 up gives "?". A stage inserted in the middle needs its name at the same
// position, or the logs name the wrong stage.
std::string_view ToString(PointArrowTutorial stage) {
  static constexpr std::string_view kNames[] = {
      "OpenMenuButton",         "OpenFarm",
      "PlantingCoffeeBeans",    "ExistingTheMenu1",
      "OpeningTheKitchenMenu",  "TypeKitchenUpgrade",
      "TypeKitchenBuilding",    "UnlockingTheCoffeeMaker1",
      "UnlockingTheMill1",      "UpgradeTheCoffeeMaker1",
      "PlacingTheCoffeeMaker1", "PlacingTheCoffeeMaker2",
      "PlacingTheMill",         "PlacingAFoodDeliveryStation1",
      "ExistingTheMenu2",       "OpeningTheDecorationMenu",
      "PlacingAFoodDeliveryStation2", "PlacingADishDeliveryStation",
      "PlacingADoor",           "OpenRestaurant",
      "Blank",                  "OpenTutorialDescription",
      "PlacingATable",          "PlacingChairs"};
  const auto i = static_cast<size_t>(stage);
  return i < std::size(kNames) ? kNames[i] : std::string_view("?");
}

namespace {
// These helpers turn a missing control into null, so the cases in SetArrowPosition can chain
// lookups and leave the one null check to the end.
zeve::RectTransform* RectOf(CustomButton* b) { return b ? &b->rectTransform() : nullptr; }
zeve::RectTransform* RectOf(AppSlot* slot) { return slot ? zeve::RectTransform::Of(slot->gameObject()) : nullptr; }
zeve::RectTransform* RectOf(UI::UIFurnitureSlot* slot) { return slot ? zeve::RectTransform::Of(slot->gameObject()) : nullptr; }
zeve::RectTransform* BuyButtonOf(UI::UIStationSlot* row) {
  return row && !row->unlockButton.empty() ? RectOf(row->unlockButton.Get(*row)) : nullptr;
}
// The second parameter is a pointer to member that says which tab field to read, so one helper
// serves both upgradeButton and buildingButton.
zeve::RectTransform* Tab(UI::UIStation* app, zeve::SceneRef<CustomButton> UI::UIStation::*tab) {
  return app && !(app->*tab).empty() ? RectOf((app->*tab).Get(*app)) : nullptr;
}
}  // namespace

// The phone assigned to this component wins; the global instance is used when the ref is empty or
// resolves to nothing.
UIPhone* PointArrowUI::Phone() {
  if (!uiPhone.empty())
    if (UIPhone* p = uiPhone.Get(*this)) return p;
  return UIPhone::Instance;
}

bool PointArrowUI::IsShown() const {
  auto* self = const_cast<PointArrowUI*>(this);
  zeve::RectTransform* p = self->panel.empty() ? nullptr : self->panel.Get(*this);
  return p && p->gameObject().activeSelf();
}

void PointArrowUI::OpenPointArrow(PointArrowTutorial tutorialStage) {
  // The two kitchen tab stages are detours and are not remembered. With stage at
  // UnlockingTheCoffeeMaker1, a call with TypeKitchenUpgrade points at the tab but leaves stage as
  // it was, so a later OpenPointArrow() goes on to the coffee maker's buy button. The log line
  // prints the remembered stage, not the detour.
  if (tutorialStage != PointArrowTutorial::TypeKitchenUpgrade && tutorialStage != PointArrowTutorial::TypeKitchenBuilding)
    stage = tutorialStage;
  zeve::Log::Info("OpenPointArrow : " + std::string(ToString(stage)));
  // Placed before it is activated, so the arrow does not appear at its previous spot first. If no
  // control is found the panel is still shown, where it last was.
  SetArrowPosition(tutorialStage);
  if (zeve::RectTransform* p = panel.empty() ? nullptr : panel.Get(*this)) p->gameObject().SetActive(true);
}

void PointArrowUI::OpenPointArrow() {
  zeve::Log::Info("OpenPointArrow : " + std::string(ToString(stage)));
  SetArrowPosition(stage);
  if (zeve::RectTransform* p = panel.empty() ? nullptr : panel.Get(*this)) p->gameObject().SetActive(true);
}

void PointArrowUI::ClosePointArrow() {
  zeve::Log::Info("ClosePointArrow");
  if (zeve::RectTransform* p = panel.empty() ? nullptr : panel.Get(*this)) p->gameObject().SetActive(false);
}

// Makes the arrow a sibling of the control with the same anchors and pivot, so both anchored
// positions are measured from the same point and can be added: a control at (100, -40) with offset
// (0, 60) puts the arrow at (100, 20). The panel is used without a check; SetArrowPosition has
// already made sure it exists.
void PointArrowUI::Beside(zeve::RectTransform& control, zeve::Vector2 offset) {
  zeve::RectTransform* arrow = panel.Get(*this);
  arrow->gameObject().SetParent(control.gameObject().parent());
  arrow->SetAnchors(control.anchorMin(), control.anchorMax());
  arrow->SetPivot(control.pivot());
  arrow->SetAnchoredPosition(control.anchoredPosition() + offset);
}

// Makes the arrow a child of the control, anchored and pivoted at the centre, so the offset counts
// from the control's middle and (0, 0) centres the arrow on it. Needs an existing panel, as Beside
// does.
void PointArrowUI::On(zeve::RectTransform& control, zeve::Vector2 offset) {
  zeve::RectTransform* arrow = panel.Get(*this);
  arrow->gameObject().SetParent(&control.gameObject());
  arrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  arrow->SetPivot({0.5f, 0.5f});
  arrow->SetAnchoredPosition(offset);
}

void PointArrowUI::SetArrowPosition(PointArrowTutorial tutorialStage) {
  using S = PointArrowTutorial;
  zeve::RectTransform* arrow = panel.empty() ? nullptr : panel.Get(*this);
  if (!arrow) return;
  if (tutorialStage == S::Blank) {  // it stays where it was, at its full size
    PopupMotion::SetScale(arrow->gameObject(), 1);
    return;
  }
  UIPhone* phone = Phone();
  zeve::RectTransform* control = nullptr;
  // Attaching as a child is the default; cases that want the arrow as a sibling set this to true.
  bool beside = false;
  zeve::Vector2 offset;
  switch (tutorialStage) {
    case S::OpenMenuButton:
      control = phone && !phone->openButton.empty() ? RectOf(phone->openButton.Get(*phone)) : nullptr;
      beside = true;
      offset = openMenuButtonOffset;
      break;
    case S::ExistingTheMenu1:
    case S::ExistingTheMenu2:
      control = phone && !phone->backButton.empty() ? RectOf(phone->backButton.Get(*phone)) : nullptr;
      beside = true;
      offset = backButtonOffset;
      break;
    case S::OpenFarm:
      control = phone ? RectOf(phone->farmButton.get()) : nullptr;
      offset = uiAppButtonOffset;
      break;
    case S::OpeningTheKitchenMenu:
      control = phone ? RectOf(phone->stationButton.get()) : nullptr;
      offset = uiAppButtonOffset;
      break;
    case S::TypeKitchenUpgrade:
      control = Tab(phone ? phone->uiStation() : nullptr, &UI::UIStation::upgradeButton);
      beside = true;
      offset = typeGroupButtonOffset;
      break;
    case S::TypeKitchenBuilding:
    case S::PlacingTheCoffeeMaker1:
      control = Tab(phone ? phone->uiStation() : nullptr, &UI::UIStation::buildingButton);
      beside = true;
      offset = typeGroupButtonOffset;
      break;
    case S::UnlockingTheCoffeeMaker1:
    case S::UpgradeTheCoffeeMaker1:
    case S::UnlockingTheMill1:
      // Unlocking and upgrading share the row's unlockButton, so both coffee maker stages point at
      // the same control. Only the mill uses the processed station's row.
      if (UI::UIStation* kitchen = phone ? phone->uiStation() : nullptr)
        control = BuyButtonOf(tutorialStage == S::UnlockingTheMill1 ? kitchen->GetUIProcessedStationSlot()
                                                                    : kitchen->GetUICookingStationSlot());
      offset = upgradeButtonOffset;
      break;
    case S::PlacingTheCoffeeMaker2:
    case S::PlacingTheMill:
    case S::PlacingAFoodDeliveryStation1:
      if (UI::UIStation* kitchen = phone ? phone->uiStation() : nullptr)
        control = RectOf(tutorialStage == S::PlacingTheCoffeeMaker2 ? kitchen->GetUICookingFurnitureSlot()
                         : tutorialStage == S::PlacingTheMill       ? kitchen->GetUIProcessedFurnitureSlot()
                                                                    : kitchen->GetUIFoodDeliverFurnitureSlot());
      offset = furnitureSlotOffset;
      break;
    case S::OpeningTheDecorationMenu:
      control = phone ? RectOf(phone->buildingButton.get()) : nullptr;
      offset = uiAppButtonOffset;
      break;
    case S::OpenRestaurant:
      // Already a RectTransform ref, so it needs no RectOf.
      control = phone && !phone->openCloseButton.empty() ? phone->openCloseButton.Get(*phone) : nullptr;
      offset = openCloseButtonOffset;
      break;
    case S::OpenTutorialDescription:
      if (HelpDescriptionUI* help = phone && !phone->mainHelpDescriptionUI.empty() ? phone->mainHelpDescriptionUI.Get(*phone) : nullptr)
        control = help->openButton.empty() ? nullptr : RectOf(help->openButton.Get(*help));
      offset = upgradeButtonOffset;
      break;
    case S::PlacingAFoodDeliveryStation2:
    case S::PlacingADishDeliveryStation: {
      UI::UIBuilding* app = phone ? phone->uiBuilding() : nullptr;
      // The stage picks the furniture asset and the asset finds its slot in the building app. With
      // no asset assigned the lookup is skipped and control stays null.
      const auto& asset = tutorialStage == S::PlacingAFoodDeliveryStation2 ? foodDeliverFurnitureBaseSo : dishDeliverFurnitureBaseSo;
      control = app && asset.get() ? RectOf(app->GetUIFurnitureSlot(asset.get())) : nullptr;
      offset = furnitureSlotOffset;
      break;
    }
    case S::PlacingADoor:
    case S::PlacingATable:
    case S::PlacingChairs: {
      UI::UIBuilding* app = phone ? phone->uiBuilding() : nullptr;
      const auto category = tutorialStage == S::PlacingADoor    ? doorCategoryBase
                            : tutorialStage == S::PlacingATable ? TableCategoryBase
                                                                : ChairCategoryBase;
      // Points at the slot of a furniture group rather than at a single piece, so these three
      // stages differ only in the category they pass.
      control = app ? RectOf(app->GetUIGroupTypeSlot(category)) : nullptr;
      offset = typeBuildingButtonOffset;
      break;
    }
    // Only PlantingCoffeeBeans finds a control here; any other stage without a case of its own
    // ends in the warning below.
    default:
      // The farm and station apps' slots and tabs: pointed at once those apps show them.
      // The building, farm and station apps' slots and tabs: pointed at once those apps show them.
      if (tutorialStage == S::PlantingCoffeeBeans) {
        UI::UIBuildingFarm* farm = phone ? phone->uiBuildingFarm() : nullptr;
        UI::UIFurnitureSlot* slot = farm ? farm->GetUIFurnitureSlotFrom(coffeeBeanFurnitureBaseSo.get()) : nullptr;
        control = slot ? zeve::RectTransform::Of(slot->gameObject()) : nullptr;
        offset = furnitureSlotOffset;
      }
      break;
  }
  // Returning here leaves the arrow's parent, position and currentRectTransform as they were, so
  // they still agree with each other.
  if (!control) {
    zeve::Log::Warning("[PointArrowUI]No control to point at for " + std::string(ToString(tutorialStage)) + "; the arrow stays");
    return;
  }
  if (beside)
    Beside(*control, offset);
  else
    On(*control, offset);
  // Recorded only once the arrow has been attached, so it names the control the arrow was last
  // placed at; Blank and a failed lookup do not change it.
  currentRectTransform = control;
  PopupMotion::SetScale(arrow->gameObject(), 1);
}
