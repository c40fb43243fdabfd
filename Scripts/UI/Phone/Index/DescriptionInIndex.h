#pragma once
// The collection book's detail panel, one page per kind of entry: a dish (price, cooking time,
// station, ingredients; a locked dish on the lock picture), a crop or animal (the farm app's own
// panel), a station (working time and its looks by level), an outfit part (with hair, outfit, hat
// and eye swatches that change only the picture), a furniture kind (kind label, placing rule and
// palette) and a tile style (palette). The furniture and style palettes set the kind's current
// colour on the shared asset, so the building apps show and place that colour next.
//
// The shown outfit part is held for the panel from its page's opening until the panel closes or
// shows another part; each hold is given back once.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Building/UI/ColorSelectFurnitureSlot.h"

namespace zeve {
class Image;
class Text;
class RectTransform;
class RecolorPalette;
}  // namespace zeve
class CustomButton;
class MenuData;
class BaseStationInCookingZone;
class IngredientImage;
class StationHoldButton;
namespace Tessarets::LevelData {
class TileBaseSO;
}
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
}
namespace UI::Farm {
class DescriptionInFarm;
}

namespace UI::Index {

class DescriptionInIndex;
class IndexFurniturePageButton;
class IndexLevelPageButton;
class IndexOutfitPageButton;

// A palette choice of the book: a furniture kind's (as the building apps' palette does) or a tile
// style's; a click sets that colour on the asset and has the book's panel redraw.
class ColorSelectFurnitureIndexSlot : public ColorSelectFurnitureSlot {
 public:
  zeve::SceneRef<DescriptionInIndex> descriptionInIndex;
  ZEVE_FIELDS_WITH_BASE(ColorSelectFurnitureSlot, descriptionInIndex)

  Tessarets::LevelData::TileBaseSO* tileBaseSo = nullptr;

  void Awake() override;
  void SetColorSelectLevelSprite(Tessarets::LevelData::TileBaseSO* baseSo, int index);
  void ClickChangeFurnitureColor();
  void ClickChangeLevelColor();
};

// One look of a station by level: its roman label on a background that says whether the
// station's level has reached it; a click shows that look in the panel.
class ColorSelectStationIndexSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<DescriptionInIndex> description;
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<zeve::Text> label;
  zeve::SceneRef<zeve::Image> image;
  ZEVE_FIELDS(description, customButton, label, image)

  BaseStationInCookingZone* baseStation = nullptr;
  int colorIndex = 0;

  void Awake() override;
  void SetColorSelectFurnitureSprite(BaseStationInCookingZone* station, int index);
  void SetLevelText(const std::string& text);
  void SetColorBackground(zeve::Color color);
  void SetInteractButton(bool value);
  void ClickButton();
  CustomButton* Button();
};

// A colour swatch of the outfit page (hair, cloth, hat or eyes).
class HairColorIndexSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<DescriptionInIndex> description;
  zeve::SceneRef<zeve::Image> image;
  zeve::SceneRef<CustomButton> button;
  int colorIndex = 0;
  ZEVE_FIELDS(description, image, button, colorIndex)

  void AddClickHairColorToButton();
  void AddClickClothColorToButton();
  void AddClickHatColorToButton();
  void AddClickEyeColorToButton();
  void RemoveListenerToButton();
  void ResetInteractableButton();
  void ClickHairColor();
  void ClickClothColor();
  void ClickHatColor();
  void ClickEyeColor();
  void SetColor(zeve::Color color);
  void SetColorIndex(int index) { colorIndex = index; }
  void SetDescriptionInIndex(DescriptionInIndex* panel) { description = panel; }
  CustomButton* Button();
  DescriptionInIndex* Panel();
};

