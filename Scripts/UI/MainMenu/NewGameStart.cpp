#include "Scripts/UI/MainMenu/NewGameStart.h"

#include "Engine/Core/Log.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"

void NewGameStart::Run(int slot, const std::string& restaurantName, bool skipTutorial) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) {
    zeve::Log::Warning("[NewGameStart]No save system: no new game");
    return;
  }
  Save::SaveSystem::Slot = slot;
  // The page's location first: the café's grid is built next, and the scenery around it is laid
  // out from that location's land.
  if (LocationManager* locations = LocationManager::Instance) locations->SetCurrentLocationNoTransition(locations->StartingLocation());
  saves->NewGame();
  if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->CloseRestaurant(false);
  if (auto* registry = Data::FurnitureDataManager::Instance) registry->RestInteractFurniture();
  if (BackgroundManager* background = BackgroundManager::Instance) background->SetSeason(Season::Summer);
  if (RestaurantNameManager* names = RestaurantNameManager::Instance; names && !restaurantName.empty())
    names->SetRestaurantName(restaurantName);
  if (skipTutorial) {
    if (SetNewGame* reset = saves->setNewGame.get()) reset->SkipTutorial();
    saves->SetSkipTutorialFurniture();
    saves->Save(false);
  }
  if (MainMenuUI* menu = MainMenuUI::Instance) menu->Continue();
}
