#pragma once
// What the four building apps (kitchen, diner, farm, zone) share: entering building mode, the tool
// bar (sell, move, copy, flip, clear) with its selection marking and keys, the rule that the diner
// and kitchen layouts change only while the café is really closed, and the close that rescans the
// path graph and checks the layout before the app may go.
//
// Each app differs only by its row of BuildingAppRules and the hooks it overrides (first page,
// pick, clear, layout check, catalogue). Designer references left empty are skipped, so an app
// built bare (as the tool tests do) still opens, closes and takes the copy tool's picks.
//
// A close runs from CloseUI until the rescan's end; meanwhile the phone's back and close buttons
// are dead and no second close starts. A close asked while some other rescan runs waits for it,
// then rescans itself.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Building/Grid/GridType.h"
#include "Scripts/Building/System/BuildingMode.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Save/SaveName.h"
#include "Scripts/UI/Base/UIBase.h"

class BuildingSystem;
class ConfirmWindowUI;
class CustomButton;
class UIPhone;

namespace UI {

// The tool bar's tools, in the order of BuildingAppRules::tools.
enum class BuildingTool { Sell = 0, Move = 1, Copy = 2, Flip = 3 };

// One grid overlay an app shows while open: a zone's rows, the wall rows only while the phone
// shows the café's walls.
struct GridOverlay {
  Zone::ShopZone zone;
  Grid::GridType rows;
  bool onlyWithWalls;
};

// Where one building app differs from the others.
struct BuildingAppRules {
  const char* name;
  std::array<std::optional<System::BuildingMode>, 4> tools;  // by BuildingTool; none: the app lacks it
  std::array<bool, 4> keys;                                   // by BuildingTool: its key works while open
  bool cafeMustBeClosed;       // tools and picks ask to close an open café first
  bool moveAtOpen;             // Move starts at opening while the café is really closed
  bool rescanAtClose;          // closing a really closed café rescans the path graph first
  bool modeNoScan;             // building mode leaves without raising the tool-closed event
  bool styleScoreAtClose;      // the diner's style score is recomputed at close
  bool returnsPhone;           // after closing, the phone closes or shows its grid, then the follow-up
  std::vector<GridOverlay> overlays;      // shown from opening to close
  std::vector<GridOverlay> toolOverlays;  // also shown once a tool or pick is on (outside the strip)
  std::vector<Save::SaveName> savedAtClose;
};

extern const BuildingAppRules kKitchenAppRules;
extern const BuildingAppRules kDinerAppRules;
extern const BuildingAppRules kFarmAppRules;
extern const BuildingAppRules kZoneAppRules;

class BuildingAppFrame : public UIApp {
 public:
  // Tool buttons (designer data).
  zeve::SceneRef<CustomButton> removeFurnitureButton, moveFurnitureButton, copyFurnitureButton, flipFurnitureButton,
      clearFurnitureButton;
  zeve::SceneRef<ConfirmWindowUI> confirmWindow;  // empty: the phone's
  zeve::LocalizedString clearText;                // the clear question
  zeve::LocalizedString clearString, deleteString, moveString, copyString, flipString;  // tool hover texts
  zeve::Vector2 hoverOffset{0, 40}, hoverSmallOffset{0, 30};  // tabs, tool buttons
  ZEVE_FIELDS_WITH_BASE(UIApp, removeFurnitureButton, moveFurnitureButton, copyFurnitureButton, flipFurnitureButton,
                        clearFurnitureButton, confirmWindow, clearText, clearString, deleteString, moveString, copyString,
                        flipString, hoverOffset, hoverSmallOffset)

  // At most one true at a time.
  bool isOpenDel = false, isSelectFurniture = false, isMoveFurniture = false, isCopyFurniture = false,
       isFlipFurniture = false;
  zeve::Ref<CustomButton> currentFurnitureSlotButton;  // greyed while it is the current selection
  zeve::Ref<CustomButton> currentTypeButton;           // the same for the catalogue's tabs

  explicit BuildingAppFrame(const BuildingAppRules& rules) : rules_(rules) {}
  const BuildingAppRules& rules() const { return rules_; }

