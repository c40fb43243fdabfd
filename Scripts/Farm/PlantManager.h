#pragma once
// PlantManager: every plant plot sits in the list of its state (waiting for water, growing,
// ready); every frame, in every phase of the day, each growing plot grows by the frame's scaled
// time. Its state travels with the layout, so the section saves nothing itself.
#include "Scripts/Farm/GrowthList.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class PlantManager : public Singleton<PlantManager>, public Save::ISaveAndLoad {
 public:
  using Plot = Furniture::SingleInteract::PlantPlotFurniture;
  Farm::GrowthList<Plot> waterPlantList, growingPlantList, readyPlantList;

  void AddPlantToWaterList(Plot* plot) { Farm::Append(waterPlantList, plot); }
  void AddPlantToGrowingList(Plot* plot) { Farm::Append(growingPlantList, plot); }
  void AddPlantToReadyList(Plot* plot) { Farm::Append(readyPlantList, plot); }
  void MoveWaterToGrowingPlant(Plot* plot) { Farm::MoveTo(waterPlantList, growingPlantList, plot); }
  void MoveReadyToWaterPlant(Plot* plot) { Farm::MoveTo(readyPlantList, waterPlantList, plot); }
  // The plot becomes harvestable on its way.
  void MoveGrowingToReadyPlant(Plot* plot);
  // Out of the first list that holds it.
  void RemoveFromAllList(const Plot* plot);

  void Update() override;
  // One frame of growth for every growing plot.
  void Tick(float deltaTime);

  // Before a day: room in every list for all the café's plots.
  void KeepRoomForDay();

  void NewGameInitData() override;
  void Save(bool /*isAutoSave*/) override {}
  void Load() override {}
};
