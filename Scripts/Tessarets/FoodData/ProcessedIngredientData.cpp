/*
 * Answers availability, root lookup and unlocking for a processed ingredient by following
 * baseIngredientData links down to a raw IngredientData. The three methods share WalkChain: each
 * passes a visitor for the processed steps and then uses the root it returns. A broken chain
 * yields a null root, which counts as unavailable, and its start's name goes into an engine-held
 * set that keeps the error from being logged again.
 */
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"

#include <set>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(ProcessedIngredientData);

namespace {

// Each broken chain is reported once a run.
struct Reported {
  std::set<std::string> names;
  void Reset() { names.clear(); }
};

void ReportBrokenChain(const ProcessedIngredientData& start) {
  std::set<std::string>& reported = zeve::EngineState::Of<Reported>().names;
  // insert().second is false for a name already in the set, so repeated availability checks do not
  // flood the log.
  if (!reported.insert(start.name()).second) return;
  zeve::Log::Error("[ProcessedIngredientData]" + start.name() +
                   ": its chain does not end at a raw ingredient (a missing base or a loop); it is never available");
}

// Calls visit(step) for every processed ingredient from `start` down; returns the raw root, or
// null for a broken chain. A walk, not recursion: designer data may loop.
template <class Visit>
IngredientData* WalkChain(ProcessedIngredientData& start, Visit&& visit) {
  BaseIngredientData* step = &start;
  // The raw root takes up one step of the limit: with a limit of 3, two processed ingredients and
  // their root would pass, while three processed ones would be reported as broken.
  for (int i = 0; i < BaseIngredientData::kMaxChainSteps && step; ++i) {
    if (auto* raw = dynamic_cast<IngredientData*>(step)) return raw;
    auto* processed = dynamic_cast<ProcessedIngredientData*>(step);
    if (!processed) break;
    // A visitor that stops the walk also gives null, but without a report, since the chain itself
    // may be sound.
    if (!visit(*processed)) return nullptr;
    step = processed->baseIngredientData.get();
  }
  ReportBrokenChain(start);
  return nullptr;
}

}  // namespace

bool ProcessedIngredientData::IsAvailable(int amount) {
  bool stationsBought = true;
  IngredientData* root = WalkChain(*this, [&](ProcessedIngredientData& p) {
    const ProcessedStationDataSO* station = p.processedStationData.get();
    // Overwritten at each step, yet still true for the whole chain at the end, because the first
    // false stops the walk.
    stationsBought = station && station->isUnlock;
    return stationsBought;
  });
  // A broken chain can leave stationsBought true, so the root needs its own null test.
  return stationsBought && root && root->IsAvailable(amount);
}

BaseIngredientData* ProcessedIngredientData::GetBaseIngredientData() {
  return WalkChain(*this, [](ProcessedIngredientData&) { return true; });
}

void ProcessedIngredientData::UnlockIngredient() {
  // Stations are opened during the walk, before the root is known. The visitor returns true even
  // for a step without a station, so the walk goes on to the root.
  IngredientData* root = WalkChain(*this, [](ProcessedIngredientData& p) {
    ProcessedStationDataSO* station = p.processedStationData.get();
    if (station && !station->isCanUnlock) station->SetCanUnlock();
    return true;
  });
  if (root) root->UnlockIngredient();
}

void ProcessedIngredientData::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  const auto& row = item.second;
  baseIngredientData = PackageCookingDatalist::ByName(cookingDatalist.AllIngredientDataList, sheet::Text(row, "OriginalIngredient"));
  processedStationData = PackageCookingDatalist::ByName(cookingDatalist.ProcessdStationDataList, sheet::Text(row, "ProcessedStation"));
  ingredientSprite = PackageCookingDatalist::SpriteByName(cookingDatalist.IngredientSprite, sheet::Text(row, "IngredientSprite"));
  sheet::Float(row, "ProcessDuration", processDuration);
}