class DescriptionInIndex : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> titleText;
  zeve::SceneRef<zeve::GameObject> recipePage, farmPage, kitchenPage, outfitPage, furniturePage, levelPage;
  // Dish page.
  zeve::SceneRef<zeve::Image> backgroundMenuImage, menuImage;
  const zeve::Sprite* lockMenuSprite = nullptr;
  zeve::SceneRef<StationHoldButton> stationHoldButton;
  zeve::Color ingredientNotAvailableColor{0.55f, 0.55f, 0.55f, 1};
  zeve::SceneRef<zeve::Text> priceText, durationText, unlockFromText;
  std::vector<zeve::SceneRef<IngredientImage>> ingredientImageList;
  zeve::LocalizedString questString;
  // Farm page: the farm app's panel.
  zeve::SceneRef<UI::Farm::DescriptionInFarm> farmDescription;
  // Kitchen page.
  zeve::SceneRef<zeve::Image> kitchenStationImage, kitchenStationIconImage;
  zeve::SceneRef<zeve::Text> cookDurationText;
  std::vector<zeve::SceneRef<ColorSelectStationIndexSlot>> colorSelectStationIndexList;
  zeve::Color colorSelectStationActiveColor{1, 1, 1, 1};
  zeve::Color colorSelectStationInactiveColor{0.55f, 0.55f, 0.55f, 1};
  // Outfit page.
  zeve::SceneRef<IndexOutfitPageButton> outfitPageButton;
  zeve::LocalizedString hairStyleString, hatString, faceString, outfitString;
  zeve::SceneRef<zeve::Image> frontBodyPartImage, bodyPartImage;
  zeve::SceneRef<zeve::GameObject> hairColorPanel, eyeColorPanel, outfitColorPanel, hatColorPanel;
  std::vector<zeve::SceneRef<HairColorIndexSlot>> hairColorIndexSlots, eyeColorIndexSlots;
  zeve::SceneRef<HairColorIndexSlot> colorSlotTemplate;  // grows the outfit and hat lists
  // Furniture page.
  zeve::SceneRef<IndexFurniturePageButton> furniturePageButton;
  zeve::LocalizedString doorsString, deliverStationsString, tablesString, chairsString, carpetsString, windowsString,
      shelvesString, plantsString, lightingString, decorativeString, fountainString, wallString;
  const zeve::Sprite* doorsSprite = nullptr;
  const zeve::Sprite* deliversSprite = nullptr;
  const zeve::Sprite* tablesSprite = nullptr;
  const zeve::Sprite* chairsSprite = nullptr;
  const zeve::Sprite* carpetsSprite = nullptr;
  const zeve::Sprite* windowsSprite = nullptr;
  const zeve::Sprite* shelvesSprite = nullptr;
  const zeve::Sprite* plantsSprite = nullptr;
  const zeve::Sprite* lightingSprite = nullptr;
  const zeve::Sprite* decorativeSprite = nullptr;
  const zeve::Sprite* fountainSprite = nullptr;
  const zeve::Sprite* wallSprite = nullptr;
  zeve::SceneRef<zeve::Image> furnitureImage, furnitureIcon, furniturePlacingIcon;
  zeve::Vector3 floorDecorationLocalPosition{0, 0, 0};
  const zeve::Sprite* floorPlacingSprite = nullptr;
  const zeve::Sprite* bothPlacingSprite = nullptr;
  const zeve::Sprite* wallPlacingSprite = nullptr;
  std::vector<zeve::SceneRef<ColorSelectFurnitureIndexSlot>> changeFurnitureColorSlotList;
  // Level page.
  zeve::SceneRef<IndexLevelPageButton> levelPageButton;
  zeve::LocalizedString fenceString, tileString, wallpaperString;
  zeve::SceneRef<zeve::Image> levelImage;
  std::vector<zeve::SceneRef<ColorSelectFurnitureIndexSlot>> changeLevelColorSlotList;
  // Placement.
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;

  ZEVE_FIELDS_2((titleText, recipePage, farmPage, kitchenPage, outfitPage, furniturePage, levelPage, backgroundMenuImage,
                 menuImage, lockMenuSprite, stationHoldButton, ingredientNotAvailableColor, priceText, durationText,
                 unlockFromText, ingredientImageList, questString, farmDescription, kitchenStationImage,
                 kitchenStationIconImage, cookDurationText, colorSelectStationIndexList, colorSelectStationActiveColor,
                 colorSelectStationInactiveColor, outfitPageButton, hairStyleString, hatString, faceString,
                 outfitString, frontBodyPartImage, bodyPartImage, hairColorPanel, eyeColorPanel, outfitColorPanel,
                 hatColorPanel, hairColorIndexSlots, eyeColorIndexSlots, colorSlotTemplate),
                (furniturePageButton, doorsString, deliverStationsString, tablesString, chairsString, carpetsString,
                 windowsString, shelvesString, plantsString, lightingString, decorativeString, fountainString,
                 wallString, doorsSprite, deliversSprite, tablesSprite, chairsSprite, carpetsSprite, windowsSprite,
                 shelvesSprite, plantsSprite, lightingSprite, decorativeSprite, fountainSprite, wallSprite,
                 furnitureImage, furnitureIcon, furniturePlacingIcon, floorDecorationLocalPosition,
                 floorPlacingSprite, bothPlacingSprite, wallPlacingSprite, changeFurnitureColorSlotList,
                 levelPageButton, fenceString, tileString, wallpaperString, levelImage, changeLevelColorSlotList,
                 panelRect, background, leftUIPanels))

  // Run time.
  int hairColorIndex = 0;  // 0: the hair's own colour
  Tessarets::EmployeeData::EmployeeAnimationPartData* animationPartData = nullptr;  // the part shown
  std::vector<zeve::Ref<HairColorIndexSlot>> outfitColorIndexSlots, hatColorIndexSlots;

  void Awake() override;
  void OnDestroy() override;

  void OpenRecipeDescription(MenuData* menuData);
  void OpenFarmDescription(Tessarets::FurnitureData::FurnitureBaseSO* furniture);
  void OpenKitchenDescription(BaseStationInCookingZone* baseStation);
  void OpenKitchenDescription(BaseStationInCookingZone* baseStation, int colorIndex);
  void OpenOutfitDescription(Tessarets::EmployeeData::EmployeeAnimationPartData* employeePartData);
  void OpenFurnitureDescription(Tessarets::FurnitureData::FurnitureBaseSO* furnitureSo);
  void OpenLevelDescription(Tessarets::LevelData::TileBaseSO* tileBaseSo);
  void CloseDescription();
  bool IsShown() const;

  void SetHairColorSlot();
  void SetHairColorMaterial(int colorIndex);
  void SetOutfitColorSlot(Tessarets::EmployeeData::EmployeeAnimationPartData* part);
  void SetClothColorMaterial(int colorIndex);
  void SetHatColorSlot(Tessarets::EmployeeData::EmployeeAnimationPartData* part);
  void SetHatColorMaterial(int colorIndex);
  void SetEyeColorSlot(Tessarets::EmployeeData::EmployeeAnimationPartData* part);
  void SetEyeColorMaterial(int colorIndex);
  void CreateOutfitSlot(int amount);
  void CreateHatSlot(int amount);

  void ChangeFurnitureColor();
  void ChangeLevelColor();
  void SetFullscreenPanelOffset();

  // The station time as the list of stations writes it, and as a look writes it.
  static std::string StationTimeText(float seconds);
  // The colour a swatch takes from a material's name ("Hair_#a0522d" or "Hair_a0522d"); false
  // when the name has no piece after "_" or the piece is not a colour code.
  static bool SwatchColor(const std::string& materialName, zeve::Color& out);

 private:
  enum class Page { Recipe, Farm, Kitchen, Outfit, Furniture, Level };
  void ShowOnly(Page page);
  void ReleaseOutfitPart();
  void ShowKitchen(BaseStationInCookingZone* station, int pickedLook, bool fromLook);
  void SetColorSlots(std::vector<zeve::Ref<HairColorIndexSlot>>& slots, bool hat,
                     Tessarets::EmployeeData::EmployeeAnimationPartData* part);
  void GrowSlots(std::vector<zeve::Ref<HairColorIndexSlot>>& slots, zeve::GameObject* parent, int amount);
  void SetFrontMaterial(const zeve::RecolorPalette* palette);
  void ShowOutfitPictures();
  void DrawFurniturePicture(Tessarets::FurnitureData::FurnitureBaseSO* kind);
  int RealIndex(Tessarets::EmployeeData::EmployeeAnimationPartData* part, int bodyPart) const;

  zeve::Vector2 recordedPosition_{-1, -1};
  bool recorded_ = false;
  std::vector<zeve::Vector2> leftPositions_;
  unsigned outfitGeneration_ = 0;
  bool outfitHeld_ = false;
  int outfitRealIndex_ = 0;
  const zeve::Sprite* frontSprite_ = nullptr;  // the shown part's pictures before any colour
  const zeve::Sprite* backSprite_ = nullptr;
};

}  // namespace UI::Index
