#pragma once
// The building test café with a kitchen to cook in: the work board, the sound player on the
// world's recorded audio, achievements, a few ingredients and dishes, the kitchen pieces, and scripted
// carriers that stand in for employees: they reserve a piece, stand on its cell at once and work
// there until their interaction timer runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace kitchenchain {

using Furniture::BaseClass::InteractFurnitureBase;
using Furniture::MultiInteract::CookingCounterFurniture;
using Furniture::MultiInteract::FridgeFurniture;
using Furniture::SingleInteract::DishDeliverFurniture;
using Furniture::SingleInteract::FoodDeliverFurniture;
using Furniture::SingleInteract::PreparationCounterFurniture;

// Toast needs an egg and butter (made from milk at the churn); Scramble two eggs; Boiled, Quad and
// Feast have one, four and six lines, for the pop-ups' four picture slots.
inline const char* kChainAssets = R"({"assets": [
  {"type": "IngredientData", "name": "Egg", "fields": {"ingredientSprite": "EggPic"}},
  {"type": "IngredientData", "name": "Milk", "fields": {"ingredientSprite": "MilkPic"}},
  {"type": "ProcessedStationDataSO", "name": "Churn", "fields": {"priceList": [40, 60],
    "upgradeProperties": [{"upgradePrice": 0, "interactDuration": 1.5}, {"upgradePrice": 0, "interactDuration": 3}]}},
  {"type": "ProcessedIngredientData", "name": "Butter", "fields": {"ingredientSprite": "ButterPic",
    "baseIngredientData": "Milk", "processedStationData": "Churn", "processDuration": 2}},
  {"type": "MenuData", "name": "Toast", "fields": {"cookingStationDataSo": "Stove", "ingredients": ["Egg", "Butter"],
    "cookDuration": 4, "foodSprite": "ToastPic"}},
  {"type": "MenuData", "name": "Scramble", "fields": {"cookingStationDataSo": "Stove", "ingredients": ["Egg", "Egg"],
    "cookDuration": 1, "foodSprite": "ScramblePic"}},
  {"type": "MenuData", "name": "Boiled", "fields": {"cookingStationDataSo": "Stove", "ingredients": ["Egg"], "basePrice": 10}},
  {"type": "MenuData", "name": "Quad", "fields": {"cookingStationDataSo": "Stove", "ingredients": ["Egg", "Milk", "Egg", "Milk"]}},
  {"type": "MenuData", "name": "Feast", "fields": {"cookingStationDataSo": "Stove",
    "ingredients": ["Egg", "Milk", "Egg", "Milk", "Egg", "Milk"]}},
  {"type": "PreparationCounterSO", "name": "221_Prep_Churn", "fields": {"furnitureCategoryBase": "PreparationCounter",
    "processedStationData": "Churn", "isKitchen": true, "zoneCanPlace": ["Kitchen"]}},
  {"type": "FoodDeliverSO", "name": "131_Pass_Test", "fields": {"furnitureCategoryBase": "FoodDeliver", "price": 30,
    "zoneCanPlace": ["Diner", "Kitchen"]}},
  {"type": "DishDeliverSO", "name": "141_Dish_Test", "fields": {"furnitureCategoryBase": "DishDeliver", "price": 20,
    "zoneCanPlace": ["Diner"]}}
]})";

template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

// The ingredient and dish pictures exist before the assets naming them load.
struct ChainPictures {
  ChainPictures() {
    for (const char* pic : {"EggPic", "MilkPic", "ButterPic", "ToastPic", "ScramblePic"}) buildingtest::Pic(pic);
  }
};

class KitchenChainWorld : private ChainPictures, public buildingtest::BuildingWorld {
 public:
  KitchenChainWorld() : BuildingWorld(kChainAssets, buildingtest::Sound::Recorded) {
    achievements = &Manager<AchievementManager>();
    board = &Manager<WorkManager>();
    board->isCanAddWorkToEmployee = true;
    w.Step();
  }

  template <class T>
  T& Spawn(const std::string& templ, const std::string& kind, int x, int y) {
    return *dynamic_cast<T*>(w.Spawn(templ, kind, x, y));
  }
  FridgeFurniture& Fridge(int x, int y) { return Spawn<FridgeFurniture>("Fridge", "151_Fridge_Test", x, y); }
  PreparationCounterFurniture& Prep(int x, int y) {
    return Spawn<PreparationCounterFurniture>("PreparationCounter", "221_Prep_Churn", x, y);
  }
  CookingCounterFurniture& Stove(int x, int y) {
    return Spawn<CookingCounterFurniture>("CookingCounter", "201_Cooking_Stove", x, y);
  }
  FoodDeliverFurniture& Pass(int x, int y) { return Spawn<FoodDeliverFurniture>("FoodDeliver", "131_Pass_Test", x, y); }
  DishDeliverFurniture& DishReturn(int x, int y) { return Spawn<DishDeliverFurniture>("DishDeliver", "141_Dish_Test", x, y); }

  // Every placed piece goes, without refund, and is gone after the frames of its remove effect.
  void ClearPieces() {
    std::vector<zeve::Ref<Furniture::BaseClass::FurnitureBase>> pieces(w.registry->allFurniture.begin(),
                                                                         w.registry->allFurniture.end());
    for (const auto& piece : pieces)
      if (piece) piece->RemoveFurniture(false);
    w.Step(5);
  }

