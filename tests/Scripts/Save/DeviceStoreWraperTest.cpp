/*
 * Checks the preference store through its typed save and load calls, with prefs.json written by
 * the store or by the test itself. ResetServices stands in for a restart, so that the next load
 * has to come from the file instead of memory. The loads write into a variable the caller has
 * already set, so each test picks a starting value that tells a kept default from a value read.
 */
#include "Scripts/Save/DeviceStoreWraper.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"
#include "support/TestWorld.h"

using zeve::Prefs;

class DeviceStoreWraperTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override { DataFolder(); }
  // Bound while the fixture is constructed; this works because the TestWorld base is constructed
  // before the members.
  const zeve::test::TempDir& dir = folder();
};

TEST_F(DeviceStoreWraperTest, ValuesSurviveARestart) {
  DeviceStoreWraper::SaveBool("alwaysOnTop", true);
  DeviceStoreWraper::SaveInt("Slot", 2);
  DeviceStoreWraper::SaveFloat("uiScale", 1.25f);
  DeviceStoreWraper::SaveString("TwitchChannel", "cafe_chan");
  ResetServices(Scope::NewRun);  // as if the game started again

  // Each starting value differs from the saved one, so a load that did nothing would fail the
  // checks.
  bool onTop = false;
  int slot = 0;
  float scale = 1.0f;
  std::string channel;
  DeviceStoreWraper::LoadBool("alwaysOnTop", onTop);
  DeviceStoreWraper::LoadInt("Slot", slot);
  DeviceStoreWraper::LoadFloat("uiScale", scale);
  DeviceStoreWraper::LoadString("TwitchChannel", channel);
  EXPECT_TRUE(onTop);
  EXPECT_EQ(slot, 2);
  EXPECT_FLOAT_EQ(scale, 1.25f);
  EXPECT_EQ(channel, "cafe_chan");
}

TEST_F(DeviceStoreWraperTest, MissingKeyLeavesCallersValue) {
  int slot = 0;
  // True and "keep" are not what a bool or string starts as, so a load that wrote an empty value
  // for a missing key would be noticed.
  bool flag = true;
  std::string s = "keep";
  DeviceStoreWraper::LoadInt("Slot", slot);
  DeviceStoreWraper::LoadBool("isSkipTutorial", flag);
  DeviceStoreWraper::LoadString("TwitchChannel", s);
  EXPECT_EQ(slot, 0);
  EXPECT_TRUE(flag);
  EXPECT_EQ(s, "keep");
}

// Rules out a bool read that compares the stored number with exactly 1.
TEST_F(DeviceStoreWraperTest, StoredTwoReadsAsTrue) {
  DeviceStoreWraper::SaveInt("isLeftSideUI", 2);
  bool left = false;
  DeviceStoreWraper::LoadBool("isLeftSideUI", left);
  EXPECT_TRUE(left);
}

TEST_F(DeviceStoreWraperTest, DamagedFileGivesDefaultsAndWarning) {
  {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // restart.
    std::ofstream(dir / "prefs.json") << "{ not json";
  }
  ResetServices(Scope::NewRun);
  zeve::LogCapture log;
  int slot = 1;
  DeviceStoreWraper::LoadInt("Slot", slot);
  EXPECT_EQ(slot, 1);
  EXPECT_TRUE(log.Contains("damaged"));
  // The unreadable file is kept under another name, so the save below does not destroy what it
  // held.
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.damaged"));
  DeviceStoreWraper::SaveInt("Slot", 2);  // the store works again afterwards
  ResetServices(Scope::NewRun);
  DeviceStoreWraper::LoadInt("Slot", slot);
  EXPECT_EQ(slot, 2);
}

// Starting from 3 shows a wrapped value as well as a lost one: 4294967296 is 2^32 and would wrap
// to 0 in 32 bits, and 18446744073709551615 would become -1. Converting 1e300 to int has no
// defined result in C++, so the range must be checked first.
TEST_F(DeviceStoreWraperTest, NumbersTooLargeForTheirTypeKeepTheDefault) {
  std::ofstream(dir / "prefs.json")
      << R"({"huge": 1e300, "negative": -1e300, "big": 4294967296, "unsigned": 18446744073709551615,
             "floatHuge": 1e300, "fine": -7.9, "scale": 2.5})";
  ResetServices(Scope::NewRun);
  zeve::LogCapture log;
  for (const char* key : {"huge", "negative", "big", "unsigned"}) {
    SCOPED_TRACE(key);
    int value = 3;
    DeviceStoreWraper::LoadInt(key, value);
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(log.Contains(std::string("The stored ") + key));
  }
  float scale = 1.0f;
  DeviceStoreWraper::LoadFloat("floatHuge", scale);
  EXPECT_EQ(scale, 1.0f);
  int fine = 0;
  DeviceStoreWraper::LoadInt("fine", fine);
  EXPECT_EQ(fine, -7) << "a number that fits is still truncated as before";
  DeviceStoreWraper::LoadFloat("scale", scale);
  EXPECT_EQ(scale, 2.5f);
}

TEST_F(DeviceStoreWraperTest, HostileFilesGiveDefaults) {
  // 100000 nested arrays could exhaust the stack of any code that recurses once per level.
  const std::string deep = "{\"Slot\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  std::ofstream(dir / "deep.json") << deep;
  // Opening a FIFO for reading normally waits for a writer, and none comes here, so the store must
  // notice that it is not a regular file.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  for (const char* name : {"deep.json", "fifo.json"}) {
    SCOPED_TRACE(name);
    Prefs::SetFile(dir / name);
    zeve::LogCapture log;
    int slot = 1;
    DeviceStoreWraper::LoadInt("Slot", slot);  // returns at once: nothing blocks on the FIFO
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(log.Contains("[Prefs]Stored preferences"));
  }
}

// Every number is read into its range.
TEST_F(DeviceStoreWraperTest, NumbersAreReadIntoTheirRange) {
  // 1e38 fits a float, so it is pulled to the nearer bound, 2.0, instead of being dropped like a
  // number too large for its type. The missing key keeps the caller's 1.0.
  std::ofstream(dir / "prefs.json") << R"({"uiScale": 1e38, "tiny": -1e38, "ok": 1.5, "volume": 900})";
  ResetServices(Scope::NewRun);
  zeve::LogCapture log;
  const struct {
    const char* key;
    float expected;
  } floats[] = {{"uiScale", 2.0f}, {"tiny", 0.5f}, {"ok", 1.5f}, {"missing", 1.0f}};
  for (const auto& c : floats) {
    float value = 1.0f;
    DeviceStoreWraper::LoadFloat(c.key, value, 0.5f, 2.0f);
    EXPECT_EQ(value, c.expected) << c.key;
  }
  EXPECT_TRUE(log.Contains("The stored uiScale"));
  int volume = 50;
  DeviceStoreWraper::LoadInt("volume", volume, 0, 100);
  EXPECT_EQ(volume, 100);
}
