// The title screen's slots, delete, the new-game page and its start, driven as the player does.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/Core/Paths.h"
#include "Engine/Platform/LinkOpener.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/HeaderUI/TipJarUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/UI/MainMenu/TitleWorld.h"

using namespace titletest;
using Save::SaveSystem;

namespace {

TEST(TitleScreenTest, ASlotClickContinuesLoadsOrStartsANewCafe) {
  struct Case {
    const char* name;
    int clicked;
    bool transition;  // a transition covers the change
    bool playing;     // play begins once it has run
    int money;        // the café in play afterwards
  };
  const Case cases[] = {
      {"the loaded slot continues at once", 1, false, true, 100},
      {"another slot loads behind a transition", 2, true, true, 200},
      {"an empty slot opens the new-game page", 0, false, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleWorld t;
    t.WriteCafe(1, 100);
    t.WriteCafe(2, 200);
    SaveSystem::Slot = 1;
    zeve::Prefs::SetFile(t.w.dir / "prefs.json");
    DeviceStoreWraper::SaveInt("Slot", 1);
    t.Start();
    t.menu->OpenContinuePage();
    EXPECT_FALSE(t.slots[0]->hasSave);
    EXPECT_TRUE(t.slots[1]->hasSave && t.slots[2]->hasSave);
    EXPECT_EQ(t.slots[2]->moneyText.get()->text(), "200");
    EXPECT_EQ(t.slots[1]->zeveNameText.get()->text(), "Tulip Box");
    t.slots[c.clicked]->ClickSlot();
    EXPECT_EQ(t.transition->IsRunning(), c.transition);
    t.FinishTransition();
    EXPECT_EQ(SaveSystem::Slot, c.clicked);
    EXPECT_EQ(t.Playing(), c.playing);
    EXPECT_EQ(t.w.money->value, c.money);
    EXPECT_EQ(t.page->gameObject().activeSelf(), !c.playing);
    EXPECT_FALSE(t.w.saves->HasSaveFile(0)) << "nothing was written into the empty slot";
  }
}

// Skipped tutorial: slot i gets the new café at once and play begins. With the tutorial
// nothing is saved and the tutorial, not play, has control. The name is the field's.
TEST(TitleScreenTest, StartingANewCafeSavesOnlyWithoutTheTutorial) {
  struct Case {
    const char* name;
    bool skip;
    std::string typed;
    std::string expectedName;
  };
  const Case cases[] = {
      {"skipped, named", true, "Maple Cup", "Maple Cup"},
      {"skipped, empty name", true, "", "Corner Cafe"},
      {"skipped, pasted control characters and a long name", true, "Maple\tCup\nand a very long tail here",
       "MapleCupand a very long"},
      {"with the tutorial", false, "Maple Cup", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleWorld t;
    t.tutorialOffered = true;
    t.Start();
    t.page->defaultRestaurantName = "Corner Cafe";
    t.menu->OpenContinuePage();
    t.slots[2]->ClickSlot();
    ASSERT_TRUE(t.page->gameObject().activeSelf());
    t.skipToggle->SetIsOn(c.skip);
    t.nameField->SetText(c.typed);
    t.page->ClickStart();
    EXPECT_TRUE(t.transition->IsRunning());
    EXPECT_FALSE(t.menu->GetIsMainMenuOpen());
    t.FinishTransition();
    EXPECT_EQ(std::filesystem::exists(t.w.SlotPath(2)), c.skip);
    EXPECT_EQ(t.w.saves->HaveSaveFileAndSameVersion(2), c.skip);
    EXPECT_EQ(t.StoredName(2), c.expectedName);
    EXPECT_EQ(t.Playing(), c.skip);
    EXPECT_EQ(SaveSystem::Slot, 2);
    EXPECT_FALSE(std::filesystem::exists(t.w.SlotPath(0)));
  }
}

// The phone's header names the café that is in play: after continuing, after a new café and
// after a rename. A new café's tip jar starts empty and shut.
TEST(TitleScreenTest, ThePhoneHeaderNamesTheCafeAndANewCafesTipJarSummaryAndTimerStartEmpty) {
  TitleWorld t;
  t.WriteCafe(1, 100, "Tulip Box");
  SaveSystem::Slot = 1;
  t.Start();
  zeve::GameObject& phoneGo = t.w.world.Create("Phone");
  zeve::RectTransform::Ensure(phoneGo);
  zeve::GameObject& header = t.w.world.Create("Header", &phoneGo);
  zeve::RectTransform::Ensure(header);
  zeve::Text& title = header.AddComponent<zeve::Text>();
  zeve::GameObject& jarGo = t.w.world.Create("TipJar", &phoneGo);
  zeve::RectTransform::Ensure(jarGo);
  CustomButton& jarButton = jarGo.AddComponent<CustomButton>();
  TipJarUI& jar = jarGo.AddComponent<TipJarUI>();
  jar.button = &jarButton;
  zeve::GameObject& summaryGo = t.w.world.Create("Summary", &phoneGo);
  DailyTotalSummaryUI& summary = summaryGo.AddComponent<DailyTotalSummaryUI>();
  zeve::GameObject& revenueGo = t.w.world.Create("Revenue", &summaryGo);
  zeve::RectTransform::Ensure(revenueGo);
  zeve::Text& revenue = revenueGo.AddComponent<zeve::Text>();
  revenue.SetText("120");
  summary.revenue = &revenue;
  PomodoroUI& timer = t.w.world.Create("Timer", &phoneGo).AddComponent<PomodoroUI>();
  UIPhone& phone = phoneGo.AddComponent<UIPhone>();
  phone.restaurantNameText = &title;
  phone.tipJarUI = &jar;
  t.w.world.Step();

  t.menu->OpenContinuePage();
  t.slots[1]->ClickSlot();
  EXPECT_EQ(title.text(), "Tulip Box");
  EXPECT_FLOAT_EQ(timer.timer, timer.Data().defaultTime) << "continuing resets the focus timer";

  t.names->SetRestaurantName("Birch Nook");
  EXPECT_EQ(title.text(), "Birch Nook");

  jarButton.SetInteractable(true);
  t.menu->Open();
  t.menu->OpenContinuePage();
  t.slots[2]->ClickSlot();
  t.skipToggle->SetIsOn(true);
  t.nameField->SetText("Maple Cup");
  timer.isTimer = true;
  timer.timer = 4;
  t.page->ClickStart();
  EXPECT_FALSE(timer.isTimer) << "a new café's focus timer starts stopped";
  EXPECT_EQ(revenue.text(), "0") << "and its daily summary blank";
  t.FinishTransition();
  EXPECT_EQ(title.text(), "Maple Cup");
  EXPECT_FALSE(jarButton.interactable());
}

TEST(TitleScreenTest, TheSkipToggleIsKeptAcrossRuns) {
  TitleWorld t;
  t.tutorialOffered = true;
  t.Start();
  t.menu->OpenContinuePage();
  t.slots[0]->ClickSlot();
  EXPECT_TRUE(t.skipToggle->isOn()) << "no stored preference: skip, while there is no tutorial";
  t.skipToggle->SetIsOn(false);
  t.Start();  // the next run
  t.menu->OpenContinuePage();
  t.slots[0]->ClickSlot();
  EXPECT_FALSE(t.page->isSkipTutorial);
  EXPECT_FALSE(t.skipToggle->isOn());
}

// While the tutorial is not offered its toggle is hidden and every new café starts as a skipped
// one does, even after an earlier run stored "play the tutorial".
TEST(TitleScreenTest, WithoutTheTutorialEveryNewCafeStartsSkipped) {
  TitleWorld t;
  t.Start();
  DeviceStoreWraper::SaveBool(NewGamePageInMainMenu::kSkipTutorialKey, false);
  t.menu->OpenContinuePage();
  t.slots[1]->ClickSlot();
  ASSERT_TRUE(t.page->gameObject().activeSelf());
  EXPECT_FALSE(t.skipToggle->gameObject().activeInHierarchy()) << "the toggle is not offered";
  t.skipToggle->SetIsOn(false);  // even a stray change of the hidden toggle
  t.page->ClickStart();
  t.FinishTransition();
  EXPECT_TRUE(t.Playing()) << "the café is in play, not waiting for a tutorial";
  EXPECT_TRUE(t.w.saves->HaveSaveFileAndSameVersion(1));
}

// The manual is the game's own document in the player's language, opened as a file; a language
// without one gets the English manual. No web address is involved.
TEST(TitleScreenTest, TheManualOpensAsTheGamesOwnDocumentInEachLanguage) {
  TitleWorld t;
  t.w.ShippedTexts();
  t.Start();
  std::vector<std::string>& opened = zeve::LinkOpener::UseBrowser<zeve::RecordingBrowser>().shown;
  for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ru"}) {
    SCOPED_TRACE(code);
    zeve::Localization::SetLanguage(code);
    ASSERT_EQ(zeve::Localization::CurrentLanguageCode(), code);
    opened.clear();
    t.menu->OpenManualLink();
    const auto document = zeve::Paths::DataPath(std::string("Documents/Manual/") + code + ".html");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], zeve::LinkOpener::FileAddress(document));
    std::ifstream in(document);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(std::string("<html lang=\"") + code + "\""), std::string::npos) << "the document is in its language";
  }
  zeve::Localization::SetLanguage("en");
  EXPECT_EQ(t.menu->ManualDocument("xx"), zeve::Paths::DataPath("Documents/Manual/en.html"));
}

