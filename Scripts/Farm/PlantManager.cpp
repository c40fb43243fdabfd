/*
 * Carries plots from list to list as they grow: Update passes the frame's time to Tick, which
 * moves finished plots from growing to ready and makes them collectable on the way.
 */
#include "Scripts/Farm/PlantManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"

ZEVE_REGISTER_COMPONENT(PlantManager);

void PlantManager::MoveGrowingToReadyPlant(Plot* plot) {
  if (!plot) return;
  plot->SetCanCollectPlantProduct();
  Farm::MoveTo(growingPlantList, readyPlantList, plot);
}

void PlantManager::RemoveFromAllList(const Plot* plot) {
  // Stops at the first list that held the plot, which is enough while a plot sits in one list at a
  // time.
  if (!Farm::RemoveFirst(waterPlantList, plot) && !Farm::RemoveFirst(growingPlantList, plot))
    Farm::RemoveFirst(readyPlantList, plot);
}

void PlantManager::Update() { Tick(zeve::Time::deltaTime); }

void PlantManager::Tick(float deltaTime) {
  Farm::TickGrowing(growingPlantList, readyPlantList, deltaTime, Furniture::SingleInteract::PlantState::Growing,
                    [](Plot& plot) { plot.SetCanCollectPlantProduct(); });
}

void PlantManager::KeepRoomForDay() {
  // Without the registry no room is reserved and the lists grow as needed.
  if (const Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    Farm::KeepRoom(registry->plantPlotList.size(), {&waterPlantList, &growingPlantList, &readyPlantList});
}

void PlantManager::NewGameInitData() {
  waterPlantList.clear();
  growingPlantList.clear();
  readyPlantList.clear();
}