  void Start() override;
  void OnDestroy() override;

  void OpenUI() override;
  void CloseUI() override;
  // From CloseUI until the close has run its check (passed or not).
  bool IsCloseUnderWay() const override { return closing_; }
  void ClickCloseUI();
  void OnScanCompleted();

  // Tool presses with the café rule; `current` is the selection the button joins.
  void ClickSellFurniture(CustomButton* button, zeve::Ref<CustomButton>& current);
  void ClickMoveFurniture(CustomButton* button, zeve::Ref<CustomButton>& current);
  void ClickCopyFurniture(CustomButton* button, zeve::Ref<CustomButton>& current);
  void ClickFlipFurniture(CustomButton* button, zeve::Ref<CustomButton>& current);
  void ClickTool(BuildingTool tool, CustomButton* button, zeve::Ref<CustomButton>& current);
  // Switches the tool on, or off when it is on; true when it is on afterwards.
  bool DelMode() { return ToolMode(BuildingTool::Sell); }
  bool MoveMode() { return ToolMode(BuildingTool::Move); }
  bool CopyMode() { return ToolMode(BuildingTool::Copy); }
  bool FlipMode() { return ToolMode(BuildingTool::Flip); }
  bool ToolMode(BuildingTool tool);
  // Asks, then removes every piece of the app's zone.
  void ClickClear();
  // The keys: a tool on, never off.
  void SellFurnitureAction() { KeyAction(BuildingTool::Sell); }
  void MoveFurnitureAction() { KeyAction(BuildingTool::Move); }
  void CopyFurnitureAction() { KeyAction(BuildingTool::Copy); }
  void FlipFurnitureAction() { KeyAction(BuildingTool::Flip); }
  void OpenConfirmWindowToCloseRestaurant();
  void CloseRestaurantAndOpenMoveMode();
  void SetInteractable(CustomButton* button, zeve::Ref<CustomButton>& current);
  void HoldTypeButton(const std::string& text, CustomButton* holdTarget, zeve::Vector2 offset);
  void ExitHoldTypeButton();

  bool& ToolFlag(BuildingTool tool);
  CustomButton* ToolButton(BuildingTool tool);
  // Whether a tool press or pick may go ahead now; otherwise it did nothing (a close of the café
  // under way) or asked to close the café.
  bool PassesCafeRule();

  virtual void UpdateAllPriceText() {}

 protected:
  // The app's own parts of the frame.
  virtual void ShowFirstPage() {}
  virtual void HideDescription() {}
  virtual void HideCatalogue() {}
  // Run at close before anything is saved; false keeps the app open.
  virtual bool CheckLayoutAtClose() { return true; }
  virtual void ClearZone() {}
  // Whether Move starts at opening (the café really closed, as the rules say).
  virtual bool MoveAtOpen();
  // Money or stars changed while open.
  virtual void OnCurrencyChanged() { UpdateAllPriceText(); }
  // A passed close during the tutorial: the red marks of the zones the app may not touch go.
  virtual void CloseTutorialMarks();
  // A passed close, after the tools and overlays are off and before the app hides.
  virtual void OnClosed() {}
  // The building system's event saying the app's tool closed, and what the app adds to the
  // frame's handling of it.
  virtual zeve::Action<>& ToolClosedEvent(BuildingSystem& building);
  virtual void OnToolClosed() {}

  void SetAllToolFlags(BuildingTool* on);
  void ShowOverlays(const std::vector<GridOverlay>& overlays, bool shown);
  virtual void ShowToolOverlays();
  ConfirmWindowUI* ConfirmWindow();

 private:
  void KeyAction(BuildingTool tool);
  void ListenToBuilding();
  void ListenWhileOpen();
  void StopListeningWhileOpen();
  void SetPhoneButtons(bool interactable);
  void BindToolButtons();
  zeve::Routine RescanWhenFree();

  const BuildingAppRules& rules_;
  bool closing_ = false;
  bool buttonsBound_ = false;
  zeve::Ref<BuildingSystem> building_;
  zeve::Subscription toolClosed_, currency_;
  std::vector<zeve::Subscription> keys_;
};

}  // namespace UI
