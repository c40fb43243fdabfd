// The station and dish pop-ups on the real work board, laid out as the scenes have them: what a
// click opens and closes, what the cooking pop-up shows as an order is delivered and cooked, and
// that no pop-up outlives its piece or its work.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Controller/GameState.h"
#include "Scripts/UI/FurniturePopupManager/ClickCookingCounterPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickPreparationCounterPopup.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"
#include "tests/Scripts/Furniture/KitchenChainWorld.h"
#include "tests/Scripts/UI/FurniturePopupManager/ScenePopups.h"

namespace {
using namespace kitchenchain;

// Parts are cut off, not rounded: 3599.9 s stays at 59m:59s, and 3700 s loses its last 40 s
// because hours are shown with minutes only. Zero, negative and NaN times all read 0s. A huge time
// is capped at 2.5e12 hours, which is 9e15 s.
TEST(PopupTextTest, TimeLeftReadsInItsLargestUnitsWithWholeParts) {
  struct Case {
    float seconds;
    const char* expected;
  };
  const Case cases[] = {
      {75, "1m:15s"},      {12.5f, "12s"},  {0.4f, "0s"},           {0, "0s"},      {-0.016f, "0s"}, {NAN, "0s"},
      {3599.9f, "59m:59s"}, {7500, "2hr:5m"}, {3700, "1hr:1m"},      {60, "1m:0s"},  {1e30f, "2500000000000hr:0m"},
  };
  for (const Case& c : cases) EXPECT_EQ(PopupText::TimeLeft(c.seconds), c.expected) << c.seconds;
}

// The units and the cutting are those of TimeLeft, and only the separator differs: 90 s gives "1m
// : 30s", while a single part such as 45s has none.
TEST(PopupTextTest, TimeSpanSpacesTheSameParts) {
  const std::pair<float, const char*> cases[] = {{90, "1m : 30s"}, {7500, "2hr : 5m"}, {45, "45s"}, {0, "0s"}, {3700, "1hr : 1m"}};
  for (const auto& [seconds, expected] : cases) EXPECT_EQ(PopupText::TimeSpan(seconds), expected) << seconds;
}

class StationPopupTest : public ::testing::Test, public KitchenChainWorld {
 public:
  // The pop-ups are a member, so they are already instantiated when this body runs. The step then
  // gives them one frame together with the game state before a test begins.
  StationPopupTest() {
    zeve::Localization::LoadAll();
    state = &w.world.Create("GameState").AddComponent<Controller::GameState>();
    w.world.Step();
  }

