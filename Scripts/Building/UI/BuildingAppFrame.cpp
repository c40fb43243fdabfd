/*
 * Runs a building app from opening to close, steered by the row of rules it was built with.
 * Opening enters the building state, binds buttons and keys, and may start the Move tool. Button
 * clicks and keys meet in ClickTool, which asks the café rule, lets ToolMode switch the building
 * mode and then marks the button. Closing either rescans first or goes straight to
 * OnScanCompleted, which checks the layout, saves, and takes everything down in order. The tool
 * flags, the current slot button and closing_ tie these paths together.
 */
#include "Scripts/Building/UI/BuildingAppFrame.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

namespace {
using Mode = System::BuildingMode;
using Zone::ShopZone;
using Grid::GridType;
using Save::SaveName;

// Loops over the tools use this list, while the rule arrays, button tables and names are indexed
// by the enum value, so a new tool needs an entry in each of them.
constexpr BuildingTool kTools[] = {BuildingTool::Sell, BuildingTool::Move, BuildingTool::Copy, BuildingTool::Flip};

// Without a day cycle the café counts as really closed, as at start-up.
bool IsRealClose() { return !TimeCircleManager::Instance || TimeCircleManager::Instance->isRealClose; }

// True while the day manager is closing the café, a state apart from really closed: PassesCafeRule
// refuses silently during it instead of asking again.
bool IsClosingCafe() {
  auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance;
  return days && days->isClosingRestaurant;
}

bool IsFullscreen() { return UIPhone::Instance && UIPhone::Instance->isFullscreenMode; }
bool WallsShown() { return !UIPhone::Instance || UIPhone::Instance->isCloseBg; }

bool IsTutorial() {
  const UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}

const char* ToolName(BuildingTool tool) {
  constexpr const char* kNames[] = {"Sell", "Move", "Copy", "Flip"};
  return kNames[static_cast<int>(tool)];
}

void SetGameState(Controller::State state) {
  if (Controller::GameState* game = Controller::GameState::Instance) game->ChangeStateGame(state);
}
}  // namespace

// The four apps, as the building-app table has them.
const BuildingAppRules kKitchenAppRules{
    "UIStation",
    {Mode::DeleteKitchen, Mode::MoveKitchen, Mode::CopyKitchen, Mode::FlipKitchen},
    {true, true, true, true},
    true, true, true, false, false, true,
    {{ShopZone::Kitchen, GridType::Wall, true}},  // its floor: the kitchen's own overlay (the app's)
    {{ShopZone::Kitchen, GridType::Wall, false}},
    {SaveName::CookingStation, SaveName::InventorySo, SaveName::MenuCollection}};
const BuildingAppRules kDinerAppRules{
    "UIBuilding",
    {Mode::Delete, Mode::Move, Mode::Copy, Mode::Flip},
    {true, true, true, true},
    true, true, true, false, true, true,
    {{ShopZone::Diner, GridType::Floor, false}, {ShopZone::Diner, GridType::Wall, true}},
    {{ShopZone::Diner, GridType::Wall, false}},
    {SaveName::InventorySo}};
// An empty tool slot makes ToolMode return false, so Flip does nothing here. With the six switches
// all false, tools work while the café is open and a close goes straight to the layout check
// without a rescan.
const BuildingAppRules kFarmAppRules{
    "UIBuildingFarm",
    {Mode::DeleteFarm, Mode::MoveFarm, Mode::CopyFarm, std::nullopt},
    {true, true, true, false},
    false, false, false, false, false, false,
    {{ShopZone::Farm, GridType::Floor, false}},
    {},
    {SaveName::InventorySo}};
// Copy is the one tool this app has, and it uses the tile mode instead of the furniture one. It
// leaves building mode by the no-scan path but still recomputes the style score.
const BuildingAppRules kZoneAppRules{
    "UIZone",
    {std::nullopt, std::nullopt, Mode::CopyTile, std::nullopt},
    {false, false, true, false},
    false, false, false, true, true, false,
    {{ShopZone::Diner, GridType::Floor, false},
     {ShopZone::Kitchen, GridType::Floor, false},
     {ShopZone::Diner, GridType::Wall, true},
     {ShopZone::Kitchen, GridType::Wall, true}},
    {},
    {SaveName::InventorySo}};

// ---- creation ----

void BuildingAppFrame::Start() {
  ListenToBuilding();
  BindToolButtons();
}

