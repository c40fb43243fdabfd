// The unlock window's list while it opens, is open and closes; its pins and paging buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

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
  // The pins are the new-dish window's: the mark stands on the page shown.
  GameObject* pins = panel->FindChild("Pins");
  ASSERT_NE(pins, nullptr);
  std::vector<bool> marks;
  for (const auto& pin : pins->children())
    if (auto* page = pin->GetComponent<PageInNewMenu>()) marks.push_back(page->thisPageObject.Get(*page)->activeSelf());
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false, false}));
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

// An outfit part's pictures come with every quest part of the look catalogue, loaded before the
// window shows, and all are let go when it closes.
namespace zeve::test {
using Tessarets::EmployeeData::EmployeeAnimationPartData;

class UnlockRewardPartsTest : public AssetryFixture {
 protected:
  void SetUp() override {
    AssetryFixture::SetUp();
    UISystem::SetScreenSize(1920, 1080);
    Write("Assets/Employee/Hair_2/back.svg", R"(<svg width="40" height="50"></svg>)");
    Write("Assets/Employee/Hair_2/front.svg", R"(<svg width="40" height="30"></svg>)");
    Write("Assets/Employee/Hair_2.json",
          R"({"Hair": {"Idle_0": "Employee/Hair_2/front.svg"}, "BackHair": {"Idle_0": "Employee/Hair_2/back.svg"}})");
    Write("Assets/Employee/Hat_4.json", R"({"Hat": {"Idle_0": "Employee/Hair_2/back.svg"}})");
    Write("Assets/Employee/Cloth_1.json", R"({"Cloth": {"Idle_0": "Employee/Hair_2/back.svg"}})");
    ASSERT_EQ(AssetDatabase::LoadJson(nlohmann::json::parse(R"({"assets": [
      {"type": "EmployeeAnimationPartData", "name": "Hair_2",
       "fields": {"id": "Hair+2", "isQuest": true, "partSpritesReference": "Assets/Employee/Hair_2.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Hat_4",
       "fields": {"id": "Hat+4", "isQuest": true, "partSpritesReference": "Assets/Employee/Hat_4.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Cloth_1",
       "fields": {"id": "Cloth+1", "partSpritesReference": "Assets/Employee/Cloth_1.json"}},
      {"type": "EmployeeAppearanceSO", "name": "Looks", "fields": {"appearanceList": [
        {"key": "Cloth", "value": ["Cloth_1", null]}, {"key": "Hair", "value": ["Hair_2"]}, {"key": "Hat", "value": [null, "Hat_4"]}]}}]})")),
              0);
    hair = AssetDatabase::Get<EmployeeAnimationPartData>("Hair_2");
    hat = AssetDatabase::Get<EmployeeAnimationPartData>("Hat_4");
    cloth = AssetDatabase::Get<EmployeeAnimationPartData>("Cloth_1");
    world.Create("Employees").AddComponent<EmployeeManager>().employeeAppearanceSo =
        AssetDatabase::Get<Tessarets::EmployeeData::EmployeeAppearanceSO>("Looks");
    GameObject& canvasObject = world.Create("Canvas");
    RectTransform::Ensure(canvasObject);
    canvasObject.AddComponent<Canvas>();
    GameObject& host = world.Create("Unlock", &canvasObject);
    RectTransform::Ensure(host);
    panel = &world.Create("Panel", &host);
    RectTransform::Ensure(*panel);
    panel->SetActive(false);
    auto image = [&](const char* name) {
      GameObject& go = world.Create(name, panel);
      RectTransform::Ensure(go);
      return &go.AddComponent<Image>();
    };
    back = image("Back");
    front = image("Front");
    window = &host.AddComponent<UnlockRewardUI>();
    window->panel = panel;
    window->rewardImage = back;
    window->frontRewardImage = front;
    MakeReady();
  }
  int Holds(const EmployeeAnimationPartData* part) const {
    return manager->assetLoader()->HoldCount(part->partSpritesReference.key());
  }

  EmployeeAnimationPartData *hair = nullptr, *hat = nullptr, *cloth = nullptr;
  GameObject* panel = nullptr;
  Image *back = nullptr, *front = nullptr;
  UnlockRewardUI* window = nullptr;
};

TEST_F(UnlockRewardPartsTest, QuestPartsLoadBeforeTheWindowShowsAndGoWhenItCloses) {
  window->SetRewardData({hair});
  EXPECT_FALSE(panel->activeSelf()) << "not before the pictures are in";
  Settle();
  Settle();
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_EQ(Holds(hair), 1);
  EXPECT_EQ(Holds(hat), 1) << "every quest part of the catalogue, not only the one shown";
  EXPECT_EQ(Holds(cloth), 0) << "parts that are no quest reward stay out";
  ASSERT_NE(back->sprite(), nullptr);
  EXPECT_FLOAT_EQ(back->sprite()->height(), 50);
  EXPECT_TRUE(front->gameObject().activeSelf());
  ASSERT_NE(front->sprite(), nullptr);
  EXPECT_FLOAT_EQ(front->sprite()->height(), 30) << "the hair's own frame is its front layer";
  world.StepSeconds(0.4f, 0.05f);
  ASSERT_TRUE(window->isOpen);
  window->CloseNewReward();
  world.StepSeconds(0.4f, 0.05f);
  Settle();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Holds(hair), 0);
  EXPECT_EQ(Holds(hat), 0);
}

}  // namespace zeve::test
