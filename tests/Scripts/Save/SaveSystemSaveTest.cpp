// Saving: full, partial, upload and layout saves, failures, visits, the clean save, deletion
// and the saves made when the game quits, pauses or loses focus.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using Save::SaveName;
using Save::SaveSystem;
using zeve::LogCapture;

namespace {

// Gives -1 when no slot is stored, which cannot be mistaken for slot 0.
int StoredSlotPref() { return zeve::Prefs::GetInt("Slot", -1); }

TEST(SaveSystemSaveTest, FullSaveWritesVersionSectionsBackupAndSlot) {
  SaveWorld w;
  w.WriteSlot(1, 5);
  // Set before the start, which reads the slot to use from here.
  zeve::Prefs::SetInt("Slot", 1);
  w.Start();
  int saved = 0;
  // Counts calls, so an event raised twice for one save would fail as well.
  w.saves->OnSaveSucess.Add([&] { ++saved; });
  w.money->value = 77;
  LogCapture log;
  w.saves->Save(false);
  EXPECT_EQ(w.StoredMoney(w.SlotPath(1)), 77);
  // The slot held 5 before this save. A backup taken after the write would hold 77 and be of no
  // use if that write went wrong.
  EXPECT_EQ(w.StoredMoney(w.BackupPath(1)), 5) << "the backup is the file as it was before";
  EXPECT_TRUE(log.Contains("[SaveSystem]SaveBackUp Done"));
  EXPECT_FALSE(log.Contains("[SaveSystem]Save Done")) << "a chatty line";
  EXPECT_EQ(saved, 1);
  EXPECT_FALSE(w.saves->isSaving);
  EXPECT_EQ(StoredSlotPref(), 1);
  EXPECT_TRUE(w.saves->HasSaveFile(1));
  auto keys = zeve::ZSV::GetKeys(w.saves->saveSettings);
  ASSERT_FALSE(keys.empty());
  // The version comes first in the file, ahead of the sections.
  EXPECT_EQ(keys[0], "Save.SaveSystem-saveVersion");
}

TEST(SaveSystemSaveTest, ASectionThatThrowsOnSaveLeavesTheFileAndMemoryAsTheyWere) {
  SaveWorld w;
  w.WriteSlot(0, 5);
  w.Start();
  int saved = 0;
  w.saves->OnSaveSucess.Add([&] { ++saved; });
  struct Case {
    const char* name;
    std::function<void()> save;
    bool raisesEvent;
  };
  // The four ways to save, each of which runs the section that throws.
  std::vector<Case> cases = {
      {"full save", [&] { w.saves->Save(false); }, true},
      {"partial save", [&] { w.saves->Save(std::vector<SaveName>{SaveName::InventorySo, SaveName::DailyTotalSummaryManager}, true); }, false},
      {"save with upload", [&] { w.saves->SaveWithCloud(); }, true},
      {"partial save with upload", [&] { w.saves->SaveWithCloud({SaveName::InventorySo}, true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.money->value = 123;
    w.money->throwOnSave = true;  // writes its key into memory, then throws
    LogCapture log;
    // Set to zero for each case, so a success reported in one does not count in the next.
    saved = 0;
    c.save();
    EXPECT_TRUE(log.Contains("[SaveSystem]Save failed: section refused to save"));
    EXPECT_FALSE(w.saves->isSaving);
    EXPECT_EQ(saved, 0) << "no success after a failed save";
    EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 5) << "the file on disk keeps its contents";
    // The next save of another section must not store the half-written money.
    w.money->throwOnSave = false;
    w.day->value = 9;
    // Saves only the day. If the failed save had left its 123 in the cached copy, this save would
    // carry it to disk although the money section is not in its list.
    w.saves->Save(SaveName::DailyTotalSummaryManager, false);
    EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 5);
  }
  EXPECT_EQ(StoredSlotPref(), 0) << "the full save still stores the slot";
}

// A run with a window whose saves fail tells the player once that the café cannot be saved, in
// the phone's window; a headless run has no one to tell (it fails at its end instead).
struct FailingSaves {
  // Builds the smallest phone that can show a message: a confirm window with a panel and a text,
  // wired by hand. The graphics mode is the one difference between the tests that use it.
  explicit FailingSaves(zeve::GraphicsMode mode) {
    w.Screen(64, 48, mode).ShippedTexts();
    w.Start();
    phone = &w.Manager<UIPhone>();
    zeve::GameObject& host = w.Create("Confirm");
    zeve::GameObject& panel = w.Create("Panel", &host);
    // The panel starts hidden, so an open window later can only come from a failed save.
    panel.SetActive(false);
    question = &w.Create("Question", &panel).AddComponent<zeve::Text>();
    window = &host.AddComponent<ConfirmWindowUI>();
    window->panel = &panel;
    window->confirmText = question;
    phone->confirmWindow = window;
    // One frame passes with the window connected before a test breaks the saves.
    w.Step();
  }
  // Owns the world. The pointers below refer to objects inside it and are valid only as long as it
  // is.
  SaveWorld w;
  UIPhone* phone = nullptr;
  ConfirmWindowUI* window = nullptr;
  zeve::Text* question = nullptr;
};

TEST(SaveSystemSaveTest, InAWindowFailingSavesTellThePlayerOnceARun) {
  struct Case {
    const char* what;
    std::function<void(SaveWorld&)> breakSaves;
  };
  const Case cases[] = {
      {"a section refuses", [](SaveWorld& w) { w.money->throwOnSave = true; }},
      {"the save folder is a file", [](SaveWorld& w) {
         // With an ordinary file where the folder belongs, the write itself fails even though the
         // sections save without complaint.
         std::filesystem::remove_all(w.dir / "saves");
         w.Put(w.dir / "saves", "not a folder");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // That the player has been told is remembered for the whole run, so without this reset the
    // second case would show no window.
    zeve::EngineState::Reset();  // each case is a run of its own
    FailingSaves f(zeve::GraphicsMode::Offscreen);
    c.breakSaves(f.w);
    LogCapture log;
    f.w.saves->Save(false);
    // Gives the message time to reach the window before it is looked at.
    f.w.StepSeconds(1);
    ASSERT_TRUE(f.window->IsOpen());
    // Compared with the localized text and not a fixed sentence, so rewording the message does not
    // break the test.
    EXPECT_EQ(f.question->text(), zeve::Localization::Get("Save/CannotSave"));
    // Closed before the second failure, so a window found open afterwards could only have been
    // opened by that one.
    f.window->CloseWindow();
    f.w.StepSeconds(1);
    f.w.saves->Save(false);
    f.w.StepSeconds(1);
    // Both failures are counted even though only the first is shown.
    EXPECT_EQ(f.w.saves->FailedSaves(), 2);
    EXPECT_FALSE(f.window->IsOpen()) << "the second failure is not told again";
    EXPECT_EQ(log.Count("[SaveSystem]The player was told that the café cannot be saved"), 1);
  }
}

TEST(SaveSystemSaveTest, AHeadlessRunTellsNoOneThatSavesFail) {
  FailingSaves f(zeve::GraphicsMode::None);
  f.w.money->throwOnSave = true;
  f.w.saves->Save(false);
  f.w.StepSeconds(1);
  EXPECT_EQ(f.w.saves->FailedSaves(), 1);
  // The window exists and is connected here too, so it stays closed because of the graphics mode
  // and not for want of a window.
  EXPECT_FALSE(f.window->IsOpen());
}

TEST(SaveSystemSaveTest, PartialSavePassesAutoSaveAndWritesOnlyListedSections) {
  SaveWorld w;
  w.WriteSlot(0, 5, "1.0", 3);
  w.Start();
  w.money->value = 6;
  w.day->value = 4;
  w.saves->Save(SaveName::DailyTotalSummaryManager, true);
  // Counts how often the section was asked to save. Zero shows that it was skipped, which the
  // unchanged number in the file alone would not prove.
  EXPECT_EQ(w.money->saves, 0);
  // The section notes the flag of each call, so this checks both that it was saved once and that
  // the auto-save flag arrived.
  EXPECT_EQ(w.day->autoSaves, std::vector<bool>{true});
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 5);
  // Turns on the chatty lines, one of which is looked for below.
  SaveSystem::IsShowDebug = true;
  LogCapture log;
  w.saves->SaveWithCloud({SaveName::InventorySo}, true);
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 6);
  EXPECT_TRUE(log.Contains("[SaveSystem]SaveWithCloud Done"));
}

TEST(SaveSystemSaveTest, NothingIsSavedWhileAFriendsCafeIsShown) {
  SaveWorld w;
  w.WriteSlot(0, 5);
  w.Start();
  auto& phone = w.world.Create("Phone").AddComponent<UIPhone>();
  w.saves->LoadAsVisitZeve(SaveSystem::visitingZeveSlot);  // slot 7: nothing there, nothing loaded
  // From here on the phone reports a visit. The five saves below cover the full, partial, upload
  // and layout routes.
  phone.isVisitZeve = true;
  w.money->value = 99;
  w.saves->Save(false);
  w.saves->Save(SaveName::InventorySo, false);
  w.saves->SaveWithCloud();
  w.saves->SaveWithCloud({SaveName::InventorySo}, false);
  w.saves->SaveFurniture();
  // The saves stop before any section is asked, so not even the cached copy changes.
  EXPECT_EQ(w.money->saves, 0);
  EXPECT_FALSE(std::filesystem::exists(w.SlotPath(7)));
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 5);
}

TEST(SaveSystemSaveTest, QuittingDuringAVisitReturnsToTheOwnSlotAndDropsTheVisit) {
  SaveWorld w;
  w.WriteSlot(1, 5);
  zeve::Prefs::SetInt("Slot", 1);
  w.Start();
  // Written after the start, so the game begins on its own slot 1 and reaches slot 7 only through
  // the visit.
  w.WriteSlot(7, 1000);
  std::filesystem::copy_file(w.SlotPath(7), w.BackupPath(7));
  w.saves->LoadAsVisitZeve(7);
  EXPECT_EQ(w.money->value, 1000);
  EXPECT_EQ(SaveSystem::Slot, 7);
  EXPECT_EQ(SaveSystem::previousSlot, 1);
  w.world.Create("Phone").AddComponent<UIPhone>().isVisitZeve = true;
  // Losing focus takes the same path as quitting. It has to return to slot 1 and remove the
  // visited file and its backup, or the next start could open the friend's café.
  w.saves->OnApplicationFocus(false);
  EXPECT_EQ(SaveSystem::Slot, 1);
  EXPECT_EQ(StoredSlotPref(), 1);
  EXPECT_FALSE(std::filesystem::exists(w.SlotPath(7)));
  EXPECT_FALSE(std::filesystem::exists(w.BackupPath(7)));
  // The world still shows the friend's 1000, so a save here would have replaced the player's 5
  // with it.
  EXPECT_EQ(w.StoredMoney(w.SlotPath(1)), 5) << "no save";
}

TEST(SaveSystemSaveTest, TheCleanSaveDropsKeysNoSectionWritesAnyMore) {
  SaveWorld w;
  w.WriteSlot(0, 5);
  zeve::zsv::SaveSettings file("SaveFile_0.zsv", "tulipbox");
  // Reads the existing slot into the cache first, so the stale key is added to its contents and
  // the file is not replaced by that key alone.
  zeve::ZSV::CacheFile(file);
  zeve::ZSV::Save("OldGame-stale", 1, file);
  zeve::ZSV::StoreCachedFile(file);
  w.Start();
  ASSERT_TRUE(w.saves->KeyExists("OldGame-stale"));
  w.saves->Save(false);
  ASSERT_TRUE(w.saves->KeyExists("OldGame-stale")) << "an ordinary save keeps other keys";
  // Asks for the next full save to start from an empty file, so only keys that are written now get
  // into it.
  w.saves->SetNewSave();
  w.saves->Save(false);
  w.saves->StartMainSaveFromCache();
  EXPECT_FALSE(w.saves->KeyExists("OldGame-stale"));
  EXPECT_TRUE(w.saves->KeyExists(Save::SaveKeys::SaveVersionKey()));
  // Reads the backup straight from disk, so the answer does not depend on what the cache holds.
  auto doc = zeve::ZSV::ReadDocument(zeve::zsv::SaveSettings(w.BackupPath(0).string(), "tulipbox"));
  EXPECT_FALSE(doc.contains("OldGame-stale")) << "the backup is of the new file";
}

TEST(SaveSystemSaveTest, ADeletedSlotStaysDeleted) {
  SaveWorld w;
  w.Start();
  w.WriteSlot(1, 5);
  std::filesystem::copy_file(w.SlotPath(1), w.BackupPath(1));
  // The slot was written after the start, so its name is added to the list by hand before the
  // slots are counted.
  w.saves->saveFileNameList.push_back(SaveSystem::GetSaveFileName(1));
  int deleted = 0;
  w.saves->OnDeleteSaveSlot.Add([&] { ++deleted; });
  EXPECT_EQ(w.saves->GetHasSaveAmount(), 1);
  w.saves->DeleteSaveSlot(1);
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(w.saves->HasSaveFile(1));
  EXPECT_FALSE(std::filesystem::exists(w.SlotPath(1)));
  EXPECT_FALSE(std::filesystem::exists(w.BackupPath(1)));
  // This check could restore a slot from a leftover backup, so both files have to be gone for the
  // deletion to last.
  EXPECT_FALSE(w.saves->HaveSaveFileAndSameVersion(1)) << "the title screen's check does not bring it back";
  // A name that leads out of the save folder is ignored: nothing is deleted and no event is
  // raised.
  w.saves->DeleteSaveSlot("../outside.zsv");
  EXPECT_EQ(deleted, 1) << "only files of the save folder";
}

// One situation the game can be in when it is told to stop, and whether its café should be saved
// then.
struct QuitCase {
  const char* name;
  std::function<void(SaveWorld&)> setup;
  bool saves;
};

TEST(SaveSystemSaveTest, QuitPauseAndFocusLossSaveOnlyWhenTheGameAllowsIt) {
  std::vector<QuitCase> cases = {
      {"plain play", [](SaveWorld&) {}, true},
      {"tutorial running",
       [](SaveWorld& w) {
         auto& phone = w.world.Create("Phone").AddComponent<UIPhone>();
         // The phone finds the tutorial by a path below its own object, so the object is made a
         // child and the path is set to match.
         w.world.Create("Tutorial", &phone.gameObject()).AddComponent<UI::UITutorial>().IsTutorial = true;
         phone.tutorialUIPath = "Tutorial";
       },
       false},
      {"building app shown",
       [](SaveWorld& w) {
         auto& phone = w.world.Create("Phone").AddComponent<UIPhone>();
         auto& app = w.world.Create("Building", &phone.gameObject()).AddComponent<UI::UIBuilding>();
         // The panel is a child that the app refers to by a relative path. Being active, it makes
         // the app count as shown.
         w.world.Create("Panel", &app.gameObject());
         app.panel = zeve::SceneRef<zeve::GameObject>("./Panel");
         phone.uiBuildingPath = "Building";
       },
       false},
      {"build state", [](SaveWorld& w) { w.world.Create("State").AddComponent<Controller::GameState>().currentState = Controller::State::Build; }, false},
      {"building mode open", [](SaveWorld& w) { w.world.Create("Build").AddComponent<BuildingSystem>().isOpen = true; }, false},
  };
  // Five situations with three triggers each make 15 worlds, every one starting with 5 in the
  // slot.
  for (const QuitCase& c : cases) {
    for (int trigger = 0; trigger < 3; ++trigger) {
      SCOPED_TRACE(std::string(c.name) + (trigger == 0 ? ", quit" : trigger == 1 ? ", pause" : ", focus loss"));
      // The application's pause and focus outlive a world: start each case running and focused.
      zeve::Application::SetPaused(false);
      zeve::Application::SetFocused(true);
      SaveWorld w;
      w.WriteSlot(0, 5);
      w.Start();
      c.setup(w);
      w.world.Step();
      // The slot holds 5, so reading 6 afterwards means that a save was made and 5 that none was.
      w.money->value = 6;
      LogCapture log;
      if (trigger == 0) {
        zeve::Application::Quit();
        // The save and its log lines come with the confirmation; Quit alone only makes the
        // request.
        EXPECT_TRUE(zeve::Application::ConfirmQuit()) << "the quit is always allowed";
      } else if (trigger == 1) {
        zeve::Application::SetPaused(true);
      } else {
        zeve::Application::SetFocused(false);
      }
      EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), c.saves ? 6 : 5);
      EXPECT_TRUE(log.Contains("Waiting for saving progress"));
      // A quit that wrote nothing does not report a finished save.
      EXPECT_EQ(log.Contains("Saving Complete"), c.saves);
      if (trigger == 0) {
        // The order of the lines matters: reporting the quit before the save is complete would
        // mean that the game does not wait for it.
        if (c.saves)
          EXPECT_GT(log.IndexOf("Save and quit"), log.IndexOf("Saving Complete"));
        else
          EXPECT_TRUE(log.Contains("Quit without save "));
      }
    }
  }
}