void BuildingAppFrame::OnDestroy() {
  // Only this app's own handlers go: the others keep listening.
  toolClosed_.Reset();
  // These handlers capture a bare this, so they must not outlive the app.
  StopListeningWhileOpen();
}

void BuildingAppFrame::ListenToBuilding() {
  BuildingSystem* building = BuildingSystem::Instance;
  // Start and every OpenUI call this. The same building system returns early and keeps its one
  // subscription; a different one replaces both the reference and the subscription.
  if (!building || (building_ && building_.get() == building)) return;
  building_ = building;
  toolClosed_ = ToolClosedEvent(*building).Subscribe([this] {
    for (BuildingTool tool : kTools) ToolFlag(tool) = false;
    isSelectFurniture = false;
    HideDescription();
    // The button is made clickable again but stays the current selection; the next SetInteractable
    // call replaces it.
    if (CustomButton* current = currentFurnitureSlotButton.get()) current->SetInteractable(true);
    OnToolClosed();
  });
}

zeve::Action<>& BuildingAppFrame::ToolClosedEvent(BuildingSystem& building) { return building.closeBuildingModule; }

void BuildingAppFrame::BindToolButtons() {
  if (buttonsBound_) return;
  // Handlers are added to the buttons and not tracked, so a second pass would make one click run
  // twice and switch a tool on and straight off again.
  buttonsBound_ = true;
  const zeve::LocalizedString* hovers[] = {&deleteString, &moveString, &copyString, &flipString};
  for (BuildingTool tool : kTools) {
    CustomButton* button = ToolButton(tool);
    if (!button) continue;
    // The handlers hold a Ref and fetch the button when they run, instead of keeping the raw
    // pointer.
    zeve::Ref<CustomButton> ref(button);
    button->onClick.Add([this, tool, ref] { ClickTool(tool, ref.get(), currentFurnitureSlotButton); });
    const zeve::LocalizedString* hover = hovers[static_cast<int>(tool)];
    button->onPointerEnter.Add([this, hover, ref] { HoldTypeButton(hover->ToString(), ref.get(), hoverSmallOffset); });
    button->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
  if (CustomButton* clear = clearFurnitureButton.empty() ? nullptr : clearFurnitureButton.Get(*this)) {
    zeve::Ref<CustomButton> ref(clear);
    clear->onClick.Add([this] { ClickClear(); });
    clear->onPointerEnter.Add([this, ref] { HoldTypeButton(clearString.ToString(), ref.get(), hoverSmallOffset); });
    clear->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
}

// ---- opening ----

void BuildingAppFrame::OpenUI() {
  // Repeated from Start so that an app opened before its Start, or after the building system was
  // replaced, is still wired up. Both calls do nothing when the work is already done.
  ListenToBuilding();
  BindToolButtons();
  zeve::Log::Info(std::string("[") + rules_.name + "]Open" + (IsRealClose() ? "" : " while the café is open"));
  OpenApp();
  if (BuildingSystem* building = BuildingSystem::Instance) building->isOpen = true;
  ShowFirstPage();
  // Move starts through its button's own click, so the press passes the café rule and marks the
  // button like a player's. An app without that button takes the same path with no button to mark.
  if (MoveAtOpen()) {
    if (CustomButton* move = ToolButton(BuildingTool::Move))
      move->onClick.Invoke();
    else
      ClickMoveFurniture(nullptr, currentFurnitureSlotButton);
  }
  ShowOverlays(rules_.overlays, true);
  ListenWhileOpen();
}

void BuildingAppFrame::ListenWhileOpen() {
  // Dropping the old subscriptions first keeps a repeated open from stacking them, which would
  // make one key press act more than once.
  StopListeningWhileOpen();
  if (InventoryManager* inventory = InventoryManager::Instance)
    currency_ = inventory->updateCurrency.Subscribe([this] { OnCurrencyChanged(); });
  Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance;
  if (!input) return;
  zeve::Action<>* actions[] = {&input->sellFurnitureAction, &input->moveFurnitureAction, &input->copyFurnitureAction,
                               &input->flipFurnitureAction};
  // Only tools whose key the rules allow are subscribed: keys {true, true, true, false} give three
  // subscriptions and leave the flip key without effect.
  for (BuildingTool tool : kTools)
    if (rules_.keys[static_cast<int>(tool)])
      keys_.push_back(actions[static_cast<int>(tool)]->Subscribe([this, tool] { KeyAction(tool); }));
}

void BuildingAppFrame::StopListeningWhileOpen() {
  currency_.Reset();
  keys_.clear();
}

void BuildingAppFrame::ShowOverlays(const std::vector<GridOverlay>& overlays, bool shown) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  const bool walls = WallsShown();
  for (const GridOverlay& o : overlays)
    if (!o.onlyWithWalls || walls) grid->SetGridDebug(o.zone, o.rows, shown);
}

void BuildingAppFrame::ShowToolOverlays() {
  // The café's walls and wall pieces show while a tool or pick is on, except in the strip.
  if (IsFullscreen()) return;
  ShowOverlays(rules_.toolOverlays, true);
  if (UIPhone* phone = UIPhone::Instance) phone->OpenBackground();
}

bool BuildingAppFrame::MoveAtOpen() { return rules_.moveAtOpen && IsRealClose(); }

void BuildingAppFrame::CloseTutorialMarks() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) {
    grid->CloseZoneGridDebugRedTutorial(ShopZone::Kitchen);
    grid->CloseZoneGridDebugRedTutorial(ShopZone::Farm);
  }
}

