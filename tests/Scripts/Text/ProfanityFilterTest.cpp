/*
 * Tests a filter that looks for forbidden words in text, from the parsing of raw lists up to the
 * lists that ship with the game. Lists become lower-case sets; entries of one set match anywhere
 * in a text, those of the other only as whole words, and case is ignored, Cyrillic included. Some
 * tests hand lists over with SetLists, others point the resource root at a temporary folder, which
 * must be filled before the component is created because it reads its files on waking.
 */
#include "Scripts/Text/ProfanityFilter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TempDir;
using zeve::test::TestWorld;

namespace {

using Entries = std::set<std::string>;

TEST(ProfanityFilterTest, ListsSplitAtQuotesCommasAndLineFeeds) {
  struct Case {
    const char* text;
    Entries entries;
  };
  // Carriage returns, quotes and empty pieces leave nothing behind, so a text of separators alone
  // gives an empty set. Folding to lower case covers accented and Cyrillic letters as well.
  const Case cases[] = {
      {"a,b\n\"c\"", {"a", "b", "c"}},
      {"x\r\ny\r\n", {"x", "y"}},                 // Windows line endings
      {"\"q\",\r\n\"r\"\r\n", {"q", "r"}},
      {",,\n\n\"\"\r\n", {}},
      {" spaced ,dup,dup", {" spaced ", "dup"}},  // kept as written, repeats collapse
      {"Loud,ÉCOLE,КОТ", {"loud", "école", "кот"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ProfanityFilter::ParseList(c.text), c.entries) << c.text;
}

TEST(ProfanityFilterTest, MatchesSubstringsAnywhereAndWholeWordsAlone) {
  TestWorld world;
  auto& filter = world.Create("Filter").AddComponent<ProfanityFilter>();
  filter.SetLists("cat\n", "dog,\"кот\"\r\nLoud\r\n");
  struct Case {
    const char* text;
    bool rude;
  };
  // The entry cat is in the substring list, so concatenate is caught; dog is a whole word, so
  // hotdogs passes while MY DOG! matches, as punctuation ends a word. The last two cases are white
  // space alone, one with a no-break space.
  const Case cases[] = {
      {"concatenate", true},  {"CONCATENATE", true}, {"my dog sleeps", true}, {"MY DOG!", true},
      {"hotdogs", false},     {"dogma", false},      {"Мой КОТ спит", true},  {"котлета", false},
      {"it is LOUD", true},   {"loudly", false},     {"hello there", false},  {"", false},
      {"   ", false},         {"\t\u00A0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.ContainsProfanity(c.text), c.rude) << c.text;

  // A single space is a real entry here: it matches inside "a b", while the blank text is turned
  // away before the lookup.
  filter.SetLists(" ", "");
  EXPECT_FALSE(filter.ContainsProfanity("   ")) << "a blank text is never checked against the lists";
  EXPECT_TRUE(filter.ContainsProfanity("a b"));
}

TEST(ProfanityFilterTest, ReadsItsListsWhenItWakes) {
  TempDir dir;
  Paths::SetResourceRoot(dir.path());
  std::filesystem::create_directories(dir / "Data/Text");
  // The file starts with a UTF-8 byte order mark; left in place, it would stick to the first entry
  // and cat would not be found. The literal is split because the hex escape would otherwise
  // swallow the c and a of cat.
  std::ofstream(dir / "Data/Text/Sub.txt", std::ios::binary) << "\xEF\xBB\xBF" "cat\r\nbird\r\n";
  std::ofstream(dir / "Data/Text/Whole.txt", std::ios::binary) << "\"dog\",\"fox\"";
  TestWorld world;
  // The fields go in with the template, so the paths are set when the component wakes.
  auto build = [](nlohmann::json fields) {
    nlohmann::json templ = {{"name", "Filter"}, {"components", {{{"type", "ProfanityFilter"}, {"fields", fields}}}}};
    GameObject* go = SceneManager::Instantiate(templ);
    return go ? go->GetComponent<ProfanityFilter>() : nullptr;
  };
  ProfanityFilter* filter = build({{"SubstringList", "Data/Text/Sub.txt"}, {"WholeWordList", "Data/Text/Whole.txt"}});
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(ProfanityFilter::Instance, filter);
  EXPECT_EQ(filter->SubstringProfanitieList, (Entries{"bird", "cat"}));
  EXPECT_EQ(filter->WholeWordProfanitieList, (Entries{"dog", "fox"}));
  EXPECT_TRUE(filter->ContainsProfanity("Cat nap"));

  LogCapture log;
  // One path names a file that does not exist, the other steps out of its folder with two dots.
  // Each costs one log line and leaves an empty list, so the count is 2 and the text below passes.
  ProfanityFilter* broken = build({{"SubstringList", "Data/Text/None.txt"}, {"WholeWordList", "Data/../Whole.txt"}});
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->SubstringProfanitieList.empty() && broken->WholeWordProfanitieList.empty());
  EXPECT_EQ(log.Count("ProfanityFilter cannot read"), 2) << log.Text();
  EXPECT_FALSE(broken->ContainsProfanity("cat dog"));
}

TEST(ProfanityFilterTest, TheShippedListsCatchRudeWordsAndSpareInnocentOnes) {
  TestWorld world;
  LogCapture log;
  auto& filter = world.Create("Filter").AddComponent<ProfanityFilter>();
  EXPECT_FALSE(log.Contains("cannot read")) << log.Text();
  for (const char* rude : {"What the FUCK", "you bitches", "total bullshit", "SHIT happens", "сука", "Merde alors"})
    EXPECT_TRUE(filter.ContainsProfanity(rude)) << rude;
  // These hold letter runs that a plain substring search could take for rude words, such as the
  // first syllable of assassin.
  for (const char* fine : {"Scunthorpe United", "a classic assassin", "shiitake soup", "Arsenal fans", "crappie fishing",
                           "class passes", "computadora", "Cocktail hour", "застрахуй", "a bastion of calm"})
    EXPECT_FALSE(filter.ContainsProfanity(fine)) << fine;
}

TEST(ProfanityFilterTest, DeveloperToolsLogAndWriteTheLists) {
  TempDir dir;
  Paths::SetResourceRoot(dir.path());
  TestWorld world;
  std::filesystem::create_directories(dir / "Data/Text");
  for (const char* list : {"Data/Text/ProfanitySubstringList.txt", "Data/Text/ProfanityWholeWordList.txt"})
    std::ofstream(dir / list) << "";
  auto& filter = world.Create("Filter").AddComponent<ProfanityFilter>();
  // Given as b, a and expected as a, b: the sets are sorted, which fixes the order of both
  // outputs.
  filter.SetLists("b,a", "c");
  LogCapture log;
  filter.PrintHashSet();
  EXPECT_EQ(log.Text(), "SubstringProfanitieList\na\nb\nWholeWordProfanitieList\nc");

  log.Clear();
  filter.hashSetFile = AssetKey("Data/Text/Dump.txt");
  filter.WriteHashSetIntoFile();
  std::string written;
  ASSERT_TRUE(ReadFileBytes(dir / "Data/Text/Dump.txt", written));
  // The file gets the substring list alone, with a comma after the last entry too.
  EXPECT_EQ(written, "a,b,");
  EXPECT_TRUE(log.Contains("WriteHashSetIntoFile"));

  // A key with an absolute path must be refused with a log line.
  filter.hashSetFile = AssetKey("/tmp/dump.txt");
  filter.WriteHashSetIntoFile();
  EXPECT_TRUE(log.Contains("is not usable"));
}

}  // namespace
