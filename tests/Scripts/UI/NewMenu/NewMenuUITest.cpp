// The new-dish window: batches that arrive while it opens, is open or closes; its pages, pins and
// arrows; the ingredient slots; the cooking time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Clip.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "tests/Scripts/Tessarets/FoodData/KitchenWorld.h"

namespace {

using kitchentest::A;

// Drives the new-dish window through SetMenuData, its paging methods and CloseNewMenu, and reads
// the outcome back from the widgets. The world builds those widgets by hand under the window that
// the kitchen world supplies, wires them into its fields and only then wakes it. Opening, closing
// and the celebration take time, and a batch is handled differently depending on which of them is
// under way, so the tests step the clock with Run between calls. Shown and Marks reduce the
// window's state to names and flags that compare in one expectation.
class NewMenuWorld : public kitchentest::KitchenWorld {
 public:
  explicit NewMenuWorld(int slots = 2) {
    zeve::GameObject& host = newMenu->gameObject();
    panel = &Ui("Panel", &host);
    // The panel starts hidden, so the first batch is what has to turn it on.
    panel->SetActive(false);
    title = &Ui("Title", panel).AddComponent<zeve::Text>();
    time = &Ui("Time", panel).AddComponent<zeve::Text>();
    price = &Ui("Price", panel).AddComponent<zeve::Text>();
    zeve::GameObject& pins = Ui("Pins", panel);
    back = &Ui("Back", panel).AddComponent<CustomButton>();
    next = &Ui("Next", panel).AddComponent<CustomButton>();
    clips = &Ui("Burst", panel).AddComponent<zeve::ClipPlayer>();
    // The player must not start a clip by itself when the panel turns on; the tests read its clip
    // as the window's own choice.
    clips->playOnEnable = false;
    // Each slot goes into both lists in the same order, so ingredients[i] here is the window's
    // slot i. The number of slots is the most ingredients a page can show.
    for (int i = 0; i < slots; ++i) {
      zeve::GameObject& slot = Ui("Ingredient" + std::to_string(i), panel);
      auto& ingredient = slot.AddComponent<IngredientInNewMenu>();
      ingredient.ingredientImage = &Ui("Picture", &slot).AddComponent<zeve::Image>();
      ingredient.miniIngredientImage = &Ui("Inset", &slot).AddComponent<zeve::Image>();
      zeve::GameObject& mark = Ui("NewBackground", &slot);
      ingredient.newIngredientBackgroundObject = &mark;
      ingredient.newIngredientObject = &Ui("New", &mark);
      ingredients.push_back(&ingredient);
      newMenu->ingredients.emplace_back(&ingredient);
    }
    newMenu->panel = panel;
    newMenu->titleText = title;
    newMenu->cookingTimeText = time;
    newMenu->menuPriceText = price;
    newMenu->pageParent = &pins;
    newMenu->pageTemplate = "UI/PagePin";
    newMenu->backPageObject = back;
    newMenu->nextPageObject = next;
    newMenu->clipPlayer = clips;
    newMenu->celebrateAnimation = zeve::Clip::Load("UI/NewMenuCelebrate");
    newMenu->idleAnimation = zeve::Clip::Load("UI/NewMenuIdle");
    // Awake is called by hand after the wiring above, so that it finds every reference already
    // set.
    newMenu->Awake();
    Step();
  }
  zeve::GameObject& Ui(const std::string& name, zeve::GameObject* parent) {
    zeve::GameObject& go = Create(name, parent);
    zeve::RectTransform::Ensure(go);
    return go;
  }
  // The tests count on 0.1 s falling inside an opening or a closing, and on 0.3 s in total
  // reaching its end.
  void Run(float seconds) { StepSeconds(seconds, 0.05f); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const MenuData* dish : newMenu->menuDatas) names.push_back(dish->name());
    return names;
  }
  // Which pins show their current-page mark.
  std::vector<bool> Marks() const {
    // One entry per visible pin, in page order. Missing and switched-off pins are skipped, so the
    // length is the number of pages on show and not the size of pageList, which can be larger.
    std::vector<bool> marks;
    for (const auto& pin : newMenu->pageList)
      if (pin && pin->gameObject().activeSelf()) marks.push_back(pin->thisPageObject.Get(*pin)->activeSelf());
    return marks;
  }
  // Reads the object's own flag only: a widget can count as shown while the panel above it is
  // hidden.
  static bool Shown(const zeve::Component* c) { return c->gameObject().activeSelf(); }

