/*
 * Feeds pointer presses, releases and moves into a small café world and checks which objects are
 * allowed to react. Single clicks are judged by the traces they leave: ClickScene::Seen turns
 * scales, log lines and pop-up state into one string, which a table compares. Sweeps with the
 * button held are judged by the notes that fake farm pieces write with NoteClick and the test
 * takes back with TakeClicks. Input is set first and read by the next world step, so the checks
 * follow a Step. The later tests cover hovering, the click relay and switching world clicks off.
 */
#include "Scripts/Furniture/ClickInteractManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Bubble/VisitZeveBubble.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/OnClickThisGrid.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/FridgeOpenStorage.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/UI/FurniturePopupManager/ClickCookingCounterPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickFarmPopup.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"
#include "support/ClickWorld.h"

namespace {

using zeve::test::NoteClick;
using zeve::test::TakeClicks;

// Watering hides the marker and collecting uses up the product, as the real pieces do, unless
// told to stay thirsty.
template <class Base>
struct FakeFarmPiece : Base {
  // While set, the marker stays active after a watering, so a held click that rests on the cell
  // waters the piece again on each step.
  bool stayThirsty = false;
  void OnClickWaterFeedFarm() override {
    // Base is a template parameter, so inherited members need "this->"; a bare gameObject() would
    // not be looked up in the base class.
    NoteClick("water:" + this->gameObject().name());
    if (!stayThirsty) this->clickWaterFeedFarmObject->gameObject().SetActive(false);
  }
  void OnClickFurniture() override {
    NoteClick("collect:" + this->gameObject().name());
    this->isCanClick = false;
  }
};

// A plain struct and not a fixture, so that one table test can build a new world for each row.
// Pass it by reference: a copy's w would still refer to the scene it was copied from.
struct ClickScene : zeve::test::ClickWorld {
  zeve::test::ClickWorld& w = *this;  // the world this scene is, by its old name
  // Seen reports customers in the order they were added here.
  std::vector<CustomerBehavior*> customers;
  Furniture::MultiInteract::CookingCounterFurniture* stove = nullptr;
  std::vector<const zeve::Transform*> fridges, radios;  // they squash when their click reaches them

  // The world clicks all land on (0, 0.1); props are boxes around it at different heights.
  void Customer(const char* name, float y, bool clickable) {
    auto& customer = w.Prop(name, ClickInteractManager::kCustomerLayer, "", {0, y}).AddComponent<CustomerBehavior>();
    customer.isCanClick = clickable;
    customers.push_back(&customer);
  }
  // The layer can be overridden so that a case can put a prop where clicks must miss it: the row
  // with a fridge on layer 5 expects only "closeClick".
  template <class T>
  T& PropWith(const char* name, const char* tag, float y, int layer = ClickInteractManager::kPropLayer) {
    T& prop = w.Prop(name, layer, tag, {0, y}).AddComponent<T>();
    // The test is for the exact type, so a class derived from FridgeOpenStorage or JunkOpenRadio
    // would not be watched by Seen.
    if constexpr (std::is_same_v<T, FridgeOpenStorage>) fridges.push_back(&prop.transform());
    if constexpr (std::is_same_v<T, JunkOpenRadio>) radios.push_back(&prop.transform());
    return prop;
  }
  // Has the tag but no component behind it, for the case where the search has to move on to the
  // next object.
  void Bare(const char* name, const char* tag, float y) { w.Prop(name, ClickInteractManager::kPropLayer, tag, {0, y}); }
  // A cooking counter's pop-up target; the counter itself stands off the click.
  void StovePopup(float y) {
    // The pointer is kept so that Seen can tell that this very counter is on show and not just
    // some counter.
    stove = &w.world.Create("Stove").AddComponent<Furniture::MultiInteract::CookingCounterFurniture>();
    PropWith<ClickCookingCounterPopup>("Stove popup", "PopupCookingCounter", y).cookingCounterFurniture = stove;
  }

