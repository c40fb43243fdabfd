// The start-up load and the version checks: which file gets loaded, and what is left on disk.
#include <gtest/gtest.h>

#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using Save::SaveSystem;
using zeve::LogCapture;

namespace {

TEST(SaveSystemStartupTest, LoadsTheLastUsedSlotAndRecordsItsVersion) {
  SaveWorld w;
  w.WriteSlot(1, 500, "1.0", 12);
  // The preference and the file have to be in place before Start, which wakes the save system and
  // runs the frame that loads.
  zeve::Prefs::SetInt("Slot", 1);
  SaveSystem::IsShowDebug = true;
  LogCapture log;
  int loaded = 0;
  // The callback runs while the object is still inactive, so the listener is attached before the
  // load raises the event.
  w.Start([&] { w.saves->OnLoadSucess.Add([&] { ++loaded; }); });
  EXPECT_EQ(SaveSystem::Slot, 1);
  EXPECT_EQ(w.money->value, 500);
  EXPECT_EQ(w.day->value, 12);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(w.saves->isSaveSameVersion);
  EXPECT_TRUE(log.Contains("[SaveSystem]1.0 and 1.0"));
  EXPECT_TRUE(w.saves->HaveSaveFileAndSameVersion());
}

TEST(SaveSystemStartupTest, WithoutTheStartUpLoaderNothingIsLoaded) {
  SaveWorld w;
  w.WriteSlot(0, 500);
  w.StartUpSaves(false);
  // 7 is neither the stored 500 nor the reset value 0, so keeping it rules out a load as well as a
  // reset.
  w.Start([&] { w.money->value = 7; });
  EXPECT_EQ(w.money->value, 7);
  EXPECT_EQ(w.money->loads, 0);
}

TEST(SaveSystemStartupTest, AnOlderFileIsLoadedButDoesNotCountAsASave) {
  SaveWorld w;
  w.WriteSlot(0, 300, "0.9");
  w.Start();
  EXPECT_EQ(w.money->value, 300);
  EXPECT_FALSE(w.saves->isSaveSameVersion);
  EXPECT_FALSE(w.saves->HaveSaveFileAndSameVersion());
  w.money->value = 999;
  w.saves->SaveWithCondition();  // the quit save is skipped for an older file
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 300);
}

TEST(SaveSystemStartupTest, DamagedCurrentFileAtStartUp) {
  for (const Damage& d : Damages()) {
    for (bool withBackup : {true, false}) {
      SCOPED_TRACE(std::string(d.name) + (withBackup ? ", with backup" : ", no backup"));
      SaveWorld w;
      w.WriteSlot(0, 100);
      // Copied before the damage is applied, so the backup is a good file holding 100.
      if (withBackup) std::filesystem::copy_file(w.SlotPath(0), w.BackupPath(0));
      const std::string damaged = d.apply(w.Bytes(w.SlotPath(0)));
      w.Put(w.SlotPath(0), damaged);
      LogCapture log;
      w.Start([&] { w.money->value = 42; });
      if (withBackup) {
        EXPECT_EQ(w.money->value, 100) << "the backup replaces the damaged file and is loaded";
        EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 100);
        // The suffix is appended to the whole file name, giving SaveFile_0.zsv.damaged next to the
        // original.
        auto aside = w.SlotPath(0);
        aside += ".damaged";
        EXPECT_EQ(w.Bytes(aside), damaged) << "the damaged file is kept aside";
      } else {
        EXPECT_EQ(w.money->value, 42) << "nothing is loaded";
        EXPECT_EQ(w.money->loads, 0);
        EXPECT_EQ(w.Bytes(w.SlotPath(0)), damaged) << "the damaged file stays on disk unchanged";
        EXPECT_FALSE(w.saves->HaveSaveFileAndSameVersion());
        w.saves->SaveWithCondition();  // quitting must not overwrite it either
        EXPECT_EQ(w.Bytes(w.SlotPath(0)), damaged);
      }
    }
  }
}

TEST(SaveSystemStartupTest, MissingFileWithBackupIsRestoredLoadedAndSavedAgain) {
  SaveWorld w;
  w.WriteSlot(0, 250);
  std::filesystem::rename(w.SlotPath(0), w.BackupPath(0));
  LogCapture log;
  w.Start();
  EXPECT_EQ(w.money->value, 250);
  EXPECT_TRUE(log.Contains("[SaveSystem] !ZSV.FileExists(saveSettings)"));
  EXPECT_TRUE(log.Contains("[SaveSystem]RestoreBackup : " + w.SlotPath(0).string()));
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 250);
  EXPECT_EQ(w.money->saves, 1) << "saved again without backup";
}

TEST(SaveSystemStartupTest, NoFileAndNoBackupLoadsNothingAndSaysSo) {
  SaveWorld w;
  LogCapture log;
  w.Start([&] { w.money->value = 5; });
  EXPECT_EQ(w.money->value, 5);
  EXPECT_TRUE(log.Contains("[SaveSystem]Don't have back up file")) << "logged even without the debug switch";
}

