// The paged list: page counts, the page text and arrows, shrinking lists, and the description
// panel that follows the pointer or the pinned item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/FieldsRead.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/UI/Base/UIAppPageSystem.h"

namespace zeve::test {
namespace {

struct Item {
  std::string name;
};

// Keeps the name it was last given, so tests can read what the panel would show; a null item
// clears it.
class ItemDescription : public UI::BaseUIDesciption<Item> {
 public:
  std::string shown;
  void SetDataToDisplay(Item* item) override { shown = item ? item->name : ""; }
};

class ItemButton : public UI::UIAppPageSystemButton<Item> {
 public:
  bool IsDataNotAvailable() override { return currentData == nullptr; }
};

// ModifySort just appends, so it relies on the base emptying currentDataList before a new pass.
// The entries point into the source vector, which must not grow while the list uses them.
class ItemList : public UI::UIAppPageSystem<ItemButton, Item> {
 public:
  std::vector<Item>* source = nullptr;
  size_t keep = SIZE_MAX;  // a filter: the first `keep` items
  void ModifySort() override {
    for (size_t i = 0; i < source->size() && i < keep; ++i) currentDataList.push_back(&(*source)[i]);
  }
};

class UIAppPageSystemTest : public UIFixture {
 protected:
  void Build(int buttons, int items, bool withMaxArrows = true) {
    // The items are complete before the list first sorts, because a later push_back could move
    // them and leave its pointers dangling.
    for (int i = 0; i < items; ++i) data.push_back({"item" + std::to_string(i)});
    GameObject& app = Node("List");
    GameObject& descObject = Box("Description");
    description = &descObject.AddComponent<ItemDescription>();
    list = &app.AddComponent<ItemList>();
    list->source = &data;
    for (int i = 0; i < buttons; ++i) {
      GameObject& b = Box("Button" + std::to_string(i), &app, {static_cast<float>(i) * 210 - 500, 0}, {200, 100});
      ItemButton& button = b.AddComponent<ItemButton>();
      button.customButton = &b.AddComponent<CustomButton>();
      button.description = description;
      list->buttonList.emplace_back(&button);
      // The parameter with the button count hides the member of the same name, hence the this.
      this->buttons.push_back(&button);
    }
    // The order fixes the letters that Arrows() prints: index 0 is R, 1 is L, 2 is r and 3 is l.
    // The last two objects exist even when they are not handed to the list.
    for (const char* name : {"R", "L", "MaxR", "MaxL"}) arrows.push_back(&Node(name, &app));
    list->rArrow = arrows[0];
    list->lArrow = arrows[1];
    if (withMaxArrows) {
      list->maxRArrow = arrows[2];
      list->maxLArrow = arrows[3];
    }
    list->pageText = &Box("Page", &app).AddComponent<Text>();
    Frame();
  }
  std::string Page() { return list->pageText.get()->text(); }
  // One character per arrow, a dash for a hidden one: "R-r-" is the first of several pages, "-L-l"
  // the last.
  std::string Arrows() {
    std::string s;
    for (int i = 0; i < 4; ++i) s += arrows[i]->activeSelf() ? "RLrl"[i] : '-';
    return s;
  }
  int Interactable() {
    int n = 0;
    for (ItemButton* b : buttons) n += b->Button()->interactable() ? 1 : 0;
    return n;
  }