// Deleting asks first; a deleted slot stays empty when the slots are listed again, even though
// its backup could have restored it, and the café in play is not saved into it.
TEST(TitleScreenTest, ADeletedSlotStaysDeleted) {
  TitleWorld t;
  t.WriteCafe(1, 100);
  std::filesystem::copy_file(t.w.SlotPath(1), t.w.BackupPath(1));  // the backup of an earlier save
  t.WriteCafe(1, 150);
  t.WriteCafe(0, 50);
  t.Start();
  t.menu->OpenContinuePage();
  ASSERT_TRUE(t.slots[1]->hasSave);
  t.slots[1]->DeleteSave();
  ASSERT_TRUE(t.confirm->IsOpen());
  t.Answer(false);
  EXPECT_TRUE(std::filesystem::exists(t.w.SlotPath(1))) << "cancel keeps the café";
  t.slots[1]->DeleteSave();
  t.Answer(true);
  EXPECT_FALSE(t.confirm->IsOpen());
  EXPECT_FALSE(t.slots[1]->hasSave);
  for (int again = 0; again < 2; ++again) {
    t.menu->OpenMainPage();
    t.menu->OpenContinuePage();
    EXPECT_FALSE(t.slots[1]->hasSave);
    EXPECT_TRUE(t.slots[0]->hasSave);
  }
  EXPECT_FALSE(std::filesystem::exists(t.w.SlotPath(1)));
  EXPECT_FALSE(std::filesystem::exists(t.w.BackupPath(1)));
  t.Start();  // the next run
  t.menu->OpenContinuePage();
  EXPECT_FALSE(t.slots[1]->hasSave);
}

