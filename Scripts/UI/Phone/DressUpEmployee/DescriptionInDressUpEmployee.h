#pragma once
// The dress-up app's panel: the portrait of the working look, the colour page of the shown tab
// (the face tab has a skin and an eye page), the name field, the totals of the unbought parts
// and the confirm button. Skin, hair and eye swatches are placed by the designer; outfit and hat
// swatches are copies of `colorSlotTemplate`, pooled, grown to the most colours met.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/RectTransform.h"

class ConfirmWindowUI;
class CustomButton;
class DressUpColorSlotButton;
class DressUpEmployeeUI;
class EmployeeData;
class EmployeeImageUI;
namespace zeve {
class InputField;
class Text;
}  // namespace zeve

class DescriptionInDressUpEmployee : public zeve::Behaviour {
 public:
  using Swatches = std::vector<zeve::SceneRef<DressUpColorSlotButton>>;
  using Pool = std::vector<zeve::Ref<DressUpColorSlotButton>>;

  zeve::SceneRef<EmployeeImageUI> employeeImageUI;
  zeve::SceneRef<zeve::GameObject> bodyPage, skinColorPage, eyeColorPage, hairColorPage, outfitColorPage,
      outfitColorContent, hatColorPage, hatColorContent;
  zeve::SceneRef<CustomButton> skinColorButton, eyeColorButton;
  zeve::SceneRef<zeve::InputField> nameInputField;
  Swatches bodyColorButtonList, hairColorButtonList, eyeColorButtonList;
  zeve::SceneRef<DressUpColorSlotButton> colorSlotTemplate;
  zeve::SceneRef<zeve::Text> totalPriceText, totalStarPriceText;
  zeve::SceneRef<CustomButton> confirmDressUpButton;
  zeve::SceneRef<ConfirmWindowUI> warningWindow;  // the bad-name warning; else the app's window
  zeve::LocalizedString badNameWarning;
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  ZEVE_FIELDS(employeeImageUI, bodyPage, skinColorPage, eyeColorPage, hairColorPage, outfitColorPage,
              outfitColorContent, hatColorPage, hatColorContent, skinColorButton, eyeColorButton, nameInputField,
              bodyColorButtonList, hairColorButtonList, eyeColorButtonList, colorSlotTemplate, totalPriceText,
              totalStarPriceText, confirmDressUpButton, warningWindow, badNameWarning, panelRect, background,
              leftUIPanels)

  zeve::Ref<DressUpEmployeeUI> dressUpEmployeeUI;
  Pool outfitColorButtonList, hatColorButtonList;
  std::string previousName;
  int dressUpPrice = 0, dressUpStarPrice = 0;
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;

  void Awake() override;
  // Wires the name field, the page switches, confirm and the placed swatches; once. The app
  // calls it at its set-up, as the panel sleeps until the page first shows.
  void Bind();

  void SetEmployeeDescription(const EmployeeData& data);
  void SetTotalPrice();
  void ClickConfirmDressUp();
  void BuyBodyPartAndChange();
  // Writes the working look to the stored record and re-dresses its character.
  virtual void ChangeColorIndexToEmployeeInList();
  // The field's text becomes the name, here and on the employee's tag; a flagged or blank text
  // goes back to the name before and is never stored.
  void CheckName(const std::string& text);
  virtual void SetEmployeeName();
  void SetControlPlayerInput(bool value);

  void OpenBodyColorPage();
  void OpenEyeColorPage();
  void OpenSkinColorPage();
  void OpenHairColorPage();
  void OpenOutfitColorPage();
  void OpenHatColorPage();
  void SetBodyColorButton();
  void SetHairColorButton();
  void SetClothColorButton();
  void SetHatColorButton();
  void SetEyeColorButton();
  void CreateOutfitColorButton(int amount);
  void CreateHatColorButton(int amount);
  void ResetBodyColorInteractableButton();
  void ResetHairColorInteractableButton();
  void ResetOutfitColorInteractableButton();
  void ResetEyeColorInteractableButton();
  void ResetHatColorInteractableButton();
  // The skin and hair swatches of the working look are the current choices.
  void MarkCurrentSkinAndHair();

  DressUpEmployeeUI* App() { return dressUpEmployeeUI.get(); }
  EmployeeImageUI* Portrait();
  CustomButton* ConfirmButton();
  // The swatches of a designer list, in place order (missing ones left out).
  std::vector<DressUpColorSlotButton*> Placed(Swatches& list);

 protected:
  // Where the panel stands in the phone's layout; this one moves it only in the normal layout.
  virtual void PlaceInLayout();

 private:
  enum class Kind { Cloth, Hat, Eye };
  void BuildSwatches(Kind kind);
  void ShowPage(zeve::SceneRef<zeve::GameObject>& page, bool shown);
  void ShowOnly(zeve::SceneRef<zeve::GameObject>* shown);
  bool bound_ = false;
};
