// The newest copy of a café is never lost: failed loads, hostile slot files, newer games and a
// bad stored slot number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include "Engine/Save/ZsvFormat.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using Save::SaveSystem;
using zeve::LogCapture;
namespace fs = std::filesystem;

namespace {

// Adds the suffix behind the whole name and does not replace the extension: "SaveFile_0.zsv"
// becomes "SaveFile_0.zsv.damaged".
fs::path Aside(const fs::path& p, const std::string& suffix = ".damaged") {
  fs::path a = p;
  a += suffix;
  return a;
}

// Save headers of this game's format whose mode byte makes no sense.
const std::string kDamaged1("ZSV1\x01\x07 first damaged file");
// The two texts differ, so a test can tell which file a kept copy came from.
const std::string kDamaged2("ZSV1\x01\x07 second damaged file");

TEST(SaveSystemKeepTest, ASlotThatDoesNotLoadIsKeptAsideAndNeverSavedOver) {
  struct Case {
    const char* name;
    bool backup;
    int failLoads;
  };
  // The section is told how many loads to fail. One is enough without a backup; with one it takes
  // two, so that the slot and then its backup both fail.
  for (const Case& c : {Case{"no backup", false, 1}, Case{"the backup fails too", true, 2}}) {
    SCOPED_TRACE(c.name);
    SaveWorld w;
    if (c.backup) {
      w.WriteSlot(0, 60);
      // Copied before the slot is written again, so the backup holds 60 and the slot the newer 70.
      fs::copy_file(w.SlotPath(0), w.BackupPath(0));
    }
    w.WriteSlot(0, 70);
    const std::string newest = w.Bytes(w.SlotPath(0));
    // The callback sets the failures up ahead of the load; setting them after Start would be too
    // late.
    w.Start([&] { w.money->failLoads = c.failLoads; });
    EXPECT_EQ(w.Bytes(Aside(w.SlotPath(0))), newest) << "kept aside before anything replaced it";
    // Read again after the start and not assumed to equal the newest bytes, since trying the
    // backup may have changed the slot file.
    const std::string onDisk = w.Bytes(w.SlotPath(0));
    LogCapture log;
    w.money->value = 1;
    // Full, partial and layout saves and the save on quitting are tried in turn; none of them may
    // touch the slot.
    w.saves->Save(false);
    w.saves->Save({Save::SaveName::InventorySo}, true);
    w.saves->SaveFurniture();
    zeve::Application::Quit();
    zeve::Application::ConfirmQuit();
    EXPECT_EQ(w.Bytes(w.SlotPath(0)), onDisk) << "the partly loaded world is not saved over the slot";
    EXPECT_TRUE(log.Contains("did not load from")) << log.Text();
    w.saves->NewGame();  // a new game on the slot may save again
    w.saves->Save(false);
    // The value is 0 and not the 1 set above, because the new game resets the section before it is
    // saved.
    EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 0);
    EXPECT_EQ(w.Bytes(Aside(w.SlotPath(0))), newest);
  }
}