// The café behind the title is the slot in play: deleting another slot leaves it, deleting its own
// slot takes it away, so a new café stands there and nothing of the deleted one is left to see.
TEST(TitleScreenTest, DeletingTheSlotInPlayTakesItsCafeFromBehindTheTitle) {
  int newCafeMoney = 0;
  {
    TitleWorld fresh;
    fresh.Start();
    fresh.w.saves->NewGame();
    newCafeMoney = fresh.w.money->value;
  }
  ASSERT_NE(newCafeMoney, 150);
  TitleWorld t;
  t.WriteCafe(0, 50);
  t.WriteCafe(1, 150);
  SaveSystem::Slot = 1;
  zeve::Prefs::SetFile(t.w.dir / "prefs.json");
  DeviceStoreWraper::SaveInt("Slot", 1);
  t.Start();
  ASSERT_EQ(t.w.money->value, 150);
  t.menu->OpenContinuePage();
  t.slots[0]->DeleteSave();
  t.Answer(true);
  EXPECT_EQ(t.w.money->value, 150) << "another slot's deletion leaves the café shown";
  t.slots[1]->DeleteSave();
  t.Answer(true);
  EXPECT_EQ(t.w.money->value, newCafeMoney);
  EXPECT_FALSE(t.w.saves->HasSaveFile(1)) << "the new café is not saved into the deleted slot";
}

// Picking an empty slot and going back gives the old slot back, so what runs behind the title
// is saved where it came from, never into the empty slot; slot 0 is a slot like the others.
TEST(TitleScreenTest, BackingOutOfTheNewGamePageKeepsTheSlot) {
  const struct {
    int played, picked;
  } cases[] = {{1, 0}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("played " + std::to_string(c.played) + ", picked " + std::to_string(c.picked));
    TitleWorld t;
    t.WriteCafe(c.played, 100);
    SaveSystem::Slot = c.played;
    zeve::Prefs::SetFile(t.w.dir / "prefs.json");
    DeviceStoreWraper::SaveInt("Slot", c.played);
    t.Start();
    t.menu->OpenContinuePage();
    t.slots[c.picked]->ClickSlot();
    EXPECT_EQ(SaveSystem::Slot, c.picked);
    t.page->ClosePage();
    t.menu->OpenContinuePage();
    EXPECT_EQ(SaveSystem::Slot, c.played);
    t.w.money->value = 111;
    t.w.saves->SaveWithCondition();
    EXPECT_EQ(t.w.StoredMoney(t.w.SlotPath(c.played)), 111);
    EXPECT_FALSE(std::filesystem::exists(t.w.SlotPath(c.picked)));
  }
}

