// One outfit part: its prices and flags, and its frames loaded on demand for its users.
#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

namespace {
using Tessarets::EmployeeData::EmployeeAnimationPartData;

struct PriceCase {
  int price, starPrice;
  bool isUnlock;
  int wantPrice, wantStars;
  bool wantStar;
};

// Ownership brings both prices to 0, but IsUseStarPrice follows the star price and not ownership:
// an owned part at 100 and 5 costs nothing and still answers true. With stars set, GetPrice keeps
// returning 100 for an unowned part, so a caller must ask IsUseStarPrice to know which price
// applies.
TEST(EmployeeAnimationPartData, PricesAreFreeOnceOwnedAndStarsWinWhenSet) {
  const PriceCase cases[] = {
      {100, 0, false, 100, 0, false},
      {100, 0, true, 0, 0, false},
      {100, 5, false, 100, 5, true},
      {100, 5, true, 0, 0, true},
  };
  for (const PriceCase& c : cases) {
    EmployeeAnimationPartData part;
    part.price = c.price;
    part.starPrice = c.starPrice;
    part.isUnlock = c.isUnlock;
    EXPECT_EQ(part.GetPrice(), c.wantPrice);
    EXPECT_EQ(part.GetStarPrice(), c.wantStars);
    EXPECT_EQ(part.IsUseStarPrice(), c.wantStar);
  }
}

TEST(EmployeeAnimationPartData, LoadTakesOwnershipAndBuyabilityOnlyForQuestParts) {
  struct Case {
    bool isQuest, savedUnlock, savedCanUnlock;
    bool wantUnlock, wantCanUnlock;
  };
  const Case cases[] = {
      {true, false, false, false, false},  // a quest reward not yet claimed stays unbuyable
      {true, false, true, false, true},
      {true, true, true, true, true},
      {false, false, false, false, true},  // other parts are always buyable, whatever was saved
      {false, true, false, true, true},
  };
  for (const Case& c : cases) {
    EmployeeAnimationPartData live, saved;
    live.isQuest = c.isQuest;
    // The live part starts with the opposite of both expected values (savedUnlock equals
    // wantUnlock in these rows), so a field that SetValueFromLoad did not write would show up.
    live.isUnlock = !c.savedUnlock;
    live.isCanUnlock = !c.wantCanUnlock;
    saved.isUnlock = c.savedUnlock;
    saved.isCanUnlock = c.savedCanUnlock;
    live.SetValueFromLoad(saved);
    EXPECT_EQ(live.isUnlock, c.wantUnlock) << c.isQuest << c.savedUnlock << c.savedCanUnlock;
    EXPECT_EQ(live.isCanUnlock, c.wantCanUnlock) << c.isQuest << c.savedUnlock << c.savedCanUnlock;
  }
}

TEST(EmployeeAnimationPartData, AClaimedRewardIsBuyableNotOwned) {
  EmployeeAnimationPartData part;
  part.isQuest = true;
  EXPECT_FALSE(part.GetIsUnlock());
  part.ClaimReward(true);
  // For a quest part GetIsUnlock reports the claim, not ownership: it turns true here while
  // isUnlock remains false.
  EXPECT_TRUE(part.GetIsUnlock());
  EXPECT_TRUE(part.isCanUnlock);
  EXPECT_FALSE(part.isUnlock);
}

class PartSpritesTest : public zeve::test::AssetryFixture {
 protected:
  void SetUp() override {
    AssetryFixture::SetUp();
    // The files and the reference are in place before MakeReady. A library maps a category and a
    // label to a picture; Broken has a number where the labels belong, for the failing load.
    Write("Assets/Employee/Cloth_3/Idle_0.svg", R"(<svg width="48" height="96"></svg>)");
    Write("Assets/Employee/Cloth_3.json", R"({"Cloth": {"Idle_0": "Employee/Cloth_3/Idle_0.svg"}})");
    Write("Assets/Employee/Broken.json", R"({"Cloth": 3})");
    part.id = "Cloth+3";
    part.partSpritesReference = zeve::AssetKey("Assets/Employee/Cloth_3.json");
    MakeReady();
  }
  // The callback appends the user's name and outcome to heard, so a test can compare order as well
  // as success.
  std::function<void(bool)> Note(const char* who) {
    return [this, who](bool ok) { heard.push_back(std::string(who) + (ok ? ":ok" : ":fail")); };
  }
  // Counts the loader's holds on the library, which is separate from the number of users in
  // ObjectUseAsset: two users share one hold.
  int Holds() const { return manager->assetLoader()->HoldCount(part.partSpritesReference.key()); }

