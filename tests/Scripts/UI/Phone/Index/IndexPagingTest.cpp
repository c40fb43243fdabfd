// The collection book's paging and search on one tab of a made-up list: the page text and the four
// page buttons through every move, an empty list, a search from a later page, a tab without entry
// buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/UI/Text.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Index/IndexEntryButton.h"
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"
#include "Scripts/UI/Phone/Index/IndexUI.h"
#include "tests/Engine/UI/UIFixture.h"

namespace {
using namespace UI::Index;

// A tab over the fixture's dishes, every other one unlocked, searched by asset name.
class ListTab : public IndexTypePageButton {
 public:
  // Has to be filled before the book starts, because the tab copies it into its own list at that
  // point.
  std::vector<zeve::DataAsset*> source;
  std::set<const zeve::DataAsset*> unlocked;
  // Unlocked means being in the set, compared by address, so the tests need not touch any flag on
  // the dishes.
  bool IsUnlocked(const zeve::DataAsset& item) const override { return unlocked.count(&item) > 0; }
  bool HasSearch() const override { return true; }
  std::string SearchName(const zeve::DataAsset& item) const override { return item.name(); }
  void OpenDescription(zeve::DataAsset&) override {}

 protected:
  void BuildList(std::vector<zeve::DataAsset*>& out) override { out = source; }
};

// Holds one book at a time for the tests. Each Build makes a new one and points the members at it,
// so pointers read before a second Build still refer to the earlier book.
class IndexPagingTest : public zeve::test::UIFixture {
 protected:
  // A book of one tab with `items` dishes ("Dish00" ...) on `buttons` entries.
  void Build(int items, int buttons) {
    zeve::GameObject& go = Create("Book");
    book = &go.AddComponent<IndexUI>();
    title = &Create("Title", &go).AddComponent<zeve::Text>();
    limit = &Create("Limit", &go).AddComponent<zeve::Text>();
    page = &Create("Page", &go).AddComponent<zeve::Text>();
    book->titleText = title;
    book->limitText = limit;
    book->pageAmountText = page;
    book->previousPageButton = &Create("Previous", &go).AddComponent<CustomButton>();
    book->nextPageButton = &Create("Next", &go).AddComponent<CustomButton>();
    book->previousMaxPageButton = &Create("First", &go).AddComponent<CustomButton>();
    book->nextMaxPageButton = &Create("Last", &go).AddComponent<CustomButton>();
    zeve::GameObject& tabObject = Create("Tab", &go);
    tab = &tabObject.AddComponent<ListTab>();
    tab->button = &Create("TabButton", &tabObject).AddComponent<CustomButton>();
    zeve::GameObject& list = Create("List", &tabObject);
    tab->container = &list;
    // With zero buttons this loop adds nothing, which produces the tab without entries used by the
    // last test.
    for (int k = 0; k < buttons; ++k) {
      zeve::GameObject& e = Create("E" + std::to_string(k), &list);
      auto& b = e.AddComponent<CustomButton>();
      auto& entry = e.AddComponent<MenuIndexButton>();
      entry.button = &b;
      tab->entryButtons.emplace_back(&entry);
    }
    for (int i = 0; i < items; ++i) {
      char name[16];
      // Two digits keep the names distinct for the search: "Dish1" is found in Dish10 to Dish19
      // but not in Dish01.
      std::snprintf(name, sizeof name, "Dish%02d", i);
      auto* d = zeve::AssetDatabase::Add({{"type", "MenuData"}, {"name", name}, {"fields", nlohmann::json::object()}}, "test");
      // A failed assertion here leaves only Build, not the test that called it.
      ASSERT_NE(d, nullptr);
      tab->source.push_back(d);
      // Even indices are unlocked, so 17 dishes give 9, the (17 + 1) / 2 of the limit text.
      if (i % 2 == 0) tab->unlocked.insert(d);
    }
    // The tab must be registered, with its source filled, before the frame that starts the book.
    // OpenPage comes after that frame because it shows the list built there.
    book->indexTypePageList.emplace_back(tab);
    Frame();  // the book starts: the tab builds its list
    tab->OpenPage();
  }
  // Writes the four buttons as one string in the order previous, next, first, last, with a dash
  // for a hidden one, so "P-F-" is a last page at least two pages from the first.
  std::string Buttons() {
    auto shown = [this](zeve::SceneRef<CustomButton>& ref, char c) {
      return ref.Get(*book)->gameObject().activeSelf() ? c : '-';
    };
    return std::string() + shown(book->previousPageButton, 'P') + shown(book->nextPageButton, 'N') +
           shown(book->previousMaxPageButton, 'F') + shown(book->nextMaxPageButton, 'L');
  }
  void Move(char m) {
    // Raises the click event directly, which works on a hidden button too. That lets the cases
    // press next on the last page, or anything on an empty list, and check that the page number
    // itself stops at its ends.
    auto press = [this](zeve::SceneRef<CustomButton>& ref) { ref.Get(*book)->onClick.Invoke(); };
    switch (m) {
      case 'N': press(book->nextPageButton); break;
      case 'P': press(book->previousPageButton); break;
      case 'F': press(book->previousMaxPageButton); break;
      case 'L': press(book->nextMaxPageButton); break;
    }
  }
  int ShownEntries() {
    int n = 0;
    for (int k = 0; k < tab->buttonPerPage; ++k) n += tab->Entry(k)->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  IndexUI* book = nullptr;
  ListTab* tab = nullptr;
  zeve::Text *title = nullptr, *limit = nullptr, *page = nullptr;
};

TEST_F(IndexPagingTest, PageTextAndButtonsFollowEveryMove) {
  struct Case {
    int items, buttons;
    const char* moves;
    const char* text;
    const char* shown;  // previous, next, first, last
    int entries;
  };
  // The page count rounds up: 17 dishes on 8 entries need 3 pages, and the last shows 17 - 16 = 1.
  // An empty list still counts as one page.
  const Case cases[] = {
      {16, 8, "", "1/2", "-N--", 8},
      {16, 8, "N", "2/2", "P---", 8},
      {16, 8, "NN", "2/2", "P---", 8},  // next stops at the last page
      {17, 8, "L", "3/3", "P-F-", 1},
      {40, 8, "", "1/5", "-N-L", 8},
      {40, 8, "N", "2/5", "PN-L", 8},
      {40, 8, "NN", "3/5", "PNFL", 8},  // first shows from page 3, last up to page 3
      {40, 8, "NNN", "4/5", "PNF-", 8},
      {40, 8, "L", "5/5", "P-F-", 8},
      {40, 8, "LF", "1/5", "-N-L", 8},
      {40, 8, "LP", "4/5", "PNF-", 8},
      {0, 8, "", "1/1", "----", 0},  // an empty tab: one page, nowhere to go
      {0, 8, "NLP", "1/1", "----", 0},
  };
  for (const Case& c : cases) {
    Build(c.items, c.buttons);
    for (const char* m = c.moves; *m; ++m) Move(*m);
    const std::string at = std::to_string(c.items) + " items, moves " + c.moves;
    EXPECT_EQ(page->text(), c.text) << at;
    EXPECT_EQ(Buttons(), c.shown) << at;
    EXPECT_EQ(ShownEntries(), c.entries) << at;
    EXPECT_EQ(limit->text(), std::to_string((c.items + 1) / 2) + "/" + std::to_string(c.items)) << at;
    // The next case adds dishes under the same names, so the database is emptied first.
    zeve::AssetDatabase::Clear();
  }
}

TEST_F(IndexPagingTest, ASearchPagesItsMatchesFromTheFirstPageAndKeepsTheTabsCount) {
  Build(40, 8);
  // Moves to page 3 first, so the search has to reset the page as well as filter the list.
  Move('N');
  Move('N');
  ASSERT_EQ(page->text(), "3/5");
  tab->Search("dISH1");  // Dish1, Dish10 ... Dish19
  // Ten names match, so page one shows 8 and the second the remaining 2. Matches keep the order of
  // the full list, which puts Dish10 first.
  EXPECT_EQ(page->text(), "1/2");
  EXPECT_EQ(Buttons(), "-N--");
  EXPECT_EQ(ShownEntries(), 8);
  EXPECT_EQ(tab->Entry(0)->item->name(), "Dish10");
  EXPECT_EQ(limit->text(), "20/40") << "the count is the whole tab's";
  Move('N');
  EXPECT_EQ(ShownEntries(), 2);

  tab->Search("nothing");
  EXPECT_EQ(page->text(), "1/1");
  EXPECT_EQ(Buttons(), "----");
  EXPECT_EQ(ShownEntries(), 0);

  // An empty text removes the filter and starts from the first page of the whole list again.
  tab->Search("");
  EXPECT_EQ(page->text(), "1/5");
  EXPECT_EQ(ShownEntries(), 8);
  EXPECT_EQ(tab->Entry(0)->item->name(), "Dish00");
}

TEST_F(IndexPagingTest, ATabWithoutEntryButtonsIsLeftOutWithALoggedError) {
  // The error is logged while Build starts the book, so capturing must begin before it.
  zeve::LogCapture log;
  Build(5, 0);
  EXPECT_TRUE(log.Contains("has no entry buttons"));
  EXPECT_FALSE(book->IsTabUsable(tab));
  // Hiding the tab's button keeps the player from choosing a tab that has nowhere to show its
  // items.
  EXPECT_FALSE(tab->button.Get(*tab)->gameObject().activeSelf());
  // Nothing is asserted afterwards: getting through this call, and through the OpenPage inside
  // Build, is the check.
  book->CloseAllPage();  // nothing divides by its zero buttons
}

}  // namespace
