#pragma once
// The dress-up app: changes one employee's look and name. Four tabs (face, hair, cloth, hat) list
// the parts that may be offered, bought ones first; the panel shows the working look on a
// portrait with its colour swatches, the name, what the unbought parts cost and the confirm
// button. The working copy is applied to the employee (and its character in the café) only on
// confirm, after paying for its unbought parts; the name is written through at once. Reached
// from the employee app's dress-up button (UIPhone::OpenDressUpUI); the phone's back button asks
// before it drops an unapplied look.
//
// Its page is the interface template `panelTemplate`, copied under the app when it wakes.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Tessarets/EmployeeData/BodyPart.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpRules.h"

class ConfirmWindowUI;
class CustomButton;
class DescriptionInDressUpEmployee;
class DressUpEmployeeButton;
namespace zeve {
class Text;
class GameObject;
}  // namespace zeve
class DressUpEmployeeUI : public UI::UIApp {
 public:
  using BodyPart = Tessarets::EmployeeData::BodyPart;
  using PartData = Tessarets::EmployeeData::EmployeeAnimationPartData;
  static constexpr int kStartingEntries = 12;

  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the page is in the scene
  zeve::SceneRef<DescriptionInDressUpEmployee> description;
  zeve::SceneRef<ConfirmWindowUI> confirmWindow;  // purchases; the phone asks its leave question here too
  zeve::SceneRef<CustomButton> faceButton, hairButton, clothButton, hatButton;
  zeve::SceneRef<zeve::Text> titleText;
  zeve::LocalizedString faceText, hairText, clothText, hatText;
  zeve::SceneRef<DressUpEmployeeButton> buttonTemplate;  // hidden; copied into the container
  zeve::SceneRef<zeve::GameObject> container;
  zeve::Vector2 hairPosition, facePosition, clothPosition, hatPosition, maskPosition;
  zeve::SpriteState unlockSpriteState, lockSpriteState;
  zeve::Vector2 unlockPosition, lockPosition, unlockSize{40, 40}, lockSize{40, 40};
  const zeve::Sprite* priceBackground = nullptr;
  const zeve::Sprite* starPriceBackground = nullptr;
  zeve::Color enoughColor{0.36f, 0.23f, 0.16f, 1}, starEnoughColor{0.85f, 0.6f, 0.1f, 1},
      notEnoughColor{0.85f, 0.26f, 0.23f, 1};
  float fadeTextColorDuration = 0.2f;
  zeve::LocalizedString onePieceConfirmText, allPieceConfirmText;
  zeve::Vector2 hoverOffset{0, 34};
  zeve::LocalizedString exitConfirmString;
  zeve::DataAssetRef<Tessarets::EmployeeData::EmployeeAppearanceSO> employeeAppearanceSo;  // else the manager's
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, description, confirmWindow, faceButton, hairButton, clothButton,
                        hatButton, titleText, faceText, hairText, clothText, hatText, buttonTemplate, container,
                        hairPosition, facePosition, clothPosition, hatPosition, maskPosition, unlockSpriteState,
                        lockSpriteState, unlockPosition, lockPosition, unlockSize, lockSize, priceBackground,
                        starPriceBackground, enoughColor, starEnoughColor, notEnoughColor, fadeTextColorDuration,
                        onePieceConfirmText, allPieceConfirmText, hoverOffset, exitConfirmString, employeeAppearanceSo)

  EmployeeData newEmployeeData;  // the working copy
  std::vector<zeve::Ref<DressUpEmployeeButton>> buttonList;
  int buttonIndex = 0;
  BodyPart currentBodyPart = BodyPart::Face;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenUI() override;
  void CloseUI() override;
  void LoadAssets(std::function<void(bool)> onLoadComplete) override;
  void UnloadAssets() override;

  void SetEmployeeData(const EmployeeData& employeeData);
  void ChangeEmployeeBodyIndex(BodyPart bodyPart, int index);
  void ChangeHairColor(int index);
  void ChangeClothColor(int index);
  void ChangeEyeColor(int index);
  void ChangeHatColor(int index);

  // A tab change lists by price; the rebuild of the shown tab keeps the app's rebuild order.
  void SetBodyButton(BodyPart bodyPart);
  void SetBodyButton();
  void CreateButton(int amount);
  void ClearButtonData();
  void ResetInteractableButton();
  void UpdateAllPriceText();
  void ClickFaceButton();
  void ClickHairButton();
  void ClickClothButton();
  void ClickHatButton();
  void HoldTypeButton(const std::string& text, CustomButton* target);
  void ExitHoldTypeButton();

  // The record the working copy is compared with and applied to; null (logged once) when its id
  // names no employee.
  virtual EmployeeData* StoredEmployee();
  // The working copy's index for that body part (bodyIndex for Body).
  int WornIndex(BodyPart bodyPart) const;
  // The working look differs from the stored one (false without one).
  bool HasChange();

  const Tessarets::EmployeeData::EmployeeAppearanceSO* Looks() const;
  DescriptionInDressUpEmployee* Description();
  ConfirmWindowUI* ConfirmWindow();
  // The entries in use, head (the none entry) first.
  std::vector<DressUpEmployeeButton*> ShownEntries();

 protected:
  virtual dressup::ListOrder RebuildOrder() const { return dressup::ListOrder::ByPrice; }
  // The set-up of the first activation: tabs, the first entries, skin and hair swatches.
  void Bind();

 private:
  void BuildList(dressup::ListOrder order);
  void ShowTab(BodyPart part, CustomButton* pressed, const zeve::LocalizedString& title);
  void ReleaseParts();
  std::vector<PartData*> list_;  // kept for its room
  std::vector<PartData*> loadedParts_;
  zeve::Subscription currency_;
  bool bound_ = false;
};