  EmployeeAnimationPartData part;
  std::vector<std::string> heard;
  // Created through the base class's world, which is constructed before these members.
  zeve::Object& figure = world.Create("Figure");
  zeve::Object& button = world.Create("Button");
};

TEST_F(PartSpritesTest, TwoUsersShareOneLoadAndTheSecondReleaseUnloads) {
  part.LoadAssetReference(&figure, Note("figure"));
  part.LoadAssetReference(&button, Note("button"));
  // A repeat by the same user gets its callback answered but adds no user, which is why a single
  // release by button is enough below.
  part.LoadAssetReference(&button, Note("button again"));  // still counted once
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"figure:ok", "button:ok", "button again:ok"}));
  ASSERT_TRUE(part.CheckAssetReference());
  ASSERT_NE(part.partSprites()->GetSprite("Cloth", "Idle_0"), nullptr);
  EXPECT_EQ(part.ObjectUseAsset().size(), 2u);
  EXPECT_EQ(Holds(), 1) << "one load for both users";

  heard.clear();
  // The callback of a release that leaves a user behind is dropped, not postponed: it is still
  // absent after button has unloaded the library.
  part.UnloadAssetReference(&figure, Note("figure out"));
  EXPECT_TRUE(heard.empty()) << "a user is left: nothing said";
  EXPECT_TRUE(part.CheckAssetReference());
  part.UnloadAssetReference(&button, Note("button out"));
  EXPECT_EQ(heard, (std::vector<std::string>{"button out:ok"}));
  EXPECT_FALSE(part.CheckAssetReference());
  EXPECT_EQ(part.partSprites(), nullptr);
  EXPECT_EQ(Holds(), 0);
  EXPECT_EQ(manager->assetLoader()->ResidentCount(), 0u);

  heard.clear();
  part.UnloadAssetReference(&button, Note("nothing loaded"));
  EXPECT_TRUE(heard.empty());
}

TEST_F(PartSpritesTest, AReleaseDuringTheLoadIsHonouredWhenTheLoadFinishes) {
  part.LoadAssetReference(&figure, Note("figure"));
  part.UnloadAssetReference(&figure, Note("figure out"));
  Settle();
  world.Step();
  // The user that left is told its load failed, though the library itself is readable, and its
  // release is answered after that.
  EXPECT_EQ(heard, (std::vector<std::string>{"figure:fail", "figure out:ok"}));
  EXPECT_FALSE(part.CheckAssetReference());
  EXPECT_EQ(Holds(), 0) << "no library stays loaded for a user that left";
  EXPECT_EQ(manager->assetLoader()->ResidentCount(), 0u);

  // One of two users leaving during the load: the other keeps it.
  heard.clear();
  part.LoadAssetReference(&figure, Note("figure"));
  part.LoadAssetReference(&button, Note("button"));
  part.UnloadAssetReference(&figure, Note("figure out"));
  Settle();
  // The release by figure is missing from the list because button still uses the library, so that
  // release unloaded nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"figure:fail", "button:ok"}));
  EXPECT_TRUE(part.CheckAssetReference());
  EXPECT_EQ(part.ObjectUseAsset().size(), 1u);
  EXPECT_EQ(Holds(), 1);
}

TEST_F(PartSpritesTest, AFailedLoadAnswersFalseAndChangesNothing) {
  // Two ways to fail: no such file, and a file of the wrong shape. Neither leaves figure counted
  // as a user.
  for (const char* key : {"Assets/Employee/Missing.json", "Assets/Employee/Broken.json"}) {
    heard.clear();
    part.partSpritesReference = zeve::AssetKey(key);
    zeve::LogCapture log;
    part.LoadAssetReference(&figure, Note("figure"));
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"figure:fail"})) << key;
    EXPECT_FALSE(part.CheckAssetReference()) << key;
    EXPECT_TRUE(part.ObjectUseAsset().empty()) << key;
  }
}

TEST_F(PartSpritesTest, ADestroyedUserDoesNotKeepTheLibrary) {
  part.LoadAssetReference(&figure, Note("figure"));
  part.LoadAssetReference(&button, Note("button"));
  Settle();
  zeve::Object::Destroy(&figure);
  world.Step();  // destroys land at the end of the frame
  // Button is the last user alive, so its release unloads the library although figure, already
  // destroyed, made no release call.
  part.UnloadAssetReference(&button, Note("button out"));
  EXPECT_EQ(heard.back(), "button out:ok");
  EXPECT_FALSE(part.CheckAssetReference());
}

}  // namespace
