// The diner building app as the game ships it: started through the start-up scenes on a new café
// (closed, as the player's close leaves it), the phone lists it, the tutorial's arrow finds its slot, and it opens on the really
// closed café with Move greyed and a tab per group, every tab listing only kinds it can place.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/CustomUI/AppSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/TestWorld.h"

namespace {
using namespace zeve;

TEST(ShippedDinerAppTest, ThePhoneListsItAndItOpensOnAClosedCafeWithMoveOnAndATabPerGroupThenClosesOnBack) {
  test::TestWorld world(1.0f / 60.0f);
  world.DataFolder().StartUpSaves();
  world.ShippedCatalogue();
  LogCapture log;
  ScenesLoader::InitializationLoader::ResetStatus();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 60 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
  ASSERT_TRUE(ScenesLoader::InitializationLoader::Finished()) << log.Text();
  NewGameStart::Run(0, "", true);
  world.Step();
  ASSERT_NE(DailyTotalSummary::DailyTotalSummaryManager::Instance, nullptr);
  DailyTotalSummary::DailyTotalSummaryManager::Instance->CloseRestaurant(false);
  world.Step();

  UIPhone* phone = UIPhone::Instance;
  ASSERT_NE(phone, nullptr);
  UI::UIBuilding* app = phone->uiBuilding();
  ASSERT_NE(app, nullptr) << "uiBuildingPath finds no diner app";
  ASSERT_NE(phone->buildingButton.get(), nullptr) << "the diner app has no slot on the phone";
  EXPECT_EQ(phone->buildingButton->gameObject().parent(), phone->appSlotSpawn.Get(*phone));
  EXPECT_TRUE(app->IsClose());

  // The tutorial's arrow on the app's slot.
  if (PointArrowUI* arrow = phone->pointArrowUI.empty() ? nullptr : phone->pointArrowUI.Get(*phone)) {
    arrow->SetArrowPosition(PointArrowTutorial::OpeningTheDecorationMenu);
    EXPECT_EQ(arrow->panel.Get(*arrow)->gameObject().parent(), &phone->buildingButton->gameObject());
  }

  phone->OpenUI(true);
  phone->buildingButton->button.Get(*phone->buildingButton)->onClick.Invoke();
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_FALSE(app->IsClose());
  EXPECT_TRUE(BuildingSystem::Instance->isOpen);
  EXPECT_TRUE(app->isMoveFurniture);
  CustomButton* move = app->moveFurnitureButton.Get(*app);
  EXPECT_FALSE(move->interactable()) << "the active tool is greyed";
  ASSERT_EQ(app->allListButton.size(), app->furnitureTypeGroupList.size());
  ASSERT_GE(app->allListButton.size(), 6u);
  for (size_t i = 0; i < app->allListButton.size(); ++i) {
    SCOPED_TRACE("tab " + std::to_string(i));
    app->allListButton[i]->onClick.Invoke();
    int shown = 0;
    for (auto& ref : app->furnitureSlotList)
      if (UI::UIFurnitureSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) {
        ++shown;
        EXPECT_TRUE(app->furnitureTypeGroupList[i].Holds(*slot->furniture)) << slot->furniture->name();
        EXPECT_FALSE(slot->furniture->isKitchen) << slot->furniture->name();
      }
    EXPECT_GT(shown, 0) << "a shipped tab lists nothing";
    EXPECT_FALSE(app->allListButton[i]->interactable()) << "the pressed tab is greyed";
  }
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 0) << log.Text();

  // Back: the rescan, the check, the grid again.
  phone->CloseUIApp();
  for (int i = 0; i < 600 && !app->IsClose(); ++i) world.Step();
  EXPECT_TRUE(app->IsClose());
  EXPECT_FALSE(BuildingSystem::Instance->isOpen);
  EXPECT_TRUE(log.Contains("[UIBuilding]Closed"));
}

}  // namespace