TEST(SaveSystemKeepTest, HostileSlotFilesAtStartUp) {
  zeve::zsv::EncodeOptions plain;
  plain.encrypt = false;
  // Valid JSON with 100,000 arrays inside each other. A parser that calls itself for each level
  // without a limit would run out of stack.
  const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  zeve::zsv::EncodeOptions encrypted;
  encrypted.password = "tulipbox";
  encrypted.iterations = 1000;
  // Each entry puts one kind of bad file at the slot's path. The plain copy holds good values and
  // is refused all the same. The FIFO is there because opening one for reading normally waits for
  // a writer, which would hang the start.
  const std::vector<Case> cases = {
      {"encrypted and nested 100,000 deep",
       [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << zeve::zsv::ZsvFormat::Encode(deep, encrypted); }},
      {"plain and nested 100,000 deep",
       [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << zeve::zsv::ZsvFormat::Encode(deep, plain); }},
      {"a plain copy of a good slot",
       [&](const fs::path& p) {
         std::ofstream(p, std::ios::binary)
             << zeve::zsv::ZsvFormat::Encode(R"({"savetest.CounterSection-money":{"type":"int","value":5}})", plain);
       }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    for (bool withBackup : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (withBackup ? ", with backup" : ", no backup"));
      SaveWorld w;
      if (withBackup) {
        w.WriteSlot(0, 100);
        // Renamed and not copied, so the slot's path is free. mkfifo fails on a name that already
        // exists.
        fs::rename(w.SlotPath(0), w.BackupPath(0));
      }
      c.plant(w.SlotPath(0));
      LogCapture log;
      w.Start([&] { w.money->value = 42; });
      EXPECT_TRUE(log.Contains("[SaveSystem]Cannot read")) << log.Text();
      // Checked only when there is a backup, because the slot is then about to be replaced.
      // symlink_status looks at the entry without opening it, which matters for the FIFO.
      EXPECT_TRUE(fs::exists(fs::symlink_status(Aside(w.SlotPath(0)))) || !withBackup);
      if (withBackup) {
        EXPECT_EQ(w.money->value, 100) << "the backup replaces it";
        w.money->value = 101;
        w.saves->SaveWithCondition();
        // With the backup restored the slot is an ordinary one again, and saving works.
        EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 101);
      } else {
        EXPECT_EQ(w.money->value, 42);
        w.saves->SaveWithCondition();  // neither crashes nor replaces it
        EXPECT_TRUE(fs::exists(fs::symlink_status(w.SlotPath(0))));
        // Here -1 means that no money can be read from the slot: the bad file is still there and
        // no save has taken its place.
        EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), -1);
      }
    }
  }
}