TEST(SaveSystemSaveTest, TheQuitWaitGivesUpAfterFiveSeconds) {
  SaveWorld w;
  w.Start();
  // Set by hand with no save behind it, so nothing ever clears it and only the time limit can end
  // the wait.
  w.saves->isSaving = true;  // a save that never ends
  LogCapture log;
  w.saves->BeforeApplicationQuit();
  w.world.StepSeconds(4.0f);
  EXPECT_FALSE(log.Contains("Saving take too long"));
  // 4.0 and 1.5 seconds make 5.5, just past the limit, while the check at 4.0 was still inside it.
  w.world.StepSeconds(1.5f);
  EXPECT_TRUE(log.Contains("Saving take too long. Skip saving"));
  EXPECT_FALSE(w.saves->isSaveThenQuit);
  // With the wait given up, the quit goes through and is reported as one without a save.
  w.saves->OnApplicationQuit();
  EXPECT_TRUE(log.Contains("Quit without save "));
}

TEST(SaveSystemSaveTest, TheLayoutSaveSkipsDuringTheTutorialAndWritesZones) {
  SaveWorld w;
  w.WriteSlot(0, 5);
  // Lists the money section a second time under the zone system's name. A layout save that writes
  // the zones then shows up as a change in the stored money.
  w.Start([&] { w.saves->saveDic.push_back({SaveName::ZoneSystem, Save::SaveSectionRef(w.money)}); });
  w.money->value = 8;
  w.saves->SaveFurniture();
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 8);
  auto& phone = w.world.Create("Phone").AddComponent<UIPhone>();
  w.world.Create("Tutorial", &phone.gameObject()).AddComponent<UI::UITutorial>().IsTutorial = true;
  phone.tutorialUIPath = "Tutorial";
  w.money->value = 9;
  w.saves->SaveFurniture();
  // The 9 set during the tutorial must not arrive, so the 8 from the earlier layout save is still
  // there.
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 8);
}

