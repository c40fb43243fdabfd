/*
 * Switches the title screen between its pages and moves control of the café world between title
 * and play. Awake copies the page template and binds the buttons; the page methods then work by
 * activating one page object and hiding the others. Continue and Open are counterparts: one hides
 * the panel and turns world input on, the other shows the panel and turns it off. Other managers
 * are reached through their Instance pointers and skipped when absent. The slot being played or
 * created is the static SaveSystem::Slot, which the new-game page shares.
 */
#include "Scripts/UI/MainMenu/MainMenuUI.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/LinkOpener.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/MainMenu/NewGamePageInMainMenu.h"
#include "Scripts/UI/MainMenu/SaveSlotsUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(MainMenuUI);

void MainMenuUI::Awake() {
  Singleton<MainMenuUI>::Awake();
  isOpenMainMenu = true;
  // The title fills the window; play may narrow the view later, from the same corner.
  zeve::Camera* cam = CameraController::Instance ? CameraController::Instance->camera() : zeve::Camera::main();
  if (cam) {
    cam->rect.width = 1;
    cam->rect.height = 1;
  }
  // The copy must exist before the buttons are bound below, since their references are paths
  // inside it. A missing template is logged and the binding still runs, skipping each button that
  // does not resolve.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[MainMenuUI]The title screen's template " + panelTemplate + " is missing: the title has no pages");
  auto bind = [this](zeve::SceneRef<CustomButton>& ref, std::function<void()> fn) {
    if (CustomButton* b = ref.Get(*this)) bound_.push_back(b->onClick.Subscribe(std::move(fn)));
  };
  // Leads to the save slots, not straight to the new-game page: a new café begins with the pick of
  // an empty slot there.
  bind(newGameButton, [this] { OpenContinuePage(); });
  bind(exitButton, [this] { ExitGame(); });
  bind(manualButton, [this] { OpenManualLink(); });
  bind(settingButton, [this] { Setting(); });
  bind(continueBackButton, [this] {
    OpenMainPage();
    zeve::Log::Info("[MainMenuUI]Back on the title's main page");
  });
}

void MainMenuUI::OnDestroy() {
  // The handlers capture `this`, so they are dropped before the object goes away.
  bound_.clear();
  Singleton<MainMenuUI>::OnDestroy();
}

void MainMenuUI::Show(zeve::SceneRef<zeve::GameObject>& ref, bool shown) {
  if (zeve::GameObject* go = ref.Get(*this)) go->SetActive(shown);
}

// The world and the keys belong to the title or to play, never to both.
void MainMenuUI::SetWorldControl(bool playing) {
  if (ClickInteractManager* clicks = ClickInteractManager::Instance) clicks->SetCanInteract(playing);
  if (auto* input = Controller::PlayerInputManager::Instance) {
    input->SetEscInput(playing);
    input->SetSpaceBarInput(playing);
  }
  if (BackgroundManager* background = BackgroundManager::Instance) background->SetInteracableExpandSign(playing);
}

void MainMenuUI::OpenFirst() {
  isOpenMainMenu = true;
  // Continue sets this back to true when play begins.
  if (UIPhone* phone = UIPhone::Instance) phone->SetBeforeOpenObject(false);
  SetWorldControl(false);
  SetGameLogoByLanguage();
  Show(panel, true);
  OpenMainPage();
}

// Codes are compared whole, so "zh" or "ja-JP" would get the default logo.
const zeve::Sprite* MainMenuUI::LogoFor(const std::string& code) const {
  if (code == "ja") return gameLogoJPSprite;
  if (code == "zh-CN") return gameLogoSCSprite;
  if (code == "zh-TW") return gameLogoTCSprite;
  return gameLogoSprite;
}

void MainMenuUI::SetGameLogoByLanguage() {
  zeve::Image* image = gameLogoImage.Get(*this);
  const zeve::Sprite* logo = LogoFor(zeve::Localization::CurrentLanguageCode());
  // With no sprite for the language, the picture and its size stay as they are.
  if (!image || !logo) return;
  image->SetSprite(logo);
  // The logos may differ in size, so the rectangle takes the new sprite's own width and height;
  // otherwise the picture would be drawn in the previous logo's proportions.
  if (auto* rect = image->gameObject().GetComponent<zeve::RectTransform>())
    rect->SetSizeDelta({logo->width(), logo->height()});
}

void MainMenuUI::OpenMainPage() {
  // Set again on each return to this page, so a language changed meanwhile shows in the logo.
  SetGameLogoByLanguage();
  Show(continuePage, false);
  if (NewGamePageInMainMenu* page = newGamePage.Get(*this)) page->gameObject().SetActive(false);
  Show(mainPage, true);
  isOpenMainMenu = true;
}

void MainMenuUI::OpenContinuePage() {
  // Only hides the new-game page and does not give back the earlier slot. The page's back button
  // calls ClosePage for that before it comes here.
  if (NewGamePageInMainMenu* page = newGamePage.Get(*this)) page->gameObject().SetActive(false);
  Show(mainPage, false);
  Show(continuePage, true);
  if (SaveSlotsUI* slots = saveSlotsUI.Get(*this)) slots->ShowSaveSlots();
}

void MainMenuUI::PickEmptySlot(int slot) {
  NewGamePageInMainMenu* page = newGamePage.Get(*this);
  // A negative slotBeforePick means that no pick is pending. Only the first pick records the
  // current slot: with slot 0 current, picking 2 and then 3 keeps 0, and ClosePage returns to 0.
  if (page && page->slotBeforePick < 0) page->slotBeforePick = Save::SaveSystem::Slot;
  Save::SaveSystem::Slot = slot;
  NewGame();
}