  std::vector<Item> data;
  ItemList* list = nullptr;
  ItemDescription* description = nullptr;
  std::vector<ItemButton*> buttons;
  std::vector<GameObject*> arrows;
};

// With 6 buttons, 13 items need three pages and the last holds one item, while 12 fill exactly
// two. An empty list still counts as one page.
TEST_F(UIAppPageSystemTest, PagesAndArrows) {
  struct Case {
    int buttons, items, pageMoves;  // NextPage calls (negative: PrePage)
    const char* page;
    const char* arrows;  // next, previous, last, first
    int filled;
  } cases[] = {
      {6, 0, 0, "1 / 1", "----", 0},
      {6, 13, 0, "1 / 3", "R-r-", 6},
      {6, 13, 2, "3 / 3", "-L-l", 1},
      {6, 13, 5, "3 / 3", "-L-l", 1},  // next on the last page changes nothing
      {6, 12, 1, "2 / 2", "-L-l", 6},
      {6, 13, -1, "1 / 3", "R-r-", 6},  // previous on the first page changes nothing
      {0, 5, 0, "1 / 1", "----", 0},    // no buttons: one empty page, no division
  };
  for (const Case& c : cases) {
    Build(c.buttons, c.items);
    list->SortingItem();
    for (int i = 0; i < std::abs(c.pageMoves); ++i) c.pageMoves > 0 ? list->NextPage() : list->PrePage();
    EXPECT_EQ(Page(), c.page) << c.buttons << " buttons, " << c.items << " items, " << c.pageMoves;
    EXPECT_EQ(Arrows(), c.arrows) << c.items << " items, " << c.pageMoves;
    EXPECT_EQ(Interactable(), c.filled) << c.items << " items, " << c.pageMoves;
    // The fixture lasts for the whole test, so each case hides the old canvas and starts a new
    // one. Hiding comes before the data is cleared, since the old list still points into it.
    root->SetActive(false);
    root = &world.Create("Canvas");
    RectTransform::Ensure(*root);
    canvas = &root->AddComponent<Canvas>();
    data.clear();
    buttons.clear();
    arrows.clear();
  }
}

TEST_F(UIAppPageSystemTest, AShrunkenListMovesBackToItsLastPage) {
  Build(6, 13);
  list->SortingItem();
  list->MaxNextPage();
  ASSERT_EQ(Page(), "3 / 3");
  list->keep = 4;
  // Filters again: the 4 items left fit on one page, so page three no longer exists. Buttons past
  // the fourth must give up the items they held.
  list->UpdateItem();
  EXPECT_EQ(Page(), "1 / 1") << "not an empty third page";
  EXPECT_EQ(Interactable(), 4);
  EXPECT_EQ(buttons[3]->currentData, &data[3]);
  EXPECT_EQ(buttons[4]->currentData, nullptr);
}

TEST_F(UIAppPageSystemTest, ARedrawAfterAClickRecountsThePages) {
  Build(6, 13);
  list->SortingItem();
  list->MaxNextPage();
  // Shortens the list directly. The redraw has to take it as it stands, because running ModifySort
  // again would bring back all 13; 7 items make two pages with one item on the second.
  list->currentDataList.resize(7);  // the click took items out of the list
  list->SetButtonAfterClick();
  EXPECT_EQ(Page(), "2 / 2");
  EXPECT_EQ(Arrows(), "-L-l");
  EXPECT_EQ(Interactable(), 1);
}

// The last and first arrows stay null in the list here, and jumping to the last page must work
// without them.
TEST_F(UIAppPageSystemTest, PlainArrowsAloneWork) {
  Build(6, 13, false);
  list->SortingItem();
  list->NextPage();
  EXPECT_EQ(Page(), "2 / 3");
  EXPECT_TRUE(arrows[0]->activeSelf() && arrows[1]->activeSelf());
  list->MaxNextPage();
  EXPECT_EQ(Page(), "3 / 3");
  EXPECT_FALSE(arrows[0]->activeSelf());
}

TEST_F(UIAppPageSystemTest, TheDescriptionFollowsThePointerAndFallsBackToThePinnedItem) {
  Build(3, 3);
  list->SortingItem();
  GameObject& panel = description->gameObject();
  buttons[0]->OpenDescription();
  EXPECT_EQ(description->shown, "item0");
  buttons[0]->CloseDescription();
  EXPECT_FALSE(panel.activeSelf()) << "nothing pinned: the panel closes";
  // A click pins item1. Pointing at another button covers it for a while, and leaving that button
  // brings it back instead of closing the panel.
  buttons[1]->ClickOpenDescription();
  buttons[2]->OpenDescription();
  EXPECT_EQ(description->shown, "item2");
  buttons[2]->CloseDescription();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(description->shown, "item1") << "leaving shows the pinned item again";
}

}  // namespace
}  // namespace zeve::test
