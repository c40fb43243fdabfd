#pragma once
// One entry of the dress-up part list: the part's picture, its try-on button (disabled for the
// part being worn), and while the part is not bought its price tag, which also buys the part
// alone without trying it on. The entry at the pool's head stands for "none" (index 0).
// Each entry holds its own claim on the part's pictures and lets go of it when cleared.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Tessarets/EmployeeData/BodyPart.h"

class CustomButton;
class DressUpEmployeeUI;
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
}

class DressUpEmployeeButton : public zeve::Behaviour {
 public:
  using PartData = Tessarets::EmployeeData::EmployeeAnimationPartData;
  using BodyPart = Tessarets::EmployeeData::BodyPart;

  zeve::SceneRef<zeve::Image> bodyPartImage;       // the part; for hair the back hair
  zeve::SceneRef<zeve::Image> frontBodyPartImage;  // the front hair
  zeve::SceneRef<zeve::RectTransform> panel;       // the pictures' parent
  zeve::SceneRef<CustomButton> detailButton;       // try on
  zeve::SceneRef<zeve::Image> detailButtonImage;
  zeve::SceneRef<zeve::RectTransform> detailButtonRectTransform;
  zeve::SceneRef<CustomButton> priceButton;  // buys the part alone; its text is the price
  zeve::SceneRef<zeve::Image> priceButtonBackground;
  zeve::SceneRef<zeve::GameObject> questImageObject;
  ZEVE_FIELDS(bodyPartImage, frontBodyPartImage, panel, detailButton, detailButtonImage, detailButtonRectTransform,
              priceButton, priceButtonBackground, questImageObject)

  zeve::Ref<DressUpEmployeeUI> dressUpEmployeeUI;
  PartData* employeePartData = nullptr;
  BodyPart bodyPart = BodyPart::Body;
  int bodyPartIndex = 0;  // the part's index in its list; 0 for the none entry

  void Awake() override;
  void OnDestroy() override;

  void SetButton(PartData* partData, BodyPart body);
  // Draws the entry; the part's pictures are asked for only with isUpdateBodyPart.
  void SetButton(bool isUpdateBodyPart);
  void ClearButtonData();
  void UpdatePriceText();
  void ResetInteractableButton();
  void ClickTryCloth();
  void ClickBuyThis();
  void BuyThis();

  CustomButton* DetailButton();
  CustomButton* PriceButton();
  // The price tag's colour once its fade has run.
  zeve::Color priceColor() const { return priceColor_; }

 private:
  void Bind();
  void ShowPictures(unsigned generation);
  const zeve::Sprite* noneSprite_ = nullptr;  // the template's own picture for "none"
  zeve::Vector2 panelPosition_;                // the pictures' place before the try-on shift
  zeve::Color priceColor_ = zeve::Color::White();
  zeve::TweenHandle priceFade_;
  unsigned generation_ = 0;  // a cleared entry ignores answers to earlier loads
  bool bound_ = false;
};