// ---- tools ----

bool& BuildingAppFrame::ToolFlag(BuildingTool tool) {
  // Flip leaves the switch and shares the final return, so the function has a reference to return
  // for any value. Callers write through that reference.
  switch (tool) {
    case BuildingTool::Sell: return isOpenDel;
    case BuildingTool::Move: return isMoveFurniture;
    case BuildingTool::Copy: return isCopyFurniture;
    case BuildingTool::Flip: break;
  }
  return isFlipFurniture;
}

CustomButton* BuildingAppFrame::ToolButton(BuildingTool tool) {
  zeve::SceneRef<CustomButton>* refs[] = {&removeFurnitureButton, &moveFurnitureButton, &copyFurnitureButton,
                                          &flipFurnitureButton};
  zeve::SceneRef<CustomButton>& ref = *refs[static_cast<int>(tool)];
  // Null means the designer left this button out; callers treat that as a tool without a button,
  // not as an error.
  return ref.empty() ? nullptr : ref.Get(*this);
}

void BuildingAppFrame::SetAllToolFlags(BuildingTool* on) {
  // A null pointer clears every tool. Given Move, isMoveFurniture becomes true and the other three
  // false, and a picked piece of furniture is deselected too, which keeps at most one flag true.
  for (BuildingTool tool : kTools) ToolFlag(tool) = on && *on == tool;
  isSelectFurniture = false;
}

// Has a side effect: with the café open it also puts up the question to close it. The closing
// check comes first so that a press during the closing does not raise that question.
bool BuildingAppFrame::PassesCafeRule() {
  if (!rules_.cafeMustBeClosed) return true;
  if (IsClosingCafe()) return false;
  if (!IsRealClose()) {
    OpenConfirmWindowToCloseRestaurant();
    return false;
  }
  return true;
}

void BuildingAppFrame::ClickSellFurniture(CustomButton* button, zeve::Ref<CustomButton>& current) {
  ClickTool(BuildingTool::Sell, button, current);
}
void BuildingAppFrame::ClickMoveFurniture(CustomButton* button, zeve::Ref<CustomButton>& current) {
  ClickTool(BuildingTool::Move, button, current);
}
void BuildingAppFrame::ClickCopyFurniture(CustomButton* button, zeve::Ref<CustomButton>& current) {
  ClickTool(BuildingTool::Copy, button, current);
}
void BuildingAppFrame::ClickFlipFurniture(CustomButton* button, zeve::Ref<CustomButton>& current) {
  ClickTool(BuildingTool::Flip, button, current);
}

void BuildingAppFrame::ClickTool(BuildingTool tool, CustomButton* button, zeve::Ref<CustomButton>& current) {
  // A refused press returns before anything is toggled, so the running tool and the marked button
  // stay as they were.
  if (!PassesCafeRule()) return;
  // A tool switched off leaves no button marked.
  const bool on = ToolMode(tool);
  SetInteractable(on ? button : nullptr, current);
}