  // Calls the handler on the counter's own click object directly, so no pointer or ray is
  // involved. The object and its component must both be there.
  static void Click(CookingCounterFurniture& counter) {
    counter.clickCookingCounterPopupCollider.Get(counter)->GetComponent<ClickCookingCounterPopup>()->OnClick();
  }
  static void Click(PreparationCounterFurniture& counter) {
    counter.clickPreparationCounterPopupObject.Get(counter)->GetComponent<ClickPreparationCounterPopup>()->OnClick();
  }
  // The sounds played since the last call, as "select deny ...".
  std::string Sounds() {
    // Posts gives a running total for each event, and heard keeps the total at the last call, so
    // the difference is what is new. The result is grouped by sound, with selects before denies,
    // and so tells how many of each were played but not in which order.
    std::string out;
    for (const auto& [event, name] : {std::pair{"Play_UI_Select", "select"}, std::pair{"Play_UI_Deny", "deny"}})
      for (int i = w.Posts(event) - heard[name]; i > 0; --i) out += std::string(out.empty() ? "" : " ") + name;
    heard["select"] = w.Posts("Play_UI_Select");
    heard["deny"] = w.Posts("Play_UI_Deny");
    return out;
  }
  // Which pop-up is on show: the counter's object name, "dish", or "none".
  std::string Shown() {
    // Every open pop-up is listed, joined by "+". Two open at once would read "A+dish" and match
    // no expected value, which is how the tests prove that one replaces another.
    std::vector<std::string> shown;
    if (const auto* c = popups.manager.GetCookingCounterShown()) shown.push_back(c->gameObject().name());
    if (const auto* c = popups.manager.GetPreparationCounterShown()) shown.push_back(c->gameObject().name());
    if (popups.manager.GetMenuShown()) shown.push_back("dish");
    std::string out;
    for (const std::string& s : shown) out += (out.empty() ? "" : "+") + s;
    return out.empty() ? "none" : out;
  }
  // The ingredient slots: "w" white, "d" dimmed (not delivered), "-" hidden.
  template <class Images>
  std::string Slots(const Images& images, zeve::Component& owner) {
    // Hidden is tested first, so the colour left on a hidden slot doesn't matter. Among visible
    // slots only opaque white counts as "w", and any other colour reads "d".
    std::string out;
    for (auto image : images) {
      zeve::Image* i = image.Get(owner);
      out += !i->gameObject().activeSelf() ? '-' : i->color == zeve::Color{1, 1, 1, 1} ? 'w' : 'd';
    }
    return out;
  }
  std::string CookingSlots() { return Slots(popups.cooking.ingredientImageList, popups.cooking); }
  // Gives the key while the pop-up shows a fixed term such as Popup/Preparing, and the plain text
  // once it shows a time.
  std::string CookingTime() {
    zeve::Text* t = popups.cooking.durationText.Get(popups.cooking);
    return t->term().empty() ? t->text() : t->term();
  }