  zeve::GameObject* panel = nullptr;
  zeve::Text *title = nullptr, *time = nullptr, *price = nullptr;
  CustomButton *back = nullptr, *next = nullptr;
  zeve::ClipPlayer* clips = nullptr;
  std::vector<IngredientInNewMenu*> ingredients;
};

TEST(NewMenuUITest, BatchesJoinWhileItOpensOrIsOpenAndReopenItAfterAClose) {
  NewMenuWorld w;
  // The panel appears within this call, while isOpenClose stays true until the pop-in has run.
  w.newMenu->SetMenuData({A<MenuData>("FriedEgg")});
  EXPECT_TRUE(w.panel->activeSelf());
  EXPECT_TRUE(w.newMenu->isOpenClose);
  w.Run(0.1f);
  w.newMenu->SetMenuData({A<MenuData>("Omelette")});  // while it pops in
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"FriedEgg", "Omelette"}));
  EXPECT_EQ(w.newMenu->pageIndex, 0);
  EXPECT_TRUE(w.Shown(w.next));
  // Together with the 0.1 s above this makes 0.3 s, enough for the opening to end; the batch that
  // joined has not held it up.
  w.Run(0.2f);
  ASSERT_TRUE(w.newMenu->isOpen);
  EXPECT_EQ(w.clips->clip, w.newMenu->celebrateAnimation);
  w.Run(1.0f);
  EXPECT_EQ(w.clips->clip, w.newMenu->idleAnimation) << "the celebration settles into the idle loop";

  // Two more batches while open: each goes to the end, the last dish shows, the celebration again.
  w.newMenu->SetMenuData({A<MenuData>("EggButter")});
  w.newMenu->SetMenuData({A<MenuData>("SweetWater"), A<MenuData>("GheeToast")});
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"FriedEgg", "Omelette", "EggButter", "SweetWater", "GheeToast"}));
  // Two dishes plus one plus two make five, so the last page has index 4, the next arrow goes and
  // the back arrow stays.
  EXPECT_EQ(w.newMenu->pageIndex, 4);
  EXPECT_EQ(w.clips->clip, w.newMenu->celebrateAnimation);
  EXPECT_TRUE(w.Shown(w.back));
  EXPECT_FALSE(w.Shown(w.next));
  EXPECT_EQ(w.Marks(), (std::vector<bool>{false, false, false, false, true}));
  // One page back from index 4 is index 3: the mark moves to the fourth pin, and the next arrow
  // returns because a page follows again.
  w.newMenu->BackPage();
  EXPECT_EQ(w.Marks(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_TRUE(w.Shown(w.next));

  // A batch during the close opens the window afresh with it alone once the close ends.
  w.newMenu->CloseNewMenu();
  w.Run(0.1f);
  // The window is still closing, so this batch has to wait: the 0.2 s that follow finish the
  // close, and 0.3 s more finish the new opening.
  w.newMenu->SetMenuData({A<MenuData>("FriedEgg")});
  EXPECT_TRUE(w.newMenu->isOpenClose);
  w.Run(0.2f);
  EXPECT_EQ(w.Shown(), std::vector<std::string>{"FriedEgg"});
  EXPECT_TRUE(w.panel->activeSelf());
  w.Run(0.3f);
  EXPECT_TRUE(w.newMenu->isOpen);
  EXPECT_FALSE(w.Shown(w.back)) << "one dish: no arrows";
  EXPECT_FALSE(w.Shown(w.next));
  EXPECT_EQ(w.Marks(), std::vector<bool>{true});
  // Marks gave a single entry just above because the four spare pins are switched off, not
  // removed.
  EXPECT_EQ(w.newMenu->pageList.size(), 5u) << "pins are kept for later batches";

  w.newMenu->CloseNewMenu();
  w.Run(0.3f);
  EXPECT_FALSE(w.panel->activeSelf());
  // The close empties the list, so dishes already seen do not come back with the next batch.
  EXPECT_TRUE(w.newMenu->menuDatas.empty());
}

TEST(NewMenuUITest, IngredientSlotsShowInsetsAndNewMarksAndOnlyAsManyAsTheWindowHas) {
  NewMenuWorld w;
  // Both flags are set outright, before the window reads them, so the result does not depend on
  // what the ingredients held earlier.
  A<IngredientData>("Milk")->isNew = true;
  A<IngredientData>("Egg")->isNew = false;
  w.newMenu->SetMenuData({A<MenuData>("EggButter"), A<MenuData>("GheeToast"), A<MenuData>("FriedEgg")});
  w.Run(0.3f);
  // The inset is the small second picture of a slot; it is expected on ingredients made from
  // another one and off on raw ones.
  auto inset = [&](int i) {
    IngredientInNewMenu* slot = w.ingredients[static_cast<size_t>(i)];
    return slot->miniIngredientImage.Get(*slot)->gameObject().activeSelf();
  };
  auto mark = [&](int i) {
    IngredientInNewMenu* slot = w.ingredients[static_cast<size_t>(i)];
    return slot->newIngredientObject.Get(*slot)->activeSelf();
  };
  // Milk (raw, new) and Butter (made from Milk).
  EXPECT_FALSE(inset(0));
  EXPECT_TRUE(mark(0));
  EXPECT_TRUE(inset(1));
  EXPECT_TRUE(mark(1)) << "the new mark of a processed ingredient is its raw base's";
  EXPECT_NE(w.title->shownText().find(" : "), std::string::npos);
  w.newMenu->NextPage();  // Ghee, made from Butter: a processed base gives no mark
  EXPECT_TRUE(w.Shown(w.ingredients[0]));
  // This dish has one ingredient, so the second slot, filled on the page before, must be switched
  // off again.
  EXPECT_FALSE(w.Shown(w.ingredients[1]));
  EXPECT_TRUE(inset(0));
  EXPECT_FALSE(mark(0));
  w.newMenu->NextPage();
  EXPECT_FALSE(mark(0)) << "Egg is not new";
  // Three dishes give indexes 0 to 2; a further step at 2 is ignored and does not wrap round to
  // the first page.
  w.newMenu->NextPage();
  EXPECT_EQ(w.newMenu->pageIndex, 2) << "no page past the last";

  // More ingredients than slots must not run past the slot list; the rest of the page is still
  // filled in, as the price shows without any time passing.
  NewMenuWorld one(1);
  one.newMenu->SetMenuData({A<MenuData>("Omelette")});  // Egg twice, one slot
  EXPECT_TRUE(one.Shown(one.ingredients[0]));
  EXPECT_EQ(one.price->shownText(), std::to_string(A<MenuData>("Omelette")->GetCurrentPrice()));
}

TEST(NewMenuUITest, CookingTimeReadsInHoursMinutesAndSeconds) {
  NewMenuWorld w;
  MenuData* dish = A<MenuData>("FriedEgg");  // its stove is still locked: no station time
  const struct {
    float seconds;
    // Fractions are cut off, not rounded: 59.9 stays 59s and does not become a minute. Zero
    // seconds are still written after a minute. From an hour on the seconds are dropped: 3700 s is
    // 1 h, 1 min and 40 s, and reads 1hr : 1m.
    const char* text;
  } cases[] = {{8, "8s"}, {60, "1m : 0s"}, {59.9f, "59s"}, {75.5f, "1m : 15s"}, {3700, "1hr : 1m"}};
  for (const auto& c : cases) {
    dish->cookDuration = c.seconds;
    EXPECT_EQ(NewMenuUI::CookingTimeText(*dish), c.text) << c.seconds;
  }
  dish->cookDuration = 4;
  A<CookingStationDataSO>("Stove")->Unlock();  // level 1: 4 s at the stove
  w.Run(0.3f);
  EXPECT_EQ(w.time->shownText(), "8s") << "the dish's time plus its station's";
}

}  // namespace