bool BuildingAppFrame::ToolMode(BuildingTool tool) {
  const std::optional<System::BuildingMode> mode = rules_.tools[static_cast<int>(tool)];
  // The app lacks this tool: false makes ClickTool mark no button, and no flag or mode changes.
  if (!mode) return false;
  bool& flag = ToolFlag(tool);
  BuildingSystem* building = BuildingSystem::Instance;
  if (!flag) {
    HideDescription();
    // Switching from Copy to Move needs no separate switching off: this clears Copy's flag as it
    // sets Move's, and ChangeMode then puts the building system in the new mode.
    SetAllToolFlags(&tool);
    ShowToolOverlays();
    if (building) building->ChangeMode(*mode);
    zeve::Log::Info(std::string("[") + rules_.name + "]Tool " + ToolName(tool) + " on");
    return true;
  }
  // Closing the tool raises the tool-closed event, whose handler clears every flag.
  if (building) building->CloseCurrentModule();
  // Needed when there is no building system, since then no event arrives to clear the flag.
  flag = false;
  zeve::Log::Info(std::string("[") + rules_.name + "]Tool " + ToolName(tool) + " off");
  return false;
}

void BuildingAppFrame::KeyAction(BuildingTool tool) {
  // The flag is tested first because ClickTool toggles: without the test a second key press would
  // switch the tool off.
  if (!ToolFlag(tool)) ClickTool(tool, ToolButton(tool), currentFurnitureSlotButton);
}

void BuildingAppFrame::SetInteractable(CustomButton* button, zeve::Ref<CustomButton>& current) {
  // The old button is freed before the new one is greyed, so passing the same button twice still
  // leaves it greyed. A null button only frees the old one and empties the selection.
  if (CustomButton* before = current.get()) before->SetInteractable(true);
  current = button;
  if (button) button->SetInteractable(false);
}

ConfirmWindowUI* BuildingAppFrame::ConfirmWindow() {
  if (!confirmWindow.empty())
    if (ConfirmWindowUI* own = confirmWindow.Get(*this)) return own;
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->confirmWindow.empty() ? phone->confirmWindow.Get(*phone) : nullptr;
}

void BuildingAppFrame::OpenConfirmWindowToCloseRestaurant() {
  ConfirmWindowUI* window = ConfirmWindow();
  if (!window) {
    zeve::Log::Warning(gameObject().name() + ": the café is open and there is no confirm window to ask to close it");
    return;
  }
  window->SetConfirmText(confirmText.ToString());
  // The answer comes later, when the app may be gone, so the listener holds a Ref and does nothing
  // if it has become null.
  zeve::Ref<BuildingAppFrame> self(this);
  window->AddListenerToOnClickConfirmButton([self] {
    if (BuildingAppFrame* app = self.get()) app->CloseRestaurantAndOpenMoveMode();
  });
  window->OpenWindow();
}

void BuildingAppFrame::CloseRestaurantAndOpenMoveMode() {
  // No tool follows: the player presses one once the café has closed.
  if (auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance) days->CloseRestaurant(true);
}

void BuildingAppFrame::ClickClear() {
  // Clearing follows the same rule as the tools: the kitchen and diner need the café really
  // closed, the farm and zone apps go straight to the question.
  if (!PassesCafeRule()) return;
  ConfirmWindowUI* window = ConfirmWindow();
  if (!window) {
    zeve::Log::Warning(gameObject().name() + ": no confirm window to ask before clearing");
    return;
  }
  window->SetConfirmText(clearText.ToString());
  zeve::Ref<BuildingAppFrame> self(this);
  window->AddListenerToOnClickConfirmButton([self] {
    if (BuildingAppFrame* app = self.get()) app->ClearZone();
  });
  window->OpenWindow();
}

void BuildingAppFrame::HoldTypeButton(const std::string& text, CustomButton* holdTarget, zeve::Vector2 offset) {
  if (UIPhone* phone = UIPhone::Instance; phone && holdTarget) phone->HoldTypeButton(text, &holdTarget->rectTransform(), offset);
}

void BuildingAppFrame::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}

// ---- closing ----

void BuildingAppFrame::SetPhoneButtons(bool interactable) {
  UIPhone* phone = UIPhone::Instance;
  if (!phone) return;
  for (zeve::SceneRef<CustomButton>* ref : {&phone->backButton, &phone->closeButton})
    if (!ref->empty())
      if (CustomButton* button = ref->Get(*phone)) button->SetInteractable(interactable);
}

void BuildingAppFrame::CloseUI() {
  if (closing_) return;  // one close at a time: this one finishes on its own
  // A kitchen or diner app closed while the café is still open skips the rescan, as the farm and
  // zone apps do, and goes directly to the layout check.
  if (rules_.rescanAtClose && IsRealClose()) {
    ClickCloseUI();
    return;
  }
  OnScanCompleted();
}

