#pragma once
// A café with its farm zone, over the game's own catalogue and templates: the registry spawns
// real plot and stable templates, with the plant and animal managers, the work board, the
// stock, the quests (three slots counting ClickWaterPlant, ClickHarvest and a product quest),
// the season and the sound player on a recording back end.
#include <gtest/gtest.h>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Effect/EffectPoolingManager.h"
#include "Scripts/Farm/AnimalManager.h"
#include "Scripts/Farm/PlantManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "support/CafePath.h"
#include "support/ShippedZones.h"
#include "support/TestWorld.h"

namespace farmtest {

using Furniture::SingleInteract::AnimalStableFurniture;
using Furniture::SingleInteract::AnimalState;
using Furniture::SingleInteract::PlantPlotFurniture;
using Furniture::SingleInteract::PlantState;

class FarmWorld : public zeve::test::TestWorld {
 public:
  // The farm's columns: diner 10 and kitchen 6 come first.
  static constexpr int kFarmX = 16;

  FarmWorld() {
    // The animals' graphs run as in the game.
    Audio().Screen().ShippedCatalogue(true);
    path = std::make_unique<zeve::test::CafePath>(Create("Path"));
    zones = &zeve::test::AddShippedZones(*this);
    grid = &Add<Grid::GridSystem>("Grid");
    grid->zoneSystem = zones;
    registry = &Manager<Data::FurnitureDataManager>();
    registry->furnitureManageSo = zeve::AssetDatabase::Find<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");
    board = &Manager<WorkManager>();
    plants = &Manager<PlantManager>();
    animals = &Manager<AnimalManager>();
    stock = &Manager<InventoryManager>();
    stock->inventorySO = zeve::AssetDatabase::Find<InventorySO>("InventorySO");
    quests = &Manager<QuestManager>();
    background = &Manager<BackgroundManager>();
    Add<SonavoPlaySound>("Sound");
    Step();
    // Quests that never finish, so every step shows.
    for (int slot = 0; slot < QuestManager::kSlotCount; ++slot) {
      quests->currentQuest[static_cast<size_t>(slot)].questID = slot + 1;
      quests->currentQuestData[static_cast<size_t>(slot)].conditionAmount = 100000;
    }
    quests->currentQuestData[0].questType = QuestType::ClickWaterPlant;
    quests->currentQuestData[1].questType = QuestType::ClickHarvest;
    quests->currentQuestData[2].questType = QuestType::AnimalCollector;
  }
  template <class Kind = Tessarets::FurnitureData::FurnitureBaseSO>
  static Kind* A(const std::string& name) {
    return zeve::AssetDatabase::Find<Kind>(name);
  }
  // A piece spawned as the layout loader does (so it joins its manager by its state).
  template <class Piece>
  Piece& Spawn(const std::string& kind, int farmColumn, int row = 1, const Save::SaveStateFarm* state = nullptr) {
    Tessarets::Layout::FurnitureSaveData entry(A(kind), Grid::GridSystem::GetWorldPosition({kFarmX + farmColumn, row}), {}, {}, 0);
    if (state) {
      entry.hasSaveStateFarm = true;
      entry.saveStateFarm = *state;
    }
    auto* piece = dynamic_cast<Piece*>(registry->CreatePieceFromEntry(entry));
    EXPECT_NE(piece, nullptr) << kind;
    return *piece;
  }
  PlantPlotFurniture& Plot(const std::string& kind, int farmColumn, int row = 1) { return Spawn<PlantPlotFurniture>(kind, farmColumn, row); }
  AnimalStableFurniture& Stable(const std::string& kind, int farmColumn, int row = 1) {
    return Spawn<AnimalStableFurniture>(kind, farmColumn, row);
  }

  // A free employee standing in the farm, holding the job the board would hand it.
  CharacterWorkBehavior& Employee(const std::string& name) {
    zeve::GameObject& go = Create(name);
    go.transform().SetPosition(Grid::GridSystem::GetWorldPosition({kFarmX, 0}));
    return go.AddComponent<CharacterWorkBehavior>();
  }
  // The employee takes the piece's job as the work board and its graph would.
  static void Take(CharacterWorkBehavior& e, Furniture::BaseClass::FarmInteractFurniture& piece, TaskType task,
                   WorkManager::FarmList& list) {
    e.taskIndex = task;
    e.reserveWork = &piece;
    if (FarmWorkRef job = WorkManager::GetFarmWorkByFurniture(list, &piece)) job->SetEmployee(&e);
    ASSERT_TRUE(piece.IsCanReserve(e));
    piece.ReserveCounter(e);
  }

  int Stock(const std::string& ingredient) {
    return stock->GetAvailableIngredientAmount(zeve::AssetDatabase::Find<IngredientData>(ingredient));
  }
  void SetStock(const std::string& ingredient, int amount) {
    IngredientData* i = zeve::AssetDatabase::Find<IngredientData>(ingredient);
    stock->ChangeIngredientData(i, amount - Stock(ingredient));
  }
  int QuestSteps(int slot) const { return quests->currentQuest[static_cast<size_t>(slot)].progressionAmount; }

  std::unique_ptr<zeve::test::CafePath> path;
  Zone::Data::ZoneSystem* zones = nullptr;
  Grid::GridSystem* grid = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  WorkManager* board = nullptr;
  PlantManager* plants = nullptr;
  AnimalManager* animals = nullptr;
  InventoryManager* stock = nullptr;
  QuestManager* quests = nullptr;
  BackgroundManager* background = nullptr;
};

}  // namespace farmtest
