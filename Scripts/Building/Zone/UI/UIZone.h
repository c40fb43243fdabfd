#pragma once
// The zone app: the building app with which the player paints the café's walls, floors and fences
// with tile styles, picks a style's colour variant, copies a style from a painted cell and changes
// the backdrop. It stands on the building-app frame with the copy tool alone and no café rule: a
// pick only makes the style the painting tool's brush, and the building system charges per cell.
//
// Its wall and floor tabs share one pool of slots; each opening of a tab rebuilds its offer from
// the level catalogue (unlocked, without the farm's own tiles, money styles by price, then star
// styles by star price, catalogue order kept on ties).
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Building/UI/BuildingAppFrame.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace zeve
namespace Grid {
class GridCellData;
}
namespace Tessarets::LevelData {
class LevelManageSO;
}

namespace Zone::UI {
class UIZone;
class UIZoneSlot;
class DescriptionInZoneUI;

using Tessarets::LevelData::TileBaseSO;

// What a tab of the zone app offers, in the order shown: the styles of `lists` in turn that are
// unlocked and not the farm's, money styles by price, then star styles by star price.
std::vector<TileBaseSO*> ZoneOffer(const Tessarets::LevelData::LevelManageSO& catalogue,
                                   std::initializer_list<Tessarets::LevelData::TileType> lists);

// A tab page of the zone app; its app is the UIZone on the same object unless set.
class UITabZone : public ::UI::UITabDataBase {
 public:
  zeve::SceneRef<UIZone> uiZone;
  ZEVE_FIELDS_WITH_BASE(::UI::UITabDataBase, uiZone)
  void CloseUI() override {}

 protected:
  UIZone* App();
};

class UITabWall : public UITabZone {
 public:
  std::vector<TileBaseSO*> wallListSO;  // walls, then fences
  void OpenUI() override;
  void CreateUI() override;
};

class UITabFloor : public UITabZone {
 public:
  std::vector<TileBaseSO*> floorListSO;
  void OpenUI() override;
  void CreateUI() override;
};

// The backdrop pictures; how the tab is reached is the designers' affair.
class UITabBackGround : public UITabZone {
 public:
  std::vector<const zeve::Sprite*> backGroundSpriteList;
  ZEVE_FIELDS_WITH_BASE(UITabZone, backGroundSpriteList)
  void OpenUI() override;
  void CreateUI() override;
};

class UIZone : public ::UI::BuildingAppFrame {
 public:
  zeve::SceneRef<UIZoneSlot> uiZoneSlotTemplate;  // an inactive slot copied for the pool
  zeve::SceneRef<zeve::GameObject> containerForItem;
  zeve::SceneRef<DescriptionInZoneUI> descriptionInZone;
  zeve::SceneRef<zeve::Text> headerText;
  zeve::SceneRef<zeve::ScrollRect> scrollRect;
  zeve::SceneRef<zeve::RectTransform> content;
  ::UI::UITabAndButton<UITabWall> uiTabWall;
  ::UI::UITabAndButton<UITabFloor> uITabFloor;
  zeve::LocalizedString wallString, floorString;  // tab hover texts
  ZEVE_FIELDS_WITH_BASE(::UI::BuildingAppFrame, uiZoneSlotTemplate, containerForItem, descriptionInZone, headerText,
                        scrollRect, content, uiTabWall, uITabFloor, wallString, floorString)

  std::vector<zeve::Ref<UIZoneSlot>> uiZoneItemList;  // grown on demand, shared by the tabs

  UIZone() : BuildingAppFrame(::UI::kZoneAppRules) {}
  void Start() override;
  void OnDestroy() override;

  // The eyedropper picked a painted cell: its style takes the cell's colour, its tab opens, its
  // slot is picked and scrolled to. False (logged) when no style of the cell's kind has its id
  // or the style is not on offer; nothing is picked then.
  bool SelectTileButtonByCopy(const Grid::GridCellData& thisGridCellData);
  // Picks a style from a slot (walls, fences and floors alike): painting starts with it.
  void ClickBuyWall(TileBaseSO* tile, CustomButton* button, zeve::Ref<CustomButton>& current);
  void ClickBuyFloor(TileBaseSO* tile, CustomButton* button, zeve::Ref<CustomButton>& current) {
    ClickBuyWall(tile, button, current);
  }
  // Makes the style the painting tool's brush; no money is asked here.
  void SelectSpriteForZone(TileBaseSO* tile);
  // The current pick's button may be pressed again; it stays current.
  void ResetCurrentSelectButton();

  void SetDescription(TileBaseSO* tile);
  // Leaving a slot: the picked style again while a pick is on, else no panel.
  void CloseDescription();
  void UpdateAllPriceText() override;
  // The first shown slot of the style takes its current variant's picture.
  void ResetSpriteInUiZoneItemList(const TileBaseSO* tile);
  void CloseButtonInList();
  void CreateNewButton(int amount);
  void CrateSelectWallButton(const std::vector<TileBaseSO*>& list) { FillSlots(list); }
  void CrateSelectFloorButton(const std::vector<TileBaseSO*>& list) { FillSlots(list); }
  void ChangeBackGroundInTab(const std::vector<const zeve::Sprite*>& sprites);
  void ChangeBackGround(const zeve::Sprite* sprite);
  void ScrollTo(zeve::RectTransform& target);
  void SetHeader(const std::string& text);

  void OpenTab(bool wall);
  UITabWall* WallTab();
  UITabFloor* FloorTab();
  CustomButton* TabButton(bool wall);
  // The shown slot of the style, or null.
  UIZoneSlot* SlotOf(const TileBaseSO* tile);
  DescriptionInZoneUI* Description();

 protected:
  void ShowFirstPage() override;
  void HideDescription() override;
  void HideCatalogue() override { CloseButtonInList(); }

 private:
  void BindTabs();
  void FillSlots(const std::vector<TileBaseSO*>& list);
  bool tabsBound_ = false;
};

// The style and colour the app offers for a cell's style, or null (logged) for an unknown id.
// The colour index is kept within the style's variants.
TileBaseSO* CopiedStyle(const Grid::GridCellData& cell);

}  // namespace Zone::UI