  // An employee of that job standing on the cell, in the café and free for work.
  CharacterWorkBehavior& Hire(const std::string& name, EmployeeJob job, int x, int y) {
    zeve::GameObject& go = w.Create(name);
    go.transform().SetPosition(Grid::GridSystem::GetWorldPosition({x, y}));
    auto& status = go.AddComponent<EmployeeStatus>();
    status.employeeJob = job;
    auto& employee = go.AddComponent<CharacterWorkBehavior>();
    employee.status = &status;
    board->employeeList.emplace_back(&employee);
    board->AddFreeEmployee(&employee);
    return employee;
  }

  // The carrier takes the piece as its job and reserves it from the nearest free cell, standing
  // there at once; false when the piece refuses it or has no free cell.
  bool Reserve(CharacterWorkBehavior& e, InteractFurnitureBase& piece) {
    e.reserveWork = &piece;
    if (e.isWorking || !e.CheckFurnitureIsCanReserve(piece)) return false;
    Grid::GridCellData* cell = nullptr;
    if (!piece.GetInteractGrid(e, cell)) return false;
    e.targetGridPosition = cell->gridPosition;
    e.transform().SetPosition(cell->centerPosition);
    e.CharacterReserveCounter(piece);
    return true;
  }
  // Starts the work and returns its duration; the timer is left running.
  float Start(CharacterWorkBehavior& e) {
    e.InteractToFurniture();
    return e.Timer().isTiming ? e.Timer().duration : -1.f;
  }
  // Frames pass until the carrier's timer has run out and the piece finished the work.
  void Finish(CharacterWorkBehavior& e) {
    for (int i = 0; i < 400 && e.Timer().isTiming; ++i) w.Step();
    EXPECT_FALSE(e.Timer().isTiming) << e.gameObject().name() << " never finished";
  }
  // Reserve, start and finish; the duration of the work, or -1 when it did not start.
  float Work(CharacterWorkBehavior& e, InteractFurnitureBase& piece) {
    if (!Reserve(e, piece)) return -1.f;
    const float duration = Start(e);
    if (duration >= 0) Finish(e);
    return duration;
  }

  static std::string Ids(const WorkManager::FoodList& list) {
    std::string s;
    for (const FoodOrderRef& o : list) s += (s.empty() ? "" : " ") + std::to_string(o ? o->id : -1);
    return s;
  }
  static std::string Ingredients(const std::vector<SendIngredientRef>& list) {
    std::string s;
    for (const SendIngredientRef& e : list) s += (s.empty() ? "" : " ") + (e && e->ingredientData ? e->ingredientData->name() : "?");
    return s;
  }
  // Where every work item of the board and every dish of the passes is now.
  std::string Lists() const {
    std::string s = "fetch[" + Ingredients(board->collectIngredientList) + "] carry[" + Ingredients(board->sendIngredientList) +
                    "] cooking[";
    for (const CookingOrderRef& c : board->cookingCookingOrderList) s += std::to_string(c->id);
    s += "] toCook[" + Ids(board->goToCookList) + "] cooked[" + Ids(board->cookList) + "] atPass[" +
         Ids(board->foodAtDeliverList) + "] serve[" + Ids(board->serveFoodList) + "] onTable[" + Ids(board->onTableList) +
         "] ready[" + Ids(board->readyCollectDishList) + "] clearing[" + Ids(board->collectDishList) + "]";
    for (const auto& ref : w.registry->foodDeliverList)
      if (FoodDeliverFurniture* pass = dynamic_cast<FoodDeliverFurniture*>(ref.get()))
        s += " " + pass->gameObject().name() + "[" + Ids(pass->foodAtDestination) + "|" + Ids(pass->foodWaitingForRoute) + "]";
    return s;
  }
  // No order stands in two stage lists, and the dishes the board has at the passes are exactly
  // those the passes hold, each once.
  void ExpectInStep() const {
    std::vector<int> staged;
    for (const WorkManager::FoodList* list :
         {&board->goToCookList, &board->cookList, &board->foodAtDeliverList, &board->serveFoodList, &board->onTableList,
          &board->readyCollectDishList, &board->collectDishList})
      for (const FoodOrderRef& o : *list) staged.push_back(o->id);
    std::sort(staged.begin(), staged.end());
    EXPECT_EQ(std::adjacent_find(staged.begin(), staged.end()), staged.end()) << Lists();
    std::vector<const FoodOrder*> atPasses, onBoard;
    for (const auto& ref : w.registry->foodDeliverList)
      if (const FoodDeliverFurniture* pass = dynamic_cast<const FoodDeliverFurniture*>(ref.get()))
        for (const auto* queue : {&pass->foodAtDestination, &pass->foodWaitingForRoute})
          for (const FoodOrderRef& o : *queue) atPasses.push_back(o.get());
    for (const FoodOrderRef& o : board->foodAtDeliverList) onBoard.push_back(o.get());
    std::sort(atPasses.begin(), atPasses.end());
    std::sort(onBoard.begin(), onBoard.end());
    EXPECT_EQ(atPasses, onBoard) << Lists();
  }

  // Tests reach the building café as `w`, as they did when it was a member.
  buildingtest::BuildingWorld& w = *this;
  AchievementManager* achievements = nullptr;
  WorkManager* board = nullptr;
};

}  // namespace kitchenchain
