#pragma once
// One entry of a collection book tab: the item's picture, white when unlocked and tinted with the
// book's lock colour otherwise. A click picks the item (its panel stays shown), hovering shows
// the panel while the pointer stays. Locked entries ignore clicks and hovers, except dishes: a
// locked dish still opens its panel, which shows it locked.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAsset.h"

namespace zeve {
class Image;
}  // namespace zeve
class CustomButton;

namespace UI::Index {

class IndexTypePageButton;

class IndexEntryButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::Image> image;  // the picture (the back picture of an outfit entry)
  ZEVE_FIELDS(button, image)

  IndexTypePageButton* tab = nullptr;  // set by the tab at start
  zeve::DataAsset* item = nullptr;
  bool isUnlock = false;

  void Awake() override;
  virtual void SetInfo(zeve::DataAsset* shown);
  void ClickButton();
  void HoldButton();
  void ExitHoldButton();
  CustomButton* Button();
  zeve::Image* Picture();

 protected:
  // Whether clicks and hovers work on a locked entry.
  virtual bool OpensWhenLocked() const { return false; }
  virtual void SetPicture() {}
  void Tint(zeve::Image* picture);
};

class MenuIndexButton : public IndexEntryButton {
 protected:
  bool OpensWhenLocked() const override { return true; }
  void SetPicture() override;
};

class FarmIndexButton : public IndexEntryButton {
 protected:
  void SetPicture() override;
};

class KitchenIndexButton : public IndexEntryButton {
 protected:
  void SetPicture() override;
};

class FurnitureIndexButton : public IndexEntryButton {
 protected:
  void SetPicture() override;
};

class LevelIndexButton : public IndexEntryButton {
 protected:
  void SetPicture() override;
};

class OutfitIndexButton : public IndexEntryButton {
 public:
  zeve::SceneRef<zeve::Image> frontImage;
  zeve::SceneRef<zeve::GameObject> picturePanel;  // placed by body part
  ZEVE_FIELDS_WITH_BASE(IndexEntryButton, frontImage, picturePanel)

  int colorIndex = 0;  // the book's hair colour
  void SetInfo(zeve::DataAsset* shown) override;
  // Hair only: 0 is the hair's own colour, any other the interface hair colour of that index.
  void ChangeMaterial(int hairColorIndex);

 protected:
  void SetPicture() override;
};

}  // namespace UI::Index