TEST(SaveSystemKeepTest, WhenTheSlotAndItsBackupAreBothDamagedBothAreKept) {
  SaveWorld w;
  w.Put(w.SlotPath(0), kDamaged1);
  w.Put(w.BackupPath(0), kDamaged2);
  // Set before the start, so the copy made during it can be checked for the same mode.
  ASSERT_EQ(::chmod(w.SlotPath(0).c_str(), 0600), 0);
  // An earlier copy aside is never replaced.
  w.Put(Aside(w.SlotPath(0)), "an older copy");
  LogCapture log;
  w.Start([&] { w.money->value = 42; });
  EXPECT_TRUE(log.Contains("both damaged")) << log.Text();
  EXPECT_TRUE(log.Contains("a new café was started"));
  EXPECT_EQ(w.Bytes(Aside(w.SlotPath(0))), "an older copy");
  // The plain ".damaged" name was taken, so the copy goes to the next free one, numbered from 2.
  EXPECT_EQ(w.Bytes(Aside(w.SlotPath(0), ".damaged-2")), kDamaged1);
  EXPECT_EQ(w.Bytes(Aside(w.BackupPath(0))), kDamaged2);
  struct stat st {};
  ASSERT_EQ(::stat(Aside(w.SlotPath(0), ".damaged-2").c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the copy keeps the original's permissions";
  EXPECT_EQ(w.money->value, 42);
  w.money->value = 43;
  w.saves->Save(false);  // the new café saves normally
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 43);
}

TEST(SaveSystemKeepTest, ABackupIsRestoredOnlyAfterTheDamagedFileWasKeptAside) {
  SaveWorld w;
  w.WriteSlot(0, 100);
  fs::copy_file(w.SlotPath(0), w.BackupPath(0));
  w.Put(w.SlotPath(0), kDamaged1);
  // Every name for a copy aside is taken, so no copy can be made and the backup must wait.
  w.Put(Aside(w.SlotPath(0)), "taken");
  // Together with the plain name this takes 1000 names, ".damaged-2" to ".damaged-1000" included.
  for (int i = 2; i <= 1000; ++i) w.Put(Aside(w.SlotPath(0), ".damaged-" + std::to_string(i)), "taken");
  LogCapture log;
  w.Start([&] { w.money->value = 42; });
  EXPECT_TRUE(log.Contains("is not restored")) << log.Text();
  // Restoring would have destroyed the only copy of the damaged file, so both files stay as they
  // were and the game goes on with its starting value.
  EXPECT_EQ(w.Bytes(w.SlotPath(0)), kDamaged1);
  EXPECT_EQ(w.StoredMoney(w.BackupPath(0)), 100);
  EXPECT_EQ(w.money->value, 42);
}

TEST(SaveSystemKeepTest, ASlotFromANewerGameIsNeverOverwritten) {
  SaveWorld w;
  w.WriteSlot(0, 100, "2.0");
  // Versions are compared part by part as numbers: 10 is more than 9, so 1.10 is newer than 1.9,
  // although as text it would sort first.
  w.WriteSlot(1, 200, "1.10");
  SaveSystem::saveVersion = "1.9";
  const std::string slot0 = w.Bytes(w.SlotPath(0)), slot1 = w.Bytes(w.SlotPath(1));
  w.Start();
  LogCapture log;
  w.money->value = 1;
  w.saves->Save(false);
  w.saves->Save({Save::SaveName::InventorySo}, true);
  // A full or partial save logs the refusal and returns, while writing a single value to a slot
  // throws, so a direct caller has to expect SaveError.
  EXPECT_THROW(w.saves->SaveData("savetest.CounterSection-money", 5, 1), zeve::zsv::SaveError);
  EXPECT_EQ(w.Bytes(w.SlotPath(0)), slot0);
  EXPECT_EQ(w.Bytes(w.SlotPath(1)), slot1);
  EXPECT_TRUE(log.Contains("newer than 1.9")) << log.Text();
  EXPECT_TRUE(SaveSystem::IsNewerVersion("1.10", "1.9"));
  // A missing part counts as zero, so these two are the same version.
  EXPECT_FALSE(SaveSystem::IsNewerVersion("1.0", "1.0.0"));
  EXPECT_FALSE(SaveSystem::IsNewerVersion("0.9", "1.0"));
}

TEST(SaveSystemKeepTest, AStoredSlotOutsideThePlayersSlotsIsIgnored) {
  // Numbers just outside the range, the slot used for visits (7), and values that do not fit an
  // int. Converting the last kind without a range check would be undefined or give a wrong slot.
  for (const char* stored : {"-1", "3", "7", "1e300", "-1e300", "99999999999"}) {
    SCOPED_TRACE(stored);
    SaveWorld w;
    w.WriteSlot(0, 100);
    // Written as raw text because Prefs::SetInt could not store the values that are too large for
    // an int.
    w.Put(w.dir / "prefs.json", std::string("{\"Slot\": ") + stored + "}");
    LogCapture log;
    w.Start();
    EXPECT_EQ(SaveSystem::Slot, 0);
    EXPECT_EQ(w.saves->saveSettings.path, "SaveFile_0.zsv");
    EXPECT_EQ(w.money->value, 100);
    EXPECT_TRUE(log.Contains("Slot")) << log.Text();
    EXPECT_FALSE(fs::exists(w.dir / "saves" / "SaveFile_-1.zsv"));
  }
}

TEST(SaveSystemKeepTest, TermAndInterruptSignalsQuitWithTheQuitSave) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    SaveWorld w;
    w.WriteSlot(0, 10);
    w.Start();
    w.money->value = 11;
    // Has to come before the raise, since by default either signal would end the test process.
    zeve::Application::QuitOnSignals();
    ASSERT_EQ(std::raise(sig), 0);  // the game goes on until its frame loop looks
    // The signal only leaves a request. The save happens in ConfirmQuit, outside the signal
    // handler, where writing files is allowed.
    EXPECT_TRUE(zeve::Application::IsQuitRequested());
    EXPECT_TRUE(zeve::Application::ConfirmQuit());
    EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 11);
  }
}

}  // namespace
