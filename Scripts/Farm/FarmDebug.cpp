/*
 * Works the farm by script and reports on it, using the lists of PlantManager and AnimalManager.
 * Update first handles the one-time state log, which does not depend on autoWork, and then counts
 * time toward the next WorkOnce. WorkOnce sends click calls to the listed pieces and logs how many
 * took effect.
 */
#include "Scripts/Farm/FarmDebug.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Farm/AnimalManager.h"
#include "Scripts/Farm/PlantManager.h"

ZEVE_REGISTER_COMPONENT(FarmDebug);

namespace {
// A snapshot of the live pieces. A click may move its piece to another list, which would upset a
// loop over the list itself; the copy stays whole.
template <class Piece>
std::vector<Piece*> Live(const Farm::GrowthList<Piece>& list) {
  std::vector<Piece*> out;
  for (const zeve::Ref<Piece>& r : list)
    if (Piece* p = r.get()) out.push_back(p);
  return out;
}
const char* PlantStateName(Furniture::SingleInteract::PlantState s) {
  return s == Furniture::SingleInteract::PlantState::Water ? "Water" : s == Furniture::SingleInteract::PlantState::Growing ? "Growing" : "Ready";
}
const char* AnimalStateName(Furniture::SingleInteract::AnimalState s) {
  return s == Furniture::SingleInteract::AnimalState::Hungry ? "Hungry" : s == Furniture::SingleInteract::AnimalState::Growing ? "Growing" : "Ready";
}
// A kind named Carrot at cell 4,7 gives "Carrot 4,7"; with neither kind nor cell the text is "?
// -".
template <class Piece>
std::string Where(const Piece& p) {
  const auto* kind = p.GetFurnitureBaseSo();
  const std::string cell = p.currentGridPosition ? std::to_string(p.currentGridPosition->x) + "," + std::to_string(p.currentGridPosition->y) : "-";
  return (kind ? kind->name() : std::string("?")) + " " + cell;
}
}  // namespace

void FarmDebug::Update() {
  PlantManager* plants = PlantManager::Instance;
  AnimalManager* animals = AnimalManager::Instance;
  // One filled list out of the six is enough. Until then the log waits, so logged_ is not spent on
  // an empty farm.
  const bool farmUp = (plants && (!plants->waterPlantList.empty() || !plants->growingPlantList.empty() || !plants->readyPlantList.empty())) ||
                      (animals && (!animals->hungryAnimalList.empty() || !animals->growingAnimalList.empty() || !animals->readyAnimalList.empty()));
  if (logStates && !logged_ && farmUp) {
    logged_ = true;
    LogStates();
  }
  if (!autoWork) return;
  timer_ += zeve::Time::deltaTime;
  if (timer_ < workEvery) return;
  // The overshoot is dropped: with workEvery 1 and frames of 0.4 s, a round comes at 1.2 s and the
  // count restarts from 0.
  timer_ = 0;
  WorkOnce();
}

void FarmDebug::WorkOnce() {
  int watered = 0, harvested = 0, fed = 0, collected = 0;
  if (PlantManager* plants = PlantManager::Instance) {
    // Ready plots go first: one that its harvest click puts back in waterPlantList can be watered
    // in the same round, as that list is copied afterwards.
    for (auto* plot : Live(plants->readyPlantList))
      if (isCollect && plot->isCanClick) plot->OnClickFurniture(), ++harvested;
    for (auto* plot : Live(plants->waterPlantList))
      if (plot->plantState == Furniture::SingleInteract::PlantState::Water) plot->OnClickWaterFeedFarm(), ++watered;
  }
  if (AnimalManager* animals = AnimalManager::Instance) {
    for (auto* stable : Live(animals->readyAnimalList))
      if (isCollect && stable->isCanClick) stable->OnClickFurniture(), ++collected;
    for (auto* stable : Live(animals->hungryAnimalList)) {
      stable->OnClickWaterFeedFarm();
      // A feed click can leave the stable hungry, so the count goes by the state after it.
      if (stable->animalState != Furniture::SingleInteract::AnimalState::Hungry) ++fed;
    }
  }
  if (watered + harvested + fed + collected > 0)
    zeve::Log::Info("FarmDebug: watered " + std::to_string(watered) + ", harvested " + std::to_string(harvested) + ", fed " +
                    std::to_string(fed) + ", collected " + std::to_string(collected));
}

void FarmDebug::LogStates() const {
  if (PlantManager* plants = PlantManager::Instance)
    for (const auto* list : {&plants->waterPlantList, &plants->growingPlantList, &plants->readyPlantList})
      for (auto* plot : Live(*list)) zeve::Log::Info("FarmDebug state: " + Where(*plot) + " " + PlantStateName(plot->plantState));
  if (AnimalManager* animals = AnimalManager::Instance)
    for (const auto* list : {&animals->hungryAnimalList, &animals->growingAnimalList, &animals->readyAnimalList})
      for (auto* stable : Live(*list))
        zeve::Log::Info("FarmDebug state: " + Where(*stable) + " " + AnimalStateName(stable->animalState) + " product " +
                        std::to_string(stable->productIndex));
}

void FarmDebug::OnApplicationQuit() {
  // logged_ is not asked here, so a run that logged its start logs its end too.
  if (logStates) LogStates();
}