void MainMenuUI::NewGame() {
  // Cleared while the new-game page is still on screen; OpenMainPage sets it again.
  isOpenMainMenu = false;
  OpenNewGamePage();
}

void MainMenuUI::OpenNewGamePage() {
  Show(continuePage, false);
  Show(mainPage, false);
  if (NewGamePageInMainMenu* page = newGamePage.Get(*this)) page->OpenPage();
  UIPhone* phone = UIPhone::Instance;
  CameraZoomForUI* zoom = CameraZoomForUI::Instance;
  WindowController* window = WindowController::Instance;
  // The interface scale is left alone while the phone is in full-screen mode.
  if (zoom && window && !(phone && phone->isFullscreenMode)) {
    const float width = static_cast<float>(window->GetCurrentMonitorWidth());
    const float height = static_cast<float>(window->GetCurrentMonitorHeight());
    // A 1920x1080 monitor gives scale 1.5 and the default size. A 1080x1920 one gives 0.5 and
    // SetNewScreenRatio(1920, 1080), the longer side first. A square monitor counts as portrait.
    const bool landscape = width > height;
    zoom->DEFAULT_UI_SCALE = landscape ? 1.5f : 0.5f;
    zoom->SetUIScale(zoom->DEFAULT_UI_SCALE);
    if (landscape)
      zoom->SetDefaultUIsize();
    else
      zoom->SetNewScreenRatio(height, width);
  }
  if (phone) phone->NewGame();
}

// The panel goes first, then the day may start, and only then do clicks and keys reach the world.
// The phone, employees and inventory are brought up to date after that.
void MainMenuUI::Continue() {
  isOpenMainMenu = false;
  Show(panel, false);
  // A café left really closed opens for the day; StartNewDay makes the building check itself
  // and, when it fails, leaves the day to the player's Open button.
  if (TimeCircleManager* circle = TimeCircleManager::Instance; circle && circle->isRealClose)
    if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->StartNewDay();
  UIPhone* phone = UIPhone::Instance;
  if (phone) phone->SetBeforeOpenObject(true);
  SetWorldControl(true);
  if (phone) {
    // Runs for a saved café as well as a new one; the review, name, timer and notification updates
    // follow it.
    phone->NewGame();
    if (ReviewUI* review = phone->reviewUI.get()) review->UpdateReviewRecordUI();
    phone->UpdateSetRestaurantNameText();
    if (PomodoroUI* timer = phone->GetPomodoroUI()) timer->SetToDefaultOnContinue();
    phone->CheckNotificationInAllApp();
  }
  if (EmployeeManager* employees = EmployeeManager::Instance) employees->AddNewEmployEmployee();
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->SetDailySummary();
  // The counterpart of Open, which closes the phone in full-screen mode when the title comes back.
  if (phone && phone->isFullscreenMode) phone->OpenUI(true);
}

bool MainMenuUI::ContinueSavedCafe() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (saves && saves->HaveSaveFileAndSameVersion()) {
    Continue();
    return true;
  }
  zeve::Log::Warning("[MainMenuUI]There is no saved café in slot " + std::to_string(Save::SaveSystem::Slot) +
                     " to continue: pick its name and location on the new-game page");
  // Picks the slot that is already current, so with no earlier pick pending, leaving the new-game
  // page ends on this same slot.
  PickEmptySlot(Save::SaveSystem::Slot);
  return false;
}

void MainMenuUI::Open() {
  isOpenMainMenu = true;
  OpenMainPage();
  Show(panel, true);
  SetWorldControl(false);
  if (UIPhone* phone = UIPhone::Instance; phone && phone->isFullscreenMode) phone->CloseUI();
}

// Asks the panel itself rather than isOpenMainMenu. The two can differ: NewGame clears the flag
// but leaves the panel showing.
bool MainMenuUI::GetIsMainMenuOpen() {
  zeve::GameObject* go = panel.Get(*this);
  return go && go->activeInHierarchy();
}

void MainMenuUI::Setting() {
  if (UI::UIApp* app = settingUI.Get(*this)) app->OpenUI();
}

void MainMenuUI::ExitGame() { zeve::Application::Quit(); }

void MainMenuUI::OpenDiscordLink() { zeve::LinkOpener::Open(discordLink); }

void MainMenuUI::OpenBugAndFeedbackLink() {
  // Only "zh-CN" has a link of its own; "zh-TW" uses the general one.
  zeve::LinkOpener::Open(zeve::Localization::CurrentLanguageCode() == "zh-CN" ? bugAndFeedbackLinkSC
                                                                              : bugAndFeedbackLink);
}

std::filesystem::path MainMenuUI::ManualDocument(const std::string& languageCode) const {
  std::error_code ec;
  const auto own = zeve::Paths::DataPath(manualFolder + "/" + languageCode + ".html");
  // The error_code overload returns false for a file that cannot be examined instead of throwing.
  // The English path below is returned without a check that it exists.
  if (std::filesystem::is_regular_file(own, ec)) return own;
  return zeve::Paths::DataPath(manualFolder + "/en.html");
}

void MainMenuUI::OpenManualLink() {
  const auto document = ManualDocument(zeve::Localization::CurrentLanguageCode());
  zeve::LinkOpener::Open(zeve::LinkOpener::FileAddress(document), document);
}
