// The quest app over a small quest book: its slots, progress while open, the buttons, the reward
// pictures by kind, the marks, the save on closing and the pictures it holds while open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Save/SaveSectionRef.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/Quest/QuestSlot.h"
#include "Scripts/UI/Phone/Quest/QuestUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"
#include "tests/Scripts/Quest/QuestWorld.h"

namespace {

using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::LevelData::TileBaseSO;

// Rewards of every kind, with pictures from the game's own art.
constexpr const char* kRewards = R"({"assets": [
  {"type": "EmployeeAnimationPartData", "name": "Cloth_3", "fields": {"id": "Cloth+3", "isQuest": true, "partSpritesReference": "Assets/Employee/Cloth_3.json"}},
  {"type": "EmployeeAnimationPartData", "name": "Face_2", "fields": {"id": "Face+2", "isQuest": true, "partSpritesReference": "Assets/Employee/Face_2.json"}},
  {"type": "EmployeeAnimationPartData", "name": "Hat_4", "fields": {"id": "Hat+4", "isQuest": true, "partSpritesReference": "Assets/Employee/Hat_4.json"}},
  {"type": "EmployeeAnimationPartData", "name": "Hair_1", "fields": {"id": "Hair+1", "isQuest": true, "partSpritesReference": "Assets/Employee/Hair_1.json"}},
  {"type": "EmployeeAnimationPartData", "name": "Hair_0", "fields": {"id": "Hair+0", "isQuest": true, "partSpritesReference": "Assets/Employee/Hair_0.json"}},
  {"type": "EmployeeAnimationPartData", "name": "Body_1", "fields": {"id": "Body+1", "isQuest": true, "partSpritesReference": "Assets/Employee/Body_1.json"}},
  {"type": "EmployeeAnimationPartData", "name": "Cloth_4", "fields": {"id": "Cloth+4", "partSpritesReference": "Assets/Employee/Cloth_4.json"}},
  {"type": "EmployeeAppearanceSO", "name": "Looks", "fields": {"appearanceList": [
    {"key": "Cloth", "value": ["Cloth_3", "Cloth_4"]}, {"key": "Face", "value": ["Face_2"]}, {"key": "Hat", "value": [null, "Hat_4"]},
    {"key": "Hair", "value": ["Hair_0", "Hair_1"]}, {"key": "Body", "value": ["Body_1"]}]}},
  {"type": "DoorSO", "name": "Door", "fields": {"furnitureCategoryBase": "Door", "furnitureSpriteList": ["UI/QuestApp/stamp.svg"]}},
  {"type": "FloorDecorationSO", "name": "Plant", "fields": {"furnitureCategoryBase": "FloorDecoration", "furnitureSpriteList": ["UI/QuestApp/coin.svg"]}},
  {"type": "ChairSO", "name": "Chair", "fields": {"furnitureCategoryBase": "Chair", "furnitureSpriteList": ["UI/QuestApp/reroll.svg", "UI/QuestApp/coin.svg"]}},
  {"type": "MenuData", "name": "Pie", "fields": {"foodSprite": "UI/QuestApp/complete.svg"}},
  {"type": "TileBaseSO", "name": "Fence", "fields": {"tileType": "Fence", "tileSpriteList": [{"previewSprite": "UI/QuestApp/label.svg"}]}},
  {"type": "TileBaseSO", "name": "Floor", "fields": {"tileType": "Floor", "tileSpriteList": [{"previewSprite": "UI/QuestApp/money_tag.svg"}]}},
  {"type": "TileBaseSO", "name": "Wall", "fields": {"tileType": "Wall", "tileSpriteList": [{"previewSprite": "UI/QuestApp/card.svg"}]}},
  {"type": "IngredientManageSO", "name": "NotAReward", "fields": {}},
  {"type": "InventorySO", "name": "Purse", "fields": {"money": 1000}}
]})";

