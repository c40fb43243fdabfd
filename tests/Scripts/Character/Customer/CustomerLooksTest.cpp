// The looks of the café's location are held by the customer manager from the day's start to the
// close: a look whose last wearer left is still in memory for the next one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Location/LocationManager.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

namespace {

using zeve::AssetDatabase;

class CustomerLooks : public zeve::test::AssetryFixture {
 protected:
  void SetUp() override {
    AssetryFixture::SetUp();
    Write("Assets/Customer/A/Idle_0.svg", R"(<svg width="48" height="96"></svg>)");
    for (const char* look : {"A", "B"}) Write(std::string("Assets/Customer/") + look + ".json", R"({"Idle": {"0": "Customer/A/Idle_0.svg"}})");
    ASSERT_EQ(AssetDatabase::LoadJson({{"assets",
                                        {Look("A"), Look("B"), Set("Both", {"A", "B"}), Set("OnlyB", {"B"}),
                                         {{"type", "LocationDataSO"}, {"name", "Hill"}, {"fields", {{"customerSetSO", "Both"}}}}}}}),
              0);
    MakeReady();
    zeve::GameObject& managers = world.Create("Managers");
    locations = &managers.AddComponent<LocationManager>();
    locations->currentLocation = AssetDatabase::Get<LocationDataSO>("Hill");
    customers = &managers.AddComponent<CustomerManager>();
    world.Step();
  }

  static nlohmann::json Look(const char* name) {
    return {{"type", "CharacterDataSO"},
            {"name", name},
            {"fields", {{"spriteSetAssetReference", std::string("Assets/Customer/") + name + ".json"}}}};
  }
  static nlohmann::json Set(const char* name, std::vector<std::string> looks) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& look : looks) list.push_back({{"characterData", look}, {"rate", 1}});
    return {{"type", "CustomerSetSO"}, {"name", name}, {"fields", {{"customerList", list}}}};
  }
  static CharacterDataSO& L(const char* name) { return *AssetDatabase::Get<CharacterDataSO>(name); }
  int Holds(const char* name) const { return manager->assetLoader()->HoldCount(L(name).spriteSetAssetReference.key()); }

  LocationManager* locations = nullptr;
  CustomerManager* customers = nullptr;
};

TEST_F(CustomerLooks, AreHeldFromTheDaysStartToTheCloseAndLetGoWhenNoLongerDrawn) {
  customers->OpenRestaurant(true);
  Settle();
  for (const char* look : {"A", "B"}) {
    EXPECT_TRUE(L(look).CheckAssetReference()) << look;
    EXPECT_EQ(Holds(look), 1) << look;
  }

  // A wearer comes and goes; the next one is dressed at once, with no load to wait for.
  zeve::Object& first = world.Create("First");
  zeve::Object& next = world.Create("Next");
  L("A").LoadAssetReference(&first, nullptr);
  L("A").UnloadAssetReference(&first, nullptr);
  EXPECT_TRUE(L("A").CheckAssetReference()) << "the last wearer left, the look stays";
  bool dressed = false;
  L("A").LoadAssetReference(&next, [&](bool ok) { dressed = ok; });
  EXPECT_TRUE(dressed);
  L("A").UnloadAssetReference(&next, nullptr);

  // Another day starts with no close between and the location now draws only B: A is let go,
  // B stays held by the manager, counted once.
  locations->currentLocation->customerSetSO = AssetDatabase::Get<CustomerSetSO>("OnlyB");
  customers->OpenRestaurant(true);
  Settle();
  EXPECT_FALSE(L("A").CheckAssetReference());
  EXPECT_EQ(Holds("A"), 0);
  EXPECT_EQ(L("B").ObjectUseAsset().size(), 1u);
  EXPECT_EQ(Holds("B"), 1);

  customers->OpenRestaurant(false);
  EXPECT_FALSE(L("B").CheckAssetReference());
  EXPECT_EQ(Holds("B"), 0);
}

}  // namespace
