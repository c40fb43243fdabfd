#pragma once
// The diner app's description panel: the piece under the pointer, or the one being placed, with
// its picture in the current colour, name, cost, footprint, where it stands (floor, wall or both)
// and, for a kind with more than one palette, its palette. A palette choice recolours the kind on
// the shared asset; the panel, the catalogue and the piece being placed follow.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve

namespace UI {
class ColorSelectFurnitureSlot;
class UIBuilding;

class DescriptionInBuilding : public zeve::Behaviour {
 public:
  zeve::SceneRef<UIBuilding> uiBuilding;
  zeve::SceneRef<zeve::Image> furnitureSImage;
  zeve::SceneRef<zeve::Text> furnitureNameText, costText, sizeText;
  zeve::SceneRef<zeve::Image> floorIconImage;
  const zeve::Sprite* floorIconSprite = nullptr;
  const zeve::Sprite* wallIconSprite = nullptr;
  const zeve::Sprite* bothIconSprite = nullptr;
  float floorDecorationYPosition = 24;
  zeve::SceneRef<zeve::GameObject> colorSelectParent;               // the choices' parent
  zeve::SceneRef<ColorSelectFurnitureSlot> colorSelectTemplate;     // an inactive choice copied for the pool
  zeve::Color normalPriceTextColor{1, 1, 1, 1}, starPriceTextColor{1, 0.85f, 0.3f, 1};
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  // Side panels put back where they stood at creation when the phone is in its normal layout.
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  ZEVE_FIELDS(uiBuilding, furnitureSImage, furnitureNameText, costText, sizeText, floorIconImage, floorIconSprite,
              wallIconSprite, bothIconSprite, floorDecorationYPosition, colorSelectParent, colorSelectTemplate,
              normalPriceTextColor, starPriceTextColor, panelRect, background, leftUIPanels)

  // Run time.
  std::vector<zeve::Ref<ColorSelectFurnitureSlot>> colorSelectFurnitureList;  // grown on demand, never shrunk
  zeve::Vector2 panelPosition{-1, -1};  // (-1, -1) until recorded
  std::vector<zeve::Vector2> leftUIPanelPositions;
  zeve::Ref<Furniture::BaseClass::FurnitureBase> furnitureBase;  // the template described
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // Describes the kind with the template a pick of it places, and shows the panel.
  void SetDescription(Furniture::BaseClass::FurnitureBase* furniture, Tessarets::FurnitureData::FurnitureBaseSO* furnitureSo);
  // One choice per palette of the kind (none below two), the current one greyed.
  void SetSelectColorButton();
  // After a palette choice: the palette, the picture, the diner catalogue and the piece being placed.
  void ResetImageAfterSelectColor();
  void CreateNewSelectColorButton(int amount);
  // The choices shown now, in palette order.
  std::vector<ColorSelectFurnitureSlot*> ShownChoices();

 private:
  void SetPicture();
};

}  // namespace UI