  // What the real handlers left behind: customers that popped, a fridge or radio that squashed as
  // it asked the phone for its app (this phone has no apps, so it turns that down in the log), the
  // bubble's log line, the cooking pop-up on show, and whether the open pop-ups were closed.
  std::string Seen(const zeve::LogCapture& log) const {
    // The order of the parts is fixed (customers, fridge, radio, bubble, cooking, closeClick) and
    // says nothing about which happened first. Expected strings in the table must follow it, as in
    // "customer:Ann closeClick".
    std::vector<std::string> seen;
    for (const CustomerBehavior* c : customers)
      if (c->transform().localScale.y != 1.f) seen.push_back("customer:" + c->gameObject().name());
    // The log line alone does not tell which prop asked, and a squash alone does not show that the
    // phone was reached, so a fridge or radio counts only with both.
    const bool asked = log.Contains("[UIPhone]The app asked for is not on this phone");
    auto squashed = [](const std::vector<const zeve::Transform*>& props) {
      return std::any_of(props.begin(), props.end(), [](const zeve::Transform* t) { return t->localScale.y != 1.f; });
    };
    if (asked && squashed(fridges)) seen.push_back("fridge");
    if (asked && squashed(radios)) seen.push_back("radio");
    // Each matching line adds a word, so a bubble handled twice would read "bubble bubble" and
    // fail the case.
    for (const zeve::LogLine& line : log.Lines())
      if (line.text == "Bubble") seen.push_back("bubble");
    // The null check comes first: with no stove in the scene and no counter on show, comparing
    // null with null could report "cooking".
    if (stove && w.popups->GetCookingCounterShown() == stove) seen.push_back("cooking");
    // This tells something only because the case loop marks a click pop-up as open before it
    // presses.
    if (!w.ClickPopupOpen()) seen.push_back("closeClick");
    std::string out;
    for (const std::string& s : seen) out += (out.empty() ? "" : " ") + s;
    return out;
  }
};

// Gives each TEST_F its own scene; the table test below makes its scenes itself, since it needs
// many within one test.
class ClickInteractManagerTest : public ::testing::Test, public ClickScene {};

TEST(ClickInteractManagerTable, PressesReachTheseTargets) {
  struct Case {
    const char* name;
    std::function<void(ClickScene&)> setup;
    const char* expected;
    bool panning;  // camera panning allowed while the press is held
  };
  using T = ClickScene;
  const Case cases[] = {
      {"nothing there", [](T&) {}, "closeClick", true},
      {"the lowest object wins",
       [](T& t) {
         // Both boxes cover the click at height 0.1, so position decides: the fridge at 0.0 is
         // lower than Ann at 0.3 and takes the click. The next case swaps the heights and the
         // result.
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.0f);
         t.Customer("Ann", 0.3f, true);
       },
       "fridge closeClick", false},
      {"a customer in front of a fridge",
       [](T& t) {
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.3f);
         t.Customer("Ann", 0.0f, true);
       },
       "customer:Ann closeClick", false},
      {"an unclickable customer falls through",
       [](T& t) {
         t.Customer("Ann", 0.0f, false);
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.3f);
       },
       "fridge closeClick", false},
      {"a tag without its component falls through",
       [](T& t) {
         // The empty object is lowest and carries the "Radio" tag, yet the click goes on to the
         // fridge at 0.2 because there is no radio component to call.
         t.Bare("Empty", "Radio", 0.0f);
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.2f);
       },
       "fridge closeClick", false},
      {"a radio holds the camera", [](T& t) { t.PropWith<JunkOpenRadio>("Radio", "Radio", 0.0f); }, "radio closeClick",
       false},
      {"only layer 13 props count",
       [](T& t) { t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.0f, 5); }, "closeClick", true},
      // Food still being eaten opens its own popup and keeps the others.
      {"a dish keeps the popups", [](T& t) { t.PropWith<DishOnTable>("Dish", "DishOnTable", 0.0f); }, "", false},
      {"a station popup keeps panning", [](T& t) { t.StovePopup(0.0f); }, "cooking", true},
      {"a farm marker waits for the held click",
       [](T& t) { t.PropWith<ClickWaterFeedFarm>("Marker", "ClickWaterFeedFarm", 0.0f); }, "closeClick", false},
      {"a visit keeps only bubbles",
       [](T& t) {
         // The bubble is put highest, at 0.2, with the five other targets below it from -0.3 to
         // 0.1. Outside a visit the lowest would win, so "bubble" shows that all five were passed
         // over.
         t.w.phone->isVisitZeve = true;
         t.Customer("Ann", -0.3f, true);
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", -0.2f);
         t.PropWith<JunkOpenRadio>("Radio", "Radio", -0.1f);
         t.StovePopup(0.0f);
         t.PropWith<ClickWaterFeedFarm>("Marker", "ClickWaterFeedFarm", 0.1f);
         t.PropWith<VisitZeveBubble>("Bubble", "Bubble", 0.2f);
       },
       "bubble closeClick", false},
      {"and dishes",
       [](T& t) {
         t.w.phone->isVisitZeve = true;
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", -0.2f);
         t.PropWith<DishOnTable>("Dish", "DishOnTable", 0.0f);
       },
       "", false},
      // The pop-up manager closes its pop-ups in building mode by itself.
      {"building mode ignores clicks",
       [](T& t) {
         t.w.gameState->ChangeStateGame(Controller::State::Build);
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.0f);
       },
       "closeClick", true},
      {"over the interface only the popups close",
       [](T& t) {
         t.w.building->pointerOverUI = true;
         t.PropWith<FridgeOpenStorage>("Fridge", "Fridge", 0.0f);
       },
       "closeClick", true},
      {"world clicks off", [](T& t) { t.w.clicks->SetCanInteract(false); }, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickScene t;  // a fresh café per case
    c.setup(t);
    t.w.MarkClickPopupOpen();
    // Capturing starts after the setup, so that lines logged while the scene is built cannot count
    // as results of the click.
    zeve::LogCapture log;
    t.w.PointAt({0, 0.1f});
    t.w.Press();
    t.w.world.Step();
    // Has to be read while the button is still down, because after the release the camera may move
    // again in every case.
    EXPECT_EQ(t.w.cameraController->canMoveCam, c.panning);
    // Expected even where the click is ignored, which proves that the press arrived and was turned
    // down rather than lost.
    EXPECT_TRUE(log.Contains("Left Click On Started"));
    t.w.Release();
    // The release needs a step of its own before the results are read.
    t.w.world.Step();
    EXPECT_EQ(t.Seen(log), c.expected);
    EXPECT_TRUE(t.w.cameraController->canMoveCam);
    EXPECT_FALSE(t.w.clicks->isHolding);
  }
}

