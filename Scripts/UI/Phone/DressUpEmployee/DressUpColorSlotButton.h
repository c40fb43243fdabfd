#pragma once
// One colour swatch of a dress-up panel. It stands for a colour index of one kind (skin, hair,
// outfit, eyes or hat); a click writes that index into the panel's working look, enables the
// other swatches of its kind and disables itself, the current choice. A swatch carries at most
// one click handler: adding one replaces the last.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"

class CustomButton;
class DescriptionInDressUpEmployee;

class DressUpColorSlotButton : public zeve::Behaviour {
 public:
  enum class Kind { None, Body, Hair, Cloth, Eye, Hat };

  zeve::SceneRef<zeve::Image> image;  // the picture whose colour is set
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<DescriptionInDressUpEmployee> description;  // designer-placed swatches name their panel
  int colorIndex = 0;
  ZEVE_FIELDS(image, button, description, colorIndex)

  zeve::Ref<DescriptionInDressUpEmployee> owner;  // swatches made in code get theirs here

  void SetColor(zeve::Color color);
  void AddClickBodyColorToButton() { Listen(Kind::Body); }
  void AddClickHairColorToButton() { Listen(Kind::Hair); }
  void AddClickClothColorToButton() { Listen(Kind::Cloth); }
  void AddClickEyeColorToButton() { Listen(Kind::Eye); }
  void AddClickHatColorToButton() { Listen(Kind::Hat); }
  void RemoveListenerToButton();
  void ResetInteractableButton() { SetInteractable(true); }
  void SetInteractable(bool value);
  bool IsInteractable() const;

  void ClickBodyColor() { Click(Kind::Body); }
  void ClickHairColor() { Click(Kind::Hair); }
  void ClickClothColor() { Click(Kind::Cloth); }
  void ClickEyeColor() { Click(Kind::Eye); }
  void ClickHatColor() { Click(Kind::Hat); }

  Kind kind() const { return kind_; }
  DescriptionInDressUpEmployee* Panel();
  CustomButton* Button();

 private:
  void Listen(Kind kind);
  void Click(Kind kind);
  Kind kind_ = Kind::None;
  zeve::Subscription click_;
};