TEST(SaveSystemSaveTest, SectionSavesDuringTheTutorialLeaveTheSlotEmpty) {
  SaveWorld w;
  // Started without a slot file, so any save that gets through would create one.
  w.Start();
  auto& phone = w.world.Create("Phone").AddComponent<UIPhone>();
  auto& tutorial = w.world.Create("Tutorial", &phone.gameObject()).AddComponent<UI::UITutorial>();
  tutorial.IsTutorial = true;
  phone.tutorialUIPath = "Tutorial";
  w.money->value = 8;
  // Several sections, a single one and an upload. A partial file left by any of them would look
  // like a finished café at the next start.
  w.saves->Save(std::vector<SaveName>{SaveName::InventorySo, SaveName::CookingStation, SaveName::MenuCollection}, false);
  w.saves->Save(SaveName::MenuCollection, false);
  w.saves->SaveWithCloud({SaveName::InventorySo}, false);
  EXPECT_FALSE(w.saves->HasSaveFile(0));
  // The tutorial's own end writes the café whole.
  EXPECT_TRUE(phone.SaveGameFromTutorial());
  EXPECT_TRUE(w.saves->HasSaveFile(0));
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 8);
  // The file also holds a matching version, so the title screen can offer it.
  EXPECT_TRUE(w.saves->HaveSaveFileAndSameVersion(0));
}

}  // namespace