class SweepTest : public ClickInteractManagerTest {
 protected:
  // A farm piece standing on cell (x, 0), thirsty or with a ready product.
  template <class Base>
  FakeFarmPiece<Base>& Piece(const char* name, int x, bool thirsty, bool ready) {
    zeve::GameObject& go = w.world.Create(name);
    // Cells run towards negative x, 0.48 apart: cell 2 stands at -0.96. Cell() uses the same
    // formula to point at a piece.
    go.transform().localPosition = {-x * 0.48f, 0, 0};
    auto& piece = go.AddComponent<FakeFarmPiece<Base>>();
    zeve::GameObject& marker = w.world.Create(std::string(name) + " marker", &go);
    auto& water = marker.AddComponent<ClickWaterFeedFarm>();
    // The link goes both ways: the marker names the piece to water, and the fake piece hides its
    // marker through clickWaterFeedFarmObject, which must be set before the piece is watered.
    water.farmInteractFurniture = &piece;
    piece.clickWaterFeedFarmObject = &water;
    marker.SetActive(thirsty);
    piece.isCanClick = ready;
    // Indexing creates the cell if it is not there yet. The sweep tests aim at cells, so each
    // piece is entered under the cell it stands on.
    Grid::GridCellData& cell = w.grid->gridCellDataDictionary[{x, 0}];
    cell.gridPosition = {x, 0};
    cell.building = &piece;
    return piece;
  }
  void Cell(int x) { w.PointAt({-x * 0.48f, 0}); }
  // Presses once, on the first cell, and steps the world on every cell; without that step the
  // pointer would have left the cell before the world saw it there.
  void Sweep(std::initializer_list<int> cells) {
    bool first = true;
    for (int x : cells) {
      Cell(x);
      if (first) w.Press();
      first = false;
      w.world.Step();
    }
    w.Release();
    w.world.Step();
  }
  // Thirsty and ready pieces alternate, with one of each among both the plots and the stables, so
  // a sweep that mixed the two actions or minded the kind of piece would show in the notes.
  void SetUpFarm() {
    Piece<Furniture::SingleInteract::PlantPlotFurniture>("A", 0, true, false);
    Piece<Furniture::SingleInteract::PlantPlotFurniture>("B", 1, false, true);
    Piece<Furniture::SingleInteract::AnimalStableFurniture>("C", 2, true, false);
    Piece<Furniture::SingleInteract::AnimalStableFurniture>("D", 3, false, true);
    w.grid->gridCellDataDictionary[{4, 0}].gridPosition = {4, 0};  // an empty cell
  }
};

TEST_F(SweepTest, TheFirstPieceFixesWhatASweepDoes) {
  SetUpFarm();
  // A is thirsty, so the sweep waters: it passes over B and D though they are ready, and the empty
  // cell 4 does nothing.
  Sweep({0, 1, 2, 3, 4});
  EXPECT_EQ(TakeClicks(), "water:A water:C");
}

TEST_F(SweepTest, ASweepStartingOnAReadyProductOnlyCollects) {
  SetUpFarm();
  // B is ready, so the sweep collects, and the thirsty C and A are left alone.
  Sweep({1, 2, 3, 0});
  EXPECT_EQ(TakeClicks(), "collect:B collect:D");
}

