/*
 * Stores the current mode and, for Play and Build, raises the input hub's event if it has
 * listeners; Start sends the designer's initial state through the same path.
 */
#include "Scripts/Controller/GameState.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Controller/PlayerInputManager.h"

namespace Controller {

ZEVE_REGISTER_COMPONENT(GameState);

void GameState::Start() { ChangeStateGame(currentState); }

void GameState::ChangeStateGame(State state) {
  currentState = state;
  if (state != State::Play && state != State::Build) return;
  PlayerInputManager* input = PlayerInputManager::Instance;
  if (input && input->onSetEnableInputAction.HasListeners()) input->onSetEnableInputAction.Invoke();
}

}  // namespace Controller