// The app as the phone's scene lays it out, its panel from the shipped template.
constexpr const char* kAppFields = R"({"panelTemplate": "UI/QuestApp", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
  "questSlots": ["./Panel/Page/Slot0", "./Panel/Page/Slot1", "./Panel/Page/Slot2"], "questAmountText": "./Panel/Page/Count",
  "dressUpScale": 1.6, "dressUpClothPosition": [1, -6], "dressUpFacePosition": [2, -22], "dressUpHairPosition": [3, -18], "dressUpHatPosition": [4, -30],
  "furnitureScale": 0.6, "floorDecPosition": [5, -6], "doorPosition": [6, -4], "menuScale": 0.9, "levelScale": 0.55, "wallPosition": [7, 8],
  "ingredientMenuTextPadding": [10, 4]})";

// Records the order in which sections are written, and how many files are written.
struct RecordingSection : Save::ISaveAndLoad {
  RecordingSection(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Save(bool isAutoSave) override { log.push_back(name + (isAutoSave ? " auto" : "")); }
  void Load() override {}
  void NewGameInitData() override {}
  std::vector<std::string>& log;
  std::string name;
};

class QuestAppWorld : public questtest::QuestWorld {
 public:
  QuestAppWorld() : QuestWorld(4, kRewards) {
    quests->NewGameInitData();
    Manager<InventoryManager>().inventorySO = A<InventorySO>("Purse");
    assets = &Add<AssetryManager>("Assetry");
    Manager<EmployeeManager>().employeeAppearanceSo = A<Tessarets::EmployeeData::EmployeeAppearanceSO>("Looks");
    app = &Spawn<UI::QuestUI>("QuestUI", kAppFields);
    Step();
    Settle();
  }
  void Settle() {
    if (assets->assetLoader()) assets->assetLoader()->WaitIdle();
    Step();
  }
  // Opens the app and waits for its pictures.
  void Open() {
    app->OpenUI();
    for (int i = 0; i < 5 && app->IsClose(); ++i) Settle();
    ASSERT_FALSE(app->IsClose());
  }
  int Holds(const char* part) const { return assets->assetLoader()->HoldCount(A<EmployeeAnimationPartData>(part)->partSpritesReference.key()); }
  UI::QuestSlot& S(int i) { return *app->Slot(i); }
  static bool Shown(zeve::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static bool Shown(zeve::GameObject* go) { return go && go->activeInHierarchy(); }
  static std::string TextOf(zeve::Text* t) { return t ? t->shownText() : "<none>"; }

  AssetryManager* assets = nullptr;
  UI::QuestUI* app = nullptr;
};

TEST(QuestUITest, SlotsShowTheirQuestAndAnEmptySlotOnlyItsFrame) {
  QuestAppWorld w;
  w.Put(0, 202);  // serve Toast twice
  w.Put(1, 203);  // harvest Wheat
  w.slot(2) = QuestProgress();
  w.quests->currentQuestData[2] = QuestData();
  w.slot(0).progressionAmount = 1;
  w.quests->totalCompletedQuestAmount = 3;
  w.Open();
  EXPECT_EQ(w.app->maximumQuestAmount, 11) << "4 + 4 + 3 quests in the tier lists";
  EXPECT_EQ(w.TextOf(w.app->questAmountText.Get(*w.app)), "3/11");
  EXPECT_EQ(w.TextOf(w.S(0).Part(w.S(0).questProcessText)), "(1/2)");
  EXPECT_TRUE(w.Shown(w.S(0).Part(w.S(0).ingredientMenuImage)));
  EXPECT_EQ(w.TextOf(w.S(0).Part(w.S(0).moneyRewardText)), "200");
  EXPECT_TRUE(w.Shown(w.S(0).Part(w.S(0).randomQuestButton)));
  EXPECT_FALSE(w.Shown(w.S(0).Part(w.S(0).completeQuestButton)));
  EXPECT_FALSE(w.Shown(w.S(0).Part(w.S(0).completeImageObject)));
  // The asked item's label is its text's size plus the padding.
  zeve::Text* asked = w.S(1).Part(w.S(1).ingredientMenuText);
  zeve::RectTransform* box = w.S(1).Part(w.S(1).ingredientMenuBox);
  ASSERT_TRUE(asked && box);
  EXPECT_FLOAT_EQ(box->sizeDelta().x, asked->PreferredSize(0, 100000.f) + 10);
  EXPECT_FLOAT_EQ(box->sizeDelta().y, asked->PreferredSize(1, 100000.f) + 4);

  UI::QuestSlot& empty = w.S(2);
  for (zeve::Text* t : {empty.Part(empty.questNameText), empty.Part(empty.questDetailText), empty.Part(empty.ingredientMenuText),
                        empty.Part(empty.questProcessText)})
    EXPECT_EQ(w.TextOf(t), "");
  EXPECT_FALSE(w.Shown(empty.Part(empty.ingredientMenuImage)));
  EXPECT_FALSE(w.Shown(empty.Part(empty.rewardHoldObject)));
  EXPECT_FALSE(w.Shown(empty.Part(empty.completeImageObject)));
  EXPECT_FALSE(w.Shown(empty.Part(empty.completeQuestButton)));
  EXPECT_FALSE(w.Shown(empty.Part(empty.randomQuestButton)));
  EXPECT_TRUE(w.Shown(&empty.gameObject())) << "the frame stays";
}

TEST(QuestUITest, AQuestFinishingWhileOpenShowsItsMarkAndButtonAndDisablesItsReroll) {
  QuestAppWorld w;
  w.Put(0, 203);
  w.Put(1, 201);
  // The texts' "{0}" is the amount, "{1}" the asked item (a missing term shows its key).
  w.data()->initQuestDescriptionList.Find(QuestType::ReviewStar)->at(0).questDetail = zeve::LocalizedString("Get {0} stars, {0} times {1}.");
  w.Open();
  EXPECT_EQ(w.TextOf(w.S(1).Part(w.S(1).questDetailText)), "Get 4 stars, 4 times .");
  EXPECT_FALSE(w.Shown(w.S(1).Part(w.S(1).ingredientMenuBox))) << "nothing asked: no label";
  CustomButton* reroll = w.S(0).Part(w.S(0).randomQuestButton);
  ASSERT_TRUE(reroll && reroll->interactable());
  EXPECT_FALSE(w.app->isNotification);
  w.quests->CheckQuestHarvest(w.A<IngredientData>("Wheat"), 2);
  EXPECT_EQ(w.TextOf(w.S(0).Part(w.S(0).questProcessText)), "(2/5)");
  w.quests->CheckQuestHarvest(w.A<IngredientData>("Wheat"), 3);
  EXPECT_TRUE(w.Shown(w.S(0).Part(w.S(0).completeImageObject)));
  EXPECT_TRUE(w.Shown(w.S(0).Part(w.S(0).completeQuestButton)));
  EXPECT_TRUE(w.Shown(reroll)) << "still there, only disabled";
  EXPECT_FALSE(reroll->interactable());
  EXPECT_TRUE(w.app->isNotification) << "the phone marks the app";
  EXPECT_FALSE(w.Shown(w.S(1).Part(w.S(1).completeImageObject)));

  // Closed, it follows no progress, but a finished quest keeps the mark.
  w.app->CloseUI();
  w.quests->CheckQuest(QuestType::ReviewStar, 4);
  EXPECT_FALSE(w.Shown(w.S(1).Part(w.S(1).completeImageObject)));
  EXPECT_TRUE(w.app->isNotification);
}

TEST(QuestUITest, RerollDrawsAnotherQuestUnlessThePoolIsEmptyAndCompletingPaysAndRefills) {
  QuestAppWorld w;
  w.Put(0, 101);
  w.Open();
  // An empty pool: nothing changes.
  const std::vector<int> pool = w.quests->questPoolList;
  w.quests->questPoolList.clear();
  const std::string name = w.TextOf(w.S(0).Part(w.S(0).questNameText));
  w.app->RandomQuestToButton(0);
  EXPECT_EQ(w.slot(0).questID, 101);
  EXPECT_EQ(w.TextOf(w.S(0).Part(w.S(0).questNameText)), name);
  w.quests->questPoolList = pool;
  w.app->RandomQuestToButton(0);
  EXPECT_NE(w.slot(0).questID, 101);

  // Completing an unfinished quest is refused; a finished one pays its tier, refills and clears the mark.
  const int id = w.slot(0).questID;
  w.app->CompleteQuestToButton(0);
  EXPECT_EQ(w.slot(0).questID, id);
  EXPECT_EQ(w.quests->totalCompletedQuestAmount, 0);
  w.Finish(0);
  ASSERT_TRUE(w.app->isNotification);
  const int money = w.A<InventorySO>("Purse")->money;
  w.app->CompleteQuestToButton(0);
  EXPECT_EQ(w.A<InventorySO>("Purse")->money, money + 100) << "the Beginner tier's money";
  EXPECT_EQ(w.quests->totalCompletedQuestAmount, 1);
  EXPECT_NE(w.slot(0).questID, id);
  EXPECT_FALSE(w.slot(0).isFinish);
  EXPECT_FALSE(w.app->isNotification);
  EXPECT_FALSE(w.Shown(w.S(0).Part(w.S(0).completeImageObject)));
  EXPECT_EQ(w.TextOf(w.app->questAmountText.Get(*w.app)), "1/11");
}

TEST(QuestUITest, RewardPicturesByKind) {
  QuestAppWorld w;
  w.Put(0, 101);
  w.Open();
  struct Case {
    const char* reward;
    const char* sprite;  // expected picture: an art file, "Idle" (an outfit part's first idle frame) or "" (unchanged)
    zeve::Vector2 at;
    float scale;
    bool front;
  };
  const Case cases[] = {
      {"Cloth_3", "Idle", {1, -6}, 1.6f, false},
      {"Face_2", "Idle", {2, -22}, 1.6f, false},
      {"Hat_4", "Idle", {4, -30}, 1.6f, false},
      {"Hair_1", "Idle", {3, -18}, 1.6f, true},
      {"Door", "UI/QuestApp/stamp.svg", {6, -4}, 0.6f, false},
      {"Plant", "UI/QuestApp/coin.svg", {5, -6}, 0.6f, false},
      {"Chair", "UI/QuestApp/reroll.svg", {0, 0}, 0.6f, false},
      {"Pie", "UI/QuestApp/complete.svg", {0, 0}, 0.9f, false},
      {"Fence", "UI/QuestApp/label.svg", {0, 0}, 0.55f, false},
      {"Floor", "UI/QuestApp/money_tag.svg", {0, 0}, 0.55f, false},
      {"Wall", "UI/QuestApp/card.svg", {7, 8}, 0.55f, false},
      {"Body_1", "", {7, 8}, 0.55f, false},      // an outfit part of no shown kind
      {"NotAReward", "", {7, 8}, 0.55f, false},  // an asset of none of the kinds
  };
  UI::QuestSlot& s = w.S(0);
  zeve::Image* image = s.Part(s.rewardImage);
  zeve::Image* front = s.Part(s.frontRewardImage);
  zeve::RectTransform* holder = s.Part(s.holdRewardImage);
  ASSERT_TRUE(image && front && holder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    const zeve::Sprite* before = image->sprite();
    w.slot(0).reward = w.A<zeve::DataAsset>(c.reward);
    w.app->SetQuestSlot(0);
    const std::string expected = c.sprite;
    if (expected.empty()) {
      EXPECT_EQ(image->sprite(), before);
    } else if (expected == "Idle") {
      const auto* part = w.A<EmployeeAnimationPartData>(c.reward);
      ASSERT_NE(part->partSprites(), nullptr) << "loaded with the app";
      const std::string bodyPart = part->id.substr(0, part->id.find('+'));
      EXPECT_EQ(image->sprite(), part->partSprites()->GetSprite(c.front ? "BackHair" : bodyPart, "Idle_0"));
      if (c.front) {
        EXPECT_EQ(front->sprite(), part->partSprites()->GetSprite("Hair", "Idle_0"));
      }
    } else {
      EXPECT_EQ(image->sprite(), zeve::Sprite::Load(expected));
    }
    EXPECT_EQ(w.Shown(front), c.front);
    EXPECT_FLOAT_EQ(holder->anchoredPosition().x, c.at.x);
    EXPECT_FLOAT_EQ(holder->anchoredPosition().y, c.at.y);
    EXPECT_FLOAT_EQ(holder->transform().localScale.x, c.scale);
  }
  // A hair without a back layer shows only its front.
  w.slot(0).reward = w.A<zeve::DataAsset>("Hair_0");
  w.app->SetQuestSlot(0);
  EXPECT_FALSE(w.Shown(image));
  EXPECT_TRUE(w.Shown(front));
  EXPECT_NE(front->sprite(), nullptr);
}

TEST(QuestUITest, OpenHoldsEveryQuestPartsPicturesUntilClosedAndClosingSavesTheSectionsInOneWrite) {
  QuestAppWorld w;
  std::vector<std::string> written;
  std::vector<std::unique_ptr<RecordingSection>> sections;
  using Save::SaveName;
  for (SaveName name : {SaveName::EmployeeAppearance, SaveName::FurnitureManageSo, SaveName::LevelManageSo, SaveName::MenuCollection,
                        SaveName::InventorySo, SaveName::CookingStation, SaveName::QuestManager, SaveName::DailyTotalSummaryManager}) {
    sections.push_back(std::make_unique<RecordingSection>(written, std::string(Save::ToString(name))));
    w.saves->saveDic.push_back({name, Save::SaveSectionRef(sections.back().get())});
  }
  w.Put(0, 101);
  w.app->OpenUI();
  EXPECT_TRUE(w.app->IsClose()) << "not before the pictures are in";
  w.Open();
  EXPECT_EQ(w.Holds("Hair_1"), 1);
  EXPECT_EQ(w.Holds("Body_1"), 1);
  EXPECT_EQ(w.Holds("Cloth_4"), 0) << "no quest reward";
  const long files = w.saves->StoredSaves();
  w.app->CloseUI();
  EXPECT_EQ(written, (std::vector<std::string>{"QuestManager", "CookingStation", "InventorySo", "MenuCollection", "LevelManageSo",
                                               "FurnitureManageSo", "EmployeeAppearance"}));
  EXPECT_EQ(w.saves->StoredSaves(), files + 1);
  w.Settle();
  for (const char* part : {"Cloth_3", "Face_2", "Hat_4", "Hair_1", "Hair_0", "Body_1"}) EXPECT_EQ(w.Holds(part), 0) << part;
}

TEST(QuestUITest, AnOutfitOrTileRewardOpensTheUnlockWindowAndADishTheNewDishWindow) {
  QuestAppWorld w;
  UIPhone& phone = w.Manager<UIPhone>();
  phone.unlockRewardUI = &w.Add<UnlockRewardUI>("Unlock", &phone.gameObject());
  phone.newMenuUI = &w.Add<NewMenuUI>("NewMenu", &phone.gameObject());
  w.Step();
  w.A<EmployeeAnimationPartData>("Hat_4")->ClaimReward(true);
  w.A<TileBaseSO>("Wall")->ClaimReward(true);
  w.Settle();
  w.Settle();
  EXPECT_EQ(phone.unlockRewardUI->rewardList,
            (std::vector<IReward*>{w.A<EmployeeAnimationPartData>("Hat_4"), w.A<TileBaseSO>("Wall")}));
  EXPECT_TRUE(w.A<EmployeeAnimationPartData>("Hat_4")->isCanUnlock);
  EXPECT_TRUE(w.A<TileBaseSO>("Wall")->isUnlock);
  w.A<TileBaseSO>("Floor")->ClaimReward(false);
  w.Settle();
  EXPECT_EQ(phone.unlockRewardUI->rewardList.size(), 2u) << "a silent claim shows nothing";

  w.Put(0, 101);
  w.slot(0).reward = w.A<zeve::DataAsset>("Pie");
  w.Finish(0);
  w.Open();
  w.app->CompleteQuestToButton(0);
  EXPECT_EQ(phone.newMenuUI->menuDatas, (std::vector<MenuData*>{w.A<MenuData>("Pie")}));
}

}  // namespace
