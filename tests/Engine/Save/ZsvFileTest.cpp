// Save files on disk: damage detection, backups, atomic writes, the plain copy and the cache.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Save/ZSV.h"
#include "Engine/Save/ZsvCrypto.h"
#include "Engine/Save/ZsvFormat.h"
#include "support/TestWorld.h"

using zeve::ZSV;
using zeve::zsv::SaveSettings;
namespace fs = std::filesystem;

namespace {

// Drives the save system against real files in a temporary folder and checks what survives damage,
// interrupted writes, wrong passwords and links. Most tests save through the memory copy, store
// it, then change the bytes on disk directly and read them back. The memory copy would hide such
// changes, so it has to be dropped or reread before a value says anything about the disk.
// CheckFile reports a bad file through its result, while CacheFile throws SaveError for the same
// file.
class ZsvFileTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override { zeve::Paths::SetSaveDir(dir.path()); }
  // Save changes the memory copy under the default settings, and StoreCachedFile then puts both
  // keys on disk in one write. The money value is what later reads use to tell one write from
  // another.
  void Write(const SaveSettings& s, int money) {
    ZSV::Save("InventorySO-money", money, s);
    ZSV::Save("Save.SaveSystem-saveVersion", std::string("0.1.0"), s);
    ZSV::StoreCachedFile(s);
  }
  // Drops the memory copy first, so the value comes from disk. A result of -1 means the file was
  // read but holds no money key; an unreadable file throws from CacheFile instead.
  int ReadFresh(const SaveSettings& s) {
    ZSV::RemoveCachedFile(s);
    ZSV::CacheFile(s);
    return ZSV::Load("InventorySO-money", -1, s);
  }
  std::string Bytes(const fs::path& p) {
    std::string b;
    zeve::ReadFileBytes(p, b);
    return b;
  }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the next call looks at it.
  void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

  const zeve::test::TempDir& dir = folder();
  SaveSettings file{"SaveFile_0.zsv", "tulipbox"};
};

TEST_F(ZsvFileTest, FileIsEncryptedAndStartsWithItsHeader) {
  Write(file, 1234);
  std::string bytes = Bytes(dir / "SaveFile_0.zsv");
  EXPECT_EQ(bytes.substr(0, 4), "ZSV1");
  // The key name would show up as plain text if the body were not encrypted.
  EXPECT_EQ(bytes.find("InventorySO-money"), std::string::npos);
  EXPECT_EQ(ReadFresh(file), 1234);
}

TEST_F(ZsvFileTest, DamagedFilesAreDetectedAndTheBackupRestoresThem) {
  Write(file, 100);
  ASSERT_TRUE(ZSV::CreateBackup(file));
  // The backup now holds 100 and the file 200, so a later read of 100 can only have come from the
  // backup.
  Write(file, 200);
  const std::string good = Bytes(dir / "SaveFile_0.zsv");
  struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
    std::string password = "tulipbox";
  };
  // Flips one bit of one byte. An offset past the end falls back to the middle, so the index stays
  // valid for a string that is not empty.
  auto flip = [](size_t at) { return [at](std::string b) { b[at < b.size() ? at : b.size() / 2] ^= 0x20; return b; }; };
  // Offsets follow the file layout: the magic fills bytes 0 to 3, the version is byte 4, byte 12
  // lies in the salt and the tag ends the file. Together the rows damage each of these regions as
  // well as the length and the password.
  std::vector<Damage> damages = {
      {"truncated", [](std::string b) { return b.substr(0, b.size() / 2); }},
      {"cut to the header", [](std::string b) { return b.substr(0, 5); }},
      {"flipped byte in the body", flip(good.size() / 2)},
      {"flipped byte in the salt", flip(12)},
      {"flipped byte in the tag", flip(good.size() - 1)},
      {"flipped version byte", flip(4)},
      {"empty", [](std::string) { return std::string(); }},
      {"garbage", [](std::string) { return zeve::zsv::ZsvCrypto::RandomBytes(500); }},
      {"garbage after the magic", [](std::string) { return "ZSV1" + zeve::zsv::ZsvCrypto::RandomBytes(500); }},
      {"wrong password", [](std::string b) { return b; }, "not-the-password"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    // Every round starts again from the undamaged bytes, so damage does not add up and the backup
    // restored by the round before is overwritten.
    Put(dir / "SaveFile_0.zsv", d.apply(good));
    SaveSettings opened = file;
    opened.password = d.password;
    ZSV::FileCheck check = ZSV::CheckFile(opened);
    EXPECT_TRUE(check.exists);
    EXPECT_FALSE(check.readable);
    EXPECT_FALSE(check.reason.empty());
    EXPECT_THROW(ZSV::CacheFile(opened), zeve::zsv::SaveError);
    EXPECT_FALSE(ZSV::IsCached(opened));
    // The damaged file must not overwrite the good backup...
    EXPECT_FALSE(ZSV::CreateBackup(opened));
    // ...which brings the last good state back.
    ASSERT_TRUE(ZSV::RestoreBackup(opened));
    // Read with the right password even in the wrong-password round: restoring brings back a file
    // that still opens with the password it was saved under.
    EXPECT_EQ(ReadFresh(file), 100);
  }
}

