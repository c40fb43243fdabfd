#pragma once
// The purse and pantry of the economy tests plus what judging the café needs: tuning assets
// with small text lists, two customer characters at a location, a dish with a processed
// ingredient, a star-review quest whose progress is written down, and the phone's review app.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/Inventory/EconomyWorld.h"
#include "tests/Scripts/Quest/QuestTrail.h"

namespace imptest {

inline const char* kImpressionAssets = R"({"assets": [
  {"type": "ImpressionDataSO", "name": "Impressions", "fields": {"impressionRateList": [10, 30, 60]}},
  {"type": "ReviewDataSO", "name": "Reviews", "fields": {"customerAmountPerReview": 10,
    "reviewText1": ["T_Negative_1", "T_Negative_2"],
    "reviewText2": ["T_Negative_1", "T_Negative_2", "T_Neutral_1"],
    "reviewText3": ["T_Neutral_1", "T_Positive_1", "T_Positive_2"],
    "reviewText4": ["T_Positive_1", "T_Positive_2", "T_4_1"],
    "reviewText5": ["T_Positive_1", "T_Positive_2", "T_5_1", "T_5_2"]}},
  {"type": "CharacterDataSO", "name": "Fox", "fields": {}},
  {"type": "CharacterDataSO", "name": "Bear", "fields": {}},
  {"type": "CustomerSetSO", "name": "HillCustomers", "fields": {"customerList": [
    {"characterData": "Fox", "rate": 1}, {"characterData": "Bear", "rate": 2}]}},
  {"type": "LocationDataSO", "name": "Hill", "fields": {"locationName": "Hill", "customerSetSO": "HillCustomers"}},
  {"type": "ProcessedIngredientData", "name": "Batter", "fields": {"baseIngredientData": "Egg", "processDuration": 7}},
  {"type": "MenuData", "name": "Pancake", "fields": {"menuID": 9, "basePrice": 40, "cookDuration": 3,
    "ingredients": ["Milk", "Batter"]}}
]})";

// The economy's assets and these, as one document.
inline nlohmann::json Assets() {
  nlohmann::json all = nlohmann::json::parse(econtest::kEconomyAssets);
  const nlohmann::json mine = nlohmann::json::parse(kImpressionAssets);
  for (const auto& asset : mine["assets"]) all["assets"].push_back(asset);
  return all;
}

class ImpressionWorld : public econtest::EconomyWorld {
 public:
  ImpressionWorld() {
    // The economy's catalogue loads again with this one; the purse is the new one's.
    Catalogue("impression", kImpressionAssets);
    inventory->inventorySO = econtest::A<InventorySO>("Inventory");
    zeve::GameObject& go = Create("Judging");
    impressions = &go.AddComponent<ImpressionRecordManager>();
    impressions->impressionDataSo = econtest::A<ImpressionDataSO>("Impressions");
    impressions->reviewDataSO = econtest::A<ReviewDataSO>("Reviews");
    locations = &go.AddComponent<LocationManager>();
    locations->currentLocation = econtest::A<LocationDataSO>("Hill");
    quests = std::make_unique<zeve::test::QuestTrail>(go.AddComponent<QuestManager>(), std::vector{QuestType::ReviewStar});
    phone = &go.AddComponent<UIPhone>();
    reviewApp = &Add<ReviewUI>("Review");
    Step();
    phone->reviewUI = zeve::Ref<ReviewUI>(reviewApp);
  }

  // A paid day: `customers` paying customers with these impressions (repeated as needed).
  void PayingDay(int customers, const std::vector<float>& impressionList, const std::string& dish = "FriedEgg") {
    for (int i = 0; i < customers; ++i) {
      impressions->AddTodayImpressionList(impressionList[static_cast<size_t>(i) % impressionList.size()]);
      inventory->RecordMenu(Dish(dish));
    }
    inventory->customerInDayAmount = customers;
  }
  int ReviewsOn(int day) const {
    auto it = impressions->reviewRecord.find(day);
    return it == impressions->reviewRecord.end() ? -1 : static_cast<int>(it->second.size());
  }

  ImpressionRecordManager* impressions = nullptr;
  LocationManager* locations = nullptr;
  std::unique_ptr<zeve::test::QuestTrail> quests;
  UIPhone* phone = nullptr;
  ReviewUI* reviewApp = nullptr;
};

}  // namespace imptest