TEST_F(SweepTest, MovingOntoTheInterfaceEndsTheSweep) {
  SetUpFarm();
  Cell(0);
  w.Press();
  w.world.Step();
  w.building->pointerOverUI = true;
  w.world.Step();
  EXPECT_FALSE(w.clicks->isHolding);
  w.building->pointerOverUI = false;
  Cell(2);
  // The button was never released and the pointer is now on the thirsty C, so a sweep that had
  // only paused would water it here.
  w.world.Step(3);
  EXPECT_EQ(TakeClicks(), "water:A");
}

TEST_F(SweepTest, PressReleasePressInOneFrameStartsOneSweep) {
  auto& plot = Piece<Furniture::SingleInteract::PlantPlotFurniture>("A", 0, true, false);
  plot.stayThirsty = true;  // every step of every sweep waters it again
  Cell(0);
  w.Press();
  w.Release();
  w.Press();
  w.world.Step();
  // Drops what the first step noted, so that the three steps below are counted from nothing. One
  // sweep waters once a step and gives three notes; two sweeps side by side would give six.
  TakeClicks();
  w.world.Step(3);
  EXPECT_EQ(TakeClicks(), "water:A water:A water:A");
  EXPECT_EQ(zeve::Routines::Count(), 1u);
}

TEST_F(ClickInteractManagerTest, HoverOpensTheFarmPopupOncePerPiece) {
  w.clicks->interactableLayers = zeve::LayerMask::Of({13});
  auto piece = [&](const char* name, float x) {
    zeve::GameObject& go = w.world.Create(name);
    auto& plot = go.AddComponent<Furniture::SingleInteract::PlantPlotFurniture>();
    zeve::GameObject& area = w.Prop(std::string(name) + " area", 13, "PopupFarm", {x, 0});
    area.AddComponent<ClickFarmPopup>().farmInteractFurniture = &plot;
  };
  piece("A", 0);
  piece("B", 2);
  w.Prop("Other layer", 4, "PopupFarm", {4, 0}).AddComponent<ClickFarmPopup>();
  // Opening places the pop-up over its piece; while the pointer stays on that piece it is not
  // opened (placed) again.
  zeve::Transform& shown = w.popups->farmFurniturePopup.Get(*w.popups)->transform();
  const zeve::Vector3 away{50, 50, 0};
  std::string seen;
  // 0.1 and 0.2 are still on A, so its pop-up is kept. 4.0 and 4.1 are on the object of layer 4,
  // outside the mask, and close it, which is why the return to 0 places A's pop-up anew.
  for (float x : {0.0f, 0.1f, 0.2f, 2.0f, 4.0f, 4.1f, 0.0f}) {
    w.PointAt({x, 0});
    w.world.Step();
    const bool placed = !(shown.position() == away);
    const std::string on = w.FarmPopupFor();
    seen += (seen.empty() ? "" : " ") + on + (on != "none" && !placed ? "(kept)" : "");
    // Moved away after each reading, so that any other position after the next step means the
    // pop-up was placed again.
    shown.SetPosition(away);
  }
  EXPECT_EQ(seen, "A A(kept) A(kept) B none none A");

  // Over the interface it closes; in building mode hovering opens nothing.
  w.PointAt({2, 0});
  w.world.Step();
  EXPECT_EQ(w.FarmPopupFor(), "B");
  w.building->pointerOverUI = true;
  w.world.Step();
  EXPECT_EQ(w.FarmPopupFor(), "none");
  w.building->pointerOverUI = false;
  w.gameState->ChangeStateGame(Controller::State::Build);
  w.PointAt({0, 0});
  w.world.Step();
  EXPECT_EQ(w.FarmPopupFor(), "none");
}

TEST_F(ClickInteractManagerTest, OnClickThisGridRelaysTheClick) {
  zeve::GameObject& go = w.world.Create("Sign");
  auto& relay = go.AddComponent<OnClickThisGrid>();
  int calls = 0;
  relay.OnClickEvent.Add([&] { calls++; });
  relay.ClickThisGrid();
  EXPECT_EQ(calls, 1);
}

TEST_F(ClickInteractManagerTest, SwitchingWorldClicksOffEndsAHeldClick) {
  w.PointAt({0, 0});
  w.Press();
  w.world.Step();
  EXPECT_TRUE(w.clicks->isHolding);
  // The hold has to end within this call, before any step; the steps after it then show that no
  // routine of the held click is left running.
  w.clicks->SetCanInteract(false);
  EXPECT_FALSE(w.clicks->isHolding);
  w.world.Step(2);
  EXPECT_EQ(zeve::Routines::Count(), 0u);
}

}  // namespace