// While the wipe covers the screen for one slot's load, further clicks on the slots do nothing.
TEST(TitleScreenTest, ClicksDuringTheWipeOfALoadAreIgnored) {
  TitleWorld t;
  t.WriteCafe(1, 100);
  t.WriteCafe(2, 200);
  SaveSystem::Slot = 1;
  zeve::Prefs::SetFile(t.w.dir / "prefs.json");
  DeviceStoreWraper::SaveInt("Slot", 1);
  t.Start();
  t.menu->OpenContinuePage();
  t.slots[2]->ClickSlot();
  ASSERT_TRUE(t.transition->IsRunning());
  t.slots[0]->ClickSlot();  // empty: would open the new-game page
  t.slots[2]->ClickSlot();
  EXPECT_EQ(SaveSystem::Slot, 1);
  EXPECT_FALSE(t.page->gameObject().activeSelf());
  t.FinishTransition();
  EXPECT_EQ(SaveSystem::Slot, 2);
  EXPECT_EQ(t.w.money->value, 200);
  EXPECT_FALSE(t.page->gameObject().activeSelf());
}

// A slot written by a newer game is shown as such; its click explains and changes nothing.
TEST(TitleScreenTest, ANewerGamesSlotIsShownAndLeftAlone) {
  TitleWorld t;
  t.WriteCafe(2, 900, "Future", "9.0");
  const std::string bytes = t.w.Bytes(t.w.SlotPath(2));
  t.Start();
  t.menu->OpenContinuePage();
  EXPECT_FALSE(t.slots[2]->hasSave);
  EXPECT_TRUE(t.slots[2]->isNewerGame);
  EXPECT_TRUE(t.slots[2]->newerGamePanel.get()->activeSelf());
  EXPECT_FALSE(t.slots[2]->newGamePanel.get()->activeSelf());
  EXPECT_FALSE(t.slots[0]->isNewerGame);
  t.slots[2]->ClickSlot();
  EXPECT_TRUE(t.confirm->IsOpen());
  EXPECT_FALSE(t.page->gameObject().activeSelf());
  EXPECT_EQ(SaveSystem::Slot, 0);
  t.Answer(true);
  EXPECT_FALSE(t.confirm->IsOpen());
  EXPECT_EQ(t.w.Bytes(t.w.SlotPath(2)), bytes);
}

TEST(TitleScreenTest, TheNewGamePageSetsTheInterfaceScaleByTheMonitorsShape) {
  struct Case {
    const char* name;
    int width, height;
    float scale;
    bool vertical;
  };
  const Case cases[] = {{"landscape", 1920, 1080, 1.5f, false}, {"portrait", 1080, 1920, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleWorld t;
    t.Start();
    zeve::GameObject& devices = t.w.world.Create("Devices");
    devices.SetActive(false);  // no window to move: only the monitor list is read
    auto& window = devices.AddComponent<WindowController>();
    window.monitors = {Devices::Monitor(0, 0, 0, c.height, c.width)};
    window.currentMonitor = 0;
    auto& zoom = t.w.world.Create("Zoom").AddComponent<CameraZoomForUI>();
    WindowController::Instance = &window;
    zoom.DEFAULT_UI_SCALE = 1.0f;
    t.menu->OpenNewGamePage();
    WindowController::Instance = nullptr;
    EXPECT_FLOAT_EQ(zoom.DEFAULT_UI_SCALE, c.scale);
    EXPECT_EQ(zoom.minUISize == zoom.maxUISize, c.vertical) << "a portrait screen fixes the scale to its ratio";
  }
}

TEST(TitleScreenTest, TheDayAndDateFollowTheLanguagesTemplates) {
  EXPECT_EQ(SaveSlot::DayText("Day [number]", 12), "Day 12");
  EXPECT_EQ(SaveSlot::DayText("[number]日目", 3), "3日目");
  const zeve::DateTime date = zeve::DateTime::FromParts(2025, 3, 7, 10, 0, 0);
  EXPECT_EQ(SaveSlot::ShortDate(date, "{M}/{d}/{yyyy}"), "3/7/2025");
  EXPECT_EQ(SaveSlot::ShortDate(date, "{yyyy}/{MM}/{dd}"), "2025/03/07");
  EXPECT_EQ(SaveSlot::ShortDate(date, "{dd}.{MM}.{yyyy}"), "07.03.2025");
  // Two-digit days and months get no leading zero.
  const zeve::DateTime october = zeve::DateTime::FromParts(2025, 10, 10, 10, 0, 0);
  EXPECT_EQ(SaveSlot::ShortDate(october, "{dd}.{MM}.{yyyy}"), "10.10.2025");
  EXPECT_EQ(SaveSlot::ShortDate(october, "{M}/{d}"), "10/10");
}

}  // namespace
