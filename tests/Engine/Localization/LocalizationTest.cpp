/*
 * Checks loading of language tables, lookup with its fallbacks, and the stored language choice.
 * The fixture writes small JSON tables, two of them for one language and one cut short, and loads
 * them before each test. Localization and Prefs are reached through static calls, so the tests set
 * the language or the stored choice themselves before they read anything back.
 */
#include "Engine/Localization/Localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

class LocalizationTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    DataFolder();
    Write("en.json", R"({"code":"en","name":"English","terms":{"Menu/Pancake":"Pancake","Menu/Tea":"Tea","Menu/Coffee":"Coffee"}})");
    Write("ja.json", R"({"code":"ja","name":"日本語","terms":{"Menu/Pancake":"パンケーキ","Bad":3}})");
    Write("broken.json", R"({"code":)");
    Write("more/ja.json", R"({"code":"ja","terms":{"Menu/Tea":"お茶","Menu/Pancake":"again"}})");
    problems_ = Localization::LoadFrom(dir_ / "loc");
  }
  void Write(const std::string& name, const std::string& text) { WriteResource("loc/" + name, text); }
  const test::TempDir& dir_ = folder();
  // Problems reported by LoadFrom; the numeric "Bad" term adds nothing to the expected two.
  int problems_ = 0;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageThenEnglishThenTheKey) {
  EXPECT_EQ(problems_, 2) << "the broken table and the repeated term are reported";
  EXPECT_EQ(Localization::LanguageCodes(), (std::vector<std::string>{"en", "ja"}));
  EXPECT_EQ(Localization::LanguageName("ja"), "日本語");

  int changes = 0;
  auto token = Localization::onLanguageChanged.Add([&] { ++changes; });
  ASSERT_TRUE(Localization::SetLanguage("ja"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs::GetString("Language"), "ja");

  LogCapture log;
  // The second ja file repeats this term as "again", and the text from ja.json is the one kept.
  EXPECT_EQ(LocalizedString("Menu/Pancake").ToString(), "パンケーキ");
  EXPECT_EQ(Localization::Get("Menu/Tea"), "お茶") << "files of one language join";
  EXPECT_EQ(Localization::Get("Menu/Coffee"), "Coffee");
  // Asked twice on purpose: both calls fall back to English, yet the log count below must stay at
  // one.
  EXPECT_EQ(Localization::Get("Menu/Coffee"), "Coffee");
  EXPECT_EQ(Localization::Get("Menu/Nothing"), "Menu/Nothing");
  EXPECT_EQ(log.Count("\"Menu/Coffee\" is missing in \"ja\""), 1) << "warned once per term";
  EXPECT_EQ(log.Count("\"Menu/Nothing\""), 1);
  EXPECT_EQ(LocalizedString("Menu/Pancake").English(), "Pancake");

  EXPECT_FALSE(Localization::SetLanguage("xx"));
  EXPECT_EQ(Localization::CurrentLanguageCode(), "ja");
  EXPECT_TRUE(Localization::SetLanguage("ja"));
  EXPECT_EQ(changes, 1) << "choosing the same language raises nothing";
  // The handler refers to the local counter, and the static event outlives this test, so it has to
  // come off here.
  Localization::onLanguageChanged.Remove(token);
}

TEST_F(LocalizationTest, StoredChoiceIsRestoredOnlyWhenItsTableExists) {
  Prefs::SetString("Language", "ja");
  Localization::RestoreLanguage();
  EXPECT_EQ(Localization::CurrentLanguageCode(), "ja");
  Prefs::SetString("Language", "klingon");
  Localization::RestoreLanguage();
  // The previous restore left "ja" current, so an unknown stored code goes back to English rather
  // than keeping the language in use.
  EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
}

TEST_F(LocalizationTest, ShippedTablesHaveEveryEnglishTerm) {
  Localization::LoadAll();
  for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ru"}) {
    ASSERT_TRUE(Localization::HasLanguageCode(code)) << code;
    // Runs one way: a term that a translation has and English lacks passes unnoticed.
    for (const std::string& term : Localization::Terms("en"))
      EXPECT_TRUE(Localization::HasTerm(term, code)) << code << " lacks " << term;
  }
}

}  // namespace
}  // namespace zeve
