#pragma once
// A sort criterion of the menu app: its button shows whether it is active and, by its arrow,
// the direction (up: large to small).
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"

namespace zeve {
class Image;
}
class CustomButton;
class ManageMenuUI;

enum class SoringType { Type = 0, Price = 1, Ingredient = 2 };

class MenuSortingButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> sortingImage, arrowImage;
  const zeve::Sprite* arrowSoringUp = nullptr;
  const zeve::Sprite* arrowSoringDown = nullptr;
  const zeve::Sprite* selectedSoring = nullptr;
  const zeve::Sprite* deselectedSoring = nullptr;
  bool sortingUp = true;
  int soringType = 0;  // a SoringType
  zeve::SceneRef<ManageMenuUI> manageMenuUI;
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(sortingImage, arrowImage, arrowSoringUp, arrowSoringDown, selectedSoring, deselectedSoring, sortingUp,
              soringType, manageMenuUI, button)

  bool isClicked = false;

  void Start() override;
  // A press: every criterion off, then this one on (reversed when it was on already).
  void Press();
  void ChangeSortingImage(bool clicked);
  void ChangeArrowImage(bool isUp);
  SoringType Type() const { return static_cast<SoringType>(soringType); }

 private:
  void ShowArrow();
  bool bound_ = false;
};
