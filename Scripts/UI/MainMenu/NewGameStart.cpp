/*
 * Puts the running game into the state of a new café. Run does it in one go; otherwise BeforeCover
 * comes first and one of the two start methods follows once the screen is covered. Both starts
 * call SaveSystem::NewGame and then CloseDown, and differ in what comes after: one saves and
 * continues, the other hands over to the tutorial. The steps reach the world through the managers'
 * Instance pointers, and a missing manager costs only its own step, except for the save system,
 * without which no start runs.
 */
#include "Scripts/UI/MainMenu/NewGameStart.h"

#include "Engine/Core/Log.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/RestaurantName/RestaurantNameUI.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/HeaderUI/TipJarUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

void NewGameStart::Run(int slot, const std::string& restaurantName, bool skipTutorial) {
  // Checked before anything is touched, so without a save system the slot, the location and the
  // name stay as they were.
  if (!Save::SaveSystem::Instance) {
    zeve::Log::Warning("[NewGameStart]No save system: no new game");
    return;
  }
  // Set ahead of the other steps, as the skipped-tutorial start ends by saving the current slot.
  Save::SaveSystem::Slot = slot;
  // The location first: the café's grid is built next, and the scenery around it is laid out
  // from that location's land.
  if (LocationManager* locations = LocationManager::Instance)
    locations->SetCurrentLocationNoTransition(locations->StartingLocation());
  BeforeCover(restaurantName.empty() ? std::string(RestaurantNameManager::kDefaultName) : restaurantName);
  if (skipTutorial)
    SkipTutorialStart();
  else
    TutorialStart();
}

void NewGameStart::BeforeCover(const std::string& restaurantName) {
  if (TimeCircleManager* circle = TimeCircleManager::Instance) {
    circle->SetTimeCircleNewGame();
    circle->SetDayCircleUI();
  }
  if (BackgroundManager* background = BackgroundManager::Instance) {
    background->SetSeason(Season::Summer);
    // Calling front() on an empty list is undefined, so with no time periods the backdrop is left
    // alone.
    if (!background->timePeriodList.empty()) background->PlayChangeBackground(background->timePeriodList.front());
  }
  UIPhone* phone = UIPhone::Instance;
  if (phone) {
    if (DailyTotalSummaryUI* summary = phone->dailyTotalSummaryUI.get()) summary->ShowSummaryNewGame();
    if (ReviewUI* review = phone->reviewUI.get()) review->UpdateReviewRecordUI();
    phone->ResetNotification();
    if (TipJarUI* jar = phone->tipJarUI.empty() ? nullptr : phone->tipJarUI.Get(*phone)) jar->ResetTipJar();
    if (PomodoroUI* timer = phone->GetPomodoroUI()) timer->SetToDefault();
    if (UI::UIStation* kitchen = phone->uiStation()) kitchen->SetIsNotification();
  }
  // Checked here as in the name field, whoever passes the name; kept unsaved: the skipped-tutorial
  // start saves it with the whole café, and a start with the tutorial saves nothing at all.
  if (RestaurantNameManager* names = RestaurantNameManager::Instance) {
    bool refused = false;
    names->restaurantName =
        RestaurantNameManager::CheckedName(RestaurantNameUI::Filtered(restaurantName), ProfanityFilter::Instance, refused);
  }
  // Comes after the name is stored above, so that the phone does not show the previous one.
  if (phone) phone->UpdateSetRestaurantNameText();
  // The flag stays up until the last line of CloseDown lowers it, so BeforeCover has to be
  // followed by one of the starts.
  if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->isClosingRestaurant = true;
}

// Both starts call this right after NewGame. Customers are pooled before the restaurant's opening
// is switched off, and the closing flag goes down last, when the other steps are done.
void NewGameStart::CloseDown() {
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->RefundReserveIngredient();
  if (CustomerManager* customers = CustomerManager::Instance) customers->ReturnCustomerToPool();
  if (WorkManager* work = WorkManager::Instance) {
    work->ResetWorkListExceptFarm();
    work->isCanAddWorkToEmployee = false;
  }
  if (auto* furniture = Data::FurnitureDataManager::Instance) furniture->RestInteractFurniture();
  if (EmployeeManager* employees = EmployeeManager::Instance) employees->ReturnEmployeeToPool();
  if (CustomerManager* customers = CustomerManager::Instance) customers->OpenRestaurant(false);
  if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->isClosingRestaurant = false;
}

// The order matters: the starting package and the furniture go in after the reset and the
// close-down, so neither can undo them, and the save follows so that the file holds both.
void NewGameStart::SkipTutorialStart() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->NewGame();
  CloseDown();
  if (SetNewGame* reset = saves->setNewGame.get()) reset->SkipTutorial();
  saves->SetSkipTutorialFurniture();
  saves->Save(false);
  if (MainMenuUI* menu = MainMenuUI::Instance) menu->Continue();
}

void NewGameStart::TutorialStart() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->NewGame();
  // Follows NewGame, so that the location goes into the new game's data and not into what the
  // reset replaces.
  if (LocationManager* locations = LocationManager::Instance) locations->Save(false);
  CloseDown();
  UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  if (tutorial)
    tutorial->StartGameWithTutorial();
  else
    zeve::Log::Warning("[NewGameStart]No tutorial in the interface scene: the new café waits on the title's world");
}
