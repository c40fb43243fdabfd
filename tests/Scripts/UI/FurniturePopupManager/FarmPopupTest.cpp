// The farm pop-up over the game's own plots and stables, laid out as the main scene has it: what
// it reads for each state, where it stands, and that it lets go of a piece that is deleted.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Controller/GameState.h"
#include "tests/Scripts/Farm/FarmWorld.h"
#include "tests/Scripts/UI/FurniturePopupManager/ScenePopups.h"

namespace {
using namespace farmtest;
using Piece = Furniture::BaseClass::FarmInteractFurniture;

class FarmPopupTest : public ::testing::Test, public FarmWorld {
 public:
  // The fixture's world is a base class and the pop-ups are a member, so both already exist when
  // this body adds the game state.
  FarmPopupTest() { state = &w.world.Create("GameState").AddComponent<Controller::GameState>(); }

  // What the pop-up reads: "status | time", terms as their keys, times as shown.
  std::string Reads() {
    // A text with a term gives its key, so the expected strings don't depend on a language. A text
    // without one, such as a running time, gives what it shows.
    auto read = [this](zeve::SceneRef<zeve::Text>& ref) {
      zeve::Text* t = ref.Get(popups.farm);
      return t->term().empty() ? t->text() : t->term();
    };
    return read(popups.farm.statusText) + " | " + read(popups.farm.durationText);
  }