void BuildingAppFrame::ClickCloseUI() {
  // From here until OnScanCompleted, CloseUI returns at once and the phone's buttons are off. Each
  // path below must therefore end in OnScanCompleted, or the app could not be closed again.
  closing_ = true;
  SetPhoneButtons(false);
  BuildingSystem* building = BuildingSystem::Instance;
  if (!building) {
    OnScanCompleted();
    return;
  }
  if (building->IsScanning()) {
    // The running rescan would drop ours: wait for it, then rescan the layout as it is now.
    zeve::Log::Info(gameObject().name() + ": a rescan is running; the close waits for it");
    StartCoroutine(RescanWhenFree());
    return;
  }
  zeve::Ref<BuildingAppFrame> self(this);
  building->StartScanMap([self] {
    if (BuildingAppFrame* app = self.get()) app->OnScanCompleted();
  });
}

zeve::Routine BuildingAppFrame::RescanWhenFree() {
  // The wait also ends when the building system disappears, so the instance is fetched and tested
  // again below before the scan starts.
  co_await zeve::WaitUntil{[] { return !BuildingSystem::Instance || !BuildingSystem::Instance->IsScanning(); }};
  BuildingSystem* building = BuildingSystem::Instance;
  if (!building) {
    OnScanCompleted();
    co_return;
  }
  zeve::Ref<BuildingAppFrame> self(this);
  building->StartScanMap([self] {
    if (BuildingAppFrame* app = self.get()) app->OnScanCompleted();
  });
}

void BuildingAppFrame::OnScanCompleted() {
  // The check runs before any save or teardown, so a layout that fails it leaves the save, tools
  // and overlays untouched.
  if (CheckLayoutAtClose()) {
    if (Save::SaveSystem* save = Save::SaveSystem::Instance; save && !rules_.savedAtClose.empty()) {
      // A single name and a list go to different Save calls: the kitchen passes its three names
      // together, the other apps pass one.
      if (rules_.savedAtClose.size() == 1)
        save->Save(rules_.savedAtClose.front(), false);
      else
        save->Save(rules_.savedAtClose, false);
    }
    // A question still on screen is withdrawn, so it cannot be answered for an app that has
    // closed.
    if (ConfirmWindowUI* window = ConfirmWindow()) window->CloseWindow();
    HideCatalogue();
    Grid::GridSystem* grid = Grid::GridSystem::Instance;
    if (IsTutorial()) CloseTutorialMarks();
    SetGameState(Controller::State::Play);
    if (BuildingSystem* building = BuildingSystem::Instance) {
      if (rules_.modeNoScan)
        building->CloseBuildingModeNoScan();
      else
        building->CloseBuildingMode();
    }
    if (grid) grid->CloseAllContainerInZone();
    for (BuildingTool tool : kTools)
      if (CustomButton* button = ToolButton(tool)) button->SetInteractable(true);
    // Buttons and flags are reset here instead of relying on the tool-closed handler, because the
    // no-scan exit above does not raise that event.
    SetAllToolFlags(nullptr);
    HideDescription();
    if (rules_.styleScoreAtClose)
      if (ImpressionRecordManager* impressions = ImpressionRecordManager::Instance) impressions->SetCurrentStylePoint();
    ShowOverlays(rules_.overlays, false);
    UIPhone* phone = UIPhone::Instance;
    if (phone && !phone->isFullscreenMode) phone->SetBackground();
    // Keys and currency updates stop before OnClosed and CloseApp, so neither can reach an app
    // that is being hidden.
    StopListeningWhileOpen();
    OnClosed();
    CloseApp();
    if (rules_.returnsPhone) {
      if (phone) {
        // isCloseUI picks between closing the whole phone and going back to its menu; the
        // follow-up action runs after either, and also without a phone.
        if (isCloseUI)
          phone->CloseUI();
        else
          phone->BackToMenu();
      }
      RunActionToCloseAfterNavixScan();
    }
    zeve::Log::Info(std::string("[") + rules_.name + "]Closed");
  } else {
    zeve::Log::Info(std::string("[") + rules_.name + "]The layout check keeps the app open");
  }
  // Reached whether the check passed or not. After a failed one the player can change the layout
  // and press close again.
  closing_ = false;
  SetPhoneButtons(true);
}

}  // namespace UI
