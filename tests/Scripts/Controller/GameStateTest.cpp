/*
 * Sends GameState through a series of states while counting how often the input hub's enable
 * notification fires, then changes state in a world that has no hub.
 */
#include "Scripts/Controller/GameState.h"

#include <gtest/gtest.h>

#include "Scripts/Controller/PlayerInputManager.h"
#include "support/TestWorld.h"

using Controller::GameState;
using Controller::PlayerInputManager;
using Controller::State;

TEST(GameStateTest, NotificationTable) {
  zeve::test::TestWorld w;
  auto& input = w.Create("input").AddComponent<PlayerInputManager>();
  auto& gs = w.Create("state").AddComponent<GameState>();
  int raised = 0;
  input.onSetEnableInputAction.Add([&] { raised++; });
  w.Step();  // the first frame applies the designer state through the same path
  EXPECT_EQ(raised, 1);

  // The rows run in order on one GameState. Build raises again right after Build, so the
  // notification follows the request and not a change of state; Pause raises none.
  struct Row {
    State to;
    int raises;
  } rows[] = {{State::Pause, 0}, {State::Build, 1}, {State::Build, 1}, {State::Play, 1}, {State::Pause, 0}};
  for (const Row& r : rows) {
    raised = 0;
    gs.ChangeStateGame(r.to);
    EXPECT_EQ(gs.currentState, r.to);
    EXPECT_EQ(raised, r.raises) << "to state " << static_cast<int>(r.to);
  }
}

TEST(GameStateTest, WorksWithoutAnInputHub) {
  zeve::test::TestWorld w;
  auto& gs = w.Create("state").AddComponent<GameState>();
  gs.ChangeStateGame(State::Build);
  EXPECT_EQ(gs.currentState, State::Build);
}