  FarmWorld& w = *this;  // the world this fixture is, by its old name
  popuptest::ScenePopups popups;
  Controller::GameState* state = nullptr;
};

TEST_F(FarmPopupTest, TheStatusAndTimeFollowThePiecesStateEveryFrame) {
  PlantPlotFurniture& plot = w.Plot("801_Plant_Wheat", 0);  // grows 60 s
  AnimalStableFurniture& cow = w.Stable("808_Animal_Cow", 3);  // grows 180 s
  w.world.Step();
  struct Case {
    // The change is a plain function pointer, so the lambdas capture nothing and cast the shared
    // base type down to the plot or stable they need.
    const char* name;
    Piece* piece;
    void (*to)(Piece&);
    const char* reads;
  };
  const Case cases[] = {
      {"a dry plot", &plot, [](Piece& p) { static_cast<PlantPlotFurniture&>(p).ChangeState(PlantState::Water); }, "Popup/Thirsty | Popup/Waiting"},
      {"a growing plot", &plot,
       [](Piece& p) {
         static_cast<PlantPlotFurniture&>(p).ChangeState(PlantState::Growing);
         // Time left is the growing time minus currentDuration, so a negative value stands for
         // more time than the crop needs: 60 - (60 - 75.5) = 75.5 s. It is set after ChangeState
         // so that the state change can't overwrite it. The spare half second absorbs the frame
         // stepped before reading, which would otherwise turn 15 s into 14 s.
         p.currentDuration = 60 - 75.5f;  // 75.5 s left
       },
       "Popup/Growing | 1m:15s"},
      {"a plot with hours to go", &plot,
       [](Piece& p) {
         static_cast<PlantPlotFurniture&>(p).ChangeState(PlantState::Growing);
         // 7500.5 s left reads as two hours and five minutes. From an hour upwards the seconds are
         // dropped, and without the extra half second one frame would already bring it down to
         // four minutes.
         p.currentDuration = 60 - (2 * 3600 + 5 * 60 + 0.5f);
       },
       "Popup/Growing | 2hr:5m"},
      {"a ripe plot", &plot, [](Piece& p) { static_cast<PlantPlotFurniture&>(p).ChangeState(PlantState::Ready); }, "Popup/Harvestable | Popup/Ready"},
      {"a hungry cow", &cow, [](Piece& p) { static_cast<AnimalStableFurniture&>(p).ChangeState(AnimalState::Hungry); }, "Popup/Hungry | Popup/Waiting"},
      {"a growing cow", &cow,
       [](Piece& p) {
         static_cast<AnimalStableFurniture&>(p).ChangeState(AnimalState::Growing);
         p.currentDuration = 180 - 12.5f;
       },
       "Popup/Growing | 12s"},
      {"a cow with milk", &cow, [](Piece& p) { static_cast<AnimalStableFurniture&>(p).ChangeState(AnimalState::Ready); },
       "Popup/Harvestable | Popup/Ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pop-up is opened and stepped while the piece is still in its former state, so the first
    // reading proves that it follows a change rather than only reading the state on opening.
    popups.manager.OpenFarmPopup(c.piece);
    w.world.Step();
    c.to(*c.piece);
    w.world.Step();  // the open pop-up follows the change on its own
    EXPECT_EQ(Reads(), c.reads);
    popups.manager.CloseAllHoldPopup();
    popups.manager.OpenFarmPopup(c.piece);  // and a fresh one reads the same
    // There is no step between opening and reading here, so opening must fill in the texts at
    // once.
    EXPECT_EQ(Reads(), c.reads);
    popups.manager.CloseAllHoldPopup();
  }
}

TEST_F(FarmPopupTest, EachPieceIsNamedAndPicturedAndAWaterAnimalsPopupStandsAtItsOwnPoint) {
  struct Case {
    const char* kind;
    bool plot;
    int column;
    const char* picture;
    bool ownPoint;  // at the stable's pop-up point rather than over its cell
  };
  // Each kind has a column of its own, because the pieces of earlier rounds stay in the world.
  const Case cases[] = {
      {"801_Plant_Wheat", true, 0, "Food/Ingredient/Wheat.svg", false},
      {"808_Animal_Cow", false, 2, "Farm/Animal/Cow/Idle_0.svg", false},
      {"810_Animal_FishPond", false, 5, "Farm/Animal/FishPond/Idle_0.svg", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Plot and Stable return different types, so one branch is cast to the common base to give the
    // conditional a single type.
    Furniture::BaseClass::FarmInteractFurniture& piece =
        c.plot ? static_cast<Furniture::BaseClass::FarmInteractFurniture&>(w.Plot(c.kind, c.column))
               : w.Stable(c.kind, c.column);
    w.world.Step();
    popups.manager.OpenFarmPopup(&piece);
    EXPECT_TRUE(popups.farm.IsShown());
    EXPECT_EQ(popups.farm.nameText.Get(popups.farm)->term(), piece.GetFurnitureBaseSo()->furnitureName.mTerm);
    const zeve::Sprite* shown = popups.farm.image.Get(popups.farm)->sprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->path(), c.picture);
    // By default the pop-up stands at the piece's position plus its own offset. Only a stable with
    // its own point replaces this.
    zeve::Vector3 expected = piece.transform().position() + popups.farm.offset;
    if (c.ownPoint) {
      zeve::Transform* point = static_cast<AnimalStableFurniture&>(piece).clickFarmPopupObject.Get(piece);
      ASSERT_NE(point, nullptr) << "the water stable's template has its pop-up point";
      expected = point->position();
      // If the point lay exactly at the default place, the position check below would pass without
      // showing which of the two was used.
      EXPECT_NE(expected, piece.transform().position() + popups.farm.offset);
    }
    EXPECT_EQ(popups.farm.transform().position(), expected);
    popups.manager.CloseAllHoldPopup();
  }
}

TEST_F(FarmPopupTest, AHoveredPieceThatIsDeletedOrBuildingModeClosesThePopup) {
  // Deletion comes first and takes its plot away, which frees column 0 for the building round.
  for (bool building : {false, true}) {
    SCOPED_TRACE(building ? "building mode" : "deleted");
    PlantPlotFurniture& plot = w.Plot("801_Plant_Wheat", 0);
    w.world.Step();
    popups.manager.OpenFarmPopup(&plot);
    w.world.Step();
    ASSERT_TRUE(popups.farm.IsShown());
    if (building)
      state->currentState = Controller::State::Build;
    else
      EXPECT_TRUE(plot.DeleteFurniture(true));
    // Twenty frames give the pop-up time to notice the change and, after a deletion, the piece
    // time to go.
    w.world.Step(20);
    EXPECT_FALSE(popups.farm.IsShown());
    EXPECT_FALSE(popups.manager.isOpenHover);
    // The pop-up must also drop its reference, not merely hide, or it would still point at a piece
    // that is gone.
    EXPECT_FALSE(popups.farm.farmFurniture);
    state->currentState = Controller::State::Play;
    // In the building round the plot is still standing after the pop-up closes, so it is removed
    // here.
    if (building) plot.DeleteFurniture(true);
    w.world.Step(20);
  }
}

}  // namespace
