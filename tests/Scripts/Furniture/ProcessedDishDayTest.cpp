// A new café started as the command line starts one, with its own staff driven by their graphs:
// with only the pancake for sale, a cook fetches the wheat, mills it into flour at the
// preparation counter, cooks the pancake, a waiter serves it and the customer pays for it.
#include <gtest/gtest.h>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "support/TestWorld.h"

using namespace zeve;

TEST(ProcessedDishDay, ACookMillsFlourAtThePreparationCounterIntoAPancakeACustomerPaysFor) {
  constexpr float kStep = 1.0f / 30.0f;
  test::TestWorld world(kStep);
  world.DataFolder().StartUpSaves().ShippedCatalogue(true).ShippedTexts();
  ComponentFactory::ClearOverrides();
  ASSERT_TRUE(ComponentFactory::ParseOverride("TimeCircleManager.preparationDuration=1"));
  ScenesLoader::InitializationLoader::ResetStatus();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 60 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
  ASSERT_TRUE(ScenesLoader::InitializationLoader::Finished());
  NewGameStart::Run(0, "", true);
  world.Step(5);

  // The starting dishes both count; only the pancake is offered, and the pantry holds its raw
  // ingredients, so every order goes through the mill.
  MenuData* pancake = AssetDatabase::Get<MenuData>("Pancake");
  MenuData* friedEgg = AssetDatabase::Get<MenuData>("FriedEgg");
  ASSERT_TRUE(pancake && friedEgg && pancake->isUnlock && friedEgg->isUnlock);
  friedEgg->isAvailableForSale = false;
  InventoryManager* inventory = InventoryManager::Instance;
  ASSERT_NE(inventory, nullptr);
  for (const char* raw : {"Wheat", "Egg", "Milk"}) inventory->ChangeIngredientDataBySOName(raw, 20);
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  ASSERT_EQ(registry->preparationCounterList.size(), 1u) << "the new café's mill";
  Furniture::SingleInteract::PreparationCounterFurniture* mill = registry->preparationCounterList.front().get();
  ASSERT_NE(mill, nullptr);

  bool milled = false, paid = false;
  int incomeBefore = inventory->incomeMoneyAmount;
  size_t finished = 0;
  for (int frame = 0; frame < static_cast<int>(400 / kStep) && !paid; ++frame) {
    world.Step();
    // A cook stands at the mill working, with flour on the way.
    if (mill->worker.working && mill->worker.characterWork && mill->GetProcessedIngredientData() &&
        mill->GetProcessedIngredientData()->name() == "Flour")
      milled = true;
    WorkManager& board = *WorkManager::Instance;
    if (board.finishEatList.size() < finished) finished = 0;  // a new day empties the list
    for (; finished < board.finishEatList.size(); ++finished) {
      Furniture::SingleInteract::TableFurniture* table = board.finishEatList[finished]->table.get();
      ASSERT_NE(table, nullptr);
      Furniture::SingleInteract::TableFurniture& host = table->Host();
      const bool pancakeOnTable = host.leftFoodOnTable.menu == pancake || host.rightFoodOnTable.menu == pancake;
      if (milled && pancakeOnTable && host.totalMenuPriceAmount >= pancake->GetCurrentPrice()) paid = true;
    }
  }
  EXPECT_TRUE(milled) << "no cook worked flour at the mill";
  ASSERT_TRUE(paid) << "no customer paid for a pancake";
  EXPECT_GE(inventory->incomeMoneyAmount - incomeBefore, pancake->GetCurrentPrice());
}
