// The unlock window's list while it opens, is open and closes; its pins and paging buttons.
#include <gtest/gtest.h>

#include "Engine/UI/UIFixture.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

namespace zeve::test {

namespace {
struct FakeReward : IReward {
  void ClaimReward(bool) override {}
  bool GetIsUnlock() const override { return true; }
};
}  // namespace

class UnlockRewardUITest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject& host = Node("Unlock");
    panel = &Box("Panel", &host, {0, 0}, {800, 500});
    panel->SetActive(false);
    GameObject& pins = Node("Pins", panel);
    back = &Box("Back", panel, {-300, 0}, {64, 64}).AddComponent<CustomButton>();
    next = &Box("Next", panel, {300, 0}, {64, 64}).AddComponent<CustomButton>();
    window = &host.AddComponent<UnlockRewardUI>();
    window->panel = panel;
    window->pageParent = &pins;
    window->pageTemplate = "UI/PagePin";
    window->backPageObject = back;
    window->nextPageObject = next;
    Frame();
  }
  void Run(float seconds) { world.StepSeconds(seconds, 0.05f); }
  GameObject* panel = nullptr;
  CustomButton* back = nullptr;
  CustomButton* next = nullptr;
  UnlockRewardUI* window = nullptr;
  FakeReward a, b, c, d;
};

TEST_F(UnlockRewardUITest, RewardsArrivingWhileItOpensOrIsOpenJoinTheList) {
  window->SetRewardData({&a});
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(next->gameObject().activeSelf()) << "one reward: no paging";
  EXPECT_FALSE(back->gameObject().activeSelf());
  EXPECT_EQ(window->ShownPinCount(), 1);
  Run(0.1f);
  window->SetRewardData({&b});  // while it pops in
  Run(0.3f);
  ASSERT_TRUE(window->isOpen);
  window->NextPage();
  window->SetRewardData({&c, &d});  // while open
  EXPECT_EQ(window->rewardList, (std::vector<IReward*>{&a, &b, &c, &d}));
  EXPECT_EQ(window->pageIndex, 1) << "the page shown stays";
  EXPECT_EQ(window->ShownPinCount(), 4);
  EXPECT_TRUE(back->gameObject().activeSelf());
  EXPECT_TRUE(next->gameObject().activeSelf());
}

TEST_F(UnlockRewardUITest, RewardsArrivingWhileItClosesOpenItAgainAndAnEmptyListShowsNothing) {
  window->SetRewardData({});
  EXPECT_FALSE(panel->activeSelf());
  window->SetRewardData({nullptr});
  EXPECT_FALSE(panel->activeSelf());

  window->SetRewardData({&a, &b});
  Run(0.3f);
  window->CloseNewReward();
  Run(0.1f);
  window->SetRewardData({&c});
  Run(0.2f);
  EXPECT_TRUE(panel->activeSelf()) << "it opens again for the reward that came during the close";
  EXPECT_EQ(window->rewardList, (std::vector<IReward*>{&c}));
  EXPECT_EQ(window->ShownPinCount(), 1);
  Run(0.3f);
  EXPECT_TRUE(window->isOpen);
  window->CloseNewReward();
  Run(0.3f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(window->rewardList.empty());
}

}  // namespace zeve::test