TEST_F(ZsvFileTest, AWriteInterruptedAfterTheTemporaryFileLeavesTheOldFileReadable) {
  Write(file, 100);
  // A crash after the temporary file was written (whole or in part) but before the rename.
  const fs::path tmp = dir / "SaveFile_0.zsv.tmp";
  // One leftover is cut short and the other is a complete, valid save. Neither may be read in
  // place of the real file or listed among the saves.
  for (const std::string& leftover : {std::string("ZSV1\x01\x01partial"), Bytes(dir / "SaveFile_0.zsv")}) {
    Put(tmp, leftover);
    EXPECT_EQ(ReadFresh(file), 100);
    EXPECT_EQ(ZSV::GetFiles(dir.path()), (std::vector<std::string>{"SaveFile_0.zsv"}));
  }
  Write(file, 300);  // the next save replaces the leftover
  EXPECT_EQ(ReadFresh(file), 300);
  EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(ZsvFileTest, BackupRestoreAndDelete) {
  EXPECT_FALSE(ZSV::CreateBackup(file));  // nothing to back up yet
  EXPECT_FALSE(ZSV::RestoreBackup(file));
  Write(file, 1);
  EXPECT_TRUE(ZSV::CreateBackup(file));
  EXPECT_TRUE(ZSV::BackupExists(file));
  ZSV::DeleteFile(file);
  EXPECT_FALSE(ZSV::FileExists(file));
  // Deleting also forgets the memory copy; otherwise a later store could bring the deleted values
  // back.
  EXPECT_FALSE(ZSV::IsCached(file));
  EXPECT_TRUE(ZSV::BackupExists(file));  // deleting a file keeps its backup
  EXPECT_EQ(ZSV::GetFiles(dir.path()), (std::vector<std::string>{"SaveFile_0.zsv.bak"}));
  EXPECT_TRUE(ZSV::RestoreBackup(file));
  EXPECT_EQ(ReadFresh(file), 1);
  ZSV::DeleteBackup(file);
  EXPECT_FALSE(ZSV::BackupExists(file));
}

TEST_F(ZsvFileTest, MemoryCopyIsWrittenOnlyWhenStored) {
  Write(file, 10);
  // No store follows, so 20 exists in memory while the disk still holds 10.
  ZSV::Save("InventorySO-money", 20, file);
  EXPECT_EQ(ZSV::Load("InventorySO-money", 0, file), 20);
  ZSV::CacheFile(file);  // rereading drops what was not stored
  EXPECT_EQ(ZSV::Load("InventorySO-money", 0, file), 10);
  ZSV::RemoveCachedFile(file);  // a dropped file is an empty one...
  EXPECT_EQ(ZSV::Load("InventorySO-money", 0, file), 0);
  ZSV::Save("fresh", true, file);
  ZSV::StoreCachedFile(file);  // ...so a store writes only what was saved since
  // The money key is gone: the store wrote a memory copy that held just "fresh", so ReadFresh
  // returns its fallback of -1.
  EXPECT_EQ(ReadFresh(file), -1);
  EXPECT_TRUE(ZSV::KeyExists("fresh", file));

  SaveSettings fresh{"SaveFile_1.zsv", "tulipbox"};
  // A missing file must not throw the way a damaged one does, and caching it must not create it.
  ZSV::CacheFile(fresh);  // a missing file is an empty one
  EXPECT_FALSE(ZSV::FileExists(fresh));
  EXPECT_TRUE(ZSV::GetKeys(fresh).empty());
}

TEST_F(ZsvFileTest, StoringOverAnUnreadFileThatCannotBeReadKeepsItAside) {
  Write(file, 5);
  SaveSettings otherPassword = file;
  otherPassword.password = "changed";
  // With the memory copy gone, the next store meets a file on disk whose contents it has not read.
  ZSV::RemoveCachedFile(file);
  zeve::LogCapture log;
  Write(otherPassword, 6);  // never read under this password, and unreadable with it
  EXPECT_TRUE(log.Contains("Keeping the unreadable file"));
  ZSV::RemoveCachedFile(otherPassword);
  // The old file keeps its bytes under a name with ".damaged" added, so the first password still
  // opens it and finds 5.
  SaveSettings aside{(dir / "SaveFile_0.zsv.damaged").string(), "tulipbox"};
  EXPECT_EQ(ReadFresh(aside), 5);
  EXPECT_EQ(ReadFresh(otherPassword), 6);
  log.Clear();
  // ReadFresh has just read the file under this password, so the store knows what it replaces and
  // sets nothing aside.
  Write(otherPassword, 7);  // read back: no copy this time
  EXPECT_FALSE(log.Contains("Keeping"));
}

TEST_F(ZsvFileTest, KeysAreDerivedOncePerPasswordAndSalt) {
  Write(file, 1);
  ReadFresh(file);
  // Counted after a first write and read, so the derivations those needed are not part of the
  // comparison.
  const int before = zeve::zsv::ZsvCrypto::DerivationCount();
  for (int i = 0; i < 3; ++i) {
    Write(file, i);
    ReadFresh(file);
  }
  // Three more writes and reads add no derivation, which holds only if saves keep the file's salt:
  // a fresh salt would need a new key each time.
  EXPECT_EQ(zeve::zsv::ZsvCrypto::DerivationCount(), before);
  SaveSettings other = file;
  other.password = "another";
  Write(other, 5);
  EXPECT_EQ(ReadFresh(other), 5);
  // The new password costs exactly one derivation, shared by the write and the read that follows
  // it.
  EXPECT_EQ(zeve::zsv::ZsvCrypto::DerivationCount(), before + 1);
}

TEST_F(ZsvFileTest, PlainCopyIsReadableWithoutPasswordAndStillChecked) {
  // The third value turns encryption off, and Location::File bypasses the memory copy, so no
  // StoreCachedFile call is needed before looking at the bytes.
  SaveSettings plain{"SaveFile_8.zsv", "", false, zeve::zsv::Location::File};
  ZSV::Save("InventorySO-money", 42, plain);  // a file-location write goes to disk at once
  std::string bytes = Bytes(dir / "SaveFile_8.zsv");
  EXPECT_NE(bytes.find("InventorySO-money"), std::string::npos);
  EXPECT_EQ(ReadFresh(plain), 42);
  SaveSettings encrypted{"SaveFile_8.zsv", "tulipbox"};
  ZSV::FileCheck check = ZSV::CheckFile(encrypted);
  EXPECT_FALSE(check.readable) << "a plain file is refused where the game writes encrypted ones";
  EXPECT_NE(check.reason.find("unencrypted"), std::string::npos) << check.reason;
  EXPECT_TRUE(check.plain);
  // A changed digit still leaves well-formed text, so parsing alone would accept it; the file's
  // own integrity check has to refuse it.
  bytes[bytes.find("42")] = '7';
  Put(dir / "SaveFile_8.zsv", bytes);
  EXPECT_FALSE(ZSV::CheckFile(plain).readable);
  // Raw bytes travel unchanged.
  SaveSettings copy{"SaveFile_7.zsv", "tulipbox"};
  Write(file, 9);
  // The raw bytes are still encrypted and carry their salt, so the copy opens under the same
  // password at its new path.
  ZSV::SaveRaw(ZSV::LoadRawBytes(file), copy);
  EXPECT_EQ(ReadFresh(copy), 9);
}

TEST_F(ZsvFileTest, HostileFilesAreRefusedQuicklyAsDamaged) {
  using zeve::zsv::EncodeOptions;
  using zeve::zsv::ZsvFormat;
  // Valid JSON, but a parser that calls itself for each bracket would run out of stack at this
  // depth.
  const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EncodeOptions plainOptions;
  plainOptions.encrypt = false;
  EncodeOptions fast;
  fast.password = "tulipbox";
  // A low round count keeps encoding quick, so the time measured below is spent on the check.
  fast.iterations = 1000;
  std::string slow = ZsvFormat::Encode("{}", fast);
  const uint32_t rounds = 50'000'000;
  // Bytes 6 to 9 hold the round count, lowest byte first: 50,000,000 is 0x02FAF080, so they become
  // 80 F0 FA 02.
  for (int i = 0; i < 4; ++i) slow[6 + i] = static_cast<char>((rounds >> (8 * i)) & 0xFF);
  std::string oldFormat = ZsvFormat::Encode("{}", fast);
  oldFormat[4] = 0;
  struct Case {
    const char* name;
    std::string bytes;
    bool plainSettings;
  };
  for (const Case& c : {Case{"plain, nested 100,000 deep", ZsvFormat::Encode(deep, plainOptions), true},
                        Case{"encrypted, nested 100,000 deep", ZsvFormat::Encode(deep, fast), false},
                        Case{"a plain file in an encrypted slot", ZsvFormat::Encode("{}", plainOptions), false},
                        Case{"asks for 50 million key rounds", slow, false},
                        Case{"format version 0", oldFormat, false}}) {
    SCOPED_TRACE(c.name);
    SaveSettings s = c.plainSettings ? SaveSettings{"SaveFile_8.zsv", "", false} : file;
    Put(dir / s.path, c.bytes);
    const auto started = std::chrono::steady_clock::now();
    ZSV::FileCheck check = ZSV::CheckFile(s);
    // The time limit matters most for the 50 million rounds: the count has to be refused before
    // any key is derived with it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_TRUE(check.exists);
    EXPECT_FALSE(check.readable);
    // Version 0 lies below the current format, so it counts as unreadable and not as a newer file.
    EXPECT_FALSE(check.newer);
    EXPECT_THROW(ZSV::CacheFile(s), zeve::zsv::SaveError);
  }
}

TEST_F(ZsvFileTest, OnlyRegularFilesAreReadAsSaves) {
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end.
  // The kind of file must therefore be checked before it is opened and read in the ordinary way.
  ASSERT_EQ(::mkfifo((dir / "SaveFile_0.zsv").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "SaveFile_1.zsv");
  for (const char* name : {"SaveFile_0.zsv", "SaveFile_1.zsv"}) {
    SCOPED_TRACE(name);
    SaveSettings s{name, "tulipbox"};
    ZSV::FileCheck check = ZSV::CheckFile(s);  // returns at once: nothing blocks on the FIFO
    EXPECT_TRUE(check.exists);
    EXPECT_FALSE(check.readable);
    EXPECT_THROW(ZSV::CacheFile(s), zeve::zsv::SaveError);
  }
}

// A slot that is a link (to a synced copy) is written through to its target while that is a
// regular file inside the save folder; a link out of the folder, or to nothing, is replaced by
// the slot's own file, said once in the log, and what it pointed to is left as it was.
TEST_F(ZsvFileTest, ALinkedSlotIsWrittenThroughInsideTheSaveFolderAndReplacedOutsideIt) {
  struct Case {
    const char* what;
    const char* target;  // made from a saved slot, relative to the save folder; "" for none
    const char* link;    // what the slot links to
    bool writesThrough;
  };
  zeve::test::TempDir outside;
  const std::string out = (outside / "SaveFile_0.zsv").string();
  const std::string outRelative = fs::relative(outside / "SaveFile_0.zsv", dir.path()).string();
  // The rows keep raw pointers into out and outRelative, so both strings must outlive the array
  // and stay unchanged.
  const Case cases[] = {
      {"a link into a subfolder", "synced/SaveFile_0.zsv", "synced/SaveFile_0.zsv", true},
      {"a link by an absolute path inside", "synced/SaveFile_0.zsv", "", true},
      {"a link out of the folder", "", out.c_str(), false},
      {"a relative link that climbs out", "", outRelative.c_str(), false},
      {"a link to nothing", "", "missing.zsv", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from empty slots. Removing a symbolic link deletes the link itself, so a
    // target left by the case before has to be cleared separately.
    fs::remove_all(dir / "synced");
    fs::remove(dir / "SaveFile_0.zsv");
    fs::remove(outside / "SaveFile_0.zsv");
    Write(file, 100);
    std::string link = c.link;
    fs::path target;
    if (*c.target) {
      target = dir / c.target;
      fs::create_directories(target.parent_path());
      // An empty link stands for the absolute path of the target, which is known only once the
      // temporary folder exists.
      if (link.empty()) link = target.string();
    } else if (link != "missing.zsv") {
      target = outside / "SaveFile_0.zsv";
    }
    // Moves a real save to where the link will point. A rename works only within one file system,
    // so both temporary folders must share one.
    if (!target.empty()) fs::rename(dir / "SaveFile_0.zsv", target);
    else fs::remove(dir / "SaveFile_0.zsv");
    fs::create_symlink(link, dir / "SaveFile_0.zsv");
    const std::string before = target.empty() ? "" : Bytes(target);

    zeve::LogCapture log;
    Write(file, 200);
    // The second write shows that the replacement happens once: after the first, the slot is a
    // regular file and nothing more is logged.
    Write(file, 300);
    EXPECT_EQ(ReadFresh(file), 300);
    EXPECT_EQ(fs::is_symlink(dir / "SaveFile_0.zsv"), c.writesThrough);
    EXPECT_EQ(log.Count("the link is replaced by the file itself"), c.writesThrough ? 0 : 1);
    if (c.writesThrough) {
      EXPECT_NE(Bytes(target), before);
      // Reading through the slot gives the target's bytes, so the link still leads to the file
      // that was written.
      EXPECT_EQ(Bytes(target), Bytes(dir / "SaveFile_0.zsv"));
    } else if (!target.empty()) {
      EXPECT_EQ(Bytes(target), before) << "what the link pointed to is not written";
    }
  }
}

TEST_F(ZsvFileTest, AFileFromANewerFormatIsNeverReplaced) {
  Write(file, 1);
  std::string bytes = Bytes(dir / "SaveFile_0.zsv");
  // Only the version byte changes. It alone must mark the file as newer, although the rest was
  // written by the current format.
  bytes[4] = static_cast<char>(zeve::zsv::ZsvFormat::kVersion + 1);
  Put(dir / "SaveFile_0.zsv", bytes);
  ZSV::RemoveCachedFile(file);
  ZSV::FileCheck check = ZSV::CheckFile(file);
  EXPECT_TRUE(check.newer);
  // Save touches just the memory copy and succeeds; the refusal comes when the store finds the
  // newer file. Unlike a file that cannot be read, it is neither moved aside nor overwritten.
  ZSV::Save("InventorySO-money", 2, file);
  EXPECT_THROW(ZSV::StoreCachedFile(file), zeve::zsv::SaveError);
  EXPECT_EQ(Bytes(dir / "SaveFile_0.zsv"), bytes);
  EXPECT_FALSE(fs::exists(dir / "SaveFile_0.zsv.damaged")) << "a newer file is not damaged";
}

}  // namespace