  popuptest::ScenePopups popups;
  Controller::GameState* state = nullptr;
  // Starts empty, so the first call to Sounds counts from zero.
  std::map<std::string, int> heard;
};

TEST_F(StationPopupTest, AClickTogglesItsCountersPopupAndAnotherTargetReplacesIt) {
  CookingCounterFurniture& a = Stove(11, 0);
  CookingCounterFurniture& b = Stove(12, 0);
  PreparationCounterFurniture& churn = Prep(13, 0);
  a.gameObject().SetName("A");
  b.gameObject().SetName("B");
  churn.gameObject().SetName("Churn");
  // Two orders for two stoves, so that A and B each have a dish to show.
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  churn.worker.working = true;  // its pop-up stays open only while it processes
  struct Case {
    const char* name;
    std::vector<std::string> clicks;
    const char* shown;
    const char* sounds;
  };
  const Case cases[] = {
      {"one click opens", {"A"}, "A", "select"},
      {"the same again closes", {"A", "A"}, "none", "select deny"},
      {"another counter replaces it", {"A", "B"}, "B", "select select"},
      {"back to the first", {"A", "B", "A"}, "A", "select select select"},
      {"a preparation counter replaces a cooking one", {"A", "Churn"}, "Churn", "select select"},
      {"and toggles the same way", {"Churn", "Churn"}, "none", "select deny"},
      {"a dish replaces a counter", {"A", "Toast"}, "dish", "select select"},
      {"the same dish again closes", {"Toast", "Toast"}, "none", "select deny"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes what the previous case left open, then calls Sounds only to discard what has been
    // played so far, so that each case counts just its own clicks.
    popups.manager.CloseAllClickPopup();
    Sounds();
    for (const std::string& target : c.clicks) {
      if (target == "A") Click(a);
      if (target == "B") Click(b);
      if (target == "Churn") Click(churn);
      if (target == "Toast") popups.manager.OpenMenuPopup(A<MenuData>("Toast"));
      // A frame after every click lets the pop-ups run their own updates, so one that closes
      // itself would be seen before the next click.
      w.world.Step();
    }
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Sounds(), c.sounds);
    // The manager's flag must agree with what is really on show.
    EXPECT_EQ(popups.manager.isOpen, std::string(c.shown) != "none");
  }
}

TEST_F(StationPopupTest, TheCookingPopupLightsDeliveredLinesThenCountsTheCookDown) {
  CookingCounterFurniture& stove = Stove(11, 0);
  FridgeFurniture& fridge = Fridge(13, 3);
  board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
  Click(stove);
  EXPECT_EQ(popups.cooking.foodImage.Get(popups.cooking)->sprite(), buildingtest::Pic("ScramblePic"));
  EXPECT_EQ(CookingSlots(), "dd--") << "two eggs to come, spare slots hidden";
  EXPECT_EQ(CookingTime(), "Popup/Preparing");
  // Each of the two carriers brings one egg, so both lines of the order get delivered.
  for (const char* name : {"Ann", "Bob"}) {
    CharacterWorkBehavior& carrier = Hire(name, EmployeeJob::Cook, 14, 1);
    // Takes the first line that has no carrier yet. The first round claims one line, so the second
    // finds the other.
    auto entry = std::find_if(board->collectIngredientList.begin(), board->collectIngredientList.end(),
                              [](const SendIngredientRef& s) { return !s->employee; });
    ASSERT_NE(entry, board->collectIngredientList.end());
    (*entry)->SetEmployee(&carrier);
    carrier.taskIndex = TaskType::PrepareIngredient;
    // The job is handed over by hand here, so the carrier is also taken off the free list.
    // Otherwise the board could give the same employee other work.
    std::erase(board->freeEmployeeList, zeve::Ref<CharacterWorkBehavior>(&carrier));
    // The fridge comes before the stove: the egg has to be picked up before it can be delivered.
    Work(carrier, fridge);
    Work(carrier, stove);
  }
  EXPECT_EQ(CookingSlots(), "ww--");
  EXPECT_EQ(CookingTime(), "Popup/Preparing") << "every line is in, but nobody cooks yet";

  // The cook is hired only now, so the reading above was taken with all ingredients in and nobody
  // to start.
  CharacterWorkBehavior& chef = Hire("Chef", EmployeeJob::Cook, 11, 1);
  board->AddWorkToEmployee();
  ASSERT_EQ(chef.reserveWork.get(), &stove);
  ASSERT_TRUE(Reserve(chef, stove));
  ASSERT_GT(Start(chef), 0.9f);
  EXPECT_TRUE(popups.cooking.isTiming);
  // Whole seconds are shown, so this reading needs at least 1 s left, and the one after another
  // 0.3 s needs less than 1 s. The cooking time left here must therefore lie between 1 and 1.3 s.
  EXPECT_EQ(CookingTime(), "1s");
  w.world.StepSeconds(0.3f);
  EXPECT_EQ(CookingTime(), "0s") << "it counts down frame by frame";
  Finish(chef);
  EXPECT_EQ(Shown(), "none") << "the dish is done";
  EXPECT_FALSE(popups.manager.isOpen);
}

// The pop-ups have four slots. Boiled needs one and hides three, Quad fills all four without a
// count, and Feast has six lines, so four are shown and the text reads "+2".
TEST_F(StationPopupTest, SpareSlotsAreHiddenAndLinesPastThemCounted) {
  struct Case {
    const char* dish;
    const char* slots;  // the cooking pop-up's (nothing delivered yet)
    const char* more;   // "" when hidden
  };
  const Case cases[] = {{"Boiled", "d---", ""}, {"Quad", "dddd", ""}, {"Feast", "dddd", "+2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dish);
    CookingCounterFurniture& stove = Stove(11, 0);
    board->AddOrderFoodList(A<MenuData>(c.dish), nullptr, nullptr);
    Click(stove);
    EXPECT_EQ(CookingSlots(), c.slots);
    zeve::Text* more = popups.cooking.moreIngredientText.Get(popups.cooking);
    // A hidden text counts as "", so whatever it still holds from an earlier dish can't fail the
    // check.
    EXPECT_EQ(more->gameObject().activeSelf() ? more->text() : "", c.more);

    popups.manager.OpenMenuPopup(A<MenuData>(c.dish));
    std::string dishSlots = Slots(popups.dish.ingredientImage, popups.dish);
    // The dish pop-up's visible slots read "w", so they are turned into "d" to compare both
    // pop-ups with one expected string.
    std::replace(dishSlots.begin(), dishSlots.end(), 'w', 'd');  // the dish pop-up does not dim
    EXPECT_EQ(dishSlots, c.slots);
    zeve::Text* dishMore = popups.dish.moreIngredientText.Get(popups.dish);
    EXPECT_EQ(dishMore->gameObject().activeSelf() ? dishMore->text() : "", c.more);

    popups.manager.CloseAllClickPopup();
    // The orders and the pieces go together, so the next round can place its stove on the same
    // cell and finds only its own dish on the board.
    board->cookingCookingOrderList.clear();
    board->collectIngredientList.clear();
    ClearPieces();
  }
  popups.manager.OpenMenuPopup(A<MenuData>("Boiled"));
  EXPECT_EQ(popups.dish.menuPriceText.Get(popups.dish)->text(), "10");
}

TEST_F(StationPopupTest, APopupClosesWhenItsCounterIsRemovedItsWorkEndsOrBuildingStarts) {
  struct Case {
    const char* name;
    bool preparation;  // the churn's pop-up, else the stove's
    // Captures nothing, so the fixture is passed in as well: the building case changes the game
    // state, while the others act on a counter.
    void (*end)(StationPopupTest&, CookingCounterFurniture&, PreparationCounterFurniture&);
  };
  // Deleting takes the piece out of the world, while the café closing only resets its work and
  // leaves it standing. The pop-up has to close either way.
  const Case cases[] = {
      {"the stove is deleted", false, [](StationPopupTest&, CookingCounterFurniture& s, PreparationCounterFurniture&) { s.RemoveFurniture(true); }},
      {"the churn is deleted", true, [](StationPopupTest&, CookingCounterFurniture&, PreparationCounterFurniture& p) { p.RemoveFurniture(true); }},
      {"the café closes on the stove", false,
       [](StationPopupTest&, CookingCounterFurniture& s, PreparationCounterFurniture&) { s.ResetInteractFurniture(); }},
      {"the café closes on the churn", true,
       [](StationPopupTest&, CookingCounterFurniture&, PreparationCounterFurniture& p) { p.ResetInteractFurniture(); }},
      {"building mode opens", false,
       [](StationPopupTest& t, CookingCounterFurniture&, PreparationCounterFurniture&) { t.state->currentState = Controller::State::Build; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round starts in play mode with a new stove and churn, both given work so that either
    // pop-up can stay open.
    state->currentState = Controller::State::Play;
    CookingCounterFurniture& stove = Stove(11, 0);
    PreparationCounterFurniture& churn = Prep(13, 0);
    board->AddOrderFoodList(A<MenuData>("Scramble"), nullptr, nullptr);
    churn.worker.working = true;
    if (c.preparation)
      Click(churn);
    else
      Click(stove);
    w.world.Step();
    // Without this check, a pop-up that never opened would pass the checks below.
    ASSERT_NE(Shown(), "none");
    c.end(*this, stove, churn);
    w.world.Step(20);  // past the removal's fade: the pieces are gone
    EXPECT_EQ(Shown(), "none");
    EXPECT_FALSE(popups.manager.isOpen);
    // Both pop-ups must have let go of their counters, whichever of them was open.
    EXPECT_FALSE(popups.cooking.cookingCounterFurniture);
    EXPECT_FALSE(popups.preparation.preparationCounterFurniture);
    // Back to play before clearing up, since the building case leaves the state on Build.
    state->currentState = Controller::State::Play;
    board->cookingCookingOrderList.clear();
    board->collectIngredientList.clear();
    ClearPieces();
  }
}

}  // namespace