TEST(SaveSystemStartupTest, ASectionThatThrowsOnLoadFallsBackToTheBackup) {
  // The slot file holds 70 and the backup, if present, 60. With failLoads 1 the first load throws,
  // the backup replaces the file and loads: 60 in memory and on disk. With 2 the second load
  // throws as well, after the backup was put in place, so memory shows the reset 0 and the disk
  // 60. Without a backup, memory shows 0 and the disk keeps 70.
  struct Case {
    const char* name;
    bool backup;
    int failLoads;
    const char* line;
    int money;  // after the load
    int onDisk;
  };
  for (const Case& c : {Case{"backup loads", true, 1, "[SaveSystem]Load failed: section refused to load", 60, 60},
                        Case{"backup throws too", true, 2, "[SaveSystem]Load back up failed: section refused to load", 0, 60},
                        Case{"no backup", false, 1, "[SaveSystem]Don't have back up file", 0, 70}}) {
    SCOPED_TRACE(c.name);
    SaveWorld w;
    if (c.backup) {
      // 60 is copied aside as the backup before 70 takes its place, so the number on disk tells
      // which of the two files is there.
      w.WriteSlot(0, 60);
      std::filesystem::copy_file(w.SlotPath(0), w.BackupPath(0));
    }
    w.WriteSlot(0, 70);
    LogCapture log;
    int loaded = 0;
    w.Start([&] {
      w.saves->OnLoadSucess.Add([&] { ++loaded; });
      w.money->failLoads = c.failLoads;
      w.money->resetValue = 0;
      // The section throws before it reads its value, so after a failed load the reset value is
      // what remains.
      w.saves->resetManagerList = {Save::SaveSectionRef(w.money)};
    });
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(loaded, 1) << "raised in every case";
    EXPECT_EQ(w.money->value, c.money);
    EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), c.onDisk);
    EXPECT_EQ(w.money->saves, c.failLoads == 1 && c.backup ? 1 : 0) << "saved again only after a good backup load";
  }
}

TEST(SaveSystemStartupTest, AValueOfTheWrongTypeTakesTheBackupPath) {
  SaveWorld w;
  w.WriteSlot(0, 80);
  std::filesystem::copy_file(w.SlotPath(0), w.BackupPath(0));
  zeve::zsv::SaveSettings file("SaveFile_0.zsv", "tulipbox");
  // The file stays decodable and keeps its version; one value changes type. LoadData then throws
  // inside the section's Load, which leads to the same fallback as a section that refuses to load.
  zeve::ZSV::CacheFile(file);
  zeve::ZSV::Save("savetest.CounterSection-money", std::string("lots"), file);
  zeve::ZSV::StoreCachedFile(file);
  zeve::ZSV::RemoveCachedFile(file);
  LogCapture log;
  w.Start();
  EXPECT_TRUE(log.Contains("holds string, not int"));
  EXPECT_EQ(w.money->value, 80);
}

TEST(SaveSystemStartupTest, DamagedSlotOnASlotCheck) {
  for (const Damage& d : Damages()) {
    for (bool withBackup : {true, false}) {
      SCOPED_TRACE(std::string(d.name) + (withBackup ? ", with backup" : ", no backup"));
      SaveWorld w;
      w.Start();
      // Written after Start, so the start-up load has not seen slot 2 and the check alone has to
      // repair it.
      w.WriteSlot(2, 100);
      if (withBackup) std::filesystem::copy_file(w.SlotPath(2), w.BackupPath(2));
      const std::string damaged = d.apply(w.Bytes(w.SlotPath(2)));
      w.Put(w.SlotPath(2), damaged);
      EXPECT_EQ(w.saves->HaveSaveFileAndSameVersion(2), withBackup);
      // StoredMoney gives -1 when decoding fails, so 100 means the check put the backup in place
      // on disk, and -1 that the slot is still unreadable.
      EXPECT_EQ(w.StoredMoney(w.SlotPath(2)), withBackup ? 100 : -1);
      EXPECT_EQ(w.saves->saveSettings.path, "SaveFile_0.zsv") << "pointed back at the current slot";
    }
  }
}

// Restoring the current slot at start-up saves the sections again. A restore during a check of
// another slot must not, since the sections hold slot 0's play and their 999 would end up on disk.
TEST(SaveSystemStartupTest, CheckingAnotherSlotNeverWritesTheCurrentGame) {
  SaveWorld w;
  w.WriteSlot(0, 10);
  w.Start();
  w.money->value = 999;  // unsaved play
  w.WriteSlot(1, 20);
  std::filesystem::rename(w.SlotPath(1), w.BackupPath(1));
  EXPECT_TRUE(w.saves->HaveSaveFileAndSameVersion(1));  // restored from its backup
  EXPECT_EQ(w.StoredMoney(w.SlotPath(1)), 20);
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 10) << "the current slot is untouched";
  EXPECT_EQ(w.money->saves, 0);
}

TEST(SaveSystemStartupTest, EmptySlotCheckIsFalseAndLeavesTheFlagTrue) {
  SaveWorld w;
  w.WriteSlot(0, 10);
  w.Start();
  zeve::LogCapture log;
  EXPECT_FALSE(w.saves->HaveSaveFileAndSameVersion(2));
  // The flag keeps its result for slot 0 from start-up, as an empty slot has no version to
  // compare. It does not tell whether the checked slot has a save; the return value does.
  EXPECT_TRUE(w.saves->isSaveSameVersion);
  EXPECT_TRUE(log.Contains("[SaveSystem]Don't have back up file"));
}

TEST(SaveSystemStartupTest, AnOldOtherSlotDoesNotBlockSavingTheCurrentOne) {
  SaveWorld w;
  w.WriteSlot(0, 10);
  w.WriteSlot(1, 20, "0.5");
  w.Start();
  EXPECT_FALSE(w.saves->HaveSaveFileAndSameVersion(1));
  EXPECT_FALSE(w.saves->isSaveSameVersion) << "the most recent check";
  w.money->value = 11;
  // Slot 0 matches the running version, so it is saved although the check of slot 1 left the flag
  // false; the decision cannot rest on that flag alone.
  w.saves->SaveWithCondition();
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 11);
}

}  // namespace
